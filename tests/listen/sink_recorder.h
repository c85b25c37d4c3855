// A recorder of a PulseAudio source whose timeline is wall-clock true: every sample has its
// moment, and a recording that lost or gained time says so.
//
// parec with its defaults buffers about 2 s and delivers its first data about 1.3 s after it
// starts, so a recording made with it is shorter than the time it covered (10 s came out as
// 8.0 s) and a gap or a dropout in it can be lost or shifted. This one reads the source through
// libpulse in blocks of 5 ms on a thread of its own, counts time from its first data, and checks
// the recorded length against the clock when it stops.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct pa_simple;

namespace veskor::listen {

constexpr int kRate = 44100;

// What the clock said about a recording: its length in samples against the time it covered.
struct ClockCheck {
    double recordedSeconds = 0.0;
    double wallSeconds = 0.0;
    double Error() const; // relative, 0.01 is 1 %
    bool Trustworthy() const { return wallSeconds > 0.0 && Error() <= 0.01; }
    std::string Describe() const;
};

class SinkRecorder {
public:
    using Clock = std::chrono::steady_clock;

    SinkRecorder() = default;
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    // Starts recording `source` (e.g. "veskor_sink.monitor") of the server in PULSE_SERVER, mono
    // float samples; true once the first data has come, within 5 s.
    bool Start(const std::string& source);
    // Stops, and says whether the recording kept time; again, says it again.
    ClockCheck Stop();

    // A copy of the samples so far.
    std::vector<float> Samples() const;
    // The moment `at` on the recording's timeline: seconds since its first sample.
    double SecondsAt(Clock::time_point at) const;
    double Now() const { return SecondsAt(Clock::now()); }

private:
    void Read();

    pa_simple* stream_ = nullptr;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<float> samples_;
    Clock::time_point first_{}; // the moment of the first sample
    Clock::time_point last_{};  // the moment of the last sample read
    bool started_ = false;
    bool stop_ = false;
    bool failed_ = false;
    ClockCheck check_;
};

} // namespace veskor::listen
