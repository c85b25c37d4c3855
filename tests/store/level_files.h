// Helpers of the store tests: a temporary folder and files written byte by byte.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>

namespace veskor::test {

// A fresh folder for one test, removed afterwards.
class TempFolder {
public:
    TempFolder();
    // The full name of name inside the folder.
    QString File(const QString& name) const;
    const QString& Path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// Creates or replaces path with exactly these bytes (they may hold NUL).
void WriteBytes(const QString& path, const std::string& bytes);
// The whole content of path; empty if it cannot be read.
std::string ReadBytes(const QString& path);
// The names in a folder, without "." and "..".
QStringList Entries(const QString& folder);
// Whether the tests run as root, who can read and write where the modes say no.
bool RunningAsRoot();
// Saves "50" to path with room for one byte and SIGXFSZ at its default action, so that the
// process is killed at the write, the way a crash or a power cut stops a save half-way, between
// creating its temporary file and the rename. Only for a death test's child: it never returns.
[[noreturn]] void SaveAndDieAtTheWrite(const QString& path);

} // namespace veskor::test
