#!/usr/bin/env bash
# Cross-builds Qt 6 (Core, Gui, Widgets and the `windows` platform plugin, nothing else) for
# 64-bit Windows from Debian's own qt6-base source, with Debian's MinGW-w64, into a cache outside
# the tree. The cache's name carries a hash of its recipe (this script and the toolchain file), so
# it is rebuilt only when missing or when the recipe changed. Prints the cache's path on its last
# line of output; `--print` prints that path and builds nothing.
#
#   scripts/windows-qt.sh [--print]      JOBS=8 and NICE=10 by default
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
toolchain="$here/cmake/mingw-w64-x86_64.cmake"
qt_version=6.4.2
recipe_hash=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/veskor"
prefix="$cache_root/qt-$qt_version-mingw-$recipe_hash"

if [ "${1:-}" = --print ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# The tools: the cross compiler, Wine to run the result, NSIS for the installer, and Debian's own
# Qt of the same version for the host tools (moc, rcc, uic) the cross build calls.
packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  mingw-w64-x86-64-dev wine64 nsis qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev
  librsvg2-bin python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

# Debian's source packages come from the archive the binary packages come from: a deb-src entry
# beside each deb entry of the main archive (deb822 .sources or one-line sources.list).
src_list=/etc/apt/sources.list.d/veskor-deb-src.sources
need_update=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  entries=""
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    entries+=$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:[^\n]*deb/ && /URIs:[^\n]*debian/ && !/debian-security/ {
        sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f")
  done
  if [ -f /etc/apt/sources.list ]; then
    while read -r line; do
      entries+="Types: deb-src"$'\n'
      read -r _ uri suite comps <<<"$line"
      entries+="URIs: $uri"$'\n'"Suites: $suite"$'\n'"Components: $comps"$'\n\n'
    done < <(grep -E '^deb [^[]' /etc/apt/sources.list | grep -v security || true)
  fi
  [ -n "$entries" ] || { echo "windows-qt.sh: no Debian archive found in /etc/apt" >&2; exit 1; }
  printf '%s' "$entries" | "${sudo_cmd[@]}" tee "$src_list" >/dev/null
  need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ $need_update = 1 ]; then
  "${sudo_cmd[@]}" apt-get update -q
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
fi

# The source of exactly the version of the host tools.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
case "$host_version" in
  "$qt_version"*) ;;
  *) echo "windows-qt.sh: Debian's Qt is $host_version, the recipe wants $qt_version" >&2; exit 1 ;;
esac
work="$cache_root/work-$recipe_hash"
rm -rf "$work"
mkdir -p "$work"
start=$(date +%s)
(cd "$work" && apt-get source -q --download-only "qt6-base=$host_version" >&2 \
  && dpkg-source -x --no-check qt6-base_*.dsc src >&2)

# Only what the game uses: no network, SQL, D-Bus, printing, XML or concurrency (Qt Test stays: the widget
# tests use it);
# Qt's bundled zlib, libpng, PCRE2, FreeType and HarfBuzz, since MinGW has none of them.
# Debian's source leaves out the Wintab header, hence no tablet events; the `windows` platform
# plugin of 6.4 does not compile without OpenGL, so that stays on (it loads opengl32 lazily).
cmake -G Ninja -S "$work/src" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_CROSSCOMPILING_EMULATOR= \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_vulkan=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_sql_sqlite=OFF -DFEATURE_system_sqlite=OFF \
  -DINPUT_openssl=no >&2
nice -n "${NICE:-10}" cmake --build "$work/build" -j "${JOBS:-$(nproc)}" >&2
rm -rf "$prefix"
cmake --install "$work/build" >&2
echo "$(( $(date +%s) - start )) s to build Qt $qt_version for Windows" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
