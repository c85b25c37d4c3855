// Keeps the messages that libraries print through GLib with no domain of their own off the
// player's terminal.
#pragma once

namespace veskor {

// Installs a handler that drops GLib's messages without a domain, below a fatal error. The sound
// bank reader under FluidSynth (libinstpatch) reports a broken bank that way, as a "CRITICAL"
// assertion line, while FluidSynth's own messages are already dropped (the game tells the player
// of no music failure). Does nothing if GLib is not in the process. Safe to call again.
void QuietGlibMessages();

} // namespace veskor
