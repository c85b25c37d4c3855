// The saved-level file: written through QSaveFile, read back from a bounded prefix.
#include "store/saved_level.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "store/level_text.h"

namespace veskor {

bool SaveLevel(const QString& path, const QString& caption)
{
    // A caption the loader would refuse (a count shown rounded past the largest one accepted)
    // is not written: the old save is worth more than a file that cannot be loaded.
    const QByteArray text = caption.toUtf8();
    if (!ParseLevel(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                    false))
        return false;
    // QSaveFile writes a temporary file beside save.txt and renames it over the old one only
    // after everything is written and flushed: a full disk or a crash leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray line = text + "\r\n";
    // commit() flushes Qt's buffer too, but a write error in that last flush does not stop
    // it from renaming a cut file over the old one (seen with Qt 6.4 on a full disk), so
    // the bytes are pushed out and checked first.
    if (file.write(line) != line.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

LevelReading ReadLevel(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {0, LevelFault::Missing};
    // Only a regular file is opened: opening a pipe with no writer would wait for ever, and
    // a device such as /dev/zero never ends.
    if (!info.isFile())
        return {0, LevelFault::NotAFile};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {0, LevelFault::Unreadable};
    const QByteArray prefix = file.read(kLevelPrefixBytes);
    if (file.error() != QFileDevice::NoError)
        return {0, LevelFault::Unreadable};
    const bool moreFollows = !file.atEnd();
    return ParseLevel(std::string_view(prefix.constData(), static_cast<std::size_t>(prefix.size())),
                      moreFollows);
}

} // namespace veskor
