// A tiny standard MIDI file writer for the music tests' own fixtures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veskor::test {

struct FixtureNote {
    int startTick;
    int lengthTicks;
    int key = 60;
    int channel = 0;
};

struct FixtureTrack {
    std::vector<FixtureNote> notes;
    int program =
        19; // church organ: it holds its level until the note-off, so silence is easy to find
    int endPaddingTicks = 0; // the end-of-track mark this long after the last note-off
};

// 480 ticks a quarter; usPerQuarter 500000 is 960 ticks a second.
constexpr int kDivision = 480;
constexpr int kTicksPerSecond = 960;

std::vector<std::uint8_t> WriteSmf(const std::vector<FixtureTrack>& tracks,
                                   int usPerQuarter = 500000);
// One organ note of `seconds`, the end-of-track mark `paddingSeconds` after it.
std::vector<std::uint8_t> OneNotePiece(double seconds, int key = 60, double paddingSeconds = 0.0);
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace veskor::test
