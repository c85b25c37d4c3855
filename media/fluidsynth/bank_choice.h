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

// The gain the pieces are mixed at through MuseScore General Lite: -19 LUFS, true peak under
// -4 dBTP. The bank is recorded about 13 dB softer than FluidSynth's default gain (0.2) expects.
inline constexpr double kMixedBankGain = 0.9;
// Through any other bank: TimGM6mb (and FluidR3) sound about 2 dB louder at the same gain, and
// their peaks would reach 0 dBFS; at this gain TimGM6mb plays the pieces at about -21 LUFS.
inline constexpr double kOtherBankGain = 0.6;

// The banks the pieces are arranged for, best first, where Debian installs them.
std::span<const char* const> PreferredSoundBanks();

// The first of `preferred` that is a regular file, or else `fallback`.
std::string ChooseSoundBank(std::span<const char* const> preferred, const std::string& fallback);

// The synth's gain for the bank at `path`: kMixedBankGain for a file the pieces are mixed for,
// however it is reached (Debian's default-GM.sf3 is a link), else kOtherBankGain.
double SoundBankGain(const std::string& path);

} // namespace veskor
