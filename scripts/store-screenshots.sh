#!/usr/bin/env bash
# Screenshots of the running game for the AppStream metainfo: the main window mid-game, a trap
# hit and a won level, played with real keys on a private desktop.
# Usage: store-screenshots.sh [OUTDIR] (default packaging/screenshots); BUILD_DIR picks the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/packaging/screenshots}
game=${BUILD_DIR:-$root/build}/veskor
[ -x "$game" ] || { echo "store-screenshots.sh: build the game first ($game)" >&2; exit 1; }
exec /usr/bin/python3 -W ignore "$root/tests/e2e/store_screenshots.py" "$game" "$out"
