#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in its data folder (build-game/data),
# which holds the music pieces and receives save.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" game
cd "$root/build-game/data"
exec ../veskor
