#!/bin/sh
# Contact sheets of the running game at 1x and 2x: the main window mid-level, a trap hit, a won
# level and the backstory, each shot on a private desktop. Builds the game first if needed.
# Usage: scripts/contact-sheet.sh [PREFIX]   (writes PREFIX-1x.png and PREFIX-2x.png;
#        PREFIX defaults to ./contact-sheet)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
prefix=${1:-contact-sheet}
[ -x "$build/veskor" ] || "$here/scripts/build.sh" ci
# The system's Python: the accessibility bindings are Debian packages.
exec /usr/bin/python3 "$here/tests/e2e/contact_sheet.py" "$build/veskor" "$prefix"
