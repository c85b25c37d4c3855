// The saved-level file (bare until the store is built).
#include "store/saved_level.h"

namespace veskor {

bool SaveLevel(const QString&, const QString&) { return false; }
std::optional<float> LoadLevel(const QString&) { return std::nullopt; }

} // namespace veskor
