// Shared set-up of the music tests: a recording of the sink, a folder for fixtures, a log of Done
// notifications.
#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/listen/sink_recorder.h"
#include "tests/listen/sound_analysis.h"

namespace veskor {
class MMControl;
}

namespace veskor::test {

using listen::FindSounding;
using listen::FirstSound;
using listen::LevelDb;
using listen::Peak;
using listen::TonePower;

// Level below which a 5 ms window counts as silence (full scale 1.0; about −50 dBFS).
constexpr float kSilence = 0.003f;
// Level every sounding test piece reaches (organ at full velocity, FluidSynth's default gain).
constexpr float kHeard = 0.015f;

struct DoneLog {
    std::vector<double> seconds; // since the test's clock started
    bool allOnWindowThread = true;
};

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override;
    // The recording must have kept time, or every figure taken from it would mislead.
    void TearDown() override;

    // Writes `bytes` as `name` in the fixture folder and returns its full name.
    QString Fixture(const QString& name, const std::vector<std::uint8_t>& bytes);
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // Logs the control's Done notifications, points it at the FluidSynth module just built and
    // starts its music thread.
    void Watch(MMControl& control);
    // Runs the event loop until `count` notifications came or `msec` passed.
    bool WaitForDone(std::size_t count, int msec);
    // The ids of the streams now playing into the test server.
    static QStringList SinkInputs();
    // Runs the event loop until the recording's last 50 ms sound, or `msec` passed.
    bool WaitForSound(int msec);

    QTemporaryDir dir_;
    listen::SinkRecorder recorder_;
    QElapsedTimer clock_;
    DoneLog done_;
};

} // namespace veskor::test
