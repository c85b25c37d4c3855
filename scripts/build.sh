#!/usr/bin/env bash
# Configures and builds one of the CMake presets (default: release), each in a folder of its own:
# game in build-game/, release in build-release/, ci in build/, sanitizers in build-asan/, bench in
# build-bench/.
# Usage: scripts/build.sh [PRESET] [CMAKE ARGS...]   e.g. build.sh ci, build.sh sanitizers
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
shift $(($# > 0 ? 1 : 0))
cmake --preset "$preset" "$@"
cmake --build --preset "$preset"
