#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test through CTest:
# first in the Release build, then again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DVESKOR_WERROR=ON -DBUILD_TESTING=ON -DVESKOR_BENCH=ON

status=0
(
    cd "$build"
    # Tests that listen to real sound or drive real windows measure time as they go: they run
    # after the rest, a few at a time, so that a loaded machine does not starve them.
    ctest --output-on-failure --parallel "$(nproc)" --timeout 600 -LE "media|e2e" || exit 1
    ctest --output-on-failure --parallel 4 --timeout 600 -L "media|e2e"
) || status=1
[ "${VESKOR_SKIP_SANITIZED:-}" = 1 ] || "$root/scripts/test-sanitized.sh" || status=1
exit $status
