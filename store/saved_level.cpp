// Reading the saved-level file: opened without following links and without blocking, checked by
// its descriptor, read from a bounded prefix.
#include "store/saved_level.h"

#include <QByteArray>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/file_name.h"
#include "store/level_text.h"

namespace veskor {

namespace {

// Why a name that is a symbolic link gives no level: a loop is told apart from a plain link.
LevelFault LinkFault(const QByteArray& native)
{
    struct stat target;
    return stat(native.constData(), &target) != 0 && errno == ELOOP ? LevelFault::LinkLoop
                                                                    : LevelFault::Link;
}

LevelFault OpenFault(int error, const QByteArray& native)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return LevelFault::Missing;
    case ELOOP: // O_NOFOLLOW met a link: the name was made one since it was looked at
        return LinkFault(native);
    case EWOULDBLOCK: // a lease: the holder is asked to let go, and we do not wait for it
        return LevelFault::Busy;
    case EACCES:
    case EPERM:
        return LevelFault::NotAllowed;
    case ENXIO: // a socket, or a device with nothing behind it
    case ENODEV:
        return LevelFault::NotAFile;
    case ENAMETOOLONG:
        return LevelFault::NoFolder;
    default:
        return LevelFault::Unreadable;
    }
}

// Up to size bytes from fd; -1 and errno on failure.
ssize_t ReadUpTo(int fd, char* buffer, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = read(fd, buffer + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    return ssize_t(got);
}

} // namespace

LevelReading ReadLevel(const QString& path)
{
    if (path.isEmpty())
        return {0, LevelFault::NoFolder};
    const QByteArray native = NativeName(path);
    // A look at the name first, so that a device or a pipe is never even opened.
    struct stat named;
    if (lstat(native.constData(), &named) != 0)
        return {0, OpenFault(errno, native)};
    if (S_ISLNK(named.st_mode))
        return {0, LinkFault(native)};
    if (!S_ISREG(named.st_mode))
        return {0, LevelFault::NotAFile};
    // The name can change between that look and the open. O_NOFOLLOW refuses a link, O_NONBLOCK
    // keeps a pipe or a leased file from stopping the window, and the descriptor is checked itself.
    const int fd =
        open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {0, OpenFault(errno, native)};
    struct stat opened;
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(fd);
        return {0, LevelFault::NotAFile};
    }
    // One byte more than is parsed says whether the file goes on past the prefix.
    QByteArray prefix(qsizetype(kLevelPrefixBytes + 1), Qt::Uninitialized);
    const ssize_t got = ReadUpTo(fd, prefix.data(), std::size_t(prefix.size()));
    const int readError = errno;
    close(fd);
    if (got < 0)
        return {0, readError == EWOULDBLOCK ? LevelFault::Busy : LevelFault::Unreadable};
    const bool moreFollows = std::size_t(got) > kLevelPrefixBytes;
    const std::size_t parsed = moreFollows ? kLevelPrefixBytes : std::size_t(got);
    return ParseLevel(std::string_view(prefix.constData(), parsed), moreFollows);
}

} // namespace veskor
