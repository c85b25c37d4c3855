// Checks music pieces with the game's own MIDI reader: each must be one the player accepts, sound
// notes, and have every voice stop on the same tick. abc2midi does not object to a bar of the
// wrong length, which shifts one voice against the others; the game chains opera.mid straight
// after music.mid and repeats opera.mid, so a voice ending early or late would be heard.
// Usage: music_piece_check FILE.mid... (prints each piece's end; exit status 1 on any fault)
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "media/midi_file.h"

namespace {

// An empty text when the piece is sound, else what is wrong with it.
std::string Check(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "cannot be read";
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto piece = veskor::ReadMidiPiece(bytes);
    if (!piece)
        return "is not a MIDI file the player accepts";
    if (!piece->hasNotes || piece->voiceEndTicks.empty())
        return "sounds no note";
    for (int end : piece->voiceEndTicks)
        if (end != piece->endTick) {
            std::string fault = "its voices end on different ticks:";
            for (int e : piece->voiceEndTicks)
                fault.append(" ").append(std::to_string(e));
            return fault;
        }
    std::printf("%s: %zu voices end together on tick %d, after %.1f s\n", path,
                piece->voiceEndTicks.size(), piece->endTick, piece->endSeconds);
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.mid...\n", argv[0]);
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string fault = Check(argv[i]);
        if (!fault.empty()) {
            std::fprintf(stderr, "%s: %s\n", argv[i], fault.c_str());
            status = 1;
        }
    }
    return status;
}
