#!/bin/sh
# Installs the game into a staging folder with a blank in its name and checks what landed there:
# every file, both validators, and the launcher filling a fresh data folder and starting the game.
# Usage: check_install.sh CMAKE BUILD_DIR PREFIX BINDIR DATADIR PROGRAMDIR GAMEDATADIR MANDIR
set -u
cmake=$1 build=$2 prefix=$3 bindir=$4 datadir=$5 programdir=$6 gamedatadir=$7 mandir=$8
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
# An absolute folder stands for itself below the staging root.
below() { case "$1" in /*) echo "$stage$1" ;; *) echo "$root/$1" ;; esac; }
program="$(below "$programdir")/veskor"
gamedata=$(below "$gamedatadir")
man=$(below "$mandir")

# Every file the desktop needs, where the XDG rules look for it; the program out of the PATH.
for f in "$program" "${program%/*}/veskor-fluidsynth.so" "$bin/veskor" "$share/applications/$id.desktop" \
    "$share/metainfo/$id.metainfo.xml" "$share/icons/hicolor/scalable/apps/$id.svg" \
    "$gamedata/music.mid" "$gamedata/opera.mid" "$gamedata/rules.html" \
    "$man/man6/veskor.6" "$man/ru/man6/veskor.6"; do
    [ -s "$f" ] && ok "installed ${f#"$stage"}" || fail "missing ${f#"$stage"}"
done
for x in "$program" "$bin/veskor"; do
    [ -x "$x" ] || fail "${x#"$stage"} is not executable"
done
# The music's module, which the game loads from its own folder, finds FluidSynth and the rest.
ldd "${program%/*}/veskor-fluidsynth.so" 2>&1 | grep -q "not found" && fail "the music module misses a library"
# On the PATH is the launcher, a script, never the program that would run in any folder.
head -c2 "$bin/veskor" | grep -q '^#!' && ok "bin/veskor is the launcher" ||
    fail "$bindir/veskor is not the launcher"
[ ! -e "$bin/veskor-launch" ] || fail "a second launcher veskor-launch is installed"

# The manual pages render without a warning, in both languages.
if command -v groff >/dev/null; then
    for page in "$man/man6/veskor.6" "$man/ru/man6/veskor.6"; do
        warnings=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z "$page" 2>&1)
        [ -z "$warnings" ] && ok "manual page ${page#"$man"/} renders" ||
            fail "manual page ${page#"$man"/}: $warnings"
    done
fi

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
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[Desktop Action/s/^Exec=//p' "$share/applications/$id.desktop")
case "$exec_line" in
*"$prefix/$bindir/veskor") ok "Exec is $exec_line" ;;
*) fail "Exec is '$exec_line', expected the launcher in $prefix/$bindir" ;;
esac
# The rules action opens the installed rules page.
rules_line=$(sed -n '/^\[Desktop Action rules\]/,/^\[/s/^Exec=//p' "$share/applications/$id.desktop")
case "$rules_line" in
"xdg-open "*"rules.html"*) ok "rules action is $rules_line" ;;
*) fail "rules action Exec is '$rules_line'" ;;
esac
grep -q "^Icon=$id\$" "$share/applications/$id.desktop" || fail "Icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
    fail "metainfo launches something else"

# desktop-file-utils before 0.27 knows the entry format up to 1.4 only and calls 1.5's
# SingleMainWindow unknown; that one message is left out, every other one fails.
validated=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1 |
    grep -v 'key "SingleMainWindow" in group "Desktop Entry", but keys extending the format')
[ -z "$validated" ] && ok "desktop-file-validate" || fail "desktop-file-validate: $validated"
# Pedantic, and clean but for two notes: the reverse-DNS id has capitals (as the id's own
# convention wants), and AppStream before 1.0 does not know <developer> yet.
validated=$(appstreamcli validate --pedantic --no-net --no-color "$share/metainfo/$id.metainfo.xml" 2>&1)
notes=$(printf '%s\n' "$validated" | grep -E '^[EWIP]: ' |
    grep -v -E '^P: [^ ]+ cid-contains-uppercase-letter|^I: [^ ]+ unknown-tag developer$')
if printf '%s\n' "$validated" | grep -q '^✔' && [ -z "$notes" ]; then
    ok "appstreamcli validate --pedantic"
else
    fail "appstreamcli validate --pedantic: $validated"
fi

# The catalogue a distribution composes from the install: the icons cached, the three
# screenshots and the language share carried over.
compose_log=$(appstreamcli compose --no-net --no-color --origin=veskor --prefix="$prefix" \
    --result-root="$work/catalogue" "$stage" 2>&1)
catalogue="$work/catalogue$prefix/share/swcatalog/xml/veskor.xml.gz"
if [ -s "$catalogue" ]; then
    composed=$(gzip -dc "$catalogue")
    icons=$(find "$work/catalogue$prefix/share/swcatalog/icons/veskor" -name "$id.png" | wc -l)
    shots=$(printf '%s\n' "$composed" | grep -c '<image type="source"')
    if [ "$icons" -ge 3 ] && [ "$shots" -eq 3 ] &&
        printf '%s\n' "$composed" | grep -q '<lang percentage="100">ru</lang>'; then
        ok "appstreamcli compose: $icons cached icons, $shots screenshots"
    else
        fail "appstreamcli compose: $icons icons, $shots screenshots: $composed"
    fi
else
    fail "appstreamcli compose made no catalogue: $compose_log"
fi

# Starts the launcher offscreen and waits until the game has its data folder and is running.
# $1: the environment's XDG_DATA_HOME (may be empty), $2: HOME, $3: the folder expected.
launch() {
    l_xdg=$1 l_home=$2 l_expect=$3
    rm -f "$work/pid"
    (
        if [ -n "$l_xdg" ]; then export XDG_DATA_HOME="$l_xdg"; else unset XDG_DATA_HOME; fi
        HOME=$l_home QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/run \
            exec "$bin/veskor" >"$work/game.log" 2>&1
    ) &
    game_pid=$!
    started=no
    for _ in $(seq 1 100); do
        if [ -s "$l_expect/opera.mid" ] && [ -s "$l_expect/music.mid" ] &&
            [ "$(readlink "/proc/$game_pid/cwd" 2>/dev/null)" = "$l_expect" ] &&
            [ "$(readlink "/proc/$game_pid/exe" 2>/dev/null)" = "$(readlink -f "$program")" ]; then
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
cmp -s "$xdg/veskor/music.mid" "$gamedata/music.mid" || fail "music.mid not copied intact"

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
cmp -s "$xdg/veskor/opera.mid" "$gamedata/opera.mid" && ok "missing opera.mid copied again" ||
    fail "opera.mid not restored"
[ "$(cat "$xdg/veskor/save.txt")" = "$(printf '120\r\n')" ] || fail "save.txt changed"
ls -A "$xdg/veskor" | grep -q '^\.' && fail "temporary copy left behind: $(ls -A "$xdg/veskor")"

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all install checks passed"
