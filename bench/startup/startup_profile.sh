#!/usr/bin/env bash
# Where the time from exec to the first complete frame goes: starts the traced empty window and the
# game (silent, and with its music when MUSIC_DIR is given) under the window probe with
# VESKOR_STARTUP_TRACE set, and prints the medians of each stretch between two marks; the last
# column is what the music adds to each stretch (its thread starts in the window's load).
# Usage: startup_profile.sh BUILD_DIR [RUNS]; DISPLAY must name the X server to measure on, and
# MUSIC_DIR a folder holding the two pieces (the game is started in it for the music column,
# with a sound server such as scripts/with-pulse.sh starts).
set -euo pipefail
build=$(realpath "$1")
runs=${2:-10}
probe="$build/bench/startup/bench_window_probe"
work=$(mktemp -d "${TMPDIR:-/tmp}/veskor-profile.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/silent"

traced() { # name, folder, program → $work/name.trace, $work/name.probe
    rm -f "$work/$1.trace"
    (cd "$2" && VESKOR_STARTUP_TRACE="$work/$1.trace" "$probe" --runs "$runs" -- "$3") >"$work/$1.probe"
}
traced empty "$work/silent" "$build/bench/reference/bench_empty_window_traced"
traced silent "$work/silent" "$build/veskor"
columns=(empty silent)
if [ -n "${MUSIC_DIR:-}" ] && [ -f "$MUSIC_DIR/music.mid" ]; then
    traced music "$MUSIC_DIR" "$build/veskor"
    columns+=(music)
fi

# Each stretch: its name, the mark it starts at ("exec" is 0) and the mark it ends at.
stretches='dynamic loading and static set-up|exec|main entered
Qt platform: X connection, plugins, theme|main entered|application made
translations|application made|translations installed
window title and icon|translations installed|window named
accessibility bridge (first accessible event)|window named|accessibility set up
rest of the window set-up|accessibility set up|window set up
widgets (pictures included)|window set up|widgets built
  of which pictures (sum of loads)|pictures|
window load: traps, readings, music start|widgets built|window loaded
waiting for the fonts read ahead|main window made|fonts read
QApplication made to main window made, in all|application made|main window made
show(): native window, mapping (empty: + a11y)|fonts read/main window made|main window shown
event loop to the first paint|main window shown|first paint begins
first paint and its flush|first paint begins|first frame flushed
exec to first frame flushed (traced)|exec|first frame flushed'

median() { sort -n | awk '{ v[NR] = $1 } END { if (!NR) print "-"; else if (NR % 2) printf "%.2f", v[(NR + 1) / 2]; else printf "%.2f", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The per-run values of one stretch in one trace: its end mark minus its start mark in the same
# run; a start of "a/b" is mark a where the run has it, else mark b.
values() { # trace, from, to
    awk -v from="$2" -v to="$3" '
        function flush(   n, alt, i) {
            if (!runs || !(to in t)) return
            n = split(from, alt, "/")
            for (i = 1; i <= n; i++)
                if (alt[i] == "exec") { print t[to]; return }
                else if (alt[i] in t) { print t[to] - t[alt[i]]; return }
        }
        {
            sub(/\t.*/, ""); ms = $1; name = substr($0, length($1) + 2)
            if (name == "main entered") { flush(); delete t; runs++ }
            t[name] = ms
        }
        END { flush() }' "$1" 2>/dev/null
}
pictures() { # trace → per-run picture totals at "widgets built"
    awk -F'\t' '$1 ~ / widgets built$/ { for (i = 2; i <= NF; i++) if ($i ~ /^pictures=/) { sub(/^pictures=/, "", $i); print $i } }' "$1"
}

echo "== start-up profile ($runs runs each, medians in ms; marks under VESKOR_STARTUP_TRACE) =="
added() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || a == "" || b == "") print "-"; else printf "%+.2f", a - b }'; }
printf '%-48s' "stretch"
for c in "${columns[@]}"; do printf '%14s' "$c"; done
[ ${#columns[@]} -eq 3 ] && printf '%14s' "music adds"
echo
row() { # name, then one figure a column
    local name=$1
    shift
    printf '%-48s' "$name"
    printf '%14s' "$@"
    [ $# -eq 3 ] && printf '%14s' "$(added "$3" "$2")"
    echo
}
while IFS='|' read -r name from to; do
    figures=()
    for c in "${columns[@]}"; do
        if [ "$from" = pictures ]; then
            figures+=("$(pictures "$work/$c.trace" | median)")
        else
            figures+=("$(values "$work/$c.trace" "$from" "$to" | median)")
        fi
    done
    row "$name" "${figures[@]}"
done <<<"$stretches"
figures=()
for c in "${columns[@]}"; do
    figures+=("$(sed -n 's/^median.* frame_ms=\([^ ]*\).*/\1/p' "$work/$c.probe")")
done
row "first complete frame seen by the probe" "${figures[@]}"
