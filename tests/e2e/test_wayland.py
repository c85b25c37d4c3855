"""End-to-end: the game on a Wayland desktop with XWayland, as GNOME runs it: mutter nested in
the private X server. With no platform chosen the game opens on X through XWayland rather than
natively on Wayland, where the compositor places windows as it likes. The test sees that the game
is an X client, that its windows stand at their places, and that an arrow key pressed right after
a message box closes still moves the token.

Keys and clicks are made on the outer X server that shows mutter's output, so they pass through
mutter's own pointer and keyboard focus to XWayland as a real keyboard's and mouse's would, and a
key pressed while the focus is lost does nothing."""

import os
import subprocess
import unittest

from game_case import GameCase, game_binary
from player import BACKSTORY, MAIN_TITLE, wait_for
from session import Session, SessionError

MAIN_PLACE = (167, 76)
BACKSTORY_PLACE = (269, 228)


class MutterSession(Session):
    """GNOME's compositor mutter, nested in a window on the private X server, with XWayland. The
    game and every question about its windows use XWayland's display; keys, clicks and
    screenshots go to the outer X server, so they reach the game through mutter's own pointer
    and keyboard focus, as a real keyboard's and mouse's would."""

    HANDS = ("key", "keydown", "keyup", "mousemove", "click", "getmouselocation")
    SOCKET = "wayland-veskor"

    def _start_window_manager(self):
        # After the session bus, which mutter needs; in place of openbox.
        self.host_env = dict(self.env)
        width, height = self.screen.split("x")[:2]
        env = dict(self.env, MUTTER_DEBUG_DUMMY_MODE_SPECS="%sx%s" % (width, height))
        self._spawn("mutter", ["mutter", "--nested", "--wayland",
                               "--wayland-display=" + self.SOCKET], env=env)
        log = os.path.join(self.logs, "mutter.log")

        def display():
            with open(log, errors="replace") as f:
                for line in f:
                    if "Using public X11 display" in line:
                        return line.split("display ", 1)[1].split(",", 1)[0].strip()
            return None
        xwayland = wait_for(display, 20, 0.1)
        auth = [name for name in os.listdir(self.runtime)
                if name.startswith(".mutter-Xwaylandauth.")]
        if not xwayland or not auth:
            raise SessionError("mutter did not start with XWayland")
        self.env.update(DISPLAY=xwayland, XAUTHORITY=os.path.join(self.runtime, auth[0]),
                        WAYLAND_DISPLAY=self.SOCKET, XDG_SESSION_TYPE="wayland")
        self.display = xwayland

        def managed():
            out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                 capture_output=True, timeout=10)
            return b"window id" in out.stdout
        if not wait_for(managed, 20, 0.1):
            raise SessionError("mutter's window manager did not take XWayland")

    def run(self, argv, **kw):
        outer = argv[0] == "import" or (argv[0] == "xdotool" and argv[1] in self.HANDS)
        return subprocess.run(argv, env=self.host_env if outer else self.env,
                              capture_output=True, **kw)


class WaylandDesktopTest(GameCase):
    session_class = MutterSession
    # The player's desktop, not the tests': no platform chosen.
    game_env = {"QT_QPA_PLATFORM": None}

    def client_place(self, window):
        """The client area's top-left corner of an X window on XWayland."""
        info = self.player.session.run(["xwininfo", "-id", str(window)]).stdout.decode()
        place = dict(line.strip().split(":", 1) for line in info.splitlines()
                     if line.strip().startswith("Absolute upper-left"))
        return int(place["Absolute upper-left X"]), int(place["Absolute upper-left Y"])

    def assertAtItsPlace(self, window, place):
        # mutter places an X window's client area where it asks, as X window managers do.
        self.assertEqual(self.client_place(window), place)

    def test_1_the_game_opens_on_x_at_its_place(self):
        p = self.player
        self.assertEqual(p.active_window_title(), MAIN_TITLE)
        self.assertAtItsPlace(p.main_window_id(), MAIN_PLACE)
        p.screenshot("main-window")

    def test_2_an_arrow_key_right_after_a_box_closes_moves_the_token(self):
        p = self.player
        # A level without traps, so that no step opens a box of its own.
        self.load_level("0")
        for attempt in range(3):
            with self.subTest(attempt=attempt):
                self.load_level("нет числа", accepted=False)
                box, _ = self.wait_for_box()
                main = self.client_place(p.main_window_id())
                bx, by, bw, bh = p.extents(box)
                # The box stands over the main window, where the game puts it.
                self.assertTrue(main[0] <= bx + bw // 2 <= main[0] + 708 and
                                main[1] <= by + bh // 2 <= main[1] + 569,
                                "the box at %d, %d is not over the main window" % (bx, by))
                if attempt == 0:
                    p.screenshot("box")
                before = p.token_place()
                p.key("Return")
                self.assertTrue(wait_for(lambda: p.message_box() is None, 5), "the box stayed")
                # At once, without waiting for the focus to come back.
                p.key("Up")
                self.assertTrue(wait_for(lambda: p.token_place() != before, 3),
                                "the arrow key pressed after the box closed was lost")

    def test_3_the_backstory_window_opens_at_its_place(self):
        p = self.player
        p.click(BACKSTORY)
        self.assertTrue(wait_for(lambda: p.visible_windows("ПРЕДИСТОРИЯ")),
                        "the backstory window did not open")
        self.assertTrue(wait_for(lambda: p.active_window_title() == "ПРЕДИСТОРИЯ"))
        self.assertAtItsPlace(p.visible_windows("ПРЕДИСТОРИЯ")[0], BACKSTORY_PLACE)
        p.screenshot("backstory")

    def test_4_without_a_working_x_server_the_game_opens_natively_on_wayland(self):
        p = self.player
        env = {k: v for k, v in p.session.env.items() if k != "QT_QPA_PLATFORM"}
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        # (what the desktop has, the X display named)
        for what, display in [("no X server", None), ("an X server named but gone", ":999")]:
            with self.subTest(what):
                game_env = dict(env)
                game_env.pop("DISPLAY")
                if display:
                    game_env["DISPLAY"] = display
                x_windows = p.visible_windows(MAIN_TITLE)
                game = p.session._spawn("native-" + what.replace(" ", "-"), [game_binary()],
                                        cwd=p.session.data, env=game_env)
                try:
                    # It comes up (on the accessibility bus, with its main window showing) and
                    # is no X client: XWayland has no window more than before.
                    self.assertTrue(wait_for(lambda: self.shown_main_window_of(game.pid), 20),
                                    "the game did not come up on Wayland")
                    self.assertEqual(p.visible_windows(MAIN_TITLE), x_windows)
                    self.assertIsNone(game.poll())
                finally:
                    game.terminate()
                    game.wait(10)

    def shown_main_window_of(self, pid):
        p = self.player
        p.pump()
        for app in p.atspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    window = p.main_window(app)
                    return window is not None and p.atspi.STATE_SHOWING in p.states(window)
            except Exception:
                continue
        return False


if __name__ == "__main__":
    unittest.main()
