// Shared set-up of the music tests: a recording of the sink, a folder for fixtures, a log of Done
// notifications.
#pragma once

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/media/sink_recorder.h"

namespace veskor {
class MMControl;
}

namespace veskor::test {

// Level below which a 5 ms window counts as silence (16-bit samples).
constexpr int kSilence = 100;
// Level every sounding test piece reaches (organ at full velocity, FluidSynth's default gain).
constexpr int kHeard = 500;

struct DoneLog {
    std::vector<double> seconds; // since the test's clock started
    bool allOnWindowThread = true;
};

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { recorder_.Stop(); }

    // Writes `bytes` as `name` in the fixture folder and returns its full name.
    QString Fixture(const QString& name, const std::vector<std::uint8_t>& bytes);
    QString Path(const QString& name) const { return dir_.filePath(name); }
    void Watch(MMControl& control);
    // Runs the event loop until `count` notifications came or `msec` passed.
    bool WaitForDone(std::size_t count, int msec);
    // Runs the event loop until the recording's last 50 ms sound, or `msec` passed.
    bool WaitForSound(int msec);

    QTemporaryDir dir_;
    SinkRecorder recorder_;
    QElapsedTimer clock_;
    DoneLog done_;
};

} // namespace veskor::test
