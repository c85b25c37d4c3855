#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DVESKOR_WERROR=ON -DBUILD_TESTING=ON
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
