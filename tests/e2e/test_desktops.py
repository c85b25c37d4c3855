"""End-to-end: the game on the desktops players have. A dark Qt style and the GTK theme's dark
variant keep the panel black on white; a large default font keeps the backstory's author line on
one line; a screen too small for the window at its place gets the window moved onto it.

Each class is a desktop of its own and runs as a CTest test of its own (pyatspi binds to the
first accessibility bus it meets, so one process serves one desktop)."""

import os
import subprocess
import unittest

from game_case import GameCase
from player import BACKSTORY, COUNT_MEANS, MAIN_TITLE, READING_MEANS, wait_for

BACKSTORY_WINDOW = "окно предыстории"
PANEL_TEXTS = ("количество ловушек рядом", "количество ловушек на уровне")


def luminance(pixel):
    r, g, b = pixel
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def caption_ink_ratio(text, font="DejaVu-Sans"):
    """Width over height of the ink of text set on one line in the font."""
    out = subprocess.run(["convert", "-font", font, "-pointsize", "48", "label:" + text,
                          "-trim", "-format", "%w %h", "info:"],
                         capture_output=True, text=True, check=True)
    width, height = (int(n) for n in out.stdout.split())
    return width / height


def pixels_in(shot, rect):
    width, _, data = shot
    x0, y0, w, h = rect
    for y in range(y0, y0 + h):
        row = data[(y * width + x0) * 3:(y * width + x0 + w) * 3]
        yield y, [tuple(row[i:i + 3]) for i in range(0, len(row), 3)]


class DarkThemeChecks:
    """The four panel labels: their text is dark and their background white, so the contrast
    between the darkest and the lightest pixel of each is that of black on white."""

    def panel_labels(self):
        p = self.player
        labels = [p.find(description=READING_MEANS, role=p.atspi.ROLE_LABEL),
                  p.find(description=COUNT_MEANS, role=p.atspi.ROLE_LABEL)]
        labels += [p.find(name, role=p.atspi.ROLE_LABEL) for name in PANEL_TEXTS]
        self.assertNotIn(None, labels)
        return labels

    def test_the_panel_labels_stay_black_on_white(self):
        p = self.player
        shot = p.screenshot(type(self).__name__)
        for label in self.panel_labels():
            lums = [luminance(px) for _, row in pixels_in(shot, p.extents(label)) for px in row]
            darkest, lightest = min(lums), max(lums)
            # WCAG's contrast ratio of the darkest text pixel against the background.
            ratio = (lightest / 255 + 0.05) / (darkest / 255 + 0.05)
            print("%-32s darkest %5.1f lightest %5.1f contrast %4.1f:1" % (
                label.name, darkest, lightest, ratio))
            self.assertGreater(lightest, 250, "%r has no white background" % label.name)
            self.assertGreater(ratio, 7, "%r is hard to read" % label.name)


class AdwaitaDarkTest(DarkThemeChecks, GameCase):
    game_env = {"QT_STYLE_OVERRIDE": "Adwaita-Dark"}


class GtkDarkTest(DarkThemeChecks, GameCase):
    game_env = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}


class LargeFontChecks:
    """The desktop's default font set large through the GTK theme's settings, as GNOME's text
    size setting does."""
    points = None

    @classmethod
    def prepare_session(cls, session):
        folder = os.path.join(session.env["XDG_CONFIG_HOME"], "gtk-3.0")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "settings.ini"), "w") as f:
            f.write("[Settings]\ngtk-font-name=DejaVu Sans %d\n" % cls.points)

    game_env = {"QT_QPA_PLATFORMTHEME": "gtk3"}

    def test_the_author_line_keeps_one_whole_line(self):
        p = self.player
        p.click(BACKSTORY)
        window = wait_for(lambda: p.shown_window(BACKSTORY_WINDOW), 5)
        self.assertIsNotNone(window, "the backstory window did not open")
        label = wait_for(lambda: p.find(role=p.atspi.ROLE_LABEL, root=window), 5)
        self.assertIsNotNone(label)
        self.assertTrue(label.name.startswith("  Автор - "), label.name)
        x, y, w, h = p.extents(label)
        shot = p.screenshot("%s-backstory" % type(self).__name__)
        inked = [row_y for row_y, row in pixels_in(shot, (x, y, w, h))
                 if any(luminance(px) < 128 for px in row)]
        self.assertTrue(inked, "the author line shows no text")
        # One line: one unbroken band of rows with ink, ending above the label's bottom edge,
        # where a second line would be cut off.
        self.assertEqual(inked, list(range(inked[0], inked[-1] + 1)), "the text has two lines")
        self.assertLess(inked[-1], y + h - 1, "the text is cut off at the label's bottom")
        columns = [col for _, row in pixels_in(shot, (x, y, w, h))
                   for col, px in enumerate(row) if luminance(px) < 128]
        # The whole caption, not its first part: its ink is as wide for its height as the
        # caption's in the same font drawn by ImageMagick (a first line cut before "в трекере
        # задач" is a quarter narrower for its height).
        ratio = (max(columns) - min(columns) + 1) / (inked[-1] - inked[0] + 1)
        whole = caption_ink_ratio(label.name.strip())
        print("%d pt: the author line fills rows %d-%d of %d, columns %d-%d of %d; "
              "width %.1f times its height, the whole caption's %.1f" % (
                  self.points, inked[0] - y, inked[-1] - y, h, min(columns), max(columns), w,
                  ratio, whole))
        self.assertGreater(ratio, 0.8 * whole, "the line is not the whole author line")


class Font11Test(LargeFontChecks, GameCase):
    points = 11


class Font16Test(LargeFontChecks, GameCase):
    points = 16


class SmallScreenTest(GameCase):
    """At 200 % on a 1920 x 1080 screen (960 x 540 logical pixels) the 708 x 569 window cannot
    fit below its place, nor at all in height: it is moved up until its title bar stands at the
    screen's top edge, and keeps its left edge, as it fits across."""
    screen = "1920x1080x24"
    game_env = {"QT_SCALE_FACTOR": "2"}

    def frame(self):
        """The client area's left edge, the frame's top edge and the title bar's height, in
        device pixels, as the X server has them."""
        p = self.player
        window = p.main_window_id()
        info = p.session.run(["xwininfo", "-id", str(window)]).stdout.decode()
        absolute = dict(line.strip().split(":", 1) for line in info.splitlines()
                        if line.strip().startswith("Absolute upper-left"))
        x = int(absolute["Absolute upper-left X"])
        y = int(absolute["Absolute upper-left Y"])
        extents = p.window_property(window, "_NET_FRAME_EXTENTS")
        _, _, top, _ = [int(n) for n in extents.split("=")[1].split(",")]
        return x, y - top, top

    def test_the_window_is_moved_just_enough_to_stand_on_the_screen(self):
        p = self.player
        wait_for(lambda: "=" in p.window_property(p.main_window_id(), "_NET_FRAME_EXTENTS"))
        # The second fit, with the real frame, follows the window's activation.
        p.pump(0.5)
        x, y, title = self.frame()
        p.screenshot("small-screen")
        print("client left %d, frame top %d in device pixels, title bar %d" % (x, y, title))
        self.assertEqual(x, 167 * 2, "the left edge moved, though the window fits across")
        self.assertEqual(y, 0, "the title bar does not stand at the screen's top edge")
        self.assertTrue(wait_for(lambda: p.active_window_title() == MAIN_TITLE))


if __name__ == "__main__":
    unittest.main()
