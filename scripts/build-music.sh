#!/bin/sh
# Rebuilds the game's MIDI pieces (assets/music/*.mid) from their ABC sources with abc2midi, and
# checks each one with the game's own MIDI reader (tests/assets/music_piece_check, built here in
# the ci preset) before it replaces the committed piece.
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
music_dir="$root/assets/music"
command -v abc2midi >/dev/null 2>&1 || { echo "build-music.sh: abc2midi not found" >&2; exit 1; }

# abc2midi does not object to a bar of the wrong length; the check refuses a piece whose voices
# then end on different ticks (the same check runs on the committed pieces in every test run).
(cd "$root" && cmake --preset ci >/dev/null && cmake --build --preset ci --target music_piece_check >/dev/null)
check="$root/build/tests/assets/music_piece_check"

for piece in music opera; do
    src="$music_dir/$piece.abc"
    out="$music_dir/$piece.mid"
    log="$(abc2midi "$src" -o "$out.tmp" 2>&1)" || { echo "$log" >&2; rm -f "$out.tmp"; exit 1; }
    if echo "$log" | grep -qiE 'warning|error'; then
        echo "$log" >&2
        rm -f "$out.tmp"
        exit 1
    fi
    "$check" "$out.tmp" >/dev/null || { rm -f "$out.tmp"; exit 1; }
    mv "$out.tmp" "$out"
    echo "built $out"
done
