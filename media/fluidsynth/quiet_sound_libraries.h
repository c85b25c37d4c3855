// Keeps FluidSynth's and ALSA's messages off the player's terminal: the game reports no failure.
#pragma once

namespace veskor {

// Routes FluidSynth's log and ALSA's error printer to nowhere. Safe to call again.
void QuietSoundLibraries();

} // namespace veskor
