#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, with the Qt cache's and MinGW's DLLs on its path
# and a Wine prefix of the game's own: the `windows` preset's emulator for its build-time tools and
# its tests.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
qt=${VESKOR_WINDOWS_QT:-$("$here/scripts/windows-qt.sh" --print)}
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
win() { echo "Z:$1" | tr / '\\'; }
export WINEPATH="$(win "$qt/bin");$(win "$gcc_dir");$(win /usr/x86_64-w64-mingw32/lib)"
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/veskor/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Qt of the cache finds its plugins below its own prefix.
export QT_PLUGIN_PATH=${QT_PLUGIN_PATH:-$(win "$qt/plugins")}
exec wine "$@"
