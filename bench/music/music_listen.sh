#!/usr/bin/env bash
# The music as a player hears it, recorded from null sinks of a private desktop with the
# clock-checked recorder (sink_listen). Dropouts: the real game playing its real pieces and the
# fluidsynth command with its defaults, side by side on two sinks of the same server, recorded at
# the same time and under the same load (every core busy for 60 s). Then, with the load gone, the
# game's recording goes on through the first hand-off and one pass of the loop: the silence at each
# hand-off and the fall of each piece's last chord, against the piece's own render
# (fluidsynth -F). Figures only; nothing here passes or fails.
# Usage: bench/music/music_listen.sh BUILD_DIR
#   LOAD=0 leaves the cores idle; LOAD_SECONDS (default 60) is how long the load and the
#   fluidsynth command's recording last; GAME_SECONDS (default: the opening piece, one pass of
#   the loop and a little) is the length of the game's recording; KEEP=FOLDER keeps the
#   recordings there (mono float at 44.1 kHz: sox -t f32 -r 44100 -c 1 ...).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ "${1:-}" != --inside ]; then
    [ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
    # As a player: an ordinary user, without the real-time rights root would have.
    exec "$root/scripts/as-player.sh" "$root/scripts/e2e-session.sh" bash "$0" --inside "$(cd "$1" && pwd)"
fi
build=$2
listen=$build/tests/listen/sink_listen
bank=${SOUNDBANK:-/usr/share/sounds/sf3/default-GM.sf3}
[ -x "$listen" ] || { echo "music_listen: $listen is not built (BUILD_TESTING=ON builds it)"; exit 0; }
command -v fluidsynth >/dev/null || { echo "music_listen: no fluidsynth command"; exit 0; }
work=$(mktemp -d "${TMPDIR:-/tmp}/veskor-listen.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/data"
cp "$root/assets/music/music.mid" "$root/assets/music/opera.mid" "$work/data/"

# Each piece's own render: the same bank, FluidSynth's defaults, stereo float at 44.1 kHz.
seconds_of() { echo "$(stat -c %s "$1") / 8 / 44100" | bc -l; }
for piece in music opera; do
    fluidsynth -ni -q -F "$work/$piece.render" -T raw -O float -r 44100 "$bank" \
        "$work/data/$piece.mid" >/dev/null 2>&1
done
load_seconds=${LOAD_SECONDS:-60}
game_seconds=${GAME_SECONDS:-$(echo "$(seconds_of "$work/music.render") + $(seconds_of "$work/opera.render") + 4" | bc -l | cut -d. -f1)}
[ "$game_seconds" -ge "$load_seconds" ] || game_seconds=$load_seconds

# The game plays into the default sink (veskor_sink); the fluidsynth command into a second one.
pactl load-module module-null-sink sink_name=fluid_sink rate=44100 channels=2 >/dev/null

if [ "${LOAD:-1}" != 0 ] && command -v stress-ng >/dev/null; then
    stress-ng --cpu 0 --temp-path "$work" --timeout "${load_seconds}s" --quiet &
    pids+=($!)
    load="every core busy for the first ${load_seconds} s (stress-ng --cpu 0 on $(nproc) cores)"
else
    load="no extra load"
fi
sleep 1

# Both recorders first, then both players: each recording covers its player's whole start.
"$listen" record veskor_sink.monitor "$game_seconds" "$work/game.f32" >"$work/game-clock.txt" &
game_rec=$!
"$listen" record fluid_sink.monitor "$load_seconds" "$work/fluid.f32" >"$work/fluid-clock.txt" &
fluid_rec=$!
sleep 0.5
# The game, started as a player starts it, in a folder with both pieces.
(cd "$work/data" && exec "$build/veskor") >/dev/null 2>&1 &
pids+=($!)
game=$!
# The fluidsynth command with its defaults, the same pieces in the same order.
fluidsynth -ni -q -a pulseaudio -o audio.pulseaudio.device=fluid_sink "$bank" \
    "$work/data/music.mid" "$work/data/opera.mid" >/dev/null 2>&1 &
pids+=($!)
fluid=$!
status=0
wait "$fluid_rec" || status=1
kill "$fluid" 2>/dev/null || true
wait "$game_rec" || status=1
kill "$game" 2>/dev/null || true

[ -z "${KEEP:-}" ] || cp "$work/game.f32" "$work/fluid.f32" "$KEEP/"
loaded=$((load_seconds - 1))
echo "load: $load"
echo "game, its first ${loaded} s (under the load): $("$listen" report "$work/game.f32" 0 "$loaded")"
echo "fluidsynth command, its first ${loaded} s:     $("$listen" report "$work/fluid.f32" 0 "$loaded")"
echo "game, all ${game_seconds} s:                $("$listen" report "$work/game.f32")"
echo "game recording:          $(cat "$work/game-clock.txt")"
echo "fluidsynth recording:    $(cat "$work/fluid-clock.txt")"
[ "$status" = 0 ] || echo "A RECORDING DID NOT KEEP TIME: its figures are not to be trusted"
echo "hand-offs and last chords in the game (first = music.mid, loop = opera.mid):"
"$listen" pieces "$work/game.f32" "$work/data/music.mid" "$work/music.render" \
    "$work/data/opera.mid" "$work/opera.render" | sed 's/^/  /'
