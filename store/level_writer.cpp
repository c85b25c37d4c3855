// Saving the level: a temporary file of our own beside save.txt, written, flushed to the disk and
// renamed over the name. The folder is held open by a descriptor and every call works on names in
// it (openat, renameat), so nothing is ever opened through a link: QSaveFile follows a save.txt
// that is a link and writes its target, which is how a link planted in the data folder could make
// a save replace any file the player may write.
//
// A save.txt that is a link, or not a regular file, is refused rather than replaced. Replacing the
// name would be safe for the link's target, but it would silently destroy something the game did
// not make (a player's own link to a save kept elsewhere, a pipe another program reads) and a
// second save would then write where the first never did; refusing leaves it as it is and tells
// the player, who can see what is there. If the name turns into a link between the look and the
// rename, the rename replaces the link itself, never its target.
#include <QByteArray>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/file_name.h"
#include "store/save_leftovers.h"
#include "store/save_request.h"
#include "store/saved_level.h"

namespace veskor {

namespace {

constexpr mode_t kNoOldFile = mode_t(-1); // a new file takes 0666 less the umask

SaveFault FaultOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return SaveFault::FolderMissing;
    case EACCES:
    case EPERM:
    case EROFS:
        return SaveFault::NotAllowed;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveFault::NoRoom;
    case ENAMETOOLONG:
        return SaveFault::NoFolder;
    default:
        return SaveFault::Failed;
    }
}

// What the name holds now: nothing, a regular file (whose mode the new file takes), or a refusal.
SaveFault LookAtOld(int folderFd, const char* name, mode_t& mode)
{
    struct stat old;
    if (fstatat(folderFd, name, &old, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? SaveFault::None : FaultOf(errno);
    if (S_ISLNK(old.st_mode))
        return SaveFault::Link;
    if (!S_ISREG(old.st_mode))
        return SaveFault::NotAFile;
    mode = old.st_mode & 0777;
    return SaveFault::None;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A new temporary file in the folder, locked so that the clean-up of another save leaves it alone.
int CreateTemporary(int folderFd, const QByteArray& name, QByteArray& temporary)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        temporary = TemporaryName(name);
        const int fd = openat(folderFd, temporary.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// Writes line into a temporary file and renames it over name.
SaveFault Replace(int folderFd, const QByteArray& name, const QByteArray& line, mode_t oldMode)
{
    QByteArray temporary;
    const int fd = CreateTemporary(folderFd, name, temporary);
    if (fd < 0)
        return FaultOf(errno);
    // The old file's mode is kept, as a save that rewrote it in place would.
    bool ok =
        (oldMode == kNoOldFile || fchmod(fd, oldMode) == 0) && WriteAll(fd, line) && fsync(fd) == 0;
    int error = errno;
    // Renamed while still locked: the file is never unlocked under its temporary name.
    if (ok && renameat(folderFd, temporary.constData(), folderFd, name.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok)
        unlinkat(folderFd, temporary.constData(), 0);
    close(fd);
    if (!ok)
        return FaultOf(error);
    fsync(folderFd); // the rename itself reaches the disk
    return SaveFault::None;
}

} // namespace

SaveResult SaveLevel(const QString& path, const QString& caption)
{
    if (const SaveFault refused = RefusedSave(path, caption); refused != SaveFault::None)
        return {refused};
    const QByteArray native = NativeName(path);
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : native.left(slash);
    const QByteArray name = native.mid(slash + 1);
    const int folderFd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return {FaultOf(errno)};
    mode_t oldMode = kNoOldFile;
    SaveFault fault = LookAtOld(folderFd, name.constData(), oldMode);
    if (fault == SaveFault::None) {
        RemoveLeftovers(folderFd, name);
        fault = Replace(folderFd, name, caption.toUtf8() + "\r\n", oldMode);
    }
    close(folderFd);
    return {fault};
}

} // namespace veskor
