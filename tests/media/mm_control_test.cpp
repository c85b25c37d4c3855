// MMControl on real FluidSynth into the test server's null sink: what is heard, when Done comes,
// and failures.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "media/mm_control.h"
#include "tests/media/music_fixture.h"
#include "tests/media/smf_writer.h"

namespace veskor::test {
namespace {

constexpr int kFirstSoundMsec = 15000; // the first "open" loads the sound bank

void OpenAndPlay(MMControl& control, const QString& file)
{
    control.SetFileName(file);
    control.SetCommand("open");
    control.SetCommand("play");
}

// Sends this process's stderr to a file while alive, to show that the libraries print nothing.
class StderrCapture {
public:
    explicit StderrCapture(const QString& path) : path_(path)
    {
        fflush(stderr);
        saved_ = dup(2);
        const int fd = open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 2);
        close(fd);
    }
    ~StderrCapture() { Restore(); }
    QByteArray Restore()
    {
        if (saved_ >= 0) {
            fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
        QFile f(path_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QString path_;
    int saved_ = -1;
};

// No ALSA device at all, so that a missing sound server cannot be made up for by a real sound card.
void NoAlsaDevice(const QString& emptyConfig)
{
    QFile(emptyConfig).open(QIODevice::WriteOnly);
    setenv("ALSA_CONFIG_PATH", emptyConfig.toLocal8Bit().constData(), 1);
}

TEST_F(MusicTest, APieceIsHeardAndDoneComesOnceOnTheWindowThreadWhenItsLastNoteHasPlayed)
{
    MMControl control;
    Watch(control);
    // A second of silence before the end mark: the end is the last note, not the mark.
    OpenAndPlay(control, Fixture("note.mid", OneNotePiece(0.6, 60, 1.0)));
    ASSERT_TRUE(WaitForDone(1, kFirstSoundMsec));
    const double doneAt = recorder_.Now();
    QTest::qWait(1500);
    EXPECT_EQ(done_.seconds.size(), 1u);
    EXPECT_TRUE(done_.allOnWindowThread);

    const auto samples = recorder_.Samples();
    const auto heard = FindSounding(samples, kSilence);
    ASSERT_EQ(heard.size(), 1u);
    // The note, then its release: the organ lets go within a few tenths of a second.
    EXPECT_GT(heard[0].Length(), 0.6 - 0.05);
    EXPECT_LT(heard[0].Length(), 0.6 + 0.6);
    // Done comes with the last note, not with the end mark a second later.
    const double start = FirstSound(samples, 0.0, kSilence);
    EXPECT_LT(doneAt - start, 0.6 + 0.3);
    EXPECT_GT(Peak(samples), kHeard);
    control.SetCommand("play"); // again, from its beginning
    ASSERT_TRUE(WaitForDone(2, 5000));
    control.SetCommand("close");
    EXPECT_TRUE(control.WaitIdle(1000));
}

TEST_F(MusicTest, ThePiecesLastNoteRingsOutAfterItsEndAndAfterTheCloseThatFollows)
{
    MMControl control;
    Watch(control);
    // Done, then "close" at once, as Form2 does at every hand-off: the release must not be cut.
    QObject::connect(&control, &MMControl::Done, &control,
                     [&control] { control.SetCommand("close"); });
    OpenAndPlay(control, Fixture("note.mid", OneNotePiece(0.6)));
    ASSERT_TRUE(WaitForDone(1, kFirstSoundMsec));
    QTest::qWait(1500);
    const auto samples = recorder_.Samples();
    const double end = FirstSound(samples, 0.0, kSilence) + 0.6;
    const double held = LevelDb(samples, end - 0.1, end - 0.005);
    const double after5ms = LevelDb(samples, end + 0.005, end + 0.010);
    std::cout << "level before the end " << held << " dB, 5 ms after it " << after5ms << " dB\n";
    // A cut note falls by tens of dB within 5 ms; a released organ pipe by a few.
    EXPECT_GT(after5ms, held - 12.0);
    EXPECT_GT(Peak(samples, end + 0.02, end + 0.04), kSilence); // still ringing 20 ms on
}

TEST_F(MusicTest, ClosingStopsTheSoundAtOnceAndThePieceGivesNoDone)
{
    MMControl control;
    Watch(control);
    OpenAndPlay(control, Fixture("long.mid", OneNotePiece(2.0)));
    ASSERT_TRUE(WaitForSound(kFirstSoundMsec));
    QTest::qWait(300);
    control.SetCommand("close");
    EXPECT_TRUE(control.WaitIdle(1000));
    const double closedAt = recorder_.Now();
    QTest::qWait(2500); // past the moment the note would have ended
    const auto samples = recorder_.Samples();
    EXPECT_GE(Peak(samples, 0.0, closedAt - 0.2), kHeard);
    const auto heard = FindSounding(samples, kSilence);
    ASSERT_FALSE(heard.empty());
    std::cout << "closed at " << closedAt << " s, last sound until " << heard.back().end << " s\n";
    // Silent within a period or two, reverb and chorus tails included: the stream keeps about
    // 0.1 s queued in the server, and a cut drops it.
    EXPECT_LT(Peak(samples, closedAt + 0.06), kSilence);
    EXPECT_TRUE(done_.seconds.empty());
}

TEST_F(MusicTest, BrokenOrMissingFilesStaySilentAndLeaveTheControlUsable)
{
    std::vector<std::uint8_t> truncated = OneNotePiece(0.3);
    truncated.resize(truncated.size() / 2);
    std::vector<std::uint8_t> format2 = OneNotePiece(0.3);
    format2[9] = 2;
    QDir(dir_.path()).mkdir("folder.mid");
    const std::vector<std::pair<const char*, QString>> cases = {
        {"missing", Path("missing.mid")},
        {"empty", Fixture("empty.mid", {})},
        {"text", Fixture("text.mid", {'n', 'o', 't', ' ', 'm', 'i', 'd', 'i'})},
        {"header only",
         Fixture("header.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xe0})},
        {"cut in half", Fixture("truncated.mid", truncated)},
        {"format 2", Fixture("format2.mid", format2)},
        {"a folder", Path("folder.mid")},
    };
    MMControl control;
    Watch(control);
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        OpenAndPlay(control, path);
        EXPECT_TRUE(control.WaitIdle(5000));
        QTest::qWait(400);
        control.SetCommand("close");
    }
    EXPECT_TRUE(done_.seconds.empty());
    EXPECT_LT(Peak(recorder_.Samples()), kSilence);

    OpenAndPlay(control, Fixture("good.mid", OneNotePiece(0.3)));
    EXPECT_TRUE(WaitForDone(1, kFirstSoundMsec));
    EXPECT_GE(Peak(recorder_.Samples()), kHeard);
}

TEST_F(MusicTest, WithoutASoundBankNothingPlaysAndNoDoneComes)
{
    const QString piece = Fixture("note.mid", OneNotePiece(0.3));
    const std::vector<std::pair<const char*, QString>> banks = {
        {"missing", Path("missing.sf2")},
        {"text", Fixture("text.sf2", {'n', 'o', ' ', 's', 'o', 'u', 'n', 'd', 's'})},
        {"empty", Fixture("empty.sf3", {})},
        {"a MIDI file", piece},
    };
    for (const auto& [name, bank] : banks) {
        SCOPED_TRACE(name);
        auto control = std::make_unique<MMControl>();
        Watch(*control);
        control->SetSoundBank(bank);
        OpenAndPlay(*control, piece);
        EXPECT_TRUE(control->WaitIdle(5000));
        QTest::qWait(600);
        control->SetCommand("close");
        EXPECT_TRUE(control->WaitIdle(1000));
    }
    EXPECT_TRUE(done_.seconds.empty());
    EXPECT_LT(Peak(recorder_.Samples()), kSilence);
}

TEST_F(MusicTest, WithoutTheFluidSynthModuleNothingPlaysAndNoDoneComes)
{
    MMControl control;
    Watch(control);
    control.SetSynthModule(Path("veskor-fluidsynth.so")); // not there
    OpenAndPlay(control, Fixture("note.mid", OneNotePiece(0.3)));
    EXPECT_TRUE(control.WaitIdle(5000));
    QTest::qWait(800);
    control.SetCommand("close");
    EXPECT_TRUE(control.WaitIdle(1000));
    EXPECT_TRUE(done_.seconds.empty());
    EXPECT_LT(Peak(recorder_.Samples()), kSilence);
}

TEST_F(MusicTest, WithoutASoundServerNothingPlaysAndNothingIsPrinted)
{
    NoAlsaDevice(Path("asound.conf"));
    setenv("PULSE_SERVER", ("unix:" + Path("no-server")).toLocal8Bit().constData(), 1);
    StderrCapture capture(Path("stderr.txt"));
    {
        MMControl control;
        Watch(control);
        OpenAndPlay(control, Fixture("note.mid", OneNotePiece(0.3)));
        EXPECT_TRUE(control.WaitIdle(kFirstSoundMsec));
        QTest::qWait(600);
        control.SetCommand("close");
        EXPECT_TRUE(control.WaitIdle(1000));
    }
    const QByteArray printed = capture.Restore();
    EXPECT_TRUE(printed.isEmpty()) << printed.constData();
    EXPECT_TRUE(done_.seconds.empty());
    EXPECT_LT(Peak(recorder_.Samples()), kSilence);
}

TEST_F(MusicTest, TheSoundServerGoingAwayWhileAPiecePlaysIsHarmless)
{
    NoAlsaDevice(Path("asound.conf"));
    MMControl control;
    Watch(control);
    OpenAndPlay(control, Fixture("long.mid", OneNotePiece(3.0)));
    ASSERT_TRUE(WaitForSound(kFirstSoundMsec));
    // A second into the piece: the recording, which ends with the server, must be long enough
    // for its clock check to mean something.
    QTest::qWait(1000);
    ASSERT_EQ(QProcess::execute("pactl", {"exit"}), 0);
    QTest::qWait(500);
    control.SetCommand("close");
    EXPECT_TRUE(control.WaitIdle(1000));
    OpenAndPlay(control, Path("long.mid")); // no server any more: stays silent
    EXPECT_TRUE(control.WaitIdle(5000));
    QTest::qWait(300);
    control.SetCommand("close");
    EXPECT_TRUE(control.WaitIdle(1000));
    EXPECT_TRUE(done_.seconds.empty());
}

} // namespace
} // namespace veskor::test
