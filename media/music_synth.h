// What the music thread asks of the synthesizer: the one interface between the game and the
// FluidSynth module (veskor-fluidsynth.so), which exports one factory that makes it.
//
// The module is ours and is linked normally against FluidSynth, so the packaging tools see the
// dependency; the game loads it on the music thread when the first piece opens, so start-up pays
// nothing for FluidSynth's forty libraries and a missing library only leaves the game silent.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "media/midi_file.h"

namespace veskor {

class MusicSynth {
public:
    virtual ~MusicSynth() = default; // silences at once and closes the audio stream

    // Makes `bytes` (a file ReadMidiPiece accepted as `info`) the open piece, ready to play; no
    // other piece may be open. Opens the audio stream if it is not open. False: stays closed.
    virtual bool Open(std::span<const std::uint8_t> bytes, const MidiPiece& info) = 0;
    // Starts the open piece from its beginning.
    virtual bool Play() = 0;
    // Closes the open piece. `cut`: every sounding note stops at once (a piece closed before its
    // end); otherwise the notes still ringing release naturally while the next piece starts.
    virtual void Close(bool cut) = 0;
    // The player's own word that the open piece is done: a safety net behind the end callback.
    virtual bool Finished() = 0;
    // Lets the audio stream go while nothing plays; the next Open opens it again.
    virtual void Standby() = 0;
};

struct MusicSynthSetup {
    // Empty: the bank the pieces are mixed for (bank_choice.h), or else FluidSynth's default.
    std::string soundBank;
    // Called on the audio thread, once per Play, when the open piece's last note has ended.
    std::function<void()> ended;
};

// The module's one export; nullptr when FluidSynth cannot make a synthesizer with the sound bank.
using MakeMusicSynthFn = MusicSynth* (*)(const MusicSynthSetup* setup);
inline constexpr char kMakeMusicSynthName[] = "veskor_make_music_synth";
inline constexpr char kMusicSynthModuleFile[] = "veskor-fluidsynth.so";

} // namespace veskor
