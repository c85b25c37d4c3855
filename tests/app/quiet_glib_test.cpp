// A broken sound bank read by FluidSynth: the bank reader under it (libinstpatch) reports it as a
// GLib "CRITICAL" line, which the game's handler keeps off the terminal.
#include <gtest/gtest.h>

#include <cstdio>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <fluidsynth.h>
#include <unistd.h>

#include "app/quiet_glib.h"

namespace veskor {
namespace {

// A RIFF file of the sound bank kind whose header claims more bytes than there are.
QString CutBank(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("cut.sf2");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray("RIFF\xe8\x03\x00\x00sfbkLIST", 16));
    return path;
}

void DropFluidMessage(int, const char*, void*) {}

// What loading the bank prints on stderr; FluidSynth's own log is dropped, as the game does.
QByteArray PrintedWhileLoading(const QString& bank, const QTemporaryDir& dir)
{
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, DropFluidMessage, nullptr);
    const QString capture = dir.filePath("stderr.txt");
    fflush(stderr);
    const int saved = dup(2);
    const int fd = open(QFile::encodeName(capture).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    close(fd);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = new_fluid_synth(settings);
    const int font = fluid_synth_sfload(synth, QFile::encodeName(bank).constData(), 1);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    EXPECT_EQ(font, FLUID_FAILED);
    QFile printed(capture);
    return printed.open(QIODevice::ReadOnly) ? printed.readAll() : QByteArray();
}

// Both in one test, in this order: the handler, once in, stays for the process.
TEST(QuietGlib, ABrokenSoundBankPrintsACriticalLineUntilTheHandlerIsIn)
{
    const QTemporaryDir dir;
    const QString bank = CutBank(dir);
    const QByteArray before = PrintedWhileLoading(bank, dir);
    if (!before.contains("CRITICAL"))
        GTEST_SKIP() << "this FluidSynth reads the bank without libinstpatch's complaint: "
                     << before.constData();
    std::printf("before the handler: %s", before.constData());
    QuietGlibMessages();
    const QByteArray after = PrintedWhileLoading(bank, dir);
    EXPECT_TRUE(after.isEmpty()) << after.constData();
}

} // namespace
} // namespace veskor
