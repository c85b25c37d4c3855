// Records the test server's null sink through parec and finds where the recording sounds.
#pragma once

#include <QProcess>

#include <cstdint>
#include <vector>

namespace veskor::test {

constexpr int kRecordRate = 44100;

// A stretch of the recording that sounds, in seconds from the recording's start.
struct Sounding {
    double start;
    double end;
    double Length() const { return end - start; }
};

class SinkRecorder {
public:
    ~SinkRecorder();
    // Starts recording the monitor of $VESKOR_TEST_SINK; true once samples flow.
    bool Start();
    // Samples so far (mono, 16 bit); the event loop must run for them to arrive.
    const std::vector<std::int16_t>& Samples();
    double Seconds() { return double(Samples().size()) / kRecordRate; }
    void Stop();

private:
    QProcess parec_;
    std::vector<std::int16_t> samples_;
    QByteArray pending_;
};

// The loudest sample between two moments (seconds from the start; to < 0: the end).
int Peak(const std::vector<std::int16_t>& samples, double from = 0.0, double to = -1.0);
// The strength of one frequency between two moments (Goertzel), to tell two test pieces apart by
// pitch.
double TonePower(const std::vector<std::int16_t>& samples, double from, double to, double hertz);
// Sounding stretches: 5 ms windows above a level, gaps under 30 ms bridged.
std::vector<Sounding> FindSounding(const std::vector<std::int16_t>& samples, int level = 300);

} // namespace veskor::test
