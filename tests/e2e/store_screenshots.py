"""Screenshots of the running game for software centres: the main window mid-game, a trap hit
and a won level, each cropped to the game's windows on the screen, played with real keys on a
private desktop like the end-to-end tests'.

    store_screenshots.py GAME OUTDIR     writes OUTDIR/main.png, trap.png and win.png
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from player import FIELD, LOAD, MAIN_TITLE, Player, wait_for  # noqa: E402
from session import Session  # noqa: E402


def fail(message):
    raise SystemExit("store_screenshots: " + message)


class Shooter:
    def __init__(self, session, out):
        self.session = session
        self.out = out
        self.player = Player(session, os.path.join(session.base, "shots"))

    def load_level(self, count):
        with open(self.session.data_file("save.txt"), "w") as f:
            f.write("%d\r\n" % count)
        self.player.click(LOAD)
        if not wait_for(lambda: self.player.count() == str(count) and
                        self.player.focused(FIELD)):
            fail("the level of %d traps did not load" % count)

    def shoot(self, name):
        """The screen cropped to the main window's frame and every window in front of it."""
        p = self.player
        main = p.main_window_id()
        rects = p.windows_above(main)
        x, y, w, h = p.extents(p.main_window())
        extents = p.window_property(main, "_NET_FRAME_EXTENTS")
        left, right, top, bottom = ([int(n) for n in extents.split("=")[1].split(",")]
                                    if "=" in extents else (0, 0, 0, 0))
        rects.append((x - left, y - top, w + left + right, h + top + bottom))
        x0 = max(0, min(r[0] for r in rects))
        y0 = max(0, min(r[1] for r in rects))
        x1 = max(r[0] + r[2] for r in rects)
        y1 = max(r[1] + r[3] for r in rects)
        raw = self.session.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                               timeout=20).stdout
        path = os.path.join(self.out, name + ".png")
        done = subprocess.run(["convert", "ppm:-", "-crop", "%dx%d+%d+%d" % (x1 - x0, y1 - y0, x0, y0),
                               "+repage", "-strip", path], input=raw, capture_output=True)
        if done.returncode != 0:
            fail(done.stderr.decode())
        print(path)

    def mid_game(self):
        # A reading of 0 means none of the eight cells around holds a trap, so the next step up
        # or left is safe: the knight walks while it can be sure, and the trail shows the way.
        p = self.player
        for step in range(14):
            if p.reading() != "0":
                break
            before = p.token_place()
            p.key("Up" if step % 3 else "Left")
            if not wait_for(lambda: p.token_place() != before, 2):
                break
            if p.message_box():
                fail("a step the detector called safe hit a trap")
        time.sleep(0.3)
        self.shoot("main")

    def trap_hit(self):
        # At 200 traps the knight meets one within a few steps up; the shot waits until the
        # game-over picture has gone, so the revealed traps and the box are what it shows.
        p = self.player
        self.load_level(200)
        for _ in range(28):
            p.key("Up")
            if wait_for(p.message_box, 0.5):
                break
        if not p.message_box():
            fail("no trap in the whole column")
        if not wait_for(lambda: not p.visible_windows("game over"), 4):
            fail("the game-over window stayed")
        time.sleep(0.2)
        self.shoot("trap")
        self.close_box()

    def win(self):
        p = self.player
        self.load_level(0)
        p.key(*(["Left"] * 13 + ["Up"] * 28))
        if not wait_for(lambda: p.visible_windows("ПОБЕДА"), 3):
            fail("the victory window did not appear")
        time.sleep(0.2)
        self.shoot("win")
        if not wait_for(lambda: not p.visible_windows("ПОБЕДА"), 4):
            fail("the victory window stayed")
        self.close_box()

    def close_box(self):
        self.player.key("Return")
        if not wait_for(lambda: self.player.message_box() is None and
                        self.player.active_window_title() == MAIN_TITLE):
            fail("the message box did not close")


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    game, out = os.path.abspath(argv[0]), os.path.abspath(argv[1])
    os.makedirs(out, exist_ok=True)
    with Session("screenshots") as session:
        session.start_game(game)
        shooter = Shooter(session, out)
        shooter.player.wait_for_game()
        shooter.mid_game()
        shooter.trap_hit()
        shooter.win()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
