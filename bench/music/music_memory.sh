#!/usr/bin/env bash
# Where the music's memory goes: the game with its music playing against the game without music
# and the empty Qt 6 window, each on a private desktop (X server and null sink), measured some
# seconds after start from /proc/PID/smaps_rollup (RSS, PSS, private dirty), and the mappings that
# the music adds, grouped by file (anonymous memory: heap and thread stacks, the sound bank's
# decoded samples, the synthesizer's buffers). Figures only; nothing here passes or fails.
# Usage: bench/music/music_memory.sh BUILD_DIR      SETTLE=seconds after start (default 8)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ "${1:-}" != --inside ]; then
    [ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
    exec "$root/scripts/e2e-session.sh" bash "$0" --inside "$(cd "$1" && pwd)"
fi
build=$2
settle=${SETTLE:-8}
work=$(mktemp -d "${TMPDIR:-/tmp}/veskor-memory.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/music" "$work/silent"
cp "$root/assets/music/music.mid" "$root/assets/music/opera.mid" "$work/music/"

# Runs PROGRAM in FOLDER for `settle` seconds, keeps its smaps in OUT and prints its rollup.
measure() { # LABEL FOLDER OUT PROGRAM
    (cd "$2" && exec "$4") >/dev/null 2>&1 &
    local pid=$!
    sleep "$settle"
    cp "/proc/$pid/smaps" "$3"
    local streams; streams=$(pactl list short sink-inputs 2>/dev/null | wc -l)
    awk -v label="$1" -v streams="$streams" '
        /^Rss:/ { rss = $2 } /^Pss:/ { pss = $2 } /^Private_Dirty:/ { dirty = $2 }
        END { printf "%-22s rss_kb=%-7d pss_kb=%-7d private_dirty_kb=%-7d streams=%d\n",
              label, rss, pss, dirty, streams }' "/proc/$pid/smaps_rollup"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Sums an smaps file by what each mapping holds: a file by its name, anonymous memory as such.
by_mapping() {
    awk '
        /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anonymous]"; sub(/.*\//, "", name); next }
        /^Rss:/ { rss[name] += $2 } /^Pss:/ { pss[name] += $2 }
        /^Private_Dirty:/ { dirty[name] += $2 }
        END { for (n in rss) printf "%s %d %d %d\n", n, rss[n], pss[n], dirty[n] }' "$1" | sort
}

reference=$build/bench/reference/bench_empty_window
[ -x "$reference" ] && measure "empty Qt 6 window" "$work/silent" "$work/empty.smaps" "$reference"
measure "game, no music" "$work/silent" "$work/silent.smaps" "$build/veskor"
measure "game, music playing" "$work/music" "$work/music.smaps" "$build/veskor"

echo "what the music adds (kB; mappings that grow by 64 kB of RSS or more, largest PSS first):"
join -a 2 -e 0 -o 0,1.2,1.3,1.4,2.2,2.3,2.4 <(by_mapping "$work/silent.smaps") \
    <(by_mapping "$work/music.smaps") |
    awk '{ drss = $5 - $2; dpss = $6 - $3; ddirty = $7 - $4
           if (drss >= 64) printf "%8d %8d %8d  %s\n", drss, dpss, ddirty, $1 }' |
    sort -k2,2nr | awk 'BEGIN { printf "%8s %8s %8s  %s\n", "rss", "pss", "dirty", "mapping" } { print }'
