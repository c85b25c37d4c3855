#!/bin/sh
# check_music_ranges.py shown to fail: a copy of the pieces two octaves down (alter_music.py dull).
# Usage: check_music_ranges_altered.sh MUSIC_SRC_DIR
set -eu
here=$(cd "$(dirname "$0")" && pwd)
command -v abc2midi >/dev/null 2>&1 || { echo "abc2midi not found"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/veskor-ranges.XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 "$here/alter_music.py" dull "$1" "$work"
for piece in music opera; do abc2midi "$work/$piece.abc" -o "$work/$piece.mid" >/dev/null; done
if python3 "$here/check_music_ranges.py" "$work/music.mid" "$work/opera.mid"; then
    echo "FAIL: the pieces two octaves down passed"
    exit 1
fi
echo "ok   the pieces two octaves down fail"
