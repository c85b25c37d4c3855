// Reading the saved-level file on Windows: the name looked at without following a reparse point
// (a symbolic link or a junction), opened without waiting for another program, checked by its
// handle, read from a bounded prefix.
#include "store/saved_level.h"

#include <windows.h>

#include <QByteArray>

#include "store/level_text.h"
#include "store/windows/wide_path.h"

namespace veskor {

namespace {

LevelFault OpenFault(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return LevelFault::Missing;
    case ERROR_SHARING_VIOLATION: // another program has it open and shares no reading
    case ERROR_LOCK_VIOLATION:
        return LevelFault::Busy;
    case ERROR_ACCESS_DENIED:
        return LevelFault::NotAllowed;
    case ERROR_CANT_RESOLVE_FILENAME: // a link that leads round to itself
        return LevelFault::LinkLoop;
    case ERROR_FILENAME_EXCED_RANGE:
        return LevelFault::NoFolder;
    default:
        return LevelFault::Unreadable;
    }
}

// Why a name that is a reparse point gives no level: a link that leads round to itself is told
// apart from a plain one by trying to follow it.
LevelFault LinkFault(const std::wstring& wide)
{
    const HANDLE followed =
        CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (followed != INVALID_HANDLE_VALUE) {
        CloseHandle(followed);
        return LevelFault::Link;
    }
    return GetLastError() == ERROR_CANT_RESOLVE_FILENAME ? LevelFault::LinkLoop : LevelFault::Link;
}

// What the opened handle is: a plain file of the disk, or the refusal.
LevelFault CheckOpened(HANDLE file, const std::wstring& wide)
{
    if (GetFileType(file) != FILE_TYPE_DISK) // a device (NUL, CON, COM1) or a pipe
        return LevelFault::NotAFile;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info))
        return LevelFault::Unreadable;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) // made a link since the look
        return LinkFault(wide);
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return LevelFault::NotAFile;
    return LevelFault::None;
}

} // namespace

LevelReading ReadLevel(const QString& path)
{
    if (path.isEmpty())
        return {0, LevelFault::NoFolder};
    const std::wstring wide = WidePath(path);
    // A look at the name first: a link or a folder is refused without being opened.
    // A device has no attributes to give: the open below tells it by its handle.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const LevelFault fault = OpenFault(GetLastError());
        if (fault != LevelFault::Unreadable)
            return {0, fault};
    } else if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        return {0, LinkFault(wide)};
    } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return {0, LevelFault::NotAFile};
    }
    // The name can change between that look and the open: FILE_FLAG_OPEN_REPARSE_POINT opens a
    // link itself rather than its target, and the handle is checked again. Sharing reading only,
    // a file another program is writing is refused at once instead of read half-written; the
    // game never waits for it.
    const HANDLE file =
        CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {0, OpenFault(GetLastError())};
    if (const LevelFault fault = CheckOpened(file, wide); fault != LevelFault::None) {
        CloseHandle(file);
        return {0, fault};
    }
    // One byte more than is parsed says whether the file goes on past the prefix.
    QByteArray prefix(qsizetype(kLevelPrefixBytes + 1), Qt::Uninitialized);
    DWORD got = 0;
    bool ok = true;
    while (ok && got < DWORD(prefix.size())) {
        DWORD n = 0;
        ok = ReadFile(file, prefix.data() + got, DWORD(prefix.size()) - got, &n, nullptr);
        if (ok && n == 0)
            break;
        got += n;
    }
    const DWORD readError = GetLastError();
    CloseHandle(file);
    if (!ok)
        return {0, readError == ERROR_LOCK_VIOLATION ? LevelFault::Busy : LevelFault::Unreadable};
    const bool moreFollows = std::size_t(got) > kLevelPrefixBytes;
    const std::size_t parsed = moreFollows ? kLevelPrefixBytes : std::size_t(got);
    return ParseLevel(std::string_view(prefix.constData(), parsed), moreFollows);
}

} // namespace veskor
