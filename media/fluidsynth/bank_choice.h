// Which General MIDI bank the music plays through.
//
// The pieces are arranged and mixed for MuseScore General Lite (Debian's
// musescore-general-soundfont-small), whose instruments are real recordings with long loops, each
// of the pieces' instruments 0.2 to 1 MB decoded. Where it is not installed the music plays
// through FluidSynth's own choice, synth.default-soundfont (on Debian the default-GM.sf3
// alternative: TimGM6mb, or whatever bank the system has).
#pragma once

#include <span>
#include <string>

namespace veskor {

// The banks the pieces are arranged for, best first, where Debian installs them.
std::span<const char* const> PreferredSoundBanks();

// The first of `preferred` that is a regular file, or else `fallback`.
std::string ChooseSoundBank(std::span<const char* const> preferred, const std::string& fallback);

} // namespace veskor
