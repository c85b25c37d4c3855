// Helpers of the store tests: a temporary folder and files written byte by byte.
#include "tests/store/level_files.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

#include <stdexcept>

namespace veskor::test {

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
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

bool RunningAsRoot() { return geteuid() == 0; }

} // namespace veskor::test
