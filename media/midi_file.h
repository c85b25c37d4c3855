// Reads a standard MIDI file far enough to know whether it plays, when its last note ends and which
// instruments it uses.
#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace veskor {

struct MidiPiece {
    int division = 0; // ticks per quarter note
    int endTick =
        0; // the tick at which the last note has ended (the last event if there are no notes)
    double endSeconds = 0.0; // the same moment in seconds, through the file's tempo changes
    bool hasNotes = false;
    // Per track that ends a note, in file order: the tick its last note ends (a voice's end).
    std::vector<int> voiceEndTicks;
    // (bank, program) of every instrument that sounds a note; bank 128 is the drum kit.
    std::set<std::pair<int, int>> instruments;
    // The keys each of them plays: a synthesizer need only hold the samples for those.
    std::map<std::pair<int, int>, std::bitset<128>> keys;
};

// Nothing for anything the synthesizer's player would refuse or stumble over: no MThd header, a
// format other than 0 or 1, SMPTE time, a missing or cut-off track, an event running past its
// track's end.
std::optional<MidiPiece> ReadMidiPiece(std::span<const std::uint8_t> bytes);

} // namespace veskor
