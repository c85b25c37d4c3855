// Temporary save files left over: locked while written, removed when a later save finds them.
#include "store/save_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

namespace veskor {

namespace {

// A save takes its lock just after it creates its file: a file younger than this may be another
// game's save between the two, and is left for a later save to judge.
constexpr time_t kSettleSeconds = 10;

// Whether the entry is a file of ours that no save is writing now.
bool IsLeftOver(int folderFd, const char* entry)
{
    struct stat named;
    if (fstatat(folderFd, entry, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != geteuid() || named.st_mtime > time(nullptr) - kSettleSeconds)
        return false;
    const int fd = openat(folderFd, entry, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened;
    // The lock of a save that is still writing holds; a crashed save's lock went with its process.
    const bool ours = fstat(fd, &opened) == 0 && opened.st_ino == named.st_ino &&
                      opened.st_dev == named.st_dev && flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return ours;
}

} // namespace

void RemoveLeftovers(int folderFd, const QByteArray& name)
{
    const int listFd = openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR* list = fdopendir(listFd);
    if (!list) {
        close(listFd);
        return;
    }
    while (const dirent* entry = readdir(list)) {
        // Only a plain file of ours goes (IsLeftOver): a link, a pipe or a folder stays as it is.
        if (IsTemporaryName(QByteArray(entry->d_name), name) && IsLeftOver(folderFd, entry->d_name))
            unlinkat(folderFd, entry->d_name, 0);
    }
    closedir(list);
}

} // namespace veskor
