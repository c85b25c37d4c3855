#!/usr/bin/env bash
# The Windows build's start-up and memory under Wine beside the Linux build, on the same private
# X server: the window probe's medians (mapped, first complete frame, RSS, close) for the unpacked
# portable zip run by plain Wine, for the Linux build, and their ratios. Wine adds its own cost:
# these are figures, not budgets. Needs the `bench` or `ci` build in build/ and the Windows
# packages in build-windows/ (scripts/windows.sh).
#   bench/windows/wine_startup.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# The player's Wine prefix, named before the private desktop gives the run a home of its own.
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/veskor/wine} WINEDEBUG=-all
if [ -z "${VESKOR_BENCH_DESKTOP:-}" ]; then
  VESKOR_BENCH_DESKTOP=1 exec /usr/bin/python3 "$root/tests/e2e/session.py" --only x --black-root \
    -- "$0" "$@"
fi
runs=${1:-5}
probe="$root/build/bench/startup/bench_window_probe"
zip=$(ls "$root"/build-windows/package/veskor-*-windows-x86_64.zip)
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip")
game_dir=$(ls -d "$work"/veskor-*)
# A Wine already running, as on a desktop where it was used before: its own start is not counted.
wineserver -p 120 || true
wine wineboot >/dev/null 2>&1 || true

median() { "$probe" --runs "$runs" -- "$@" 2>/dev/null | grep '^median'; }
value() { sed -n "s/.* $1=\([0-9.-]*\).*/\1/p" <<<"$2"; }
windows=$(cd "$game_dir" && median wine "$game_dir/veskor.exe")
linux=$(cd "$game_dir" && QT_QPA_PLATFORM=xcb median "$root/build/veskor")
echo "Windows build under Wine: $windows"
echo "Linux build:              $linux"
for figure in frame_ms rss_kb close_ms; do
  w=$(value $figure "$windows")
  l=$(value $figure "$linux")
  awk -v f=$figure -v w="$w" -v l="$l" \
    'BEGIN { if (l > 0 && w > 0) printf "%s: %.1f x the Linux build\n", f, w / l }'
done
