#!/bin/sh
# Renders music.mid and opera.mid as the game plays them and holds the figures to what a player
# needs from an hour of them. Usage: check_music_mix.sh LISTEN_SCRIPT
set -eu
work=$(mktemp -d "${TMPDIR:-/tmp}/veskor-mix.XXXXXX")
trap 'rm -rf "$work"' EXIT
rc=0
"$1" "$work" >"$work/log.txt" 2>&1 || rc=$?
cat "$work/log.txt"
[ "$rc" -eq 0 ] || exit "$rc"

awk '
    { v[$1] = $2 }
    function check(ok, what) { printf "%s %s\n", ok ? "ok  " : "FAIL", what; if (!ok) bad = 1 }
    function abs(x) { return x < 0 ? -x : x }
    END {
        check(abs(v["music.lufs"] - v["opera.lufs"]) <= 2,
              sprintf("the pieces within 2 LU of each other (%s and %s LUFS)", v["music.lufs"], v["opera.lufs"]))
        for (p = 1; p <= 2; p++) {
            n = p == 1 ? "music" : "opera"
            check(v[n ".true_peak_dbfs"] <= -1, sprintf("%s.mid: true peak %s dBFS, at most -1", n, v[n ".true_peak_dbfs"]))
            check(v[n ".side_below_mid_db"] >= 12,
                  sprintf("%s.mid: the side %s dB below the mid, at least 12 (mono-safe)", n, v[n ".side_below_mid_db"]))
        }
        check(v["opera.seconds"] >= 180, sprintf("the loop lasts %s s, at least 180", v["opera.seconds"]))
        # Past its last note a piece falls below -60 dB within a quarter second; a join without a
        # gap stays within 20 dB of the music that follows it.
        check(v["handoff.quietest_50ms_db"] >= v["opera.lufs"] - 20,
              sprintf("music.mid into opera.mid: quietest 50 ms at %s dB", v["handoff.quietest_50ms_db"]))
        check(v["seam.quietest_50ms_db"] >= v["opera.lufs"] - 20,
              sprintf("the loop into itself: quietest 50 ms at %s dB", v["seam.quietest_50ms_db"]))
        exit bad
    }' "$work/figures.txt"
