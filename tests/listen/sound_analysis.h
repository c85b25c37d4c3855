// What a listener would notice in a recording: where it sounds, where it drops out, how loud it
// is at a moment, and where a known render lines up with it.
#pragma once

#include <vector>

namespace veskor::listen {

using Sound = std::vector<float>; // mono samples at kRate, full scale 1.0

// Below this a stretch counts as silent: −60 dBFS, far under the quietest note of the pieces.
constexpr float kQuiet = 0.001f;

// A stretch of a recording, in seconds from its start.
struct Span {
    double start;
    double end;
    double Length() const { return end - start; }
};

// The largest magnitude between two moments (seconds; to < 0: the end).
float Peak(const Sound& sound, double from = 0.0, double to = -1.0);
// The level between two moments, RMS in dB below full scale (−200 for digital silence).
double LevelDb(const Sound& sound, double from, double to);
// The strength of one frequency between two moments (Goertzel), to tell two pieces apart by pitch.
double TonePower(const Sound& sound, double from, double to, double hertz);
// Sounding stretches: 5 ms windows reaching `level`, gaps under 30 ms bridged.
std::vector<Span> FindSounding(const Sound& sound, float level = kQuiet);
// Dropouts: runs of at least 0.5 ms of exact zeros with sound within 20 ms on both sides — what
// a starved audio stream leaves, since nothing a synthesizer plays is exactly zero that long.
std::vector<Span> FindDropouts(const Sound& sound);
// The longest run of 1 ms steps quieter than kQuiet between two moments, in seconds.
double LongestQuiet(const Sound& sound, double from, double to);
// The first moment at or after `from` where the sound reaches `level`; negative if none.
double FirstSound(const Sound& sound, double from = 0.0, float level = kQuiet);
// Where `reference`'s moment `referenceAt` lies in `sound`, searched within `guess` ± `search`
// seconds by matching their 1 ms level envelopes over `window` seconds from referenceAt.
double Align(const Sound& sound, double guess, const Sound& reference, double referenceAt,
             double window, double search);

} // namespace veskor::listen
