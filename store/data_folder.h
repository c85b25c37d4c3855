// The folder the game keeps its files in: the current directory at start, or why there is none.
#pragma once

#include <QString>

namespace veskor {

enum class FolderFault {
    None,
    Removed, // the folder the game was started in has been deleted
    TooLong, // its path is longer than the system takes in a file name
    Unnamed, // the system cannot say its path (no permission on a folder above it, say)
};

struct DataFolder {
    QString path; // empty when fault is not None; non-UTF-8 bytes kept as store/file_name.h says
    FolderFault fault = FolderFault::None;

    explicit operator bool() const { return fault == FolderFault::None; }
};

// The process's current directory, read from the system as bytes. There is no fallback: a
// folder that cannot be named is reported, never replaced by another (Qt's currentPath() gives
// "/" then, and the game would write into the root folder).
DataFolder CurrentDataFolder();

} // namespace veskor
