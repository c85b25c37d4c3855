// What reading the saved-level file gave: the trap count, or why the file cannot serve as a level.
#pragma once

namespace veskor {

enum class LevelFault {
    None,       // count holds the level
    NoFolder,   // the game has no data folder it can name (store/data_folder.h)
    Missing,    // no file of that name
    Link,       // save.txt is a symbolic link: the game reads and writes only a file of its own
    LinkLoop,   // a link that leads back to itself, so there is no file behind it at all
    NotAFile,   // a directory, a pipe, a device, a socket: nothing the save could have written
    Busy,       // another program holds the file (a lease) and it cannot be read at once
    NotAllowed, // the file may not be read by this user
    Unreadable, // the file exists but reading it failed
    NoNumber,   // the text does not begin with a number
    TooLarge,   // infinite, beyond single precision, or more traps than the field's counter lays
    TooLong,    // a number whose digits run past what the loader reads (store/level_text.h)
    TooSmall,   // closer to zero than single precision holds (1e-50)
    Negative,   // a count below zero
};

struct LevelReading {
    float count = 0;
    LevelFault fault = LevelFault::None;

    explicit operator bool() const { return fault == LevelFault::None; }
};

} // namespace veskor
