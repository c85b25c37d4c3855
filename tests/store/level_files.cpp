// Helpers of the store tests: a temporary folder and files written byte by byte.
#include "tests/store/level_files.h"

#include <QDir>
#include <QFile>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "store/saved_level.h"

namespace veskor::test {

// Gives the store tests a folder of their own and plain byte access to what lies in it, past the
// code under test. A TempFolder copies its path from the QTemporaryDir, which must therefore be
// declared, and so built, first. SaveAndDieAtTheWrite lowers limits of the whole process and is
// meant for a forked child.
TempFolder::TempFolder() : path_(dir_.path())
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
}

QString TempFolder::File(const QString& name) const { return path_ + QLatin1Char('/') + name; }

void WriteBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

std::string ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    return std::string(all.constData(), static_cast<size_t>(all.size()));
}

QStringList Entries(const QString& folder)
{
    // System brings in dangling links, pipes and sockets, and Hidden brings in dot names;
    // otherwise such leftovers would go unnoticed in a before-and-after comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

bool RunningAsRoot() { return geteuid() == 0; }

void SaveAndDieAtTheWrite(const QString& path)
{
    // The default action of SIGXFSZ also dumps core, which this limit of zero prevents.
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit tiny{};
    getrlimit(RLIMIT_FSIZE, &tiny);
    tiny.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &tiny);
    SaveLevel(path, QStringLiteral("50"));
    // Reached when the save was not killed: the exit code 0 then tells the parent so.
    std::_Exit(0);
}

} // namespace veskor::test
