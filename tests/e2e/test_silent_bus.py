"""End-to-end: the game on a desktop whose session bus takes connections and never answers (a
hung session service). The window shows at once, the game plays and closes without the bus, and
says so in one line; before, Qt's accessibility bridge waited 25 s on each of its calls."""

import os
import socket
import threading
import time
import unittest

from game_case import game_binary
from player import MAIN_TITLE, parse_ppm, wait_for
from session import Session

LINE = ("veskor: шина рабочего стола (D-Bus) не отвечает, игра идёт без связи с экранным "
        "диктором / the desktop bus (D-Bus) does not answer; the game goes on without the "
        "screen reader bridge")


class SilentBus:
    """A unix socket that takes every connection and never reads or writes a byte."""

    def __init__(self, path):
        self.path = path
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.bind(path)
        self.sock.listen(64)
        self.held = []
        self.thread = threading.Thread(target=self._take, daemon=True)
        self.thread.start()

    def _take(self):
        while True:
            try:
                connection, _ = self.sock.accept()
            except OSError:
                return
            self.held.append(connection)

    def close(self):
        self.sock.close()
        for connection in self.held:
            connection.close()


class SilentBusTest(unittest.TestCase):
    def test_the_window_shows_plays_and_closes_without_the_bus(self):
        session = Session("silent-bus").__enter__()
        bus = SilentBus(os.path.join(session.base, "silent-bus"))
        try:
            self.play(session, bus)
        finally:
            bus.close()
            session.close(keep_logs=os.path.join(
                os.environ.get("VESKOR_E2E_ARTEFACTS", session.base), "silent-bus-logs"))

    def play(self, session, bus):
        def window():
            out = session.run(["xdotool", "search", "--onlyvisible", "--name",
                               "^%s$" % MAIN_TITLE])
            return out.stdout.split()[0].decode() if out.returncode == 0 and out.stdout else None

        started = time.monotonic()
        # As a player starts it: nothing forces the accessibility bridge on.
        game = session.start_game(game_binary(), extra_env={
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + bus.path,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": None})
        # 20 s is far below what one of Qt's blocking calls waits (25 s), so a game that still
        # waits on the bus fails here; the time it took is printed, not judged.
        shown = wait_for(window, 20)
        self.assertIsNotNone(shown, "no window within 20 s on a silent bus")
        print("window shown %.2f s after the start, on a bus that never answers"
              % (time.monotonic() - started))
        self.assertTrue(bus.held, "the game never asked the bus")
        # The game plays: an arrow key moves the token, which shows in the window's pixels.
        self.assertTrue(wait_for(lambda: session.run(
            ["xdotool", "getactivewindow", "getwindowname"]).stdout.decode().strip()
            == MAIN_TITLE, 10), "the main window never got the focus")
        before = self.window_pixels(session, shown)
        session.run(["xdotool", "key", "Up"])
        self.assertTrue(wait_for(lambda: self.window_pixels(session, shown) != before, 10),
                        "an arrow key changed nothing in the window")
        # The close box (the window manager's close, Alt+F4 in openbox) ends the process.
        session.run(["xdotool", "key", "alt+F4"])
        self.assertTrue(wait_for(lambda: game.poll() is not None, 10), "the game did not end")
        self.assertEqual(game.returncode, 0)
        with open(os.path.join(session.logs, "game.log"), encoding="utf-8") as f:
            said = f.read().splitlines()
        self.assertEqual([line for line in said if "D-Bus" in line], [LINE], said)

    @staticmethod
    def window_pixels(session, window):
        raw = session.run(["import", "-window", window, "-depth", "8", "ppm:-"],
                          timeout=20).stdout
        return parse_ppm(raw)[2] if raw else None


if __name__ == "__main__":
    unittest.main()
