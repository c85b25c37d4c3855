"""The Windows packages as a player meets them, under plain Wine on the private desktop
(scripts/e2e-session.sh). The portable zip, unpacked below a folder with Cyrillic letters and
spaces, starts in its own folder captioned ВЕСКОРЬ, as large and where the Linux build's window
is; the backstory opens; the same keys give the same readings and the same traps as the Linux
build on the same X server; the save button writes the same bytes; a bad save.txt is refused; a
win shows; the close box ends it. The installer installs silently,
the game starts from its shortcut, the uninstaller removes it and leaves save.txt. Without a MIDI
device the game stays silent and plays on.

Run inside the session:  wine_e2e.py BUILD_WINDOWS [LINUX_GAME]
Wine's own readings are not on the accessibility bus, so a reading is compared as the pixels of
its label: the two builds draw with different font engines, but each draws one digit the same way
every time, so equal readings must give equal pictures within a build, and the two builds must
split the steps into the same classes."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from session import wait_for  # noqa: E402
BUILD = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(ROOT, "build-windows")
LINUX_GAME = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else ""
SHOTS = os.environ.get("VESKOR_WINDOWS_SHOTS", os.path.join(BUILD, "wine-shots"))
TITLE = "ВЕСКОРЬ"
# Within the client area: the reading's label and the count's label (the right-hand panel).
READING_RECT = (560, 25, 140, 55)
COUNT_RECT = (560, 150, 140, 50)
# The buttons' middles within the client area.
SAVE_AT = (637, 320)
LOAD_AT = (637, 368)
BACKSTORY_AT = (639, 470)
# From the start (column 13, row 28): to the left edge, then to and fro along the rows upwards
# until a trap of the first level is met.
KEYS = ["Left"] * 13 + (["Up"] + ["Right"] * 29 + ["Up"] + ["Left"] * 29) * 2


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def windows(title=TITLE):
    out = xdotool("search", "--onlyvisible", "--name", "^%s$" % title)
    return [int(w) for w in out.split()] if out else []


def geometry(window):
    out = xdotool("getwindowgeometry", "--shell", str(window))
    values = dict(line.split("=") for line in out.splitlines() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def crop(x, y, w, h):
    return subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y),
                           "rgb:-"], capture_output=True).stdout


def screenshot(name):
    os.makedirs(SHOTS, exist_ok=True)
    path = os.path.join(SHOTS, name + ".png")
    subprocess.run(["import", "-window", "root", path], check=True)
    return path


class Game:
    """One running game, Linux or Windows, in a data folder of its own."""

    def __init__(self, kind, argv, folder, env=None):
        self.kind = kind
        self.folder = folder
        self.started = time.monotonic()
        self.process = subprocess.Popen(argv, cwd=folder, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        self.window = wait_for(lambda: (windows() or [None])[0], 40)
        assert self.window, "no window captioned %s" % TITLE
        self.shown = time.monotonic() - self.started
        time.sleep(1.5)  # the first frame and the focus
        self.x, self.y, self.w, self.h = geometry(self.window)

    def key(self, *keys):
        xdotool("key", "--delay", "40", *keys)
        time.sleep(0.1)

    def click(self, at):
        xdotool("mousemove", str(self.x + at[0]), str(self.y + at[1]))
        time.sleep(0.1)
        xdotool("click", "1")
        time.sleep(0.5)

    def picture(self, rect):
        return crop(self.x + rect[0], self.y + rect[1], rect[2], rect[3])

    def box_open(self):
        return len(windows()) > 1

    def answer_box(self):
        boxes = wait_for(lambda: [w for w in windows() if w != self.window], 5)
        assert boxes, "no box opened"
        xdotool("windowactivate", "--sync", str(boxes[-1]))
        xdotool("key", "Return")
        assert wait_for(lambda: not self.box_open(), 5), "the box did not close"
        time.sleep(0.3)

    def play(self, keys):
        """Per key: the reading's picture, and whether a box opened (a trap: answered, and the
        level starts again, so the walk goes on from the start)."""
        steps = []
        for key in keys:
            self.key(key)
            reading = self.settled(READING_RECT)
            # A trap's box may open a moment after the reading is drawn, later under Wine.
            hit = bool(wait_for(self.box_open, 0.4, 0.05))
            if hit:
                if not any(h for _, h in steps):
                    time.sleep(0.5)
                    screenshot("trap-hit-" + self.kind)
                self.answer_box()
            steps.append((reading, hit))
        return steps

    def settled(self, rect):
        """The picture once two looks 0.1 s apart agree: a busy machine may repaint late."""
        last = self.picture(rect)
        for _ in range(20):
            time.sleep(0.1)
            now = self.picture(rect)
            if now == last:
                return now
            last = now
        return last

    def rss_kb(self):
        total = 0
        for pid in self.pids():
            try:
                with open("/proc/%d/status" % pid) as f:
                    for line in f:
                        if line.startswith("VmRSS:"):
                            total += int(line.split()[1])
            except OSError:
                pass
        return total

    def pids(self):
        out = subprocess.run(["ps", "-o", "pid=", "--sid", str(self.process.pid)],
                             capture_output=True, text=True).stdout
        return [int(p) for p in out.split()]

    def end(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, 9)
            self.process.wait()

    def close(self):
        xdotool("windowactivate", "--sync", str(self.window))
        start = time.monotonic()
        xdotool("key", "alt+F4")
        ended = wait_for(lambda: self.process.poll() is not None, 10, 0.01)
        return ended, time.monotonic() - start


def classes(steps):
    """The steps split by equal pictures: each step's number is the first step that looks alike."""
    seen = {}
    return [seen.setdefault(picture, i) for i, (picture, _) in enumerate(steps)]


class WineGame(unittest.TestCase):
    wine_env = dict(os.environ)

    def folder(self, pieces=True):
        folder = tempfile.mkdtemp(prefix="veskor-wine-Пётр Иванов ")
        if pieces:
            for piece in ("music.mid", "opera.mid"):
                shutil.copy(os.path.join(ROOT, "assets", "music", piece), folder)
        self.addCleanup(shutil.rmtree, folder, True)
        return folder

    def unpacked(self):
        """The portable zip unpacked below a folder named as a Russian player's would be."""
        zips = [f for f in os.listdir(os.path.join(BUILD, "package")) if f.endswith(".zip")]
        self.assertEqual(len(zips), 1, "no zip built")
        top = self.folder(pieces=False)
        subprocess.run(["cmake", "-E", "tar", "xf", os.path.join(BUILD, "package", zips[0])],
                       cwd=top, check=True)
        return os.path.join(top, zips[0][:-len(".zip")])

    def plain_env(self):
        env = {k: v for k, v in self.wine_env.items()
               if k not in ("WINEPATH", "QT_PLUGIN_PATH", "QT_QPA_PLATFORM")}
        env.setdefault("WINEPREFIX", os.path.expanduser("~/.cache/veskor/wine"))
        env.setdefault("WINEDEBUG", "-all")
        return env

    def start_windows(self, folder):
        """The unpacked game started in its own folder by plain Wine: nothing but what the zip
        holds is on its path."""
        game = Game("windows", ["wine", os.path.join(folder, "veskor.exe")], folder,
                    self.plain_env())
        self.addCleanup(game.end)
        return game

    def test_1_it_opens_plays_saves_refuses_and_closes_like_the_linux_build(self):
        folder = self.unpacked()
        game = self.start_windows(folder)
        print("Windows build: window shown %.2f s after the start, %d kB resident (the "
              "processes of its session)" % (game.shown, game.rss_kb()))
        self.assertEqual((game.w, game.h), (708, 569), "the client area's size")
        windows_place = (game.x, game.y)
        screenshot("main-window")
        # The backstory opens beside it and closes again.
        game.click(BACKSTORY_AT)
        self.assertTrue(wait_for(lambda: windows("ПРЕДИСТОРИЯ"), 5), "no backstory window")
        screenshot("backstory")
        xdotool("windowactivate", "--sync", str(windows("ПРЕДИСТОРИЯ")[0]))
        xdotool("key", "alt+F4")
        self.assertTrue(wait_for(lambda: not windows("ПРЕДИСТОРИЯ"), 5))
        # As on Linux the focus comes back to the backstory button; Tab leads on to the field.
        self.assertTrue(wait_for(lambda: xdotool("getactivewindow") == str(game.window), 5))
        game.key("Tab")
        time.sleep(0.3)
        steps = game.play(KEYS)
        self.assertTrue(any(hit for _, hit in steps), "no trap met")
        windows_steps = steps
        # The save button writes the caption and CR LF.
        game.click(SAVE_AT)
        with open(os.path.join(folder, "save.txt"), "rb") as f:
            saved = f.read()
        self.assertEqual(saved, b"30\r\n")
        # A bad save.txt is refused with a box, and the count stays.
        count_before = game.picture(COUNT_RECT)
        with open(os.path.join(folder, "save.txt"), "wb") as f:
            f.write(b"abc\r\n")
        game.click(LOAD_AT)
        self.assertTrue(wait_for(game.box_open, 5), "a bad save.txt opened no box")
        screenshot("bad-save-refused")
        game.answer_box()
        self.assertEqual(game.picture(COUNT_RECT), count_before)
        ended, seconds = game.close()
        self.assertTrue(ended, "closing the window did not end the game")
        print("Windows build: closed %.0f ms after the close key" % (seconds * 1000))

        if not LINUX_GAME:
            return
        linux = Game("linux", [LINUX_GAME], self.folder(), dict(os.environ, QT_QPA_PLATFORM="xcb"))
        self.addCleanup(linux.end)
        print("Linux build: window shown %.2f s after the start, %d kB resident" %
              (linux.shown, linux.rss_kb()))
        print("client areas at %s (Windows) and %s (Linux)" % (windows_place, (linux.x, linux.y)))
        self.assertEqual((linux.w, linux.h), (game.w, game.h))
        # Both frames come from the same window manager here: the same place.
        self.assertEqual((linux.x, linux.y), windows_place)
        linux_steps = linux.play(KEYS)
        linux.click(SAVE_AT)
        with open(os.path.join(linux.folder, "save.txt"), "rb") as f:
            self.assertEqual(f.read(), saved, "the two builds saved different bytes")
        _, linux_seconds = linux.close()
        print("Linux build: closed %.0f ms after the close key" % (linux_seconds * 1000))
        self.assertEqual([hit for _, hit in windows_steps], [hit for _, hit in linux_steps],
                         "the trap met at another step")
        self.assertEqual(classes(windows_steps), classes(linux_steps),
                         "the same keys gave other readings")
        self.assertGreater(len(set(classes(linux_steps))), 1, "the walk saw one reading only")
        print("the same %d keys: the same %d traps met at the same steps and the same %d kinds "
              "of reading on both builds" % (len(linux_steps), sum(h for _, h in linux_steps),
                                             len(set(classes(linux_steps)))))

    def test_2_a_win_shows_its_window(self):
        folder = self.unpacked()
        with open(os.path.join(folder, "save.txt"), "wb") as f:
            f.write(b"0\r\n")
        game = self.start_windows(folder)
        # Level 0 has no traps: the way home is free.
        count_before = game.picture(COUNT_RECT)
        game.click(LOAD_AT)
        self.assertTrue(wait_for(lambda: game.picture(COUNT_RECT) != count_before, 5),
                        "the count did not change to the loaded level")
        game.key(*(["Up"] * 28))
        game.key(*(["Left"] * 13))
        self.assertTrue(wait_for(game.box_open, 5), "no win")
        screenshot("win")
        game.answer_box()
        ended, _ = game.close()
        self.assertTrue(ended)

    def test_2b_a_trap_hit_shows_the_game_over_window(self):
        game = self.start_windows(self.unpacked())
        for key in KEYS:
            game.key(key)
            if wait_for(game.box_open, 0.4, 0.05):
                break
        self.assertTrue(wait_for(game.box_open, 2), "no trap met")
        time.sleep(0.5)
        screenshot("trap-hit")
        game.answer_box()
        ended, _ = game.close()
        self.assertTrue(ended)

    def test_3_without_a_midi_device_the_game_plays_on_silent(self):
        game = self.start_windows(self.unpacked())
        game.key("Up")
        time.sleep(3)  # past the first piece's start
        self.assertIsNone(game.process.poll(), "the game ended")
        self.assertEqual(len(windows()), 1, "a box opened")
        ended, _ = game.close()
        self.assertTrue(ended)


    def test_4_the_installer_installs_silently_and_the_uninstaller_keeps_save_txt(self):
        installers = [f for f in os.listdir(os.path.join(BUILD, "package")) if f.endswith("-setup.exe")]
        self.assertEqual(len(installers), 1, "no installer built")
        setup = os.path.join(BUILD, "package", installers[0])
        prefix = self.plain_env()["WINEPREFIX"]
        user = os.path.join(prefix, "drive_c", "users", os.environ.get("USER", "root"))
        local = os.path.join(user, "AppData", "Local")
        program = os.path.join(local, "Programs", "veskor")
        data = os.path.join(local, "veskor")
        link = os.path.join(user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                            "Programs", TITLE + ".lnk")
        subprocess.run(["wine", setup, "/S"], env=self.plain_env(), check=True, timeout=120,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for path in (os.path.join(program, "veskor.exe"), os.path.join(program, "uninstall.exe"),
                     os.path.join(program, "platforms", "qwindows.dll"),
                     os.path.join(data, "music.mid"), os.path.join(data, "opera.mid"), link):
            self.assertTrue(wait_for(lambda: os.path.exists(path), 10), path)
        key = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\veskor"
        listed = self.registry(key)
        self.assertRegex(listed, r"DisplayVersion\s+REG_SZ\s+1\.0\.0")
        self.assertIn("DisplayName", listed)
        self.assertIn("UninstallString", listed)

        # The shortcut's command starts the game in the player's data folder.
        start = subprocess.Popen(["wine", "start", "/unix", link], env=self.plain_env(),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = wait_for(lambda: (windows() or [None])[0], 40)
        self.assertTrue(window, "the shortcut started no game")
        time.sleep(1.5)
        x, y, _, _ = geometry(window)
        xdotool("mousemove", str(x + SAVE_AT[0]), str(y + SAVE_AT[1]))
        time.sleep(0.1)
        xdotool("click", "1")
        self.assertTrue(wait_for(lambda: os.path.exists(os.path.join(data, "save.txt")), 5),
                        "the save went elsewhere than the data folder")
        xdotool("windowactivate", "--sync", str(window))
        xdotool("key", "alt+F4")
        self.assertTrue(wait_for(lambda: not windows(), 10), "the installed game did not close")
        start.wait(30)

        # The uninstaller runs a copy of itself and returns at once: its work is awaited.
        subprocess.run(["wine", os.path.join(program, "uninstall.exe"), "/S"],
                       env=self.plain_env(), timeout=120, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        self.assertTrue(wait_for(lambda: not os.path.exists(program), 30), "the program stayed")
        for path in (link, os.path.join(data, "music.mid"), os.path.join(data, "opera.mid")):
            self.assertTrue(wait_for(lambda: not os.path.exists(path), 10), path)
        with open(os.path.join(data, "save.txt"), "rb") as f:
            self.assertEqual(f.read(), b"30\r\n", "the player's save went with the game")
        self.assertTrue(wait_for(lambda: "DisplayVersion" not in self.registry(key), 10),
                        "the game stayed in the list of installed programs")
        shutil.rmtree(data)

    def registry(self, key):
        return subprocess.run(["wine", "reg", "query", key], env=self.plain_env(),
                              capture_output=True, timeout=60).stdout.decode("utf-8", "replace")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
