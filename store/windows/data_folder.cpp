// The data folder read with GetCurrentDirectoryW: UTF-16 as the system keeps it, so a folder
// named in Cyrillic ("C:\Users\Пётр Иванов\…") is found whatever the 8-bit code page.
#include "store/data_folder.h"

#include <windows.h>

#include <QDir>
#include <vector>

namespace veskor {

namespace {

// The longest name of a file in the folder: "\save.txt", "\music.mid", "\opera.mid". The game's
// calls take paths up to MAX_PATH, so no file below a longer folder could be opened by name.
constexpr DWORD kLongestFileName = 10;

} // namespace

DataFolder CurrentDataFolder()
{
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0)
        return {QString(), FolderFault::Unnamed};
    std::vector<wchar_t> buffer(needed);
    const DWORD length = GetCurrentDirectoryW(needed, buffer.data());
    if (length == 0 || length >= needed)
        return {QString(), FolderFault::Unnamed};
    if (length + kLongestFileName >= MAX_PATH)
        return {QString(), FolderFault::TooLong};
    // Windows keeps the current folder open, so it cannot be removed under a running game; a
    // folder on a network share that went away is the one way to lose it.
    const DWORD attributes = GetFileAttributesW(buffer.data());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {QString(), FolderFault::Removed};
    QString path = QString::fromWCharArray(buffer.data(), int(length));
    // "C:\" keeps no separator of its own at the end: the data files are named path + "/" + name.
    if (path.endsWith(u'\\'))
        path.chop(1);
    return {QDir::fromNativeSeparators(path), FolderFault::None};
}

} // namespace veskor
