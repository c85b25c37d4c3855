// The music's stream through libpulse's simple API, on a thread of its own.
#include "media/fluidsynth/pulse_output.h"

#include <pulse/simple.h>

#include <pthread.h>
#include <sched.h>

#include <vector>

namespace veskor {
namespace {

constexpr int kChannels = 2;
constexpr int kRealtimePriority = 60; // FluidSynth's own default for its audio threads

} // namespace

PulseOutput::~PulseOutput()
{
    running_ = false;
    if (thread_.joinable())
        thread_.join();
    if (stream_)
        pa_simple_free(stream_);
}

bool PulseOutput::Open(int rate, Render render)
{
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, std::uint32_t(rate), kChannels};
    constexpr std::uint32_t kFrameBytes = kChannels * sizeof(float);
    pa_buffer_attr attr{};
    attr.maxlength = std::uint32_t(-1);
    attr.tlength = kPeriods * kPeriodFrames * kFrameBytes;
    attr.prebuf = std::uint32_t(-1); // starts once the buffer is full
    attr.minreq = kPeriodFrames * kFrameBytes;
    attr.fragsize = std::uint32_t(-1);
    // The stream's names and role come from the game's PULSE_PROP_OVERRIDE.
    stream_ = pa_simple_new(nullptr, "veskor", PA_STREAM_PLAYBACK, nullptr, "music", &format,
                            nullptr, &attr, nullptr);
    if (!stream_)
        return false;
    render_ = std::move(render);
    running_ = true;
    thread_ = std::thread(&PulseOutput::Run, this);
    return true;
}

void PulseOutput::Run()
{
    // Real-time where the system allows it, as FluidSynth's drivers do; otherwise the buffer
    // alone carries the stream through a busy machine.
    const sched_param param{kRealtimePriority};
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
    std::vector<float> left(kPeriodFrames), right(kPeriodFrames), frames(kPeriodFrames * kChannels);
    while (running_) {
        std::fill(left.begin(), left.end(), 0.0f);
        std::fill(right.begin(), right.end(), 0.0f);
        render_(kPeriodFrames, left.data(), right.data());
        for (int i = 0; i < kPeriodFrames; ++i) {
            frames[2 * i] = left[i];
            frames[2 * i + 1] = right[i];
        }
        if (drop_.exchange(false))
            pa_simple_flush(stream_, nullptr);
        if (pa_simple_write(stream_, frames.data(), frames.size() * sizeof(float), nullptr) < 0)
            break; // the server went away: silent from now on
    }
}

} // namespace veskor
