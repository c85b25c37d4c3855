#!/bin/sh
# Rebuilds the game's MIDI pieces (assets/music/*.mid) from their ABC sources with abc2midi.
set -eu

music_dir="$(cd "$(dirname "$0")/../assets/music" && pwd)"
for tool in abc2midi python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "build-music.sh: $tool not found" >&2; exit 1; }
done

# abc2midi does not object to a bar of the wrong length; such a bar shifts one voice against
# the others and leaves it ending early or late. The game chains opera.mid straight after
# music.mid and repeats opera.mid, so every voice must stop on the same tick, the last one.
check_ends_together() {
    python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
ntracks = struct.unpack(">H", data[10:12])[0]
pos, ends = 14, []
for _ in range(ntracks):
    length = struct.unpack(">I", data[pos + 4:pos + 8])[0]
    i, stop, tick, status, last_off = pos + 8, pos + 8 + length, 0, 0, None
    pos = stop
    while i < stop:
        delta = 0
        while True:
            b = data[i]; i += 1; delta = (delta << 7) | (b & 0x7F)
            if b < 0x80: break
        tick += delta
        if data[i] in (0xFF, 0xF0, 0xF7):
            i += 2 if data[i] == 0xFF else 1
            size = 0
            while True:
                b = data[i]; i += 1; size = (size << 7) | (b & 0x7F)
                if b < 0x80: break
            i += size
            continue
        if data[i] & 0x80:
            status = data[i]; i += 1
        kind = status & 0xF0
        if kind == 0x80 or (kind == 0x90 and data[i + 1] == 0):
            last_off = tick
        i += 1 if kind in (0xC0, 0xD0) else 2
    if last_off is not None:
        ends.append(last_off)
if not ends or len(set(ends)) != 1:
    sys.exit(f"{sys.argv[1]}: the voices end on different ticks {ends}")
PY
}

for piece in music opera; do
    src="$music_dir/$piece.abc"
    out="$music_dir/$piece.mid"
    log="$(abc2midi "$src" -o "$out.tmp" 2>&1)" || { echo "$log" >&2; rm -f "$out.tmp"; exit 1; }
    if echo "$log" | grep -qiE 'warning|error'; then
        echo "$log" >&2
        rm -f "$out.tmp"
        exit 1
    fi
    check_ends_together "$out.tmp" || { rm -f "$out.tmp"; exit 1; }
    mv "$out.tmp" "$out"
    echo "built $out"
done
