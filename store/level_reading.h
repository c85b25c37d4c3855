// What reading the saved-level file gave: the trap count, or why the file cannot serve as a level.
#pragma once

namespace veskor {

enum class LevelFault {
    None,       // count holds the level
    Missing,    // no file of that name
    NotAFile,   // a directory, a pipe, a device: nothing the save could have written
    Unreadable, // the file exists but could not be opened or read
    NoNumber,   // the text does not begin with a number
    OutOfRange, // not finite, or more traps than the field's counter can lay (kMaxTrapCount)
};

struct LevelReading {
    float count = 0;
    LevelFault fault = LevelFault::None;

    explicit operator bool() const { return fault == LevelFault::None; }
};

} // namespace veskor
