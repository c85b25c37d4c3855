// The music tests' shared set-up.
#include "tests/media/music_fixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdlib>

#include "media/mm_control.h"
#include "tests/media/smf_writer.h"

namespace veskor::test {

// Each ASSERT_TRUE returns at once when it fails; GoogleTest then skips the test body but still
// calls TearDown. The clock starts last, so Done times in the log count from a moment when the
// recorder is already running.
void MusicTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    const char* sink = std::getenv("VESKOR_TEST_SINK");
    ASSERT_TRUE(sink) << "run through scripts/with-pulse.sh";
    ASSERT_TRUE(recorder_.Start(std::string(sink) + ".monitor"));
    clock_.start();
}

void MusicTest::TearDown()
{
    const listen::ClockCheck check = recorder_.Stop();
    EXPECT_TRUE(check.Trustworthy()) << check.Describe();
}

QString MusicTest::Fixture(const QString& name, const std::vector<std::uint8_t>& bytes)
{
    const QString path = Path(name);
    // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void; the path
    // comes back even after a failed write.
    EXPECT_TRUE(WriteFile(path.toStdString(), bytes));
    return path;
}

void MusicTest::Watch(MMControl& control)
{
    control.SetSynthModule(VESKOR_SYNTH_MODULE); // the module just built, not one beside the test
    control.Start();                             // no window here to wait for
    // With the control as context object, the connection ends when the control is destroyed.
    QObject::connect(&control, &MMControl::Done, &control, [this](int) {
        done_.seconds.push_back(double(clock_.nsecsElapsed()) / 1e9);
        done_.allOnWindowThread =
            done_.allOnWindowThread && QThread::currentThread() == qApp->thread();
    });
}

bool MusicTest::WaitForDone(std::size_t count, int msec)
{
    // The count covers the whole test: after two notifications, WaitForDone(2) returns at once and
    // the next one needs 3.
    return QTest::qWaitFor([&] { return done_.seconds.size() >= count; }, msec);
}

QStringList MusicTest::SinkInputs()
{
    QProcess pactl;
    pactl.start("pactl", {"list", "short", "sink-inputs"});
    pactl.waitForFinished(5000);
    QStringList ids;
    for (const QString& line : QString::fromUtf8(pactl.readAllStandardOutput()).split('\n'))
        if (!line.trimmed().isEmpty())
            ids << line.section('\t', 0, 0);
    return ids;
}

bool MusicTest::WaitForSound(int msec)
{
    return QTest::qWaitFor(
        [&] {
            // Read afresh on each poll, so the 50 ms window moves along with the recording.
            const double now = recorder_.Now();
            return Peak(recorder_.Samples(), now - 0.05) >= kSilence;
        },
        msec);
}

} // namespace veskor::test
