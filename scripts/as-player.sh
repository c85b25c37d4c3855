#!/usr/bin/env bash
# Runs a command as a player would: as the ordinary user of the tests (scripts/test-user.sh) when
# started by root, as the caller otherwise. The environment is kept, with the user's own home.
# A player gets no real-time priority and no root rights, so figures taken as root flatter.
# Usage: scripts/as-player.sh CMD [ARGS...]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 CMD [ARGS...]" >&2; exit 2; }
[ "$(id -u)" -ne 0 ] && exec "$@"
user=$("$(dirname "$0")/test-user.sh")
home=$(getent passwd "$user" | cut -d: -f6)
exec setpriv --reuid="$user" --regid="$user" --init-groups \
    env HOME="$home" USER="$user" LOGNAME="$user" TMPDIR=/tmp \
    XDG_RUNTIME_DIR="/run/user/$(id -u "$user")" "$@"
