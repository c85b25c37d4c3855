#!/usr/bin/env bash
# Builds the game in Release and prints every benchmark figure beside its budget, as figures and
# ratios to an empty Qt 6 window built and measured in the same run. Nothing here passes or fails:
# a figure over its budget is marked "over" and the script still ends with 0.
# Usage: scripts/bench.sh (builds the bench preset into build-bench); RUNS=10 sets the runs per figure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Everything measured runs on a private X server with a black root, so a window not yet painted
# shows black: the script builds, then runs itself again inside the tests' private desktop.
if [ -z "${VESKOR_BENCH_DESKTOP:-}" ]; then
    "$root/scripts/build.sh" bench >/dev/null
    VESKOR_BENCH_DESKTOP=1 exec /usr/bin/python3 "$root/tests/e2e/session.py" --only x --black-root -- "$0" "$@"
fi
build=$root/build-bench
runs=${RUNS:-10}

work=$(mktemp -d "${TMPDIR:-/tmp}/veskor-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Both programs run with the same environment: no session bus, no desktop theme, Qt's defaults.
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE

probe="$build/bench/startup/bench_window_probe"
game="$build/veskor"
reference="$build/bench/reference/bench_empty_window"
mkdir -p "$work/empty" "$work/music"
cp "$build/data/music.mid" "$build/data/opera.mid" "$work/music/"

field() { sed -n "s/^median.* $1=\([^ ]*\).*/\1/p" "$2"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0 && a >= 0) printf "%.2f", a / b; else print "-" }'; }
verdict() { awk -v v="$1" -v b="$2" 'BEGIN { if (v < 0 || v == "") print "?"; else if (v <= b) print "within"; else printf "over by %.0f%%\n", (v / b - 1) * 100 }'; }
rows=()
row() { rows+=("$(printf '%-44s %14s %14s %7s %10s  %s' "$@")"); }

echo "== window figures ($runs runs each, medians; X server $DISPLAY) =="
(cd "$work/empty" && "$probe" --runs "$runs" -- "$reference") | tee "$work/reference.txt"
# The same empty window linked with FluidSynth: what the synthesizer's libraries cost by themselves.
(cd "$work/empty" && "$probe" --runs "$runs" -- "$reference"_fluidsynth) | tee "$work/reference-fs.txt"
(cd "$work/empty" && "$probe" --runs "$runs" -- "$game") | tee "$work/game.txt"
# With its music: the game in a folder holding both pieces, playing into a private null sink.
(cd "$work/music" && "$root/scripts/with-pulse.sh" sh -c '
    "$0" --runs "$1" --settle-ms 3000 -- "$2" &
    probe=$!
    sleep 2.5
    pactl list short sink-inputs >"$3" 2>/dev/null
    wait $probe' "$probe" "$runs" "$game" "$work/sink-inputs.txt") | tee "$work/music.txt"
playing=no
[ -s "$work/sink-inputs.txt" ] && playing=yes
echo "== idle CPU over 10 s, no music =="
(cd "$work/empty" && "$probe" --runs 1 --idle-s 10 -- "$game") | tee "$work/idle.txt"
(cd "$work/empty" && "$probe" --runs 1 --idle-s 10 -- "$reference") | tee "$work/idle-ref.txt"

ref_frame=$(field frame_ms "$work/reference.txt")
ref_rss=$(field rss_kb "$work/reference.txt")
ref_close=$(field close_ms "$work/reference.txt")
fs_frame=$(field frame_ms "$work/reference-fs.txt")
fs_rss=$(field rss_kb "$work/reference-fs.txt")
game_frame=$(field frame_ms "$work/game.txt")
music_frame=$(field frame_ms "$work/music.txt")
game_rss=$(field rss_kb "$work/game.txt")
music_rss=$(field rss_kb "$work/music.txt")
game_close=$(field close_ms "$work/game.txt")
music_close=$(field close_ms "$work/music.txt")
idle=$(field idle_ticks "$work/idle.txt")
idle_ref=$(field idle_ticks "$work/idle-ref.txt")

row "figure" "measured" "reference" "ratio" "budget" "verdict"
row "first painted frame, no music (ms)" "$game_frame" "$ref_frame" "$(ratio "$game_frame" "$ref_frame")" "1.25x" \
    "$(verdict "$(ratio "$game_frame" "$ref_frame")" 1.25)"
row "first painted frame, with music (ms)" "$music_frame" "$ref_frame" "$(ratio "$music_frame" "$ref_frame")" "1.25x" \
    "$(verdict "$(ratio "$music_frame" "$ref_frame")" 1.25)"
row "  empty window + FluidSynth linked (ms)" "$fs_frame" "$ref_frame" "$(ratio "$fs_frame" "$ref_frame")" "-" "-"
row "RSS, no music (kB)" "$game_rss" "$ref_rss" "$(ratio "$game_rss" "$ref_rss")" "-" "-"
row "  empty window + FluidSynth linked (kB)" "$fs_rss" "$ref_rss" "$(ratio "$fs_rss" "$ref_rss")" "-" "-"
row "RSS with music playing=$playing (kB)" "$music_rss" "$ref_rss" "$(ratio "$music_rss" "$ref_rss")" "1.5x" \
    "$(verdict "$(ratio "$music_rss" "$ref_rss")" 1.5)"
row "idle CPU in 10 s, no music (ticks)" "$idle" "$idle_ref" "-" "0" "$(verdict "$idle" 0)"
row "close to process gone, no music (ms)" "$game_close" "$ref_close" "$(ratio "$game_close" "$ref_close")" "200" \
    "$(verdict "$game_close" 200)"
row "close to process gone, with music (ms)" "$music_close" "$ref_close" "$(ratio "$music_close" "$ref_close")" "200" \
    "$(verdict "$music_close" 200)"

# Google Benchmark figures: medians of five repetitions, in the unit the benchmark reports.
gbench() { # binary, filter, name → "time unit"
    "$1" --benchmark_filter="$2" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null | awk -F, -v n="\"$3_median\"" '$1 == n { printf "%.3f %s", $3, $5 }'
}
in_ms() { awk -v t="$1" -v u="$2" 'BEGIN { f = (u == "ns") ? 1e-6 : (u == "us") ? 1e-3 : (u == "s") ? 1e3 : 1; printf "%.4f", t * f }'; }
echo "== Google Benchmark figures (median of 5) =="
read -r t u <<<"$(QT_QPA_PLATFORM=offscreen gbench "$build/bench/ui/bench_ui" BM_Step BM_Step)"
step_off=$(in_ms "$t" "$u")
read -r t u <<<"$(QT_QPA_PLATFORM=xcb gbench "$build/bench/ui/bench_ui" BM_Step BM_Step)"
step_x=$(in_ms "$t" "$u")
read -r t u <<<"$(QT_QPA_PLATFORM=offscreen gbench "$build/bench/ui/bench_ui" BM_RevealFullField BM_RevealFullField)"
reveal_off=$(in_ms "$t" "$u")
read -r t u <<<"$(QT_QPA_PLATFORM=xcb gbench "$build/bench/ui/bench_ui" BM_RevealFullField BM_RevealFullField)"
reveal_x=$(in_ms "$t" "$u")
read -r t u <<<"$(gbench "$build/bench/game/bench_game" 'BM_ScatterTraps/16777215$' BM_ScatterTraps/16777215)"
scatter=$(in_ms "$t" "$u")
row "one step, offscreen (ms)" "$step_off" "" "" "1" "$(verdict "$step_off" 1)"
row "one step, on X (ms)" "$step_x" "" "" "1" "$(verdict "$step_x" 1)"
row "full field of traps drawn, offscreen (ms)" "$reveal_off" "" "" "16" "$(verdict "$reveal_off" 16)"
row "full field of traps drawn, on X (ms)" "$reveal_x" "" "" "16" "$(verdict "$reveal_x" 16)"
row "laying 16777215 traps (ms)" "$scatter" "" "" "250" "$(verdict "$scatter" 250)"

# The music's own CPU against the fluidsynth command, from its own benchmark when it is there.
for script in "$root"/bench/music/*.sh; do
    [ -x "$script" ] || continue
    echo "== $(basename "$script") =="
    "$script" "$build" || echo "($script ended with $?)"
done

echo
echo "== summary =="
printf '%s\n' "${rows[@]}"
