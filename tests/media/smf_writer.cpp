// The fixture writer: events sorted by tick (note-offs first), delta times as variable-length
// numbers.
#include "tests/media/smf_writer.h"

#include <algorithm>
#include <fstream>
#include <tuple>

namespace veskor::test {
namespace {

// Splits the value into 7-bit groups, lowest first, then writes them in reverse with the top bit
// set on all but the last. 480 is 3 * 128 + 96 and becomes 0x83 0x60. The do loop makes zero yield
// one byte, and five groups hold any 32-bit value.
void VarLen(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    std::uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = value & 0x7f;
        value >>= 7;
    } while (value);
    while (n-- > 0)
        out.push_back(groups[n] | (n ? 0x80 : 0));
}

void BigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

std::vector<std::uint8_t> TrackBody(const FixtureTrack& track, int usPerQuarter, bool first)
{
    // (tick, order, bytes): note-offs (order 0) before note-ons (order 1) at the same tick.
    std::vector<std::tuple<int, int, std::vector<std::uint8_t>>> events;
    // Only the first track carries the tempo, as three bytes: 500000 is 07 A1 20. Order -2 puts it
    // ahead of everything else at tick 0.
    if (first)
        events.push_back({0,
                          -2,
                          {0xff, 0x51, 3, std::uint8_t(usPerQuarter >> 16),
                           std::uint8_t(usPerQuarter >> 8), std::uint8_t(usPerQuarter)}});
    int last = 0;
    for (const FixtureNote& n : track.notes) {
        const auto ch = std::uint8_t(n.channel);
        // Added for every note so that each channel used gets the program; order -1 places it
        // before a note starting at tick 0.
        events.push_back({0, -1, {std::uint8_t(0xc0 | ch), std::uint8_t(track.program)}});
        events.push_back({n.startTick, 1, {std::uint8_t(0x90 | ch), std::uint8_t(n.key), 127}});
        // Order 0 lets a key end before it is struck again at the same tick; otherwise this
        // note-off would silence the new note.
        events.push_back(
            {n.startTick + n.lengthTicks, 0, {std::uint8_t(0x80 | ch), std::uint8_t(n.key), 0}});
        last = std::max(last, n.startTick + n.lengthTicks);
    }
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    std::vector<std::uint8_t> body;
    int at = 0;
    for (const auto& [tick, order, bytes] : events) {
        VarLen(body, std::uint32_t(tick - at));
        at = tick;
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    // Delta times count from the previous event, so with the last note-off at `last` this comes to
    // just the padding.
    VarLen(body, std::uint32_t(last + track.endPaddingTicks - at));
    body.insert(body.end(), {0xff, 0x2f, 0});
    return body;
}

} // namespace

std::vector<std::uint8_t> WriteSmf(const std::vector<FixtureTrack>& tracks, int usPerQuarter)
{
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd'};
    BigEndian(out, 6, 4);
    BigEndian(out, tracks.size() == 1 ? 0 : 1, 2);
    BigEndian(out, std::uint32_t(tracks.size()), 2);
    BigEndian(out, kDivision, 2);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // Built first because the chunk's length precedes its contents.
        const auto body = TrackBody(tracks[i], usPerQuarter, i == 0);
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        BigEndian(out, std::uint32_t(body.size()), 4);
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

std::vector<std::uint8_t> OneNotePiece(double seconds, int key, double paddingSeconds)
{
    FixtureTrack track;
    // Ticks match seconds only at WriteSmf's default tempo: 0.5 s gives 480 ticks, and fractions
    // of a tick are cut off.
    track.notes.push_back({0, int(seconds * kTicksPerSecond), key});
    track.endPaddingTicks = int(paddingSeconds * kTicksPerSecond);
    return WriteSmf({track});
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace veskor::test
