"""The soak run on a real desktop: the built game on a private X server with the music playing,
driven for a given time by real keys and clicks from xdotool, with or without the accessibility
bridge (and a listener on the accessibility bus, as a screen reader would be). It samples the
game's resident memory as it goes and prints it at the start, after the warm-up and at the end.

    x_soak.py --game BUILD/veskor --music BUILD/data --seconds 3600 [--no-accessibility]
              [--warm-up 300] [--samples FILE] [--seed N] [--max-growth-kb KB]

The test command runs it for a short while only (CTest's soak.x_desktop); the hour-long run that
shows the memory settling is run by hand, as the README says.
"""

import argparse
import os
import random
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from player import FIELD, LOAD, SAVE, START, Player, wait_for  # noqa: E402
from session import Session  # noqa: E402


def resident_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


class Hands:
    """Keys and clicks in batches: one xdotool call presses a run of keys, so the game gets many
    keys a second as a fast player's would."""

    ARROWS = ["Up"] * 40 + ["Left"] * 35 + ["Right"] * 11 + ["Down"] * 11 + ["space", "a", "F1"]

    def __init__(self, player, rng):
        self.player = player
        self.rng = rng
        self.places = {}
        for name in (START, SAVE, LOAD):
            x, y, w, h = player.extents(player.find(name))
            self.places[name] = (x + w // 2, y + h // 2)
        self.counts = {"keys": 0, "clicks": 0, "returns": 0}

    def batch(self):
        roll = self.rng.randrange(100)
        if roll < 3:
            # The start, save or load button: a click, as the player does.
            name = self.rng.choice([START, SAVE, LOAD])
            self.player.xdotool("mousemove", *map(str, self.places[name]))
            self.player.xdotool("click", "1")
            self.counts["clicks"] += 1
            return
        keys = [self.rng.choice(self.ARROWS) for _ in range(self.rng.randint(4, 12))]
        # Return closes the message box a trap or a win opens; on the field it does nothing.
        keys.append("Return")
        self.player.key(*keys, delay=12)
        self.counts["keys"] += len(keys)
        self.counts["returns"] += 1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--music", default="")
    ap.add_argument("--seconds", type=float, default=60)
    ap.add_argument("--warm-up", type=float, default=None,
                    help="seconds before the memory after the warm-up is taken (default 1/10)")
    ap.add_argument("--no-accessibility", action="store_true")
    ap.add_argument("--samples", default="")
    ap.add_argument("--sample-every", type=float, default=10)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--heaptrack", default="",
                    help="run the game under heaptrack, its profile written to this name")
    ap.add_argument("--max-growth-kb", type=int, default=None,
                    help="fail when the memory grew by more after the warm-up")
    args = ap.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 31)
    warm_up = args.warm_up if args.warm_up is not None else args.seconds / 10
    print("x-soak: %.0f s, warm-up %.0f s, accessibility %s, seed %d" % (
        args.seconds, warm_up, "off" if args.no_accessibility else "on", seed), flush=True)
    rng = random.Random(seed)
    samples = open(args.samples, "w") if args.samples else None
    pieces = [os.path.join(args.music, n) for n in ("music.mid", "opera.mid")
              if args.music and os.path.exists(os.path.join(args.music, n))]
    with Session("xsoak") as session:
        if args.no_accessibility:
            # No bridge at all: Qt neither asks the accessibility bus nor is told to start.
            session.env["NO_AT_BRIDGE"] = "1"
            session.env["QT_ACCESSIBILITY"] = "0"
        game = session.start_game(os.path.abspath(args.game), pieces)
        if args.heaptrack:
            game.terminate()
            game.wait(5)
            env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
            session._spawn("heaptrack", ["heaptrack", "-o", args.heaptrack,
                                         os.path.abspath(args.game)], cwd=session.data, env=env)
            session.game = game = GameUnder(session, os.path.abspath(args.game))
        if args.no_accessibility:
            # start_game turns the bridge on for the tests; this run wants it off, so start anew.
            game.terminate()
            game.wait(5)
            env = dict(session.env, QT_QPA_PLATFORM="xcb")
            game = session._spawn("game", [os.path.abspath(args.game)], cwd=session.data,
                                  env=env)
            session.game = game
            if not wait_for(lambda: session.run(["xdotool", "search", "--name",
                                                 "^ВЕСКОРЬ$"]).stdout.strip(), 20):
                print("FAIL: the main window never appeared")
                return 1
            player = Player.__new__(Player)
            player.session, player.artefacts = session, session.base
            hands = FixedHands(player, rng, session)
        else:
            player = Player(session, os.path.join(session.base, "artefacts"))
            player.wait_for_game()
            heard = []

            def listen(event):
                heard.append(event.type)
            # A listener on the bus, as a screen reader is: the bridge then sends its events.
            player.atspi.Registry.registerEventListener(
                listen, "object:text-changed", "object:property-change:accessible-name",
                "window:activate", "object:state-changed:focused")
            player.pump(0.5)
            hands = Hands(player, rng)
        pid = game.pid
        started = time.monotonic()
        at_start = resident_kb(pid)
        after_warm_up = None
        next_sample = 0.0
        peak = at_start
        while True:
            now = time.monotonic() - started
            if game.poll() is not None:
                print("FAIL: the game ended with status %s after %.0f s" % (game.returncode, now))
                return 1
            if now >= next_sample:
                rss = resident_kb(pid)
                peak = max(peak, rss)
                if samples:
                    samples.write("%.1f %d\n" % (now, rss))
                    samples.flush()
                next_sample += args.sample_every
            if after_warm_up is None and now >= warm_up:
                after_warm_up = resident_kb(pid)
            if now >= args.seconds:
                break
            hands.batch()
            if not args.no_accessibility:
                player.pump()  # the listener's events are taken off the bus as they come
                del heard[:]
        at_end = resident_kb(pid)
        # The game must still answer: the window manager can still name its window. A box or a
        # picture window that goes away while xdotool walks the windows makes that search fail
        # with an X error, so a failed search is asked again before the game is judged gone.
        alive = any(session.run(["xdotool", "search", "--name", "^ВЕСКОРЬ$"]).returncode == 0
                    for _ in range(5))
        print("x-soak: %s" % " ".join("%s %d" % kv for kv in sorted(hands.counts.items())))
        print("x-soak: RSS at start %d kB, after warm-up (%.0f s) %d kB, at end %d kB, peak %d kB,"
              " growth after warm-up %d kB" % (at_start, warm_up, after_warm_up, at_end, peak,
                                               at_end - after_warm_up), flush=True)
        if not alive:
            print("FAIL: the main window is gone")
            return 1
        if args.max_growth_kb is not None and at_end - after_warm_up > args.max_growth_kb:
            print("FAIL: memory grew by %d kB after the warm-up" % (at_end - after_warm_up))
            return 1
    return 0


class GameUnder:
    """The game started by a wrapper (heaptrack): the process is found by its executable."""

    def __init__(self, session, binary):
        def find():
            for pid in session._marked_pids():
                try:
                    if os.readlink("/proc/%d/exe" % pid) == binary:
                        return pid
                except OSError:
                    continue
            return None
        self.pid = wait_for(find, 20)
        self.returncode = None

    def poll(self):
        return None if os.path.exists("/proc/%d" % self.pid) else -1

    def terminate(self):
        os.kill(self.pid, 15)

    def wait(self, timeout=None):
        wait_for(lambda: self.poll() is not None, timeout or 5)


class FixedHands(Hands):
    """Hands for a run without the accessibility bridge: the buttons' places come from the main
    window's position and the layout's own offsets instead of the accessibility bus."""

    def __init__(self, player, rng, session):
        self.player = player
        self.rng = rng
        wid = session.run(["xdotool", "search", "--name", "^ВЕСКОРЬ$"]).stdout.split()[0]
        geo = session.run(["xdotool", "getwindowgeometry", wid]).stdout.decode()
        pos = geo.split("Position:")[1].split()[0].split(",")
        x, y = int(pos[0]), int(pos[1])
        self.places = {name: (x + dx, y + dy) for name, (dx, dy) in BUTTONS.items()}
        self.counts = {"keys": 0, "clicks": 0, "returns": 0}


# Centres of the start, save and load buttons inside the main window's client area, in pixels
# (their places in ui/main/form1.cpp, 15 twips to the pixel).
BUTTONS = {START: (636, 24), SAVE: (640, 340), LOAD: (640, 388)}


if __name__ == "__main__":
    sys.exit(main())
