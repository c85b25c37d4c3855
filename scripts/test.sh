#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test through CTest presets: first the CI
# build (Release, warnings as errors), then again under AddressSanitizer and UndefinedBehaviorSanitizer.
# Order and concurrency of the tests are CTest properties, so each preset's `ctest --preset` runs
# the suite exactly as here. Usage: scripts/test.sh [PRESET [CTEST ARGS...]]
#   e.g. test.sh ci -L game     only the model's tests of the CI build
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
presets=(ci sanitizers)
[ $# -gt 0 ] && { presets=("$1"); shift; }
status=0
for preset in "${presets[@]}"; do
    ./scripts/build.sh "$preset"
    ctest --preset "$preset" "$@" || status=1
done
exit $status
