"""The one private desktop of the tests and benchmarks: Xvfb, openbox, a D-Bus session bus with
the accessibility bus, a PulseAudio null sink, and the game itself in a fresh data folder. The
end-to-end tests use all of it, the music tests only the sound server (scripts/with-pulse.sh),
the benchmarks only the X server with a black root (scripts/bench.sh).

Every process started here (and every process they start, such as the accessibility bus that
D-Bus activates) carries the session's marker in its environment, so the teardown finds and ends
exactly those processes by their ids and nothing else.

Run as a script, it starts the desktop without the game and runs one command inside it, in the
caller's environment with the session's own variables (DISPLAY, DBUS_SESSION_BUS_ADDRESS,
PULSE_SERVER, VESKOR_TEST_SINK, HOME and the XDG folders) on top:
    session.py [--only PART,...] [--black-root] -- CMD [ARGS...]
PART is one of x, dbus, wm, pulse (default: all four).
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

MARKER = "VESKOR_E2E_SESSION"
SINK = "veskor_sink"
PARTS = ("x", "dbus", "wm", "pulse")


def wait_for(predicate, timeout=5.0, step=0.05):
    """The predicate's first true value within timeout seconds, asked every step seconds; else its
    last value."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


class SessionError(RuntimeError):
    pass


class Session:
    """Starts the desktop on enter, ends all of it on exit."""

    # parts: which of PARTS to start; black_root: a black screen behind the windows, so that a
    # window not yet painted shows black.
    def __init__(self, name="e2e", screen="1280x1024x24", parts=PARTS, black_root=False):
        self.name = name
        self.screen = screen
        self.parts = set(parts)
        self.black_root = black_root
        self.base = tempfile.mkdtemp(prefix="veskor-e2e-%s." % name)
        self.runtime = os.path.join(self.base, "runtime")
        self.data = os.path.join(self.base, "data")
        self.logs = os.path.join(self.base, "logs")
        for folder in (self.runtime, self.data, self.logs,
                       os.path.join(self.base, "home"), os.path.join(self.base, "config"),
                       os.path.join(self.base, "cache"), os.path.join(self.base, "share")):
            os.makedirs(folder, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        self.env = self._base_env()
        self.procs = {}
        self.game = None

    # The environment every process of the session sees; nothing of the caller's desktop leaks in.
    def _base_env(self):
        keep = ("PATH", "LANG", "LC_ALL", "TZ", "TMPDIR", "ASAN_OPTIONS", "UBSAN_OPTIONS")
        env = {k: v for k, v in os.environ.items() if k in keep}
        env.setdefault("LANG", "C.UTF-8")
        env.update({
            MARKER: self.base,
            "HOME": os.path.join(self.base, "home"),
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.base, "config"),
            "XDG_CACHE_HOME": os.path.join(self.base, "cache"),
            "XDG_DATA_HOME": os.path.join(self.base, "share"),
            "PULSE_RUNTIME_PATH": self.runtime,
            "PULSE_STATE_PATH": os.path.join(self.base, "pulse-state"),
            "PULSE_COOKIE": os.path.join(self.base, "pulse-cookie"),
            "NO_AT_BRIDGE": "0",
        })
        return env

    def _spawn(self, key, argv, **kw):
        with open(os.path.join(self.logs, key + ".log"), "wb") as log:
            kw.setdefault("stdout", log)
            kw.setdefault("stderr", log)
            proc = subprocess.Popen(argv, env=kw.pop("env", self.env), stdin=subprocess.DEVNULL,
                                    **kw)
        self.procs[key] = proc
        return proc

    def __enter__(self):
        try:
            if "x" in self.parts:
                self._start_x()
            if "dbus" in self.parts:
                self._start_dbus()
                self._start_accessibility_bus()
            if "wm" in self.parts:
                self._start_window_manager()
            if "pulse" in self.parts:
                self._start_pulse()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _start_x(self):
        # -displayfd lets the server take the first free display number, so runs never clash.
        read_end, write_end = os.pipe()
        argv = ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
                "-nolisten", "tcp", "-noreset", "+extension", "RANDR"]
        if self.black_root:
            argv.append("-br")
        self._spawn("xvfb", argv, pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 10
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            raise SessionError("Xvfb gave no display number")
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display

    def _start_dbus(self):
        address = "unix:path=" + os.path.join(self.runtime, "bus")
        proc = self._spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                    "--address=" + address, "--print-address=1"],
                           stdout=subprocess.PIPE)
        line = proc.stdout.readline().decode().strip()
        if not line:
            raise SessionError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = line

    def _start_accessibility_bus(self):
        # Asking for the address makes the session bus start at-spi-bus-launcher.
        def address():
            out = subprocess.run(
                ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=self.env, capture_output=True, timeout=10)
            return out.stdout.decode().strip() if out.returncode == 0 else ""
        self.a11y_address = wait_for(address, 10, 0.1)
        if not self.a11y_address:
            raise SessionError("the accessibility bus did not start")

    def _start_window_manager(self):
        self._spawn("openbox", ["openbox", "--sm-disable"])

        def managed():
            out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                 capture_output=True)
            return b"window id" in out.stdout
        if not wait_for(managed, 10):
            raise SessionError("openbox did not take the screen")

    def _start_pulse(self):
        socket = os.path.join(self.runtime, "pulse-native")
        config = os.path.join(self.base, "server.pa")
        with open(config, "w") as f:
            f.write("load-module module-native-protocol-unix socket=%s auth-anonymous=1\n" % socket)
            f.write("load-module module-null-sink sink_name=%s rate=44100 channels=2\n" % SINK)
            f.write("set-default-sink %s\n" % SINK)
        self._spawn("pulse", ["pulseaudio", "-n", "-F", config, "--daemonize=no",
                              "--exit-idle-time=-1", "--use-pid-file=no", "--system=no",
                              "--log-target=stderr", "--log-level=error"])
        self.env["PULSE_SERVER"] = "unix:" + socket

        def ready():
            return subprocess.run(["pactl", "info"], env=self.env,
                                  capture_output=True).returncode == 0
        if not wait_for(ready, 10):
            raise SessionError("the PulseAudio server did not start")

    # The game, run in the session's data folder, as a player's desktop would start it.
    # argv replaces the plain binary (a launcher's command line); extra_env adds variables to the
    # game's environment, and a value of None removes one (QT_QPA_PLATFORM=None leaves the
    # choice of platform to the game); cwd replaces the data folder as the folder it starts in.
    def start_game(self, binary, pieces=(), argv=None, extra_env=None, cwd=None):
        for piece in pieces:
            shutil.copy(piece, self.data)
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        for key, value in (extra_env or {}).items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = value
        self.game = self._spawn("game", argv or [binary], cwd=cwd or self.data, env=env)
        return self.game

    def data_file(self, name):
        return os.path.join(self.data, name)

    def run(self, argv, **kw):
        return subprocess.run(argv, env=self.env, capture_output=True, **kw)

    # Every process that carries this session's marker, found by reading /proc.
    def _marked_pids(self):
        wanted = ("%s=%s" % (MARKER, self.base)).encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as f:
                    if wanted in f.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                continue
        return found

    def leftovers(self):
        alive = []
        for pid in self._marked_pids():
            try:
                with open("/proc/%d/stat" % pid) as f:
                    if f.read().rsplit(")", 1)[1].split()[0] != "Z":
                        alive.append(pid)
            except OSError:
                continue
        return alive

    def close(self, keep_logs=None):
        # The game first, then the desktop in the reverse order of its start.
        if self.game is not None and self.game.poll() is not None:
            with open(os.path.join(self.logs, "game-exit.txt"), "w") as f:
                f.write("the game had ended with status %s\n" % self.game.returncode)
        order = ["game", "pulse", "openbox", "dbus", "xvfb"]
        for key in order + [k for k in self.procs if k not in order]:
            proc = self.procs.get(key)
            if proc and proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(3)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait(3)
        for pid in self.leftovers():
            try:
                os.kill(pid, signal.SIGTERM)
            except OSError:
                pass
        wait_for(lambda: not self.leftovers(), 3)
        for pid in self.leftovers():
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        for proc in self.procs.values():
            if proc.stdout:
                proc.stdout.close()
        if keep_logs:
            shutil.copytree(self.logs, keep_logs, dirs_exist_ok=True)
        shutil.rmtree(self.base, ignore_errors=True)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--only", default=",".join(PARTS),
                        help="the parts to start, of " + ",".join(PARTS))
    parser.add_argument("--black-root", action="store_true")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args(argv)
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    parts = [p for p in args.only.split(",") if p]
    if not command or any(p not in PARTS for p in parts):
        parser.print_usage(sys.stderr)
        return 2
    # A stop from outside (CTest's timeout, ^C) still ends the whole desktop.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    with Session("shell", parts=parts, black_root=args.black_root) as session:
        env = dict(os.environ, **session.env, VESKOR_TEST_SINK=SINK)
        if "dbus" in parts:
            env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        status = subprocess.call(command, env=env)
    return 128 - status if status < 0 else status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
