#!/usr/bin/env bash
# Builds the game in Release and prints every benchmark figure beside its budget, as figures and
# ratios to an empty Qt 6 window built and measured in the same run. Nothing here passes or fails:
# a figure over its budget is marked "over" and the script still ends with 0.
# GNOME Mines and KMines are measured beside them with the same probe on the same X server, and
# installed first where they are missing (PEERS=0 leaves them out).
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
# A freshly linked program's pages stay dirty in the page cache until they are written back, and
# /proc counts the ones it maps as its private dirty memory: write them out before measuring.
# The linker also leaves them in the cache in blocks of up to 2 MB, and a kernel with large
# page-cache folios maps a whole block at the first byte read (measured: 2.1 MB of RSS for one
# byte of the game's pictures). So the build's own programs are dropped from the cache too, and
# each is read back from disk as a player's installed copy is.
sync
/usr/bin/python3 -c 'import os, sys
for f in filter(os.path.isfile, sys.argv[1:]):
    fd = os.open(f, os.O_RDONLY); os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED); os.close(fd)' \
    "$build/veskor" "$build/veskor-fluidsynth.so" "$build"/bench/reference/bench_empty_window*
settle=3000 # memory is read 3 s after the window appears, once start-up work has settled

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
measure() { # output name, program [args]
    local name=$1
    shift
    (cd "$work/empty" && "$probe" --runs "$runs" --settle-ms "$settle" -- "$@") | tee "$work/$name.txt"
}
measure reference "$reference"
# The same empty window linked with FluidSynth: what the synthesizer's libraries cost by themselves.
measure reference-fs "$reference"_fluidsynth
measure game "$game"
# With its music: the game in a folder holding both pieces, playing into a private null sink.
(cd "$work/music" && "$root/scripts/with-pulse.sh" sh -c '
    "$0" --runs "$1" --settle-ms "$4" -- "$2" &
    probe=$!
    sleep 2.5
    pactl list short sink-inputs >"$3" 2>/dev/null
    wait $probe' "$probe" "$runs" "$game" "$work/sink-inputs.txt" "$settle") | tee "$work/music.txt"
playing=no
[ -s "$work/sink-inputs.txt" ] && playing=yes

# The peers, each in a home folder of its own here so that neither reads nor writes the user's.
peer_path() { command -v "$1" 2>/dev/null || { [ -x "/usr/games/$1" ] && echo "/usr/games/$1"; }; }
peers=()
if [ "${PEERS:-1}" != 0 ]; then
    { peer_path gnome-mines && peer_path kmines; } >/dev/null ||
        "$root/scripts/install-deps.sh" --peers >"$work/peers-install.log" 2>&1 ||
        echo "(installing the peers failed: $(tail -1 "$work/peers-install.log"))"
    for peer in gnome-mines kmines; do
        path=$(peer_path "$peer") || continue
        mkdir -p "$work/home-$peer"
        HOME="$work/home-$peer" XDG_CONFIG_HOME="$work/home-$peer/.config" \
            XDG_CACHE_HOME="$work/home-$peer/.cache" XDG_DATA_HOME="$work/home-$peer/.local/share" \
            measure "$peer" "$path"
        peers+=("$peer")
    done
fi
echo "== idle CPU over 10 s, no music =="
(cd "$work/empty" && "$probe" --runs 1 --idle-s 10 -- "$game") | tee "$work/idle.txt"
(cd "$work/empty" && "$probe" --runs 1 --idle-s 10 -- "$reference") | tee "$work/idle-ref.txt"

ref_frame=$(field frame_ms "$work/reference.txt")
ref_rss=$(field rss_kb "$work/reference.txt")
ref_close=$(field close_ms "$work/reference.txt")
ref_pss=$(field pss_kb "$work/reference.txt")
ref_dirty=$(field private_dirty_kb "$work/reference.txt")
music_pss=$(field pss_kb "$work/music.txt")
music_dirty=$(field private_dirty_kb "$work/music.txt")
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
row "  PSS with music playing=$playing (kB)" "$music_pss" "$ref_pss" "$(ratio "$music_pss" "$ref_pss")" "1.5x" \
    "$(verdict "$(ratio "$music_pss" "$ref_pss")" 1.5)"
row "  private dirty with music playing=$playing (kB)" "$music_dirty" "$ref_dirty" "$(ratio "$music_dirty" "$ref_dirty")" "1.5x" \
    "$(verdict "$(ratio "$music_dirty" "$ref_dirty")" 1.5)"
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

# Where the time to the first frame goes, the game's stretches beside the empty window's.
MUSIC_DIR="$work/music" "$root/scripts/with-pulse.sh" "$root/bench/startup/startup_profile.sh" "$build" "$runs" \
    | tee "$work/profile.txt"

echo
echo "== summary =="
printf '%s\n' "${rows[@]}"
echo
echo "== side by side (medians; memory $((settle / 1000)) s after the window appears; x = to the empty window) =="
side() { # label, file
    local f r p d
    f=$(field frame_ms "$2") r=$(field rss_kb "$2") p=$(field pss_kb "$2") d=$(field private_dirty_kb "$2")
    printf '%-34s %9s %6s %10s %6s %10s %6s %12s %6s\n' "$1" "$f" "$(ratio "$f" "$ref_frame")x" \
        "$r" "$(ratio "$r" "$ref_rss")x" "$p" "$(ratio "$p" "$ref_pss")x" "$d" "$(ratio "$d" "$ref_dirty")x"
}
printf '%-34s %16s %17s %17s %19s\n' "program" "first frame ms" "RSS kB" "PSS kB" "private dirty kB"
side "empty Qt 6 window" "$work/reference.txt"
side "empty window + FluidSynth linked" "$work/reference-fs.txt"
side "this game, no music" "$work/game.txt"
side "this game, music playing=$playing" "$work/music.txt"
for peer in "${peers[@]}"; do
    side "$peer $(dpkg-query -W -f='${Version}' "$peer" 2>/dev/null)" "$work/$peer.txt"
done
