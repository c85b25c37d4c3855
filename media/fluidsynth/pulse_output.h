// The music's audio stream on the desktop's sound server: a thread that renders one period at a
// time through a callback and keeps a few periods queued in the server.
//
// FluidSynth's own PulseAudio driver asks the server to hold a single period, whatever
// audio.periods says, so a server that is late by more than one period plays silence. This one
// keeps kPeriods of them, and drops what it holds when a piece is cut, so that a roomy buffer
// never delays a cut.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

struct pa_simple;

namespace veskor {

class PulseOutput {
public:
    static constexpr int kPeriodFrames = 1024; // 23 ms at 44.1 kHz
    static constexpr int kPeriods = 4;         // 93 ms queued in the server
    // Renders `frames` frames into the two channel buffers, which come zeroed.
    using Render = std::function<void(int frames, float* left, float* right)>;

    PulseOutput() = default;
    ~PulseOutput(); // plays nothing more and lets the stream go
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Opens a stream on the server of the environment (PULSE_SERVER and the desktop's default)
    // and starts rendering into it; false when there is no server.
    bool Open(int rate, Render render);
    // Drops what the server still holds of the stream, from the next period on: a cut is heard
    // at once. Callable from any thread.
    void Drop() { drop_ = true; }

private:
    void Run();

    pa_simple* stream_ = nullptr;
    Render render_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> drop_{false};
};

} // namespace veskor
