#!/usr/bin/env bash
# Installs every Debian/Ubuntu package the game, its tests and its benchmarks need; does nothing when all are present.
# With --peers it also installs the two minesweepers the benchmarks measure the game against.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-translations-l10n libgl-dev libfontconfig-dev
  libfluidsynth-dev libpulse-dev libasound2-dev fluidsynth timgm6mb-soundfont
  # the sound bank the pieces are mixed for (TimGM6mb stays: the fallback is checked too)
  musescore-general-soundfont-small
  librsvg2-bin abcmidi
  fonts-dejavu-core fonts-liberation2
  # the music's loudness, measured by scripts/listen-music.sh
  ffmpeg
  # tests
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool openbox x11-utils imagemagick libx11-dev
  pulseaudio pulseaudio-utils sox
  dbus dbus-x11 at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0
  # the screen reader that plays the game by ear in test_by_ear, and its speech
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  appstream appstream-compose desktop-file-utils groff-base clang-format
  # the Debian package and its test, and the desktops the game is tried on
  debhelper dpkg-dev lintian xdg-utils
  adwaita-qt6 qt6-gtk-platformtheme qt6-wayland mutter xwayland
  # benchmarks: every core busy while the music plays
  stress-ng
)
if [ "${1:-}" = --peers ]; then
  # benchmarks only: the peers, GNOME Mines (GTK 4) and KMines (KDE Frameworks)
  packages+=(gnome-mines kmines)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
