#!/usr/bin/env bash
# Runs a command against a private PulseAudio server with one null sink, then stops the server:
# the sound-server part of the tests' private desktop (tests/e2e/session.py).
# Usage: with-pulse.sh CMD [ARGS...]   — CMD sees PULSE_SERVER and VESKOR_TEST_SINK ("veskor_sink").
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 CMD [ARGS...]" >&2; exit 2; }
exec /usr/bin/python3 "$(dirname "$0")/../tests/e2e/session.py" --only pulse -- "$@"
