#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test through CTest presets: first the CI
# build (Release, warnings as errors), then again under AddressSanitizer and UndefinedBehaviorSanitizer.
# Order and concurrency of the tests are CTest properties, so each preset's `ctest --preset` runs
# the suite exactly as here, on as many cores as this process may use.
#
# Started by root (as CI starts it), it installs as root, then builds and tests as an ordinary
# user (scripts/test-user.sh), as a player runs the game; only the tests labelled root (files only
# root may make) and package (installing the .deb, which then plays as that user) run as root.
# Usage: scripts/test.sh [PRESET [CTEST ARGS...]]
#   e.g. test.sh ci -L game     only the model's tests of the CI build
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
presets=(ci sanitizers)
[ $# -gt 0 ] && { presets=("$1"); shift; }
jobs=$(nproc)
status=0

if [ "$(id -u)" -ne 0 ] || [ "${VESKOR_TEST_AS_ROOT:-0}" = 1 ]; then
    for preset in "${presets[@]}"; do
        ./scripts/build.sh "$preset"
        ctest --preset "$preset" -j "$jobs" "$@" || status=1
        ./scripts/skip-reasons.py "$(./scripts/preset-dir.py "$preset")"
    done
    exit $status
fi

user=$(./scripts/test-user.sh)
as_user() {
    setpriv --reuid="$user" --regid="$user" --init-groups --reset-env \
        env CI="${CI:-}" LANG=C.UTF-8 XDG_RUNTIME_DIR="/run/user/$(id -u "$user")" \
        PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games "$@"
}

# The ordinary user reads the tree where it is, or a copy of it when a folder on the way is
# closed to others (a clone inside /root).
tree=$PWD
if ! as_user test -r "$tree/CMakeLists.txt" -a -x "$tree/scripts"; then
    copy=/var/tmp/veskor-test/tree
    echo "test.sh: $tree is out of $user's reach; testing a copy in $copy"
    rm -rf "$copy"
    mkdir -p "$copy"
    tar -C "$tree" --exclude='./build' --exclude='./build-*' -cf - . |
        tar -C "$copy" -xf -
    chown -R "$user:" /var/tmp/veskor-test
    tree=$copy
fi
cd "$tree"

root_tests=(-L '^(root|package)$')
[ $# -gt 0 ] && root_tests+=(--no-tests=ignore)
for preset in "${presets[@]}"; do
    dir=$("$tree/scripts/preset-dir.py" "$preset")
    mkdir -p "$dir"
    chown -R "$user:" "$dir"
    as_user "$tree/scripts/build.sh" "$preset"
    (cd "$tree" && as_user ctest --preset "$preset" -j "$jobs" -LE '^(root|package)$' "$@") ||
        status=1
    "$tree/scripts/skip-reasons.py" "$dir"
    # The narrow root step, in the same build; its files go back to the user afterwards.
    (cd "$tree" && VESKOR_TEST_PLAYER=$user ctest --preset "$preset" -j "$jobs" \
        "${root_tests[@]}" "$@") || status=1
    "$tree/scripts/skip-reasons.py" "$dir"
    chown -R "$user:" "$dir"
done
exit $status
