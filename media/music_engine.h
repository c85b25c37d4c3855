// The synthesizer thread: FluidSynth, its sound bank, the open piece and its audio device, driven
// by queued commands.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace veskor {

class MusicEngine {
public:
    // Called on the synthesizer thread, once, when piece `piece` has played its last note.
    using EndedFn = std::function<void(unsigned piece)>;

    // soundBank empty: FluidSynth's own setting synth.default-soundfont. Nothing is loaded until
    // the first Open.
    MusicEngine(std::string soundBank, EndedFn ended);
    // Gives the thread a short while to release the device; a thread stuck in a dead sound server
    // is left behind.
    ~MusicEngine();

    MusicEngine(const MusicEngine&) = delete;
    MusicEngine& operator=(const MusicEngine&) = delete;

    // Each returns at once; the work is done on the synthesizer thread, in order.
    void Open(unsigned piece, std::string path); // closes any open piece first
    void Play(unsigned piece);
    void Close();

    // Waits at most `limit` for the commands given so far to be carried out; false if they were
    // not.
    bool WaitIdle(std::chrono::milliseconds limit);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace veskor
