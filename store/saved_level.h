// The saved-level file: the level's trap count as one line of text.
#pragma once

#include <QString>

#include "store/level_reading.h"
#include "store/save_result.h"

namespace veskor {

// Writes the caption text and CR LF to path, replacing the file whole through a temporary file in
// the same folder, and removes what an interrupted save of ours left there. Never writes through a
// link: a save.txt that is a link or not a regular file is refused and left as it is. On any
// failure the old file is as it was. An empty path stands for a data folder that has no name.
SaveResult SaveLevel(const QString& path, const QString& caption);

// The trap count at the start of the file, or why the file cannot serve as a level. Opens only a
// regular file, never through a link, and never waits: a file another program holds is refused.
// Reads at most kLevelPrefixBytes (store/level_text.h) of it.
LevelReading ReadLevel(const QString& path);

} // namespace veskor
