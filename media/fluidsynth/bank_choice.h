// Which General MIDI bank the music plays through.
//
// The pieces are arranged and mixed for MuseScore General Lite (Debian's
// musescore-general-soundfont-small), whose instruments are real recordings with long loops, each
// of the pieces' instruments 0.2 to 1 MB decoded. Where it is not installed the music plays
// through FluidSynth's own choice, synth.default-soundfont, which on Debian is the default-GM.sf3
// alternative; only the SF3 banks set that one, so a system with TimGM6mb or FluidR3 alone has
// its bank behind the default-GM.sf2 alternative instead.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace veskor {

// The gain the pieces are mixed at through MuseScore General Lite: -19 LUFS, true peak under
// -4 dBTP. The bank is recorded about 13 dB softer than FluidSynth's default gain (0.2) expects.
inline constexpr double kMixedBankGain = 0.9;
// Through any other bank: TimGM6mb (and FluidR3) sound about 2 dB louder at the same gain, and
// their peaks would reach 0 dBFS; at this gain TimGM6mb plays the pieces at about -21 LUFS.
inline constexpr double kOtherBankGain = 0.6;

// The banks the pieces are arranged for, best first, where Debian installs them.
std::span<const char* const> PreferredSoundBanks();

// Debian's default-GM.sf2 alternative: TimGM6mb or FluidR3, whichever the system has.
inline constexpr char kSf2DefaultBank[] = "/usr/share/sounds/sf2/default-GM.sf2";

// Where the music looks for its bank, best first: the preferred banks, FluidSynth's `configured`
// default (skipped when empty), then kSf2DefaultBank.
std::vector<std::string> SoundBankCandidates(const std::string& configured);

// The first of `candidates` that is a regular file (or a link to one), or "" when none is.
std::string ChooseSoundBank(const std::vector<std::string>& candidates);

// The synth's gain for the bank at `path`: kMixedBankGain for a file the pieces are mixed for,
// however it is reached (Debian's default-GM.sf3 is a link), else kOtherBankGain.
double SoundBankGain(const std::string& path);

} // namespace veskor
