#!/usr/bin/env bash
# Runs a command against a private PulseAudio server with one null sink, then stops the server.
# Usage: with-pulse.sh CMD [ARGS...]   — CMD sees PULSE_SERVER and VESKOR_TEST_SINK ("veskor_sink").
set -u

[ $# -ge 1 ] || { echo "usage: $0 CMD [ARGS...]" >&2; exit 2; }

base=$(mktemp -d "${TMPDIR:-/tmp}/veskor-pulse.XXXXXX") || exit 1
mkdir -p "$base/runtime" "$base/state" "$base/home" "$base/config"
chmod 700 "$base/runtime"
sink=veskor_sink
socket="$base/runtime/native"

cat >"$base/server.pa" <<PA
load-module module-native-protocol-unix socket=$socket auth-anonymous=1
load-module module-null-sink sink_name=$sink rate=44100 channels=2
set-default-sink $sink
PA

# Everything the server and its clients would otherwise look up in the user's home.
export XDG_RUNTIME_DIR="$base/runtime" PULSE_RUNTIME_PATH="$base/runtime" PULSE_STATE_PATH="$base/state"
export HOME="$base/home" XDG_CONFIG_HOME="$base/config" PULSE_COOKIE="$base/cookie"
unset PULSE_SINK PULSE_SOURCE

server_pid=
cleanup() {
    if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
        kill "$server_pid" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$server_pid" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
    fi
    rm -rf "$base"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

pulseaudio -n -F "$base/server.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --system=no --log-target=stderr --log-level=error \
    >"$base/server.log" 2>&1 &
server_pid=$!
export PULSE_SERVER="unix:$socket"

ready=
for _ in $(seq 100); do
    if pactl info >/dev/null 2>&1; then ready=1; break; fi
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$ready" ]; then
    echo "with-pulse.sh: the PulseAudio server did not start" >&2
    cat "$base/server.log" >&2
    exit 1
fi

export VESKOR_TEST_SINK="$sink"
"$@"
status=$?
exit $status
