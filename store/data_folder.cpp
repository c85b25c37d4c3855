// The data folder read with getcwd(), whose failures say why the folder has no usable name.
#include "store/data_folder.h"

#include <QByteArray>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "store/file_name.h"

namespace veskor {

namespace {

// The longest name of a file in the folder: "/save.txt", "/music.mid", "/opera.mid".
constexpr std::size_t kLongestFileName = 10;

FolderFault FaultOf(int error)
{
    switch (error) {
    case ENOENT:
        return FolderFault::Removed;
    case ENAMETOOLONG:
    case ERANGE:
        return FolderFault::TooLong;
    default:
        return FolderFault::Unnamed;
    }
}

} // namespace

DataFolder CurrentDataFolder()
{
    // glibc allocates the buffer; for a path past PATH_MAX it may still find one by walking up,
    // but no file below such a path can then be opened by name.
    char* raw = getcwd(nullptr, 0);
    if (!raw)
        return {QString(), FaultOf(errno)};
    const QByteArray native(raw);
    std::free(raw);
    if (native.isEmpty() || native[0] != '/') // "(unreachable)/...": outside this process's root
        return {QString(), FolderFault::Removed};
    if (std::size_t(native.size()) + kLongestFileName >= PATH_MAX)
        return {QString(), FolderFault::TooLong};
    return {NameText(native), FolderFault::None};
}

} // namespace veskor
