"""The game's windows as a player meets them, shot from the running game on a private desktop and
gathered on one contact sheet: the main window in the middle of a level with its trail and token,
a trap hit with its dots, box and picture, a won level with its box and picture, and the backstory.

The game lays the same traps on every run (its random source is never seeded), so the routes below
are fixed: the first level's walk passes between its traps and ends on one, and the walk after the
hit reaches home between the traps laid anew. Each shot is checked as it is taken, so a route that
no longer fits the layout stops the run instead of making a sheet of the wrong moments.

Run as a script:
    contact_sheet.py GAME PREFIX [--scales 1,2] [--shots DIR] [--boxes FILE.json]
writes PREFIX-1x.png and PREFIX-2x.png and, with --shots, the single window shots (main, trap-hit,
win and backstory, each as NAME-1x.png and NAME-2x.png) into DIR. With one scale, --boxes keeps
where the message boxes landed on the two pictures, as {window caption: [left, top, right,
bottom]} in the picture's own pixels.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from player import BACKSTORY, FIELD, MAIN_TITLE, Player, TRAP_TEXT, WIN_TEXT, wait_for  # noqa: E402
from session import Session  # noqa: E402

# Screen rectangles in logical pixels: the main window with its title bar, and the part of the
# screen that the main window and the side windows cover together.
MAIN_RECT = (160, 50, 722, 602)
ALL_RECT = (110, 50, 830, 602)

# The first level: a walk that keeps clear of its traps ...
SAFE_WALK = ["Up"] * 4 + ["Left"] * 3 + ["Up"] * 6 + ["Right"] * 5 + ["Up"] * 3
# ... then on, until the trap at column 11, row 12.
TO_THE_TRAP = ["Up"] * 3 + ["Left"] * 4
# The level laid anew after the hit, walked from the start to the home corner.
HOME_WALK = ["Up"] * 13 + ["Left"] * 11 + ["Up"] * 15 + ["Left"] * 2


class ShotError(RuntimeError):
    pass


class SheetMaker:
    def __init__(self, game, scale, work):
        self.game = game
        self.scale = scale
        self.work = work
        self.shots = {}
        # The box's footprint on each picture window: (left, top, right, bottom).
        self.boxes = {}

    def run(self):
        # A screen big enough for the windows at the chosen scale.
        screen = "%dx%dx24" % (1280 * self.scale, 1024 * self.scale)
        with Session("sheet%d" % self.scale, screen=screen) as session:
            session.env["QT_SCALE_FACTOR"] = str(self.scale)
            session.start_game(self.game)
            self.player = Player(session, self.work)
            self.player.wait_for_game()
            self.play()
        return self.shots

    def shoot(self, name, rect):
        """The screen, cut to the rectangle given in logical pixels, kept as name.png."""
        x, y, w, h = (v * self.scale for v in rect)
        out = os.path.join(self.work, "%s-%dx.png" % (name, self.scale))
        raw = self.player.session.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                                      timeout=20).stdout
        subprocess.run(["convert", "ppm:-", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                        out], input=raw, check=True)
        self.shots[name] = out

    def walk(self, keys):
        p = self.player
        for key in keys:
            p.key(key)
            if wait_for(p.message_box, 0.15):
                raise ShotError("a trap was hit on a walk meant to be safe, before %r" % key)

    def settle(self):
        # The window system and Qt get a moment to paint what has just changed.
        self.player.pump(0.3)

    def play(self):
        p = self.player
        self.walk(SAFE_WALK)
        self.settle()
        self.shoot("main", MAIN_RECT)

        p.key(*TO_THE_TRAP)
        box = wait_for(p.message_box, 5)
        if not box or box[1] != TRAP_TEXT:
            raise ShotError("the walk to the trap did not end in the trap-hit box: %r" % (box,))
        if not wait_for(lambda: p.visible_windows("game over"), 2):
            raise ShotError("the game-over window did not appear")
        self.settle()
        self.report_box("game over")
        self.shoot("trap-hit", ALL_RECT)
        self.close_box()

        self.walk(HOME_WALK[:-1])
        p.key(HOME_WALK[-1])
        box = wait_for(p.message_box, 5)
        if not box or box[1] != WIN_TEXT:
            raise ShotError("the walk home did not win the level: %r" % (box,))
        if not wait_for(lambda: p.visible_windows("ПОБЕДА"), 2):
            raise ShotError("the victory window did not appear")
        self.settle()
        self.report_box("ПОБЕДА")
        self.shoot("win", ALL_RECT)
        self.close_box()

        self.focus(BACKSTORY)
        p.key("space")
        if not wait_for(lambda: p.visible_windows("ПРЕДИСТОРИЯ"), 5):
            raise ShotError("the backstory window did not open")
        self.settle()
        self.shoot("backstory", ALL_RECT)

    def window_rect(self, window, frame):
        """A window's rectangle in logical pixels, with or without its window-manager frame."""
        p = self.player
        info = p.session.run(["xwininfo", "-id", str(window)]).stdout.decode()
        value = {k.strip(): v.strip() for k, v in
                 (line.split(":", 1) for line in info.splitlines() if ":" in line)}
        x, y = int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"])
        w, h = int(value["Width"]), int(value["Height"])
        if frame:
            extents = p.window_property(window, "_NET_FRAME_EXTENTS")
            left, right, top, bottom = ([int(n) for n in extents.split("=")[1].split(",")]
                                        if "=" in extents else (0, 0, 0, 0))
            x, y, w, h = x - left, y - top, w + left + right, h + top + bottom
        return tuple(round(v / self.scale) for v in (x, y, w, h))

    def report_box(self, window):
        """Where the box, title bar and all, lands on the picture: what the pictures' composition
        keeps clear of."""
        p = self.player
        modal = [w for w in p.visible_windows(MAIN_TITLE)
                 if "_NET_WM_STATE_MODAL" in p.window_property(w, "_NET_WM_STATE")]
        if len(modal) != 1:
            raise ShotError("no single modal box on the screen: %r" % modal)
        bx, by, bw, bh = self.window_rect(modal[0], True)
        px, py, _, _ = self.window_rect(p.visible_windows(window)[0], False)
        self.boxes[window] = (bx - px, by - py, bx - px + bw, by - py + bh)
        print("%s at %dx: the box covers x %d-%d, y %d-%d of its picture" % (
            window, self.scale, *self.boxes[window][0::2], *self.boxes[window][1::2]),
            file=sys.stderr)

    def close_box(self):
        p = self.player
        p.key("Return")
        if not wait_for(lambda: p.message_box() is None, 5):
            raise ShotError("the message box did not close")
        # The picture windows hide a second after they show, the dots a second after the box.
        wait_for(lambda: not p.visible_windows("game over") and not p.visible_windows("ПОБЕДА"), 3)
        time.sleep(1.2)
        if not wait_for(lambda: p.focused(FIELD), 3):
            raise ShotError("the field did not get the focus back")

    def focus(self, name):
        # The keyboard's way to a button: Tab until it holds the focus, as a player would.
        p = self.player
        for _ in range(12):
            if p.focused(name):
                return
            p.key("Tab")
            wait_for(lambda: p.focused(name), 0.3)
        if not p.focused(name):
            raise ShotError("Tab never reached %r" % name)


LABELS = {
    "main": "main window, mid-level",
    "trap-hit": "trap hit: dots, box, game over",
    "win": "level won: box, victory",
    "backstory": "backstory window",
}


def make_sheet(shots, scale, out):
    """The four shots two by two, each labelled, on grey."""
    args = []
    for name in ("main", "trap-hit", "win", "backstory"):
        args += ["-label", "%s  (%dx)" % (LABELS[name], scale), shots[name]]
    subprocess.run(["montage", *args, "-background", "#9a9a9a", "-fill", "black",
                    "-pointsize", str(14 * scale), "-tile", "2x2", "-geometry",
                    "+%d+%d" % (8 * scale, 6 * scale), "-depth", "8", out], check=True)


def make(game, scale, sheet, shots_dir=None):
    """One run of the game at one scale: its sheet, and its single shots kept in shots_dir as
    NAME-1x.png or NAME-2x.png. Returns the box footprints measured on the picture windows."""
    with tempfile.TemporaryDirectory(prefix="veskor-sheet.") as work:
        maker = SheetMaker(os.path.abspath(game), scale, work)
        shots = maker.run()
        make_sheet(shots, scale, sheet)
        if shots_dir:
            os.makedirs(shots_dir, exist_ok=True)
            for path in shots.values():
                shutil.copy(path, shots_dir)
    return maker.boxes


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("game")
    parser.add_argument("prefix", help="the sheets are written to PREFIX-1x.png and PREFIX-2x.png")
    parser.add_argument("--scales", default="1,2", help="which of 1 and 2, comma separated")
    parser.add_argument("--shots", help="a folder for the single window shots")
    parser.add_argument("--boxes", help="with one scale: a JSON file for the box footprints")
    args = parser.parse_args(argv)
    scales = [int(v) for v in args.scales.split(",")]
    if any(scale not in (1, 2) for scale in scales):
        parser.error("scales are 1 and 2")
    if args.boxes and len(scales) != 1:
        parser.error("--boxes takes one scale")
    if len(scales) > 1:
        # The accessibility library binds itself to the first session's bus when it is imported,
        # so each scale runs in a process of its own.
        for scale in scales:
            rest = ["--shots", args.shots] if args.shots else []
            subprocess.run([sys.executable, os.path.abspath(__file__), args.game, args.prefix,
                            "--scales", str(scale)] + rest, check=True)
        return 0
    sheet = "%s-%dx.png" % (args.prefix, scales[0])
    boxes = make(args.game, scales[0], sheet, args.shots)
    if args.boxes:
        with open(args.boxes, "w") as out:
            json.dump(boxes, out, ensure_ascii=False)
    print(sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
