// The saved-level file: the level's trap count as one line of text.
#pragma once

#include <QString>

#include "store/level_reading.h"

namespace veskor {

// Writes the caption text and CR LF, replacing the file whole through a temporary file in
// the same folder; false if it could not, and then the old file is as it was.
bool SaveLevel(const QString& path, const QString& caption);

// The trap count at the start of the file, or why the file cannot serve as a level.
// Reads at most kLevelPrefixBytes (store/level_text.h) of it.
LevelReading ReadLevel(const QString& path);

} // namespace veskor
