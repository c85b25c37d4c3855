// What the save and load buttons tell the player when they cannot do their work.
#pragma once

#include <QString>

#include "store/data_folder.h"
#include "store/level_reading.h"
#include "store/save_result.h"

namespace veskor {

// Each names the real reason and says that the game goes on as it was.
QString WhyNotLoaded(LevelFault fault);
QString WhyNotSaved(SaveFault fault);
QString WhyNoDataFolder(FolderFault fault);
// A count the file holds whose caption would be cut in the trap-count label.
QString CaptionTooWide();

} // namespace veskor
