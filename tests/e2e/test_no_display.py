"""End-to-end: the game started where there is no display to open its window on, or none that
works, prints one line in Russian and English and ends with status 1 instead of Qt's abort."""

import os
import subprocess
import tempfile
import unittest

from game_case import game_binary

LINE = ("veskor: нет дисплея, на котором открыть окно игры (DISPLAY, WAYLAND_DISPLAY) / "
        "no display to open the game's window on (DISPLAY, WAYLAND_DISPLAY)")

# (what the player has, environment over a bare one)
CASES = [
    ("no display at all", {}),
    ("no display, the X11 platform asked for", {"QT_QPA_PLATFORM": "xcb"}),
    ("an X display that is not there", {"DISPLAY": ":999"}),
    ("a Wayland display that is not there", {"WAYLAND_DISPLAY": "wayland-veskor-none"}),
    ("both, neither there", {"DISPLAY": ":999", "WAYLAND_DISPLAY": "wayland-veskor-none"}),
]


class NoDisplayTest(unittest.TestCase):
    def start(self, extra, folder):
        env = {k: v for k, v in os.environ.items()
               if k in ("PATH", "LANG", "HOME", "ASAN_OPTIONS", "UBSAN_OPTIONS")}
        env["XDG_RUNTIME_DIR"] = folder
        env.update(extra)
        return subprocess.run([game_binary()], env=env, cwd=folder, capture_output=True,
                              timeout=30)

    def test_each_start_without_a_working_display_ends_with_one_line_and_status_1(self):
        for what, extra in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                os.chmod(folder, 0o700)
                done = self.start(extra, folder)
                err = done.stderr.decode()
                self.assertEqual(done.returncode, 1, err)
                lines = err.splitlines()
                # The one line alone: none of Qt's notes on the way, nor its advice to reinstall.
                self.assertEqual(lines, [LINE])
                self.assertFalse(os.path.exists(os.path.join(folder, "save.txt")))
                print("%-40s status %d, %d line(s)" % (what, done.returncode, len(lines)))


if __name__ == "__main__":
    unittest.main()
