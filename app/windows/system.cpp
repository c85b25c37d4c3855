// What the game sets up on Windows before its window opens. Qt's `windows` platform is always
// there, so there is no display to choose or to miss; the MCI sequencer plays through the
// system's own MIDI device, which takes no stream names; and no GLib comes into the process.
#include "app/system.h"
#include "app/quiet_glib.h"
#include "app/window_platform.h"

namespace veskor {

void NameMusicStream(const char*) {}

bool PrepareWindowPlatform() { return true; }

void QuietGlibMessages() {}

} // namespace veskor
