#!/bin/sh
# Renders music.mid and opera.mid as the game plays them and holds the figures to what a player
# needs from an hour of them: through the bank the pieces are mixed for (MuseScore General Lite)
# to the full set, and through the fallback (TimGM6mb) to what keeps them sounding right there.
# Usage: check_music_mix.sh LISTEN_SCRIPT
#   MIXED_BANK=path of the mixed-for bank (default: where Debian installs it)
#   FALLBACK_BANK=path of the fallback (default: Debian's TimGM6mb); a missing bank is left out,
#   and with neither the check is skipped (77). MUSIC_DIR passes on to LISTEN_SCRIPT.
set -eu
mixed=${MIXED_BANK:-/usr/share/sounds/sf3/MuseScore_General_Lite.sf3}
fallback=${FALLBACK_BANK:-/usr/share/sounds/sf2/TimGM6mb.sf2}
work=$(mktemp -d "${TMPDIR:-/tmp}/veskor-mix.XXXXXX")
trap 'rm -rf "$work"' EXIT
bad=0 ran=0

# listen NAME BANK: the figures through BANK into $work/NAME/figures.txt.
listen() {
    rc=0
    SOUNDBANK=$2 "$listen_script" "$work/$1" >"$work/$1.log" 2>&1 || rc=$?
    cat "$work/$1.log"
    return "$rc"
}
listen_script=$1

# judge FIGURES STRICT: 1 for the mixed-for bank, 0 for the fallback.
judge() {
    awk -v strict="$2" '
    { v[$1] = $2 }
    function check(ok, what) { printf "%s %s\n", ok ? "ok  " : "FAIL", what; if (!ok) bad = 1 }
    function abs(x) { return x < 0 ? -x : x }
    END {
        low = strict ? -20 : -23; high = strict ? -18 : -17
        check(abs(v["music.lufs"] - v["opera.lufs"]) <= 1,
              sprintf("loudness: the pieces within 1 LU of each other (%s and %s LUFS)", v["music.lufs"], v["opera.lufs"]))
        for (p = 1; p <= 2; p++) {
            n = p == 1 ? "music" : "opera"
            check(v[n ".lufs"] >= low && v[n ".lufs"] <= high,
                  sprintf("loudness: %s.mid at %s LUFS, from %d to %d", n, v[n ".lufs"], low, high))
            check(v[n ".true_peak_dbfs"] <= -1, sprintf("peak: %s.mid true peak %s dBFS, at most -1", n, v[n ".true_peak_dbfs"]))
            check(v[n ".lr_correlation"] >= 0.5 && v[n ".lr_correlation"] <= 0.9,
                  sprintf("stereo: %s.mid left-right correlation %s, from 0.5 (mono-safe) to 0.9 (wide)", n, v[n ".lr_correlation"]))
            check(v[n ".tune_above_rest_lu"] >= 3,
                  sprintf("tune: %s.mid tune %s LU above the rest, at least 3", n, v[n ".tune_above_rest_lu"]))
            # The bank'"'"'s woodwinds give about -40 dB above 5 kHz; a dull mix falls far below.
            check(v[n ".above_5k_db"] >= -45,
                  sprintf("air: %s.mid above 5 kHz at %s dB against the whole, at least -45", n, v[n ".above_5k_db"]))
        }
        check(v["opera.seconds"] >= 180, sprintf("loop: it lasts %s s, at least 180", v["opera.seconds"]))
        check(v["seam.repeated_bars"] < 8,
              sprintf("seam: the tune repeats %s bars in a row across it, fewer than 8", v["seam.repeated_bars"]))
        # Past its last note a piece falls below -60 dB within a quarter second; a join without a
        # gap stays within 20 dB of the music that follows it.
        check(v["handoff.quietest_50ms_db"] >= v["opera.lufs"] - 20,
              sprintf("joins: music.mid into opera.mid, quietest 50 ms at %s dB", v["handoff.quietest_50ms_db"]))
        check(v["seam.quietest_50ms_db"] >= v["opera.lufs"] - 20,
              sprintf("joins: the loop into itself, quietest 50 ms at %s dB", v["seam.quietest_50ms_db"]))
        exit bad
    }' "$1"
}

for which in mixed fallback; do
    eval bank=\$$which
    if [ ! -e "$bank" ]; then
        echo "== $which bank $bank: not installed, left out"
        continue
    fi
    echo "== through the $which bank $bank"
    listen "$which" "$bank" || exit $?
    ran=1
    strict=0
    [ "$which" = mixed ] && strict=1
    judge "$work/$which/figures.txt" "$strict" || bad=1
done
[ "$ran" -eq 1 ] || { echo "no sound bank to render with"; exit 77; }
exit "$bad"
