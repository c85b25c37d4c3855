#!/usr/bin/env bash
# The Windows build in one command: the Qt cache when it is missing or its recipe changed, the
# game cross-built with the `windows` preset, the portable zip and the installer, then the tests
# under Wine on the private desktop (the unit and widget tests, and the real program beside the
# Linux build when that is built in build/). Not part of CI: a fresh machine's Qt build takes
# about ten minutes.
#
#   scripts/windows.sh [--no-tests]        JOBS: the cores this process may use, by default
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${JOBS:-$(nproc)}

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
# Beside what the Qt cache needs (scripts/windows-qt.sh installs that): the `wine` command,
# GoogleTest's sources, Qt's Russian texts, and the private desktop's tools.
packages=(wine googletest qt6-translations-l10n xvfb xauth xdotool openbox imagemagick
  dbus dbus-x11 at-spi2-core pulseaudio)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
fi

VESKOR_WINDOWS_QT=$(scripts/windows-qt.sh | tail -n 1)
export VESKOR_WINDOWS_QT
echo "Qt for Windows: $VESKOR_WINDOWS_QT"
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/veskor/wine}

cmake --preset windows
nice -n 10 cmake --build --preset windows -j "$jobs"
nice -n 10 cmake --build --preset windows --target veskor_windows_installer
ls -l build-windows/package/*.zip build-windows/package/*-setup.exe

[ "${1:-}" = --no-tests ] && exit 0
# The tests under Wine, on the private desktop (Wine's programs want an X server even offscreen).
scripts/e2e-session.sh ctest --preset windows -j "$jobs"
linux_game=()
[ -x build/veskor ] && linux_game=(build/veskor)
VESKOR_WINDOWS_SHOTS=${VESKOR_WINDOWS_SHOTS:-build-windows/wine-shots} \
  scripts/e2e-session.sh /usr/bin/python3 tests/windows/wine_e2e.py build-windows "${linux_game[@]}"
