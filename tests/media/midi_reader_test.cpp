// The MIDI reader: where a piece ends, which instruments it needs, and which files it refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "media/midi_file.h"
#include "tests/media/smf_writer.h"

namespace veskor::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A header and one track holding exactly `events` (delta times included), no end-of-track mark
// added.
Bytes RawPiece(const Bytes& events, int format = 0, int division = kDivision)
{
    Bytes out{'M',
              'T',
              'h',
              'd',
              0,
              0,
              0,
              6,
              0,
              std::uint8_t(format),
              0,
              1,
              std::uint8_t(division >> 8),
              std::uint8_t(division)};
    const auto n = std::uint32_t(events.size());
    for (std::uint8_t b :
         {std::uint8_t('M'), std::uint8_t('T'), std::uint8_t('r'), std::uint8_t('k'),
          std::uint8_t(n >> 24), std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n)})
        out.push_back(b);
    out.insert(out.end(), events.begin(), events.end());
    return out;
}

struct EndCase {
    std::string name;
    Bytes file;
    int endTick;
    double endSeconds;
};

TEST(MidiReader, FindsTheTickAndTimeWhenTheLastNoteHasEnded)
{
    FixtureTrack late{{{960, 480, 64}}, 0, 0};
    FixtureTrack early{{{0, 960, 60}}, 0, 4800};
    const std::vector<EndCase> cases = {
        {"one note, end mark right after", OneNotePiece(1.0), 960, 1.0},
        {"trailing silence before the end mark is not part of the piece",
         OneNotePiece(0.5, 60, 3.0), 480, 0.5},
        {"the latest note of any track", WriteSmf({early, late}), 1440, 1.5},
        {"a slower tempo stretches the time, not the ticks", WriteSmf({late}, 1000000), 1440, 3.0},
        // delta 0 note-on, delta 240 velocity-0 note-on under running status, end mark 240 later
        {"running status and a zero-velocity note-on end a note",
         RawPiece({0, 0x90, 60, 90, 0x81, 0x70, 60, 0, 0x81, 0x70, 0xff, 0x2f, 0}), 240, 0.25},
        {"a note never switched off lasts to its track's end",
         RawPiece({0, 0x90, 60, 90, 0x83, 0x60, 0xff, 0x2f, 0}), 480, 0.5},
        {"a piece without notes lasts to its last event", RawPiece({0x87, 0x40, 0xff, 0x2f, 0}),
         960, 1.0},
        // tempo 250000 from tick 480 on: 0.5 s, then 480 ticks at double speed
        {"a tempo change halfway",
         RawPiece({0,    0x90, 60,   90,   0x83, 0x60, 0xff, 0x51, 3,    0x03, 0xd0,
                   0x90, 0x83, 0x60, 0x80, 60,   0,    0,    0xff, 0x2f, 0}),
         960, 0.75},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto piece = ReadMidiPiece(c.file);
        ASSERT_TRUE(piece.has_value());
        EXPECT_EQ(piece->endTick, c.endTick);
        EXPECT_NEAR(piece->endSeconds, c.endSeconds, 1e-9);
    }
}

TEST(MidiReader, GivesEveryVoiceTheTickItsLastNoteEnds)
{
    FixtureTrack late{{{960, 480, 64}}, 0, 0};
    FixtureTrack early{{{0, 960, 60}}, 0, 4800};
    FixtureTrack silent{{}, 0, 2000};
    const auto piece = ReadMidiPiece(WriteSmf({early, silent, late}));
    ASSERT_TRUE(piece.has_value());
    // A track without notes is no voice; the latest end is the piece's.
    EXPECT_EQ(piece->voiceEndTicks, (std::vector<int>{960, 1440}));
    EXPECT_EQ(piece->endTick, 1440);
}

TEST(MidiReader, ListsEveryInstrumentThatSoundsWithItsBankAndTheDrumKit)
{
    // bank select 8 then program 5 on channel 0, a note; program 40 on channel 9 (drums), a note;
    // program 70 on channel 1 but no note: not needed.
    const Bytes file =
        RawPiece({0, 0xb0, 0,  8,    0,    0xc0, 5, 0, 0x90, 60, 90, 0, 0xc9, 40,   0, 0x99, 36, 90,
                  0, 0xc1, 70, 0x60, 0x80, 60,   0, 0, 0x89, 36, 0,  0, 0xff, 0x2f, 0});
    const auto piece = ReadMidiPiece(file);
    ASSERT_TRUE(piece.has_value());
    const std::set<std::pair<int, int>> expected = {{8, 5}, {128, 40}};
    EXPECT_EQ(piece->instruments, expected);
    EXPECT_TRUE(piece->hasNotes);
}

TEST(MidiReader, RefusesFilesThePlayerCouldNotPlay)
{
    const Bytes good = OneNotePiece(0.5);
    Bytes format2 = good, smpte = good, noTrack = good, badTrackId = good;
    format2[9] = 2;
    smpte[12] = 0xe7; // negative division: SMPTE frames
    noTrack[9] = 1;
    noTrack[11] = 2; // says two tracks, holds one
    badTrackId[14] = 'X';
    Bytes longerThanFile = good;
    longerThanFile[21] += 1; // the track's length runs past the end of the file
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"empty", {}},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"format 2", format2},
        {"SMPTE time", smpte},
        {"a declared track missing", noTrack},
        {"a chunk that is not a track", badTrackId},
        {"a track longer than the file", longerThanFile},
        {"data byte without a status", RawPiece({0, 60, 90, 0, 0xff, 0x2f, 0})},
        {"data byte above 127", RawPiece({0, 0x90, 0xc8, 90, 0, 0xff, 0x2f, 0})},
        {"event cut by the track's end", RawPiece({0, 0x90, 60})},
        {"delta time longer than four bytes",
         RawPiece({0x81, 0x81, 0x81, 0x81, 0x01, 0xff, 0x2f, 0})},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReadMidiPiece(bytes).has_value());
    }
}

TEST(MidiReader, RefusesEveryTruncationOfAGoodFile)
{
    const Bytes good = WriteSmf({FixtureTrack{{{0, 480, 60}, {480, 480, 62}}, 19, 0}});
    ASSERT_TRUE(ReadMidiPiece(good).has_value());
    for (std::size_t size = 0; size < good.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(ReadMidiPiece(std::span(good.data(), size)).has_value());
    }
}

} // namespace
} // namespace veskor::test
