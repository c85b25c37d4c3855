// What every system's save refuses before it touches a file.
#pragma once

#include <QString>

#include "store/save_result.h"

namespace veskor {

// NoFolder for an empty path; Unsavable for a caption the loader would refuse (a count shown
// rounded past the largest one accepted): the old save is worth more than a file that cannot be
// loaded. None when the save may go ahead.
SaveFault RefusedSave(const QString& path, const QString& caption);

} // namespace veskor
