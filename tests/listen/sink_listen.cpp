// sink_listen: the one recorder and ear of the music tests' scripts, the end-to-end tests and the
// benchmarks, so that every figure about the sound comes from the same trustworthy recording.
//   sink_listen record SOURCE SECONDS OUT     records SOURCE (mono float, 44.1 kHz) into OUT;
//                                             fails when the recording did not keep time
//   sink_listen report REC [FROM TO]          peak, length, dropouts (of seconds FROM to TO)
//   sink_listen pieces REC FIRST.mid FIRST.render LOOP.mid LOOP.render
//       the game's order (FIRST once, then LOOP again and again) found in REC: for each pass the
//       silence at its hand-off and how fast its last chord falls, against the piece's own render
//       (FluidSynth's -F output, stereo float)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "media/midi_file.h"
#include "tests/listen/sink_recorder.h"
#include "tests/listen/sound_analysis.h"

namespace veskor::listen {
namespace {

std::optional<Sound> ReadSound(const char* path, bool stereo)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::size_t count = bytes.size() / sizeof(float);
    std::vector<float> raw(count);
    std::copy_n(bytes.data(), count * sizeof(float), reinterpret_cast<char*>(raw.data()));
    if (!stereo)
        return raw;
    Sound mono(count / 2); // as the server's monitor mixes a stereo sink down to one channel
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5f * (raw[2 * i] + raw[2 * i + 1]);
    return mono;
}

int Record(const char* source, double seconds, const char* out)
{
    SinkRecorder recorder;
    if (!recorder.Start(source)) {
        std::fprintf(stderr, "sink_listen: no data from %s\n", source);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const ClockCheck check = recorder.Stop();
    const Sound sound = recorder.Samples();
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(sound.data()),
               std::streamsize(sound.size() * sizeof(float)));
    std::printf("recorded_s=%.4f wall_s=%.4f clock_error_pct=%.3f\n", check.recordedSeconds,
                check.wallSeconds, check.Error() * 100);
    if (!check.Trustworthy()) {
        std::fprintf(stderr, "sink_listen: THE RECORDING DID NOT KEEP TIME: %s\n",
                     check.Describe().c_str());
        return 3;
    }
    return file ? 0 : 1;
}

int Report(const char* path, double from, double to)
{
    auto sound = ReadSound(path, false);
    if (!sound)
        return 1;
    if (to > from) {
        const auto begin = std::min(sound->size(), std::size_t(from * kRate));
        const auto end = std::min(sound->size(), std::size_t(to * kRate));
        sound = Sound(sound->begin() + std::ptrdiff_t(begin), sound->begin() + std::ptrdiff_t(end));
    }
    const auto dropouts = FindDropouts(*sound);
    double longest = 0.0;
    for (const Span& d : dropouts)
        longest = std::max(longest, d.Length());
    double sounding = 0.0;
    for (const Span& s : FindSounding(*sound))
        sounding += s.Length();
    std::printf("samples=%zu seconds=%.3f peak=%.5f sounding_s=%.3f dropouts=%zu "
                "longest_dropout_ms=%.2f\n",
                sound->size(), double(sound->size()) / kRate, Peak(*sound), sounding,
                dropouts.size(), longest * 1000);
    return 0;
}

struct Piece {
    Sound render;
    double end = 0.0;   // the last note's end, seconds from the piece's start
    double onset = 0.0; // its first sound in the render
};

std::optional<Piece> ReadPiece(const char* midi, const char* render)
{
    std::ifstream in(midi, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto info = ReadMidiPiece(bytes);
    auto sound = ReadSound(render, true);
    if (!info || !sound)
        return std::nullopt;
    Piece piece{std::move(*sound), info->endSeconds, 0.0};
    piece.onset = FirstSound(piece.render);
    return piece;
}

// The level in the 5 ms before the last note's end against the 5 ms from 5 ms after it.
double FallDb(const Sound& sound, double end)
{
    return LevelDb(sound, end - 0.005, end) - LevelDb(sound, end + 0.005, end + 0.010);
}

int Pieces(const char* path, const char* firstMidi, const char* firstRender, const char* loopMidi,
           const char* loopRender)
{
    const auto sound = ReadSound(path, false);
    const auto first = ReadPiece(firstMidi, firstRender);
    const auto loop = ReadPiece(loopMidi, loopRender);
    if (!sound || !first || !loop)
        return 1;
    const double length = double(sound->size()) / kRate;
    const double heard = FirstSound(*sound);
    if (heard < 0) {
        std::printf("silent\n");
        return 0;
    }
    // Where piece time 0 of the first pass lies in the recording, from the first sound and then
    // from the piece's last two seconds matched against its render.
    double start = heard - first->onset;
    const Piece* piece = &*first;
    for (int pass = 0;; ++pass) {
        const double lookFrom = std::max(piece->onset, piece->end - 2.0);
        start = Align(*sound, start + lookFrom, piece->render, lookFrom,
                      piece->end - 0.02 - lookFrom, 0.05) -
                lookFrom;
        const double end = start + piece->end;
        if (end + 0.05 > length)
            break;
        const Piece& next = *loop;
        // The next pass begins right after the end; its first seconds find its start.
        const double nextLook = next.onset + 0.1;
        const double nextStart =
            Align(*sound, end + nextLook, next.render, nextLook, 2.0, 0.3) - nextLook;
        const double silence = LongestQuiet(*sound, end - 0.02, nextStart + next.onset + 0.05);
        std::printf(
            "pass=%d piece=%s end_at_s=%.3f next_first_note_at_s=%.3f handoff_silence_ms=%.1f "
            "fall_5ms_db=%.1f render_fall_5ms_db=%.1f\n",
            pass, piece == &*first ? "first" : "loop", end, nextStart + next.onset, silence * 1000,
            FallDb(*sound, end), FallDb(piece->render, piece->end));
        start = nextStart;
        piece = &next;
    }
    return 0;
}

} // namespace
} // namespace veskor::listen

int main(int argc, char** argv)
{
    using namespace veskor::listen;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "record" && argc == 5)
        return Record(argv[2], std::atof(argv[3]), argv[4]);
    if (mode == "report" && (argc == 3 || argc == 5))
        return Report(argv[2], argc == 5 ? std::atof(argv[3]) : 0.0,
                      argc == 5 ? std::atof(argv[4]) : 0.0);
    if (mode == "pieces" && argc == 7)
        return Pieces(argv[2], argv[3], argv[4], argv[5], argv[6]);
    std::fprintf(stderr, "usage: sink_listen record SOURCE SECONDS OUT | report REC [FROM TO] | "
                         "pieces REC FIRST.mid FIRST.render LOOP.mid LOOP.render\n");
    return 2;
}
