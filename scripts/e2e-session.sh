#!/usr/bin/env bash
# Runs a command on a private desktop like the end-to-end tests' own: Xvfb, openbox, a D-Bus
# session bus with the accessibility bus, and a PulseAudio null sink; everything it started is
# ended afterwards. With no command it runs the end-to-end tests of the CI build.
# Usage: e2e-session.sh CMD [ARGS...]      e.g. e2e-session.sh ./build/veskor
#        e2e-session.sh                    runs `ctest --preset ci -L e2e`
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
    cd "$root"
    exec ctest --preset ci -L e2e
fi
exec /usr/bin/python3 "$root/tests/e2e/session.py" -- "$@"
