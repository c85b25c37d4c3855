// Saving the level on Windows: a temporary file of our own beside save.txt, written, flushed to
// the disk and put in the name's place in one step (ReplaceFileW over an old file, which keeps
// its attributes as a save in place would; MoveFileExW where there is none), so that a kill at
// any moment leaves the old file or the new one, whole.
//
// As on Linux a save.txt that is a reparse point (a symbolic link or a junction), a folder, a
// device or a pipe is refused and left as it is, and so is one another program holds open: it
// is refused at once, never waited for. Every name is UTF-16 (store/windows/wide_path.h).
#include <windows.h>

#include <QByteArray>
#include <QString>

#include "store/save_leftovers.h"
#include "store/save_request.h"
#include "store/saved_level.h"
#include "store/windows/wide_path.h"

namespace veskor {

namespace {

// A save's temporary file younger than this may belong to another game still writing it.
constexpr ULONGLONG kSettleSeconds = 10;

SaveFault FaultOf(DWORD error)
{
    switch (error) {
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return SaveFault::FolderMissing;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return SaveFault::NotAllowed;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        return SaveFault::Busy;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_NOT_ENOUGH_QUOTA:
        return SaveFault::NoRoom;
    case ERROR_FILENAME_EXCED_RANGE:
        return SaveFault::NoFolder;
    default:
        return SaveFault::Failed;
    }
}

// What the name holds now: nothing, a plain file (then `exists`), or the refusal. The old file is
// opened asking for nothing but the right to delete it, so another program holding it without
// sharing that is seen here, before anything is written.
SaveFault LookAtOld(const std::wstring& full, bool& exists)
{
    exists = false;
    const DWORD attributes = GetFileAttributesW(full.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? SaveFault::None : FaultOf(error);
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return SaveFault::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return SaveFault::NotAFile;
    const HANDLE old = CreateFileW(full.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (old == INVALID_HANDLE_VALUE)
        return FaultOf(GetLastError());
    const bool disk = GetFileType(old) == FILE_TYPE_DISK;
    CloseHandle(old);
    if (!disk)
        return SaveFault::NotAFile;
    exists = true;
    return SaveFault::None;
}

// A name in the folder; "C:\" ends in its separator already.
std::wstring Join(const std::wstring& folder, const std::wstring& name)
{
    return folder.empty() || folder.back() == L'\\' ? folder + name : folder + L"\\" + name;
}

ULONGLONG SecondsSince(const FILETIME& time)
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const ULONGLONG then = (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    const ULONGLONG current = (ULONGLONG(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return current > then ? (current - then) / 10000000ULL : 0;
}

// Removes the temporary files of name that an interrupted save left in the folder: plain files
// (never a link or a folder), unchanged for a while, that nobody holds open (a save keeps its
// file open without sharing until it is closed for the replace).
void RemoveLeftovers(const std::wstring& folder, const std::wstring& name)
{
    const std::wstring pattern = Join(folder, name + L".*");
    WIN32_FIND_DATAW entry;
    const HANDLE list = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                         FindExSearchNameMatch, nullptr, 0);
    if (list == INVALID_HANDLE_VALUE)
        return;
    const QByteArray ownName = QString::fromStdWString(name).toUtf8();
    do {
        const QByteArray entryName = QString::fromWCharArray(entry.cFileName).toUtf8();
        if (!IsTemporaryName(entryName, ownName) ||
            (entry.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) ||
            SecondsSince(entry.ftLastWriteTime) < kSettleSeconds)
            continue;
        const std::wstring full = Join(folder, entry.cFileName);
        // Opened without sharing and deleted on close: a file in use is left alone.
        const HANDLE file =
            CreateFileW(full.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    } while (FindNextFileW(list, &entry));
    FindClose(list);
}

// A new temporary file in the folder, held without sharing while it is written.
HANDLE CreateTemporary(const std::wstring& folder, const std::wstring& name,
                       std::wstring& temporary)
{
    const QByteArray ownName = QString::fromStdWString(name).toUtf8();
    for (int attempt = 0; attempt < 64; ++attempt) {
        temporary = Join(folder, QString::fromUtf8(TemporaryName(ownName)).toStdWString());
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE file, const QByteArray& bytes)
{
    DWORD done = 0;
    while (done < DWORD(bytes.size())) {
        DWORD n = 0;
        if (!WriteFile(file, bytes.constData() + done, DWORD(bytes.size()) - done, &n, nullptr) ||
            n == 0)
            return false;
        done += n;
    }
    return true;
}

// Writes line into a temporary file and puts it in the place of full.
SaveFault Replace(const std::wstring& folder, const std::wstring& name, const std::wstring& full,
                  const QByteArray& line, bool oldExists)
{
    std::wstring temporary;
    const HANDLE file = CreateTemporary(folder, name, temporary);
    if (file == INVALID_HANDLE_VALUE)
        return FaultOf(GetLastError());
    bool ok = WriteAll(file, line) && FlushFileBuffers(file);
    DWORD error = GetLastError();
    CloseHandle(file);
    if (ok) {
        // ReplaceFileW keeps the old file's attributes and security; a link that took the old
        // name's place since the look is replaced itself, never its target.
        ok = oldExists ? ReplaceFileW(full.c_str(), temporary.c_str(), nullptr,
                                      REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                       : MoveFileExW(temporary.c_str(), full.c_str(), MOVEFILE_WRITE_THROUGH);
        error = GetLastError();
        // Removed since the look: a plain move then.
        if (!ok && oldExists && error == ERROR_FILE_NOT_FOUND) {
            ok = MoveFileExW(temporary.c_str(), full.c_str(), MOVEFILE_WRITE_THROUGH);
            error = GetLastError();
        }
    }
    if (!ok) {
        DeleteFileW(temporary.c_str());
        return FaultOf(error);
    }
    return SaveFault::None;
}

} // namespace

SaveResult SaveLevel(const QString& path, const QString& caption)
{
    if (const SaveFault refused = RefusedSave(path, caption); refused != SaveFault::None)
        return {refused};
    const std::wstring full = WidePath(path);
    std::wstring folder, name;
    SplitPath(full, folder, name);
    const DWORD folderAttributes = GetFileAttributesW(folder.c_str());
    if (folderAttributes == INVALID_FILE_ATTRIBUTES)
        return {FaultOf(GetLastError())};
    if (!(folderAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return {SaveFault::FolderMissing};
    bool oldExists = false;
    SaveFault fault = LookAtOld(full, oldExists);
    if (fault == SaveFault::None) {
        RemoveLeftovers(folder, name);
        fault = Replace(folder, name, full, caption.toUtf8() + "\r\n", oldExists);
    }
    return {fault};
}

} // namespace veskor
