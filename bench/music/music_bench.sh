#!/usr/bin/env bash
# Music figures: CPU of the game's music against the fluidsynth command playing the same pieces with the same
# sound bank, memory against an empty window, the cost of the music start, and where FluidSynth's player
# itself calls a piece done. All into a private PulseAudio server. Figures only; nothing here passes or fails.
# Usage: bench/music/music_bench.sh BUILD_DIR [SECONDS]
#   WARM=seconds before measuring (default 8); ENDS=1 also plays both pieces to FluidSynth's own end (5.5 min).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
if [ "${1:-}" != --inside ]; then
    [ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [SECONDS]" >&2; exit 2; }
    # As a player: an ordinary user, without the real-time rights root would have.
    exec "$root/scripts/as-player.sh" "$root/scripts/with-pulse.sh" bash "$0" --inside "$(cd "$1" && pwd)" "${2:-20}"
fi
build=$2 seconds=$3 warm=${WARM:-8}
probe=$build/bench/music/music_probe
bank=${SOUNDBANK:-/usr/share/sounds/sf3/default-GM.sf3}
hz=$(getconf CLK_TCK)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cp "$root/assets/music/music.mid" "$root/assets/music/opera.mid" "$data/"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }

# Runs CMD in the background, and prints the CPU seconds it used from WARM to WARM + SECONDS and its RSS then;
# a CMD still running after that is stopped.
measure() {
    local out=$1; shift
    "$@" >"$out" 2>/dev/null &
    local pid=$!
    sleep "$warm"
    local a; a=$(ticks "$pid")
    sleep "$seconds"
    local b; b=$(ticks "$pid")
    local r; r=$(rss "$pid")
    sleep 1.5
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$(echo "scale=3; ($b - $a) / $hz" | bc) $r"
}
# The game's music (Form2: music.mid, then opera.mid) in an empty window; reports and exits right after the window.
ours=$(cd "$data" && measure "$data/ours.txt" "$probe" music $((warm + seconds + 1)))
# The fluidsynth command: the same pieces in the same order, the same bank, real time into the same server.
theirs=$(cd "$data" && measure /dev/null fluidsynth -ni -q -a pulseaudio "$bank" music.mid opera.mid)
empty=$(measure "$data/empty.txt" "$probe" empty $((warm + seconds + 1)))

read -r ours_cpu ours_rss <<<"$ours"
read -r fluid_cpu fluid_rss <<<"$theirs"
read -r empty_cpu empty_rss <<<"$empty"
echo "measured $seconds s of playing after $warm s, sound bank $bank"
echo "cpu_s   game music $ours_cpu   fluidsynth command $fluid_cpu   ratio $(echo "scale=3; $ours_cpu / $fluid_cpu" | bc)"
echo "rss_kb  game music $ours_rss   empty window $empty_rss   ratio $(echo "scale=3; $ours_rss / $empty_rss" | bc)   fluidsynth command $fluid_rss"
echo "probe:"; sed 's/^/  /' "$data/ours.txt"
[ "${ENDS:-0}" = 1 ] || exit 0
echo "end of the last note vs FluidSynth's player status 'done':"
for piece in music opera; do
    echo "  $piece.mid: $("$probe" ends "$data/$piece.mid" 2>/dev/null | tr '\n' ' ')"
done
