// The synthesizer thread's work: FluidSynth's settings, synth and sound bank, the open piece, its
// player and device.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fluidsynth/types.h>

#include "media/midi_file.h"
#include "media/music_shared.h"

namespace veskor {

class SynthWorker {
public:
    SynthWorker(MusicEngine::Shared& shared, std::string soundBank);
    ~SynthWorker(); // tears down in the order device, player, synth, settings
    void Run();     // until the Quit command

private:
    struct Piece;
    using Clock = std::chrono::steady_clock;

    void Handle(const Command& command);
    void Open(unsigned id, const std::string& path);
    void Play(unsigned id);
    void Ended(unsigned id);
    void CheckPlayer();
    bool EnsureSynth();
    void PinInstruments(const std::set<std::pair<int, int>>& instruments);
    bool StartDevice(Piece& piece);
    void ReleaseDevice(Piece& piece);
    fluid_audio_driver_t* OpenAudio();
    void ClosePiece();
    static int OnTick(void* data, int tick);

    MusicEngine::Shared& shared_;
    std::string soundBank_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    int font_ = -1;
    bool broken_ = false; // no synth or no sound bank: every piece stays silent
    std::set<std::pair<int, int>> pinned_;
    std::unique_ptr<Piece> piece_;
    std::optional<Clock::time_point>
        checkAt_; // a look at the player while a piece plays, should its end be missed
    int checksLeft_ = 0;
};

} // namespace veskor
