// The synthesizer thread's command queue and lifetime; the FluidSynth work itself is in
// synth_worker.cpp.
#include "media/music_engine.h"

#include <cstdlib>
#include <thread>

#include "media/music_shared.h"
#include "media/synth_worker.h"

namespace veskor {

MusicEngine::MusicEngine(std::string soundBank, EndedFn ended) : shared_(std::make_shared<Shared>())
{
    shared_->ended = std::move(ended);
    // The mixer shows the stream under the game's name. FluidSynth names its client itself, so the
    // name goes in through the variable libpulse reads for exactly this; a user's own choice is
    // kept.
    setenv("PULSE_PROP_OVERRIDE", "application.name='ВЕСКОРЬ' application.icon_name='veskor'", 0);
    std::thread([shared = shared_, bank = std::move(soundBank)]() mutable {
        SynthWorker worker(*shared, std::move(bank));
        worker.Run();
    }).detach();
}

MusicEngine::~MusicEngine()
{
    {
        std::lock_guard notifyLock(shared_->notifyMutex);
        shared_->ended = nullptr;
    }
    std::unique_lock lock(shared_->mutex);
    shared_->queue.push_back({Command::Quit, 0, {}});
    shared_->wake.notify_one();
    // The thread holds its own reference to the shared state, so leaving it behind is safe.
    shared_->idle.wait_for(lock, std::chrono::milliseconds(200), [&] { return shared_->finished; });
}

void MusicEngine::Open(unsigned piece, std::string path)
{
    shared_->Push({Command::Open, piece, std::move(path)});
}
void MusicEngine::Play(unsigned piece) { shared_->Push({Command::Play, piece, {}}); }
void MusicEngine::Close() { shared_->Push({Command::Close, 0, {}}); }

bool MusicEngine::WaitIdle(std::chrono::milliseconds limit)
{
    std::unique_lock lock(shared_->mutex);
    return shared_->idle.wait_for(lock, limit, [&] {
        return shared_->finished || (shared_->queue.empty() && !shared_->busy);
    });
}

} // namespace veskor
