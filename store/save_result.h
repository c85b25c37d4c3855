// What a save of the level gave: done, or why save.txt was left as it was.
#pragma once

namespace veskor {

enum class SaveFault {
    None,          // save.txt holds the count
    NoFolder,      // the game has no data folder it can name (store/data_folder.h)
    Unsavable,     // a caption the loader would refuse: the old save is worth more
    Link,          // save.txt is a symbolic link: it is not written through, nor replaced
    NotAFile,      // save.txt is a directory, a pipe, a device or a socket
    FolderMissing, // the data folder is gone (removed while the game ran)
    NotAllowed,    // no permission to write in the data folder, or it is read-only
    NoRoom,        // the disk (or the user's quota) is full
    Busy,          // another program holds save.txt open and will not let it be replaced
    Failed,        // any other failure of the system
};

struct SaveResult {
    SaveFault fault = SaveFault::None;

    explicit operator bool() const { return fault == SaveFault::None; }
};

} // namespace veskor
