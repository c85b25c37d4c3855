// The saved level's text turned into a trap count: plain C++, shared by the loader and its fuzzer.
#pragma once

#include <cstddef>
#include <string_view>

#include "store/level_reading.h"

namespace veskor {

// The loader reads no more than this from the file: the save writes a handful of bytes, and
// a huge file (or a disk image named save.txt) must not be read into memory whole.
inline constexpr std::size_t kLevelPrefixBytes = 4096;

// The first number in prefix, after blanks and blank lines (and an editor's UTF-8 byte-order
// mark); what follows the number is ignored, whatever its bytes. prefix is the start of the
// file; moreFollows says the file goes on past it, so a number that runs to the end of
// prefix may have been cut and is refused rather than read short.
LevelReading ParseLevel(std::string_view prefix, bool moreFollows);

} // namespace veskor
