// The recordings' analysis: windows over mono float samples.
#include "tests/listen/sound_analysis.h"

#include <algorithm>
#include <cmath>

#include "tests/listen/sink_recorder.h"

namespace veskor::listen {
namespace {

// Turns seconds into a sample index, cut down and clamped to the sound: 0.005 s gives 220, not
// 220.5. Negative times become 0 before the cast, because converting a negative double to an
// unsigned type is undefined.
std::size_t Index(const Sound& sound, double seconds)
{
    if (seconds <= 0.0)
        return 0;
    return std::min(sound.size(), std::size_t(seconds * kRate));
}

// RMS of 1 ms steps from `from` on, `count` of them (zero beyond the sound's end).
std::vector<double> Envelope(const Sound& sound, double from, std::size_t count)
{
    constexpr std::size_t step = kRate / 1000;
    std::vector<double> out(count, 0.0);
    // Signed, because Align() may ask for time before the recording starts. Samples there, like
    // those past the end, count as zeros, so the output keeps `count` entries and their positions.
    const long long begin = std::llround(from * kRate);
    for (std::size_t i = 0; i < count; ++i) {
        double sum = 0.0;
        for (std::size_t k = 0; k < step; ++k) {
            const long long at = begin + (long long)(i * step + k);
            if (at >= 0 && at < (long long)sound.size())
                sum += double(sound[std::size_t(at)]) * sound[std::size_t(at)];
        }
        out[i] = std::sqrt(sum / step);
    }
    return out;
}

} // namespace

float Peak(const Sound& sound, double from, double to)
{
    const std::size_t begin = Index(sound, from);
    const std::size_t end = to < 0 ? sound.size() : Index(sound, to);
    float peak = 0.0f;
    for (std::size_t i = begin; i < end; ++i)
        peak = std::max(peak, std::abs(sound[i]));
    return peak;
}

double LevelDb(const Sound& sound, double from, double to)
{
    const std::size_t begin = Index(sound, from), end = Index(sound, to);
    if (end <= begin)
        return -200.0;
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i)
        sum += double(sound[i]) * sound[i];
    const double rms = std::sqrt(sum / double(end - begin));
    // The floor keeps log10 away from zero. An rms of 0.1 gives -20 dB.
    return rms > 1e-10 ? 20.0 * std::log10(rms) : -200.0;
}

double TonePower(const Sound& sound, double from, double to, double hertz)
{
    const std::size_t begin = Index(sound, from), end = Index(sound, to);
    const double coefficient = 2.0 * std::cos(2.0 * M_PI * hertz / kRate);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        const double s0 = sound[i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The squared magnitude at `hertz`, not divided by the length: it grows with the range, so
    // compare only ranges of equal length.
    return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

std::vector<Span> FindSounding(const Sound& sound, float level)
{
    constexpr std::size_t window = kRate / 200;
    constexpr double bridge = 0.030;
    std::vector<Span> found;
    for (std::size_t at = 0; at + window <= sound.size(); at += window) {
        float peak = 0.0f;
        for (std::size_t i = at; i < at + window; ++i)
            peak = std::max(peak, std::abs(sound[i]));
        if (peak < level)
            continue;
        const double start = double(at) / kRate, end = double(at + window) / kRate;
        // A window is 220 samples or 4.989 ms, so six quiet ones in between (29.9 ms) are bridged
        // and seven (34.9 ms) start a new span.
        if (!found.empty() && start - found.back().end <= bridge)
            found.back().end = end;
        else
            found.push_back({start, end});
    }
    return found;
}

std::vector<Span> FindDropouts(const Sound& sound)
{
    constexpr std::size_t shortest = kRate / 2000; // 0.5 ms
    constexpr double around = 0.020;
    std::vector<Span> found;
    std::size_t i = 0;
    while (i < sound.size()) {
        if (sound[i] != 0.0f) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < sound.size() && sound[end] == 0.0f)
            ++end;
        const double start = double(i) / kRate, stop = double(end) / kRate;
        // Zeros touching either end of the recording have sound on one side at most and are no
        // dropout. The cheap tests come first, so Peak() runs only for runs of 22 samples or more.
        if (end - i >= shortest && i > 0 && end < sound.size() &&
            Peak(sound, start - around, start) >= kQuiet &&
            Peak(sound, stop, stop + around) >= kQuiet)
            found.push_back({start, stop});
        i = end;
    }
    return found;
}

double LongestQuiet(const Sound& sound, double from, double to)
{
    // A reversed range gives zero steps and the result 0; a last part shorter than 1 ms is
    // dropped.
    const auto steps = std::size_t(std::max(0.0, to - from) * 1000);
    const std::vector<double> envelope = Envelope(sound, from, steps);
    std::size_t run = 0, longest = 0;
    for (std::size_t i = 0; i < steps; ++i) {
        // A step is quiet when even its loudest sample is; the envelope is only a first look.
        const bool quiet = envelope[i] < kQuiet && Peak(sound, from + double(i) / 1000,
                                                        from + double(i + 1) / 1000) < kQuiet;
        run = quiet ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return double(longest) / 1000;
}

double FirstSound(const Sound& sound, double from, float level)
{
    for (std::size_t i = Index(sound, from); i < sound.size(); ++i)
        if (std::abs(sound[i]) >= level)
            return double(i) / kRate;
    return -1.0;
}

double Align(const Sound& sound, double guess, const Sound& reference, double referenceAt,
             double window, double search)
{
    const auto steps = std::size_t(window * 1000);
    const auto lags = int(search * 1000);
    const std::vector<double> wanted = Envelope(reference, referenceAt, steps);
    // Starts at the earliest candidate and is long enough for the window at each lag. With search
    // 0.05, lags run from 0 to 100 and lag 50 is the guess itself.
    const std::vector<double> heard = Envelope(sound, guess - search, steps + 2 * lags + 1);
    double best = -1.0;
    int bestLag = 0;
    for (int lag = 0; lag <= 2 * lags; ++lag) {
        double dot = 0.0, norm = 0.0;
        for (std::size_t i = 0; i < steps; ++i) {
            dot += wanted[i] * heard[i + lag];
            norm += heard[i + lag] * heard[i + lag];
        }
        // Dividing by the heard window's norm keeps a loud passage from winning by loudness alone.
        // The norm of `wanted` is the same for each lag and would not change the order, so it is
        // left out.
        const double score = norm > 0.0 ? dot / std::sqrt(norm) : 0.0;
        // Strictly greater, so the earliest of equal lags wins; where all is silent that is lag 0.
        if (score > best)
            best = score, bestLag = lag;
    }
    // A guess of 10.0 with search 0.05 and bestLag 62 gives 9.95 + 0.062 = 10.012.
    return guess - search + double(bestLag) / 1000;
}

} // namespace veskor::listen
