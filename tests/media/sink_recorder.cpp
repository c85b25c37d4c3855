// The recorder of the null sink's monitor, and the analysis of what it heard.
#include "tests/media/sink_recorder.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace veskor::test {

SinkRecorder::~SinkRecorder() { Stop(); }

bool SinkRecorder::Start()
{
    const char* sink = std::getenv("VESKOR_TEST_SINK");
    if (!sink)
        return false;
    parec_.start("parec",
                 {"--latency-msec=20", "-d", QString(sink) + ".monitor", "--raw", "--format=s16le",
                  "--rate=" + QString::number(kRecordRate), "--channels=1"});
    if (!parec_.waitForStarted(5000))
        return false;
    // A started process may not be capturing yet, so success waits for the first sample. After a
    // timeout parec keeps running until Stop() or the destructor ends it.
    return QTest::qWaitFor([&] { return !Samples().empty(); }, 5000);
}

// Moves whatever parec has written since the last call into samples_. The reference is to the
// member itself, so its contents grow with later calls.
const std::vector<std::int16_t>& SinkRecorder::Samples()
{
    pending_ += parec_.readAllStandardOutput();
    // A read can end in the middle of a 16-bit sample. With 5 bytes pending, 4 are converted and
    // the fifth waits for its other half.
    const qsizetype whole = pending_.size() / 2 * 2;
    if (whole == 0)
        return samples_; // nothing new; memcpy must not see the empty buffers' null pointers
    const std::size_t at = samples_.size();
    samples_.resize(at + std::size_t(whole / 2));
    std::memcpy(samples_.data() + at, pending_.constData(), std::size_t(whole));
    pending_.remove(0, whole);
    return samples_;
}

void SinkRecorder::Stop()
{
    if (parec_.state() == QProcess::NotRunning)
        return;
    // Takes over the output that has already arrived before parec is told to end.
    Samples();
    parec_.terminate();
    if (!parec_.waitForFinished(2000))
        parec_.kill(), parec_.waitForFinished(2000);
}

int Peak(const std::vector<std::int16_t>& samples, double from, double to)
{
    // Clamped at both ends: a negative time would not convert to an unsigned index, and a late one
    // would run past the recording.
    const auto begin = std::min(samples.size(), std::size_t(std::max(0.0, from) * kRecordRate));
    const auto end =
        to < 0 ? samples.size() : std::min(samples.size(), std::size_t(to * kRecordRate));
    int peak = 0;
    for (std::size_t i = begin; i < end; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

double TonePower(const std::vector<std::int16_t>& samples, double from, double to, double hertz)
{
    const auto begin = std::min(samples.size(), std::size_t(std::max(0.0, from) * kRecordRate));
    const auto end = std::min(samples.size(), std::size_t(std::max(0.0, to) * kRecordRate));
    const double coefficient = 2.0 * std::cos(2.0 * M_PI * hertz / kRecordRate);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        const double s0 = samples[i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Squared magnitude on the raw sample scale. It grows with the length of the span too, so
    // compare results only over equal spans.
    return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

std::vector<Sounding> FindSounding(const std::vector<std::int16_t>& samples, int level)
{
    // Integer division gives 220 samples, slightly under 5 ms; a shorter remainder at the end of
    // the recording is not examined.
    constexpr std::size_t window = kRecordRate / 200;
    constexpr double bridge = 0.030;
    std::vector<Sounding> found;
    for (std::size_t at = 0; at + window <= samples.size(); at += window) {
        int peak = 0;
        for (std::size_t i = at; i < at + window; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        if (peak < level)
            continue;
        const double start = double(at) / kRecordRate, end = double(at + window) / kRecordRate;
        // Quiet windows were merely skipped, so the gap is measured here: sound ending at 1.00 s
        // and resuming at 1.02 s is one stretch, resuming at 1.04 s starts a second.
        if (!found.empty() && start - found.back().end <= bridge)
            found.back().end = end;
        else
            found.push_back({start, end});
    }
    return found;
}

} // namespace veskor::test
