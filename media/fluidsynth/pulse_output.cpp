// The music's stream through libpulse's simple API, on a thread of its own.
#include "media/fluidsynth/pulse_output.h"

#include <pulse/simple.h>

#include <vector>

namespace veskor {
namespace {

constexpr int kChannels = 2;

} // namespace

PulseOutput::~PulseOutput()
{
    running_ = false;
    // The thread may be waiting in a write for the server to take a period: dropping what the
    // server holds frees the room at once, so the game's close does not wait out a period
    // (close with music 16.5-18.7 ms against 35-38 ms, bench_window_probe in one session).
    // libpulse's simple API locks its threaded main loop in every call and the writer waits with
    // it unlocked, so the flush may come from this thread.
    if (stream_ && thread_.joinable())
        pa_simple_flush(stream_, nullptr);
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
    // An ordinary priority: a player gets no real-time rights, and the buffer alone carries the
    // stream. As an ordinary user on two cores with both busy, 60 s of the game dropped nothing
    // (the fluidsynth command 7,408 times), the same as with real-time priority as root.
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
