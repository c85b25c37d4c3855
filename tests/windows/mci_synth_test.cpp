// The MCI sequencer behind MusicSynth: pieces open, play and close through it; only a play that
// reaches its end is reported, and a system without a MIDI device gets no synth at all.
#include <gtest/gtest.h>

#include <windows.h>

#include <mmsystem.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "media/mci/mci_synth.h"
#include "media/synth_module.h"

namespace veskor {
namespace {

// A standard MIDI file of one track: a note of `ticks` at 480 ticks a beat, 120 beats a minute.
std::vector<std::uint8_t> OneNote(std::uint8_t ticksHigh)
{
    const std::vector<std::uint8_t> track = {0x00, 0x90, 60,   100,  ticksHigh, 0x60, 0x80,
                                             60,   0,    0x00, 0xFF, 0x2F,      0x00};
    std::vector<std::uint8_t> file = {
        'M', 'T',  'h',  'd', 0,   0,   0,   6, 0, 0, 0,
        1,   0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, std::uint8_t(track.size())};
    for (const std::uint8_t byte : track)
        file.push_back(byte);
    return file;
}

TEST(MciSynth, OpensPlaysAndClosesPiecesOneAfterAnother)
{
    std::atomic<int> ended{0};
    MciSynth synth([&] { ++ended; });
    const std::vector<std::uint8_t> piece = OneNote(0x83);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(synth.Open(piece, MidiPiece{}));
        EXPECT_FALSE(synth.Open(piece, MidiPiece{})) << "one piece at a time";
        EXPECT_EQ(synth.Mode(), L"stopped");
        ASSERT_TRUE(synth.Play());
        EXPECT_FALSE(synth.Finished());
        synth.Close(true);
        EXPECT_EQ(synth.Mode(), L"") << "closed";
    }
    EXPECT_FALSE(synth.Play()) << "nothing open";
    // The closed plays' "aborted" notifications have had time to arrive: none counts as an end.
    Sleep(300);
    EXPECT_EQ(ended.load(), 0);
}

TEST(MciSynth, APlayStartedAgainEndsOnceAtMostAndARefusedFileOpensNothing)
{
    std::atomic<int> ended{0};
    MciSynth synth([&] { ++ended; });
    ASSERT_TRUE(synth.Open(OneNote(0x83), MidiPiece{}));
    ASSERT_TRUE(synth.Play());
    ASSERT_TRUE(synth.Play()); // the first play is "superseded", which is no end
    Sleep(300);
    EXPECT_LE(ended.load(), 1);
    synth.Close(true);
    const std::vector<std::uint8_t> noise = {'n', 'o', 't', ' ', 'm', 'i', 'd', 'i'};
    EXPECT_FALSE(synth.Open(noise, MidiPiece{}));
    EXPECT_EQ(synth.Mode(), L"");
}

TEST(MciSynth, TheMusicThreadGetsASynthExactlyWhereThereIsAMidiDevice)
{
    const MakeMusicSynthFn make = LoadSynthModule(QString());
    ASSERT_NE(make, nullptr) << "the MCI synth is part of the game: nothing to load";
    const MusicSynthSetup setup;
    MusicSynth* synth = make(&setup);
    EXPECT_EQ(synth != nullptr, midiOutGetNumDevs() > 0);
    delete synth;
}

} // namespace
} // namespace veskor
