// The MIDI file reader: a strict walk over every event of every track, with a tempo map for the end
// time.
#include "media/midi_file.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace veskor {
namespace {

class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, std::size_t pos, std::size_t end)
        : bytes_(bytes), pos_(pos), end_(end)
    {
    }

    bool AtEnd() const { return pos_ >= end_; }
    std::size_t Pos() const { return pos_; }
    bool Byte(std::uint8_t& out)
    {
        if (pos_ >= end_)
            return false;
        out = bytes_[pos_++];
        return true;
    }
    bool Skip(std::uint32_t n)
    {
        if (n > end_ - pos_)
            return false;
        pos_ += n;
        return true;
    }
    bool BigEndian(int count, std::uint32_t& out)
    {
        out = 0;
        for (int i = 0; i < count; ++i) {
            std::uint8_t b;
            if (!Byte(b))
                return false;
            out = out << 8 | b;
        }
        return true;
    }
    // A variable-length quantity: at most four bytes, as the file format allows.
    bool VarLen(std::uint32_t& out)
    {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b;
            if (!Byte(b))
                return false;
            out = out << 7 | (b & 0x7f);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_;
    std::size_t end_;
};

// Channel state is kept per track: the pieces set each instrument in the track that plays it.
struct Channel {
    int bankMsb = 0;
    int program = 0;
    std::array<int, 128> sounding{}; // note-ons not yet ended, per key
};

struct TrackScan {
    long long lastNoteEnd = -1; // tick of the last note-off, -1 when the track ends no note
    long long endTick = 0;      // tick of the track's last event
    bool hanging = false;       // a note still on when the track ends
};

constexpr int kDrumChannel = 9;

int DataBytes(std::uint8_t status)
{
    const int kind = status & 0xf0;
    return kind == 0xc0 || kind == 0xd0 ? 1 : 2;
}

void ChannelEvent(std::uint8_t status, const std::uint8_t* data, long long tick,
                  std::array<Channel, 16>& channels, TrackScan& scan, MidiPiece& piece)
{
    const int kind = status & 0xf0;
    const int ch = status & 0x0f;
    Channel& c = channels[ch];
    if (kind == 0x90 && data[1] > 0) {
        ++c.sounding[data[0]];
        piece.hasNotes = true;
        const std::pair<int, int> instrument{ch == kDrumChannel ? 128 : c.bankMsb, c.program};
        piece.instruments.insert(instrument);
        piece.keys[instrument].set(data[0]);
    } else if (kind == 0x80 || kind == 0x90) {
        if (c.sounding[data[0]] > 0) {
            --c.sounding[data[0]];
            scan.lastNoteEnd = std::max(scan.lastNoteEnd, tick);
        }
    } else if (kind == 0xb0 && data[0] == 0) {
        c.bankMsb = data[1];
    } else if (kind == 0xc0) {
        c.program = data[0];
    }
}

// One MTrk chunk body; tempo changes go into the shared map (format 1 keeps them in the first
// track).
bool ScanTrack(Reader r, std::array<Channel, 16>& channels,
               std::map<long long, std::uint32_t>& tempos, TrackScan& scan, MidiPiece& piece)
{
    long long tick = 0;
    std::uint8_t running = 0;
    while (!r.AtEnd()) {
        std::uint32_t delta;
        std::uint8_t status;
        if (!r.VarLen(delta) || !r.Byte(status))
            return false;
        tick += delta;
        scan.endTick = tick;
        if (status == 0xff) {
            std::uint8_t type;
            std::uint32_t len;
            if (!r.Byte(type) || !r.VarLen(len))
                return false;
            if (type == 0x51 && len == 3) {
                std::uint32_t usPerQuarter;
                if (!r.BigEndian(3, usPerQuarter))
                    return false;
                if (usPerQuarter > 0)
                    tempos[tick] = usPerQuarter;
            } else if (!r.Skip(len)) {
                return false;
            }
            if (type == 0x2f)
                break; // end of track: anything after it is ignored, as players do
            continue;
        }
        if (status == 0xf0 || status == 0xf7) {
            std::uint32_t len;
            if (!r.VarLen(len) || !r.Skip(len))
                return false;
            running = 0;
            continue;
        }
        std::uint8_t data[2] = {0, 0};
        int first = 0;
        if (status < 0x80) {
            if (!running)
                return false;
            data[0] = status;
            first = 1;
            status = running;
        } else if (status >= 0xf0) {
            return false; // system common or real-time bytes do not belong in a file
        }
        running = status;
        for (int i = first; i < DataBytes(status); ++i)
            if (!r.Byte(data[i]))
                return false;
        if (data[0] > 0x7f || data[1] > 0x7f)
            return false;
        ChannelEvent(status, data, tick, channels, scan, piece);
    }
    for (const Channel& c : channels)
        for (int n : c.sounding)
            if (n > 0)
                scan.hanging = true;
    return true;
}

double TicksToSeconds(long long endTick, int division,
                      const std::map<long long, std::uint32_t>& tempos)
{
    double seconds = 0.0;
    long long at = 0;
    std::uint32_t usPerQuarter = 500000; // 120 beats a minute until the file says otherwise
    for (const auto& [tick, tempo] : tempos) {
        if (tick >= endTick)
            break;
        seconds += double(tick - at) * usPerQuarter / 1e6 / division;
        at = tick;
        usPerQuarter = tempo;
    }
    return seconds + double(endTick - at) * usPerQuarter / 1e6 / division;
}

} // namespace

std::optional<MidiPiece> ReadMidiPiece(std::span<const std::uint8_t> bytes)
{
    Reader file(bytes, 0, bytes.size());
    std::uint32_t magic, headerLen, format, tracks, division;
    if (!file.BigEndian(4, magic) || magic != 0x4d546864 || !file.BigEndian(4, headerLen) ||
        headerLen < 6)
        return std::nullopt;
    if (!file.BigEndian(2, format) || !file.BigEndian(2, tracks) || !file.BigEndian(2, division) ||
        !file.Skip(headerLen - 6))
        return std::nullopt;
    if (format > 1 || tracks == 0 || (format == 0 && tracks != 1) || division == 0 ||
        (division & 0x8000))
        return std::nullopt;

    MidiPiece piece;
    piece.division = int(division);
    std::map<long long, std::uint32_t> tempos;
    long long lastNoteEnd = -1, lastEvent = 0;
    bool hanging = false;
    for (std::uint32_t t = 0; t < tracks; ++t) {
        std::uint32_t id, len;
        if (!file.BigEndian(4, id) || id != 0x4d54726b || !file.BigEndian(4, len))
            return std::nullopt;
        const std::size_t start = file.Pos();
        if (!file.Skip(len))
            return std::nullopt;
        std::array<Channel, 16> channels{};
        TrackScan scan;
        if (!ScanTrack(Reader(bytes, start, start + len), channels, tempos, scan, piece))
            return std::nullopt;
        lastNoteEnd = std::max(lastNoteEnd, scan.lastNoteEnd);
        if (scan.lastNoteEnd >= 0 && scan.lastNoteEnd <= 0x7fffffff)
            piece.voiceEndTicks.push_back(int(scan.lastNoteEnd));
        lastEvent = std::max(lastEvent, scan.endTick);
        hanging = hanging || scan.hanging;
    }
    // A note never switched off sounds until its track ends; a piece without notes lasts to its
    // last event.
    const long long end = hanging || lastNoteEnd < 0 ? lastEvent : lastNoteEnd;
    if (end > 0x7fffffff)
        return std::nullopt;
    piece.endTick = int(end);
    piece.endSeconds = TicksToSeconds(end, piece.division, tempos);
    return piece;
}

} // namespace veskor
