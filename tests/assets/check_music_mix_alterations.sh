#!/bin/sh
# Each figure check_music_mix.sh holds, shown to fail: an altered copy of the pieces per check
# (tests/assets/alter_music.py), built with abc2midi and judged by check_music_mix.sh through one
# bank (the mixed-for one where installed, else the fallback), must fail that check and that one.
# Usage: check_music_mix_alterations.sh CHECK_SCRIPT LISTEN_SCRIPT MUSIC_SRC_DIR
set -eu
check=$1 listen=$2 src=$3
here=$(cd "$(dirname "$0")" && pwd)
mixed=${MIXED_BANK:-/usr/share/sounds/sf3/MuseScore_General_Lite.sf3}
fallback=${FALLBACK_BANK:-/usr/share/sounds/sf2/TimGM6mb.sf2}
command -v abc2midi >/dev/null 2>&1 || { echo "abc2midi not found"; exit 77; }
if [ -e "$mixed" ]; then fallback=/nonexistent; elif [ -e "$fallback" ]; then mixed=/nonexistent; else
    echo "no sound bank to render with"; exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/veskor-alter.XXXXXX")
trap 'rm -rf "$work"' EXIT

# alteration and the check it must fail (the word before the colon in check_music_mix.sh's lines)
cases="quiet:loudness mono:stereo split:stereo buried:tune dull:air repeat:seam"
run() { # ALTERATION
    dir=$work/$1
    mkdir -p "$dir"
    python3 "$here/alter_music.py" "$1" "$src" "$dir"
    for piece in music opera; do
        abc2midi "$dir/$piece.abc" -o "$dir/$piece.mid" >"$dir/abc2midi.log" 2>&1 || {
            cat "$dir/abc2midi.log"; echo "FAIL $1: abc2midi"; return 0; }
    done
    MUSIC_DIR=$dir MIXED_BANK=$mixed FALLBACK_BANK=$fallback sh "$check" "$listen" >"$dir/check.log" 2>&1 ||
        echo $? >"$dir/rc"
}
# Three at a time: each renders both pieces and their parts.
n=0
for c in $cases; do
    run "${c%%:*}" &
    n=$((n + 1))
    [ $((n % 3)) -eq 0 ] && wait
done
wait

bad=0
for c in $cases; do
    alteration=${c%%:*} expected=${c#*:}
    log=$work/$alteration/check.log
    if [ ! -e "$work/$alteration/rc" ] || [ "$(cat "$work/$alteration/rc")" != 1 ]; then
        echo "FAIL $alteration: check_music_mix.sh did not fail (status $(cat "$work/$alteration/rc" 2>/dev/null || echo 0))"
        bad=1
    elif ! grep -q "^FAIL $expected:" "$log"; then
        echo "FAIL $alteration: failed, but not its $expected check"
        bad=1
    else
        echo "ok   $alteration: $(grep "^FAIL $expected:" "$log" | head -1)"
    fi
done
[ "$bad" -eq 0 ] || for c in $cases; do echo "== ${c%%:*}"; grep -E '^(ok|FAIL)' "$work/${c%%:*}/check.log" || true; done
exit "$bad"
