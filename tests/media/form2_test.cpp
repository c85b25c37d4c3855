// Form2's music through the real control: music.mid, then opera.mid again and again, with short
// silences between.
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "media/form2.h"
#include "media/mm_control.h"
#include "tests/media/music_fixture.h"
#include "tests/media/smf_writer.h"

namespace veskor::test {
namespace {

constexpr double kMusicSeconds = 0.8;
constexpr double kOperaSeconds = 0.4;

// A fresh Form2 for each test, with the fixture folder as its data folder.
class Form2Music : public MusicTest {
protected:
    Form2& StartMusic()
    {
        form_ = std::make_unique<Form2>(DataFolder{dir_.path()});
        Watch(*form_->MMControl1);
        form_->MusicStart();
        return *form_;
    }
    std::unique_ptr<Form2> form_;
};

// The two pieces are told apart by pitch: C4 and F#4 share no harmonic below 2 kHz.
constexpr int kMusicKey = 60, kOperaKey = 66;
constexpr double kMusicHertz = 261.63, kOperaHertz = 369.99;

TEST_F(Form2Music, OperaFollowsMusicAndRepeatsOnOneStreamWithLessThanAThirdOfASecondOfSilence)
{
    // Two seconds of nothing after each piece's last note: the next piece must not wait for them.
    Fixture("music.mid", OneNotePiece(kMusicSeconds, kMusicKey, 2.0));
    Fixture("opera.mid", OneNotePiece(kOperaSeconds, kOperaKey, 2.0));
    Form2& form = StartMusic();
    EXPECT_EQ(form.Dir1Path(), dir_.path());
    EXPECT_FALSE(form.isVisible());
    ASSERT_TRUE(WaitForDone(1, 20000));
    const QStringList streamAtFirstEnd = SinkInputs();
    ASSERT_TRUE(WaitForDone(4, 20000)); // music.mid and three passes of opera.mid
    // Every hand-off on the same stream: no new one opened, none closed.
    EXPECT_EQ(streamAtFirstEnd.size(), 1) << streamAtFirstEnd.join(",").toStdString();
    EXPECT_EQ(SinkInputs(), streamAtFirstEnd);
    form.MusicClose();
    QTest::qWait(600);
    recorder_.Stop();

    for (std::size_t i = 1; i < 4; ++i) {
        const double silence = done_.seconds[i] - done_.seconds[i - 1] - kOperaSeconds;
        std::cout << "Done to Done, less the piece: " << silence * 1000 << " ms\n";
        EXPECT_LT(silence, 0.3) << "pass " << i;
    }
    const auto samples = recorder_.Samples();
    const auto heard = FindSounding(samples, kSilence);
    ASSERT_FALSE(heard.empty());
    const double first = heard.front().start, last = heard.back().end;
    double longestHole = 0.0;
    for (std::size_t i = 1; i < heard.size(); ++i)
        longestHole = std::max(longestHole, heard[i].start - heard[i - 1].end);
    std::cout << "sounding " << (last - first) * 1000 << " ms for "
              << (kMusicSeconds + 3 * kOperaSeconds) * 1000
              << " ms of notes; longest silence inside " << longestHole * 1000 << " ms\n";
    EXPECT_LT(longestHole, 0.3);
    EXPECT_GT(last - first, kMusicSeconds + 3 * kOperaSeconds - 0.1); // every pass played in full
    EXPECT_LT(last - first, kMusicSeconds + 3 * kOperaSeconds + 3 * 0.5);

    // music.mid's pitch first, opera.mid's from then on, to the end.
    auto dominant = [&](double from, double to) {
        return TonePower(samples, from, to, kMusicHertz) > TonePower(samples, from, to, kOperaHertz)
                   ? kMusicKey
                   : kOperaKey;
    };
    EXPECT_EQ(dominant(first + 0.1, first + kMusicSeconds - 0.1), kMusicKey);
    // From well after music.mid's end to the last pass: its reverberation has died away there,
    // and a slow start of the first opera.mid pass on a busy machine does not matter.
    EXPECT_EQ(dominant(first + kMusicSeconds + 0.5, last - 0.1), kOperaKey);
    EXPECT_EQ(dominant(last - 0.3, last - 0.1), kOperaKey);
    EXPECT_LT(Peak(samples, last + 0.01), kSilence); // closed: nothing after the last sound
}

TEST_F(Form2Music, WithoutOperaTheOpeningPiecePlaysOnceThenAllIsSilent)
{
    Fixture("music.mid", OneNotePiece(kMusicSeconds));
    Form2& form = StartMusic();
    ASSERT_TRUE(WaitForDone(1, 20000));
    QTest::qWait(1500);
    EXPECT_EQ(done_.seconds.size(), 1u);
    const auto heard = FindSounding(recorder_.Samples(), kSilence);
    ASSERT_EQ(heard.size(), 1u);
    // The note and its natural release.
    EXPECT_GT(heard[0].Length(), kMusicSeconds - 0.05);
    EXPECT_LT(heard[0].Length(), kMusicSeconds + 0.6);
    form.MusicClose();
}

TEST_F(Form2Music, AnOperaWithoutNotesIsNotPlayedAgainAndAgain)
{
    // Only its end mark, two seconds in: a piece that never sounds must not be restarted for ever.
    FixtureTrack noteless;
    noteless.endPaddingTicks = 2 * kTicksPerSecond;
    Fixture("music.mid", OneNotePiece(kMusicSeconds));
    Fixture("opera.mid", WriteSmf({noteless}));
    Form2& form = StartMusic();
    ASSERT_TRUE(WaitForDone(1, 20000));
    const QStringList streamAfterMusic = SinkInputs();
    // Two and a half of the noteless piece's lengths: no new stream opens in them.
    for (int look = 0; look < 10; ++look) {
        QTest::qWait(500);
        for (const QString& stream : SinkInputs())
            EXPECT_TRUE(streamAfterMusic.contains(stream))
                << "a new stream " << stream.toStdString();
    }
    EXPECT_EQ(done_.seconds.size(), 1u);
    EXPECT_EQ(FindSounding(recorder_.Samples(), kSilence).size(), 1u);
    form.MusicClose();
}

TEST_F(Form2Music, WithoutMusicNothingPlaysNotEvenOpera)
{
    Fixture("opera.mid", OneNotePiece(kOperaSeconds));
    Form2& form = StartMusic();
    EXPECT_TRUE(form.MMControl1->WaitIdle(5000));
    QTest::qWait(1500);
    form.MusicClose();
    EXPECT_TRUE(done_.seconds.empty());
    EXPECT_LT(Peak(recorder_.Samples()), kSilence);
}

} // namespace
} // namespace veskor::test
