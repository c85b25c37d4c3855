// Keeps the synthesizer's and the sound libraries' messages off the player's terminal.
#pragma once

namespace veskor {

// Routes FluidSynth's log and ALSA's error printer to nowhere; the game reports no failure. Safe to
// call again.
void QuietSoundLibraries();

} // namespace veskor
