"""The player's hands and eyes: real keys and clicks through xdotool, what the game shows read
through the accessibility bus (AT-SPI), the screen through screenshots, the sound through the null
sink's monitor, and the window system's own view of the windows through xprop and xdotool.

Keys are pressed with plain `xdotool key`, which goes to whichever window has the focus, so a
focus bug in the game shows up as a key that does nothing.
"""

import os
import subprocess
import time

from session import wait_for  # noqa: F401 (the tests take it from here too)

MAIN_TITLE = "ВЕСКОРЬ"
FIELD = "поле с ловушками"
TOKEN = "фишка"
START = "старт: новая игра"
SAVE = "сохранить уровень"
LOAD = "загрузить уровень"
BACKSTORY = "предыстория игры"
READING_MEANS = "количество ловушек рядом"
COUNT_MEANS = "количество ловушек на уровне"

TRAP_TEXT = "Ты наступил в хорошо замаскерованную ловушку и оказался в начале уровня."
WIN_TEXT = "Ты победил! Следующий уровень"


class Player:
    def __init__(self, session, artefacts):
        self.session = session
        self.artefacts = artefacts
        os.makedirs(artefacts, exist_ok=True)
        # pyatspi reads the session's bus addresses when it is first imported.
        os.environ.update({k: session.env[k] for k in (
            "DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        import pyatspi
        from gi.repository import GLib
        self.atspi = pyatspi
        self.glib = GLib
        self.app = None
        self.shots = 0

    # ---- the game on the accessibility bus ---------------------------------------------------

    def wait_for_game(self, timeout=20.0):
        pid = self.session.game.pid

        def find():
            self.pump()
            for app in self.atspi.Registry.getDesktop(0):
                try:
                    if app is not None and app.get_process_id() == pid and self.main_window(app):
                        return app
                except Exception:
                    continue
            return None
        started = time.monotonic()
        self.app = wait_for(find, timeout, 0.05)
        if not self.app:
            raise AssertionError("the game did not appear on the accessibility bus")
        # The window is mapped and has the focus when the window manager says so.
        if not wait_for(lambda: self.active_window_title() == MAIN_TITLE, timeout):
            raise AssertionError("the main window never became the active window")
        return time.monotonic() - started

    def windows(self, app=None):
        app = app or self.app
        return [w for w in app if w is not None]

    def main_window(self, app=None):
        for w in self.windows(app):
            if w.name == MAIN_TITLE and self.find(FIELD, root=w, depth=1):
                return w
        return None

    def find(self, name=None, root=None, depth=6, description=None, role=None):
        """The first accessible below root with the given name, description and role."""
        root = root or self.main_window()
        stack = [(root, 0)]
        while stack:
            node, level = stack.pop(0)
            if node is None:
                continue
            if ((name is None or node.name == name) and
                    (description is None or node.description == description) and
                    (role is None or node.getRole() == role) and node is not root):
                return node
            if level < depth:
                stack.extend((child, level + 1) for child in node)
        return None

    def label_text(self, description):
        label = self.find(description=description, role=self.atspi.ROLE_LABEL)
        assert label is not None, "no label described as %r" % description
        return label.name

    def reading(self):
        return self.label_text(READING_MEANS)

    def count(self):
        return self.label_text(COUNT_MEANS)

    def states(self, node):
        return set(node.getState().getStates())

    def focused(self, name):
        node = self.find(name)
        return node is not None and self.atspi.STATE_FOCUSED in self.states(node)

    def extents(self, node):
        e = node.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def token_place(self):
        x, y, _, _ = self.extents(self.find(TOKEN))
        return x, y

    def shown_window(self, name):
        """A window of the game that is on the screen, by its accessible name."""
        for w in self.windows():
            if w.name == name and self.atspi.STATE_SHOWING in self.states(w):
                return w
        return None

    def message_box(self):
        """The open message box: (its accessible, its text) or None."""
        for w in self.windows():
            try:
                if w.getRole() in (self.atspi.ROLE_DIALOG, self.atspi.ROLE_ALERT) and \
                        self.atspi.STATE_SHOWING in self.states(w):
                    texts = [c.name for c in self._all(w) if c.getRole() == self.atspi.ROLE_LABEL]
                    return w, " ".join(t for t in texts if t)
            except (self.glib.GError, ValueError):
                # A box that closed while it was being read is gone (its object path is, or its
                # child count reads -1).
                continue
        return None

    def _all(self, root):
        out, stack = [], list(root)
        while stack:
            node = stack.pop()
            if node is not None:
                out.append(node)
                stack.extend(node)
        return out

    def pump(self, seconds=0.0):
        """Lets the accessibility events that have arrived reach their listeners."""
        context = self.glib.MainContext.default()
        deadline = time.monotonic() + seconds
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= deadline:
                return
            time.sleep(0.01)

    # ---- hands ------------------------------------------------------------------------------

    def xdotool(self, *args):
        out = self.session.run(["xdotool", *args], timeout=20)
        assert out.returncode == 0, out.stderr.decode()
        return out.stdout.decode()

    def key(self, *keys, delay=15):
        self.xdotool("key", "--delay", str(delay), *keys)

    def click_at(self, x, y):
        # "mousemove --sync" waits for a motion that never comes when the pointer is already
        # there, so the arrival is checked instead.
        self.xdotool("mousemove", str(x), str(y))
        here = "x:%d y:%d " % (x, y)
        assert wait_for(lambda: self.xdotool("getmouselocation").startswith(here), 2), \
            "the pointer did not reach %d, %d" % (x, y)
        self.xdotool("click", "1")

    def click(self, name, root=None):
        node = self.find(name, root=root)
        assert node is not None, "nothing named %r to click" % name
        x, y, w, h = self.extents(node)
        self.click_at(x + w // 2, y + h // 2)

    # ---- the window system's view --------------------------------------------------------------

    def active_window_title(self):
        out = self.session.run(["xdotool", "getactivewindow", "getwindowname"])
        return out.stdout.decode().strip() if out.returncode == 0 else None

    def visible_windows(self, title):
        # A window unmapped while xdotool walks the tree (the picture windows hide themselves a
        # second after they show) makes the search stop on an X error with nothing found: then
        # it is asked again.
        for _ in range(5):
            out = self.session.run(["xdotool", "search", "--onlyvisible", "--name",
                                    "^%s$" % title])
            if b"X Error" not in out.stderr and b"BadWindow" not in out.stderr:
                break
        return [int(w) for w in out.stdout.split()]

    def window_property(self, window, name):
        out = self.session.run(["xprop", "-id", str(window), name])
        return out.stdout.decode()

    def title(self, window):
        """The title the window manager shows: the window's _NET_WM_NAME."""
        line = self.window_property(window, "_NET_WM_NAME")
        return line[line.find('"') + 1:line.rfind('"')] if '"' in line else None

    def stacking(self):
        """The managed windows from the bottom of the stack to its top."""
        line = self.session.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).stdout.decode()
        return [int(w, 16) for w in line.split("#", 1)[1].replace(",", " ").split()] \
            if "#" in line else []

    # ---- eyes -------------------------------------------------------------------------------

    def screenshot(self, label=None):
        """The whole screen as (width, height, RGB bytes); kept as an artefact when labelled."""
        raw = self.session.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                               timeout=20).stdout
        if label:
            self.shots += 1
            name = os.path.join(self.artefacts, "%02d-%s.png" % (self.shots, label))
            subprocess.run(["convert", "ppm:-", name], input=raw, capture_output=True)
        return parse_ppm(raw)

    def count_colour(self, shot, rect, colour, covered=()):
        """(pixels of the colour, pixels looked at) in rect, leaving out the covered rects."""
        width, _, pixels = shot
        x0, y0, w, h = rect
        target = bytes(colour)
        found = seen = 0
        for y in range(y0, y0 + h):
            spans = [(x0, x0 + w)]
            for cx, cy, cw, ch in covered:
                if cy <= y < cy + ch:
                    spans = [part for a, b in spans for part in
                             ((a, min(b, cx)), (max(a, cx + cw), b)) if part[0] < part[1]]
            for a, b in spans:
                row = pixels[(y * width + a) * 3:(y * width + b) * 3]
                seen += b - a
                found += sum(1 for i in range(0, len(row), 3) if row[i:i + 3] == target)
        return found, seen

    def windows_above(self, window):
        """The outer rectangles (frames included) of the windows stacked above the given one."""
        stack = self.stacking()
        rects = []
        for other in stack[stack.index(window) + 1:]:
            info = self.session.run(["xwininfo", "-id", str(other)]).stdout.decode()
            if "IsViewable" not in info:
                continue
            value = {k.strip(): v.strip() for k, v in
                     (line.split(":", 1) for line in info.splitlines() if ":" in line)}
            x, y = int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"])
            w, h = int(value["Width"]), int(value["Height"])
            extents = self.window_property(other, "_NET_FRAME_EXTENTS")
            left, right, top, bottom = ([int(n) for n in extents.split("=")[1].split(",")]
                                        if "=" in extents else (0, 0, 0, 0))
            rects.append((x - left, y - top, w + left + right, h + top + bottom))
        return rects

    def main_window_id(self):
        ids = [w for w in self.visible_windows(MAIN_TITLE)
               if "not found" in self.window_property(w, "WM_TRANSIENT_FOR")]
        assert len(ids) == 1, ids
        return ids[0]

    # ---- ears -------------------------------------------------------------------------------

    def listen(self, seconds, timeline=True):
        """What the null sink played in the given time, recorded by sink_listen (the recorder the
        music tests and the benchmarks share): a dict of its figures (peak 0..1, samples,
        dropouts, ...). The recorder counts time from its first data and fails when the recording
        did not keep wall-clock time; that fails the test here, loudly. With timeline False the
        caller asks only whether something sounded, which a recording a little short of the clock
        (a busy machine's recorder starting late) still answers."""
        tool = os.environ["VESKOR_SINK_LISTEN"]
        out = os.path.join(self.session.base, "heard.f32")
        rec = self.session.run([tool, "record", "veskor_sink.monitor", str(seconds), out],
                               timeout=seconds + 30)
        kept = rec.returncode == 0 or (not timeline and rec.returncode == 3)
        assert kept, "the recording is not trustworthy: %s %s" % (
            rec.stdout.decode(), rec.stderr.decode())
        report = self.session.run([tool, "report", out], timeout=30)
        assert report.returncode == 0, report.stderr.decode()
        figures = {}
        for line in (rec.stdout + b" " + report.stdout).decode().split():
            key, _, value = line.partition("=")
            figures[key] = float(value)
        return figures

    def record(self, seconds, timeline=True):
        """Peak level (0..32767) and number of samples the null sink played in the given time."""
        heard = self.listen(seconds, timeline)
        return int(round(heard["peak"] * 32767)), int(heard["samples"])


def parse_ppm(raw):
    # P6 header: magic, width, height, maxval, each separated by white space.
    fields, at = [], 0
    while len(fields) < 4:
        while raw[at:at + 1].isspace():
            at += 1
        start = at
        while not raw[at:at + 1].isspace():
            at += 1
        fields.append(raw[start:at])
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    return int(fields[1]), int(fields[2]), raw[at + 1:]
