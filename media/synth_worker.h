// The music thread's work: the module, the synthesizer and the sound bank, the open piece, and
// the end of each piece reported back.
#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/command_queue.h"
#include "media/midi_file.h"

namespace veskor {

class MusicSynth;

class SynthWorker {
public:
    SynthWorker(CommandQueue& queue, QString modulePath, std::string soundBank);
    ~SynthWorker(); // silences and lets the synthesizer and its stream go
    void Run();     // until the Quit command

private:
    using Clock = CommandQueue::Clock;

    void Handle(const MusicCommand& command);
    void Open(unsigned id, const std::string& path);
    void Play(unsigned id);
    void Close();
    void Ended(unsigned id);
    void Look();
    bool EnsureSynth();

    CommandQueue& queue_;
    QString modulePath_;
    std::string soundBank_;
    std::unique_ptr<MusicSynth> synth_;
    bool broken_ = false; // no module, no synth or no sound bank: every piece stays silent

    struct Piece {
        unsigned id = 0;
        std::vector<std::uint8_t> bytes;
        MidiPiece info;
        bool playing = false;
        bool ended = false; // played to its end: its last notes may ring on
    };
    std::optional<Piece> piece_;
    std::atomic<unsigned> playingPiece_{0}; // read by the audio thread when a piece ends

    // The one timed look while music plays or has just stopped: at the expected end a check on
    // the player should its end have gone unseen; some seconds after the last piece closed, the
    // stream is let go. Nothing wakes this thread while nothing plays.
    std::optional<Clock::time_point> lookAt_;
    int looksLeft_ = 0;
};

} // namespace veskor
