// The music tests' shared set-up.
#include "tests/media/music_fixture.h"

#include <QCoreApplication>
#include <QTest>

#include "media/mm_control.h"
#include "tests/media/smf_writer.h"

namespace veskor::test {

void MusicTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(recorder_.Start()) << "run through scripts/with-pulse.sh";
    clock_.start();
}

QString MusicTest::Fixture(const QString& name, const std::vector<std::uint8_t>& bytes)
{
    const QString path = Path(name);
    EXPECT_TRUE(WriteFile(path.toStdString(), bytes));
    return path;
}

void MusicTest::Watch(MMControl& control)
{
    QObject::connect(&control, &MMControl::Done, &control, [this](int) {
        done_.seconds.push_back(double(clock_.nsecsElapsed()) / 1e9);
        done_.allOnWindowThread =
            done_.allOnWindowThread && QThread::currentThread() == qApp->thread();
    });
}

bool MusicTest::WaitForDone(std::size_t count, int msec)
{
    return QTest::qWaitFor([&] { return done_.seconds.size() >= count; }, msec);
}

bool MusicTest::WaitForSound(int msec)
{
    return QTest::qWaitFor(
        [&] {
            const double now = recorder_.Seconds();
            return Peak(recorder_.Samples(), now - 0.05) >= kSilence;
        },
        msec);
}

} // namespace veskor::test
