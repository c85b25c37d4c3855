// A small program for the music figures: plays through Form2 or shows an empty window, and reports
// what it saw.
//   music_probe music SECONDS   — Form2's music from the current folder, in an empty window
//                                 (SOUNDBANK=path: through that bank)
//   music_probe empty SECONDS   — the empty window alone (the memory reference)
//   music_probe ends FILE       — when FluidSynth's player calls the piece done, and when our Done
//   comes
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <fluidsynth.h>

#include <cstdio>
#include <thread>
#include <vector>

#include "media/form2.h"
#include "media/midi_file.h"
#include "media/mm_control.h"
#include "store/data_folder.h"
#include "ui/first_frame_watch.h"

namespace {

long StatusKb(const char* field)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

void Report() { std::printf("rss_kb %ld\nhwm_kb %ld\n", StatusKb("VmRSS:"), StatusKb("VmHWM:")); }

// FluidSynth's own idea of the end: its player's status, looked at every 5 ms, against our end of
// the last note.
int Ends(const char* path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    const auto piece = veskor::ReadMidiPiece(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    if (!piece)
        return 1;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    char* bank = nullptr;
    fluid_settings_dupstr(settings, "synth.default-soundfont", &bank);
    fluid_synth_sfload(synth, bank, 1);
    fluid_free(bank);
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add(player, path);
    fluid_audio_driver_t* driver = new_fluid_audio_driver(settings, synth);
    QElapsedTimer clock;
    clock.start();
    fluid_player_play(player);
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double fluidDone = double(clock.elapsed()) / 1000;
    clock.restart();
    fluid_player_join(player);
    const double joined = double(clock.elapsed()) / 1000;
    std::printf("last_note_s %.3f\nfluid_status_done_s %.3f\nfluid_join_extra_s %.3f\n",
                piece->endSeconds, fluidDone, joined);
    delete_fluid_audio_driver(driver);
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const QByteArray mode = argv[1];
    if (mode == "ends")
        return Ends(argv[2]);
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    veskor::Form2 form2(veskor::CurrentDataFolder());
    if (mode == "music") {
        QElapsedTimer clock;
        clock.start();
        form2.MMControl1->SetSynthModule(VESKOR_SYNTH_MODULE);
        // SOUNDBANK=path measures the music through another bank than the game would choose.
        if (qEnvironmentVariableIsSet("SOUNDBANK"))
            form2.MMControl1->SetSoundBank(qEnvironmentVariable("SOUNDBANK"));
        form2.MusicStart();
        std::printf("music_start_ms %.3f\n", double(clock.nsecsElapsed()) / 1e6);
        QObject::connect(form2.MMControl1, &veskor::MMControl::Done, [&clock] {
            std::printf("done_at_s %.3f\n", double(clock.elapsed()) / 1000);
            std::fflush(stdout);
        });
    }
    // As in the game: the music thread starts with the window's first frame.
    veskor::FirstFrameWatch firstFrame;
    QObject::connect(&firstFrame, &veskor::FirstFrameWatch::Seen, form2.MMControl1,
                     &veskor::MMControl::Start);
    window.show();
    QTimer::singleShot(int(QByteArray(argv[2]).toDouble() * 1000), [&] {
        Report();
        if (mode == "music") {
            QElapsedTimer clock;
            clock.start();
            form2.MusicClose();
            std::printf("music_close_ms %.3f\n", double(clock.nsecsElapsed()) / 1e6);
        }
        std::fflush(stdout);
        app.exit(0);
    });
    return app.exec();
}
