// The wall-clock-true recorder over libpulse's simple API.
#include "tests/listen/sink_recorder.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <cmath>
#include <cstdio>

namespace veskor::listen {
namespace {

constexpr int kBlockFrames = kRate / 200; // 5 ms

} // namespace

double ClockCheck::Error() const
{
    // With no measured duration the recording counts as 100 % off instead of dividing by zero. 8 s
    // recorded in 10 s give 0.2.
    return wallSeconds > 0.0 ? std::abs(recordedSeconds - wallSeconds) / wallSeconds : 1.0;
}

std::string ClockCheck::Describe() const
{
    char text[160];
    std::snprintf(text, sizeof text, "recorded %.3f s in %.3f s of wall-clock time (%.2f %% off)",
                  recordedSeconds, wallSeconds, Error() * 100);
    return text;
}

// A std::thread destroyed while joinable ends the program, so the destructor goes through Stop(),
// which returns at once if the stream is already closed.
SinkRecorder::~SinkRecorder() { Stop(); }

bool SinkRecorder::Start(const std::string& source)
{
    pa_sample_spec format{PA_SAMPLE_FLOAT32LE, kRate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = std::uint32_t(-1);
    attr.fragsize = kBlockFrames * sizeof(float); // the server hands over every 5 ms
    int error = 0;
    stream_ = pa_simple_new(nullptr, "veskor recorder", PA_STREAM_RECORD, source.c_str(),
                            "recording", &format, nullptr, &attr, &error);
    if (!stream_)
        return false;
    thread_ = std::thread(&SinkRecorder::Read, this);
    // Read() reports through started_ or failed_. Returning false leaves an opened stream and its
    // thread in place until Stop() or the destructor runs.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
        {
            std::lock_guard lock(mutex_);
            if (started_ || failed_)
                return started_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

void SinkRecorder::Read()
{
    std::vector<float> block(kBlockFrames);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stop_)
                return;
        }
        int error = 0;
        // The read blocks until the whole block is filled, so it runs without the lock; otherwise
        // Samples() and SecondsAt() would wait for it. A stop is noticed only between blocks.
        if (pa_simple_read(stream_, block.data(), block.size() * sizeof(float), &error) < 0) {
            std::lock_guard lock(mutex_);
            failed_ = true;
            return;
        }
        const auto now = Clock::now();
        std::lock_guard lock(mutex_);
        if (!started_) {
            // The block just read ended now: its first sample is a block's length ago.
            first_ = now - std::chrono::microseconds(std::int64_t(1e6 * kBlockFrames / kRate));
            started_ = true;
        }
        last_ = now;
        samples_.insert(samples_.end(), block.begin(), block.end());
    }
}

ClockCheck SinkRecorder::Stop()
{
    if (!stream_)
        return check_;
    {
        std::lock_guard lock(mutex_);
        // The lock ends before the join: Read() takes the same mutex to see stop_, and holding it
        // here would deadlock.
        stop_ = true;
    }
    if (thread_.joinable())
        thread_.join();
    // Only after the join, since Read() uses stream_ without the lock.
    pa_simple_free(stream_);
    stream_ = nullptr;
    std::lock_guard lock(mutex_);
    check_.recordedSeconds = double(samples_.size()) / kRate;
    // With no block read, both moments are still the clock's epoch, so wallSeconds is 0 and
    // Error() gives 1.0.
    check_.wallSeconds = std::chrono::duration<double>(last_ - first_).count();
    return check_;
}

std::vector<float> SinkRecorder::Samples() const
{
    std::lock_guard lock(mutex_);
    return samples_;
}

double SinkRecorder::SecondsAt(Clock::time_point at) const
{
    std::lock_guard lock(mutex_);
    return started_ ? std::chrono::duration<double>(at - first_).count() : 0.0;
}

} // namespace veskor::listen
