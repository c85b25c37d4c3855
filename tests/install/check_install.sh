#!/bin/sh
# Installs the game into a staging folder with a blank in its name and checks what landed there:
# every file, both validators, and the launcher filling a fresh data folder and starting the game.
# Usage: check_install.sh CMAKE BUILD_DIR PREFIX BINDIR DATADIR
set -u
cmake=$1 build=$2 prefix=$3 bindir=$4 datadir=$5
id=io.github.veskor.Veskor
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

work=$(mktemp -d "${TMPDIR:-/tmp}/veskor install.XXXXXX") || exit 1
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    rm -rf -- "$work"
}
trap cleanup EXIT INT TERM

stage="$work/stage root"
DESTDIR=$stage "$cmake" --install "$build" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
}
root="$stage$prefix"
bin="$root/$bindir"
share="$root/$datadir"

# Every file the desktop needs, where the XDG rules look for it.
for f in "$bin/veskor" "$bin/veskor-launch" "$share/applications/$id.desktop" \
    "$share/metainfo/$id.metainfo.xml" "$share/icons/hicolor/scalable/apps/$id.svg" \
    "$share/veskor/music.mid" "$share/veskor/opera.mid"; do
    [ -s "$f" ] && ok "installed ${f#"$root"/}" || fail "missing ${f#"$root"/}"
done
for x in "$bin/veskor" "$bin/veskor-launch"; do
    [ -x "$x" ] || fail "${x#"$root"/} is not executable"
done

# The PNG icons: each one square at its folder's size.
for size in 16 22 24 32 48 64 128 256; do
    png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [ ! -s "$png" ]; then
        fail "missing ${size}x${size} icon"
        continue
    fi
    # The PNG header keeps width and height as big-endian words at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] && ok "icon ${size}x${size}" || fail "icon ${size}x${size} is $dims"
done

# The entry starts the installed launcher by its final path, not the staging one.
exec_line=$(sed -n 's/^Exec=//p' "$share/applications/$id.desktop")
case "$exec_line" in
*"$prefix/$bindir/veskor-launch"*) ok "Exec is $exec_line" ;;
*) fail "Exec is '$exec_line', expected the launcher in $prefix/$bindir" ;;
esac
grep -q "^Icon=$id\$" "$share/applications/$id.desktop" || fail "Icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
    fail "metainfo launches something else"

desktop-file-validate "$share/applications/$id.desktop" && ok "desktop-file-validate" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" && ok "appstreamcli validate" ||
    fail "appstreamcli validate"

# Starts the launcher offscreen and waits until the game has its data folder and is running.
# $1: the environment's XDG_DATA_HOME (may be empty), $2: HOME, $3: the folder expected.
launch() {
    l_xdg=$1 l_home=$2 l_expect=$3
    rm -f "$work/pid"
    (
        if [ -n "$l_xdg" ]; then export XDG_DATA_HOME="$l_xdg"; else unset XDG_DATA_HOME; fi
        HOME=$l_home QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/run \
            exec "$bin/veskor-launch" >"$work/game.log" 2>&1
    ) &
    game_pid=$!
    started=no
    for _ in $(seq 1 100); do
        if [ -s "$l_expect/opera.mid" ] && [ -s "$l_expect/music.mid" ] &&
            [ "$(readlink "/proc/$game_pid/cwd" 2>/dev/null)" = "$l_expect" ] &&
            [ "$(readlink "/proc/$game_pid/exe" 2>/dev/null)" = "$(readlink -f "$bin/veskor")" ]; then
            started=yes
            break
        fi
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.05
    done
    # Still alive a moment later: the window came up instead of the game stopping at once.
    sleep 0.5
    kill -0 "$game_pid" 2>/dev/null || started=no
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=
    [ $started = yes ]
}
mkdir -p "$work/run" && chmod 700 "$work/run"

# A fresh XDG_DATA_HOME with a blank in its name receives the pieces and becomes the game's folder.
xdg="$work/data home"
launch "$xdg" "$work/nohome" "$xdg/veskor" && ok "launcher in \$XDG_DATA_HOME/veskor" ||
    { cat "$work/game.log"; fail "launcher with XDG_DATA_HOME"; }
cmp -s "$xdg/veskor/music.mid" "$share/veskor/music.mid" || fail "music.mid not copied intact"

# Without XDG_DATA_HOME (or with a relative one) the folder is ~/.local/share/veskor.
home="$work/home dir"
mkdir -p "$home"
launch "" "$home" "$home/.local/share/veskor" && ok "launcher in ~/.local/share/veskor" ||
    fail "launcher without XDG_DATA_HOME"
rm -rf "$home/.local"
(cd "$work" && launch "relative" "$home" "$home/.local/share/veskor") &&
    ok "relative XDG_DATA_HOME ignored" || fail "launcher with a relative XDG_DATA_HOME"

# The player's own files are never overwritten, and save.txt stays where it was.
printf 'mine' >"$xdg/veskor/music.mid"
printf '120\r\n' >"$xdg/veskor/save.txt"
rm -f "$xdg/veskor/opera.mid"
launch "$xdg" "$work/nohome" "$xdg/veskor" || fail "second start"
[ "$(cat "$xdg/veskor/music.mid")" = mine ] && ok "player's music.mid kept" || fail "music.mid overwritten"
cmp -s "$xdg/veskor/opera.mid" "$share/veskor/opera.mid" && ok "missing opera.mid copied again" ||
    fail "opera.mid not restored"
[ "$(cat "$xdg/veskor/save.txt")" = "$(printf '120\r\n')" ] || fail "save.txt changed"
ls -A "$xdg/veskor" | grep -q '^\.' && fail "temporary copy left behind: $(ls -A "$xdg/veskor")"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all install checks passed"
