#!/usr/bin/env bash
# Makes, when it is missing, the ordinary user that the tests run as when they are started by
# root (as CI starts them), and prints its name. A player has no root rights: a test that passes
# only for root proves nothing about the player's machine.
# Usage (as root): scripts/test-user.sh
set -euo pipefail
user=veskor-test
if ! id -u "$user" >/dev/null 2>&1; then
    useradd --create-home --shell /bin/bash --comment "ВЕСКОРЬ tests" "$user"
fi
home=$(getent passwd "$user" | cut -d: -f6)
# The user's runtime folder, as a login makes it (XDG_RUNTIME_DIR).
install -d -m 0700 -o "$user" -g "$user" "/run/user/$(id -u "$user")"
# The tree belongs to root; git would refuse to read it for another user without this.
if ! setpriv --reuid="$user" --regid="$user" --init-groups env HOME="$home" \
        git -C "$home" config --global --get-all safe.directory 2>/dev/null | grep -qx '\*'; then
    setpriv --reuid="$user" --regid="$user" --init-groups env HOME="$home" \
        git -C "$home" config --global --add safe.directory '*'
fi
echo "$user"
