"""End-to-end: a trap hit with its box and game-over window, a won level with its box and victory
window, and a new game, each played with real keys and clicks."""

import time
import unittest

from field_places import START_CELL
from game_case import GameCase
from player import BACKSTORY, FIELD, MAIN_TITLE, START, TRAP_TEXT, WIN_TEXT, wait_for

DARK_RED = (128, 0, 0)
GREEN = (0, 128, 0)


class SequencesTest(GameCase):
    def field_share(self, colour, label=None):
        """The share of the field's visible pixels that show the colour; windows in front of
        the main window hide what lies beneath them."""
        p = self.player
        found, seen = p.count_colour(p.screenshot(label), p.extents(p.find(FIELD)), colour,
                                     p.windows_above(p.main_window_id()))
        self.assertGreater(seen, 5000, "too little of the field is in sight to judge it")
        return found / seen

    def check_picture_window(self, caption):
        """The picture window: its own caption in its title bar, in front of the main window."""
        p = self.player
        windows = p.visible_windows(caption)
        self.assertEqual(len(windows), 1)
        self.assertEqual(p.title(windows[0]), caption)
        stack = p.stacking()
        self.assertGreater(stack.index(windows[0]), stack.index(p.main_window_id()),
                           "%s lies behind the main window" % caption)

    def check_box_window(self, text):
        """The open box: its text, its title and its modal state as the window system sees it."""
        p = self.player
        box, shown = self.wait_for_box()
        self.assertEqual(shown, text)
        self.assertEqual(box.name, MAIN_TITLE)
        windows = p.visible_windows(MAIN_TITLE)
        self.assertEqual(len(windows), 2, "the main window and the box both carry the title")
        modal = [w for w in windows if "_NET_WM_STATE_MODAL" in p.window_property(w, "_NET_WM_STATE")]
        self.assertEqual(len(modal), 1, "Qt marks exactly one window as modal")
        self.assertIn("window id #", p.window_property(modal[0], "WM_TRANSIENT_FOR"))
        self.assertEqual(p.active_window_title(), MAIN_TITLE)
        return box

    def test_1_a_trap_hit_shows_its_box_reveals_the_traps_and_clears_them_later(self):
        p = self.player
        # A count this large fills every cell of rows 0 to 28, so the first step up finds a trap.
        self.load_level("100000")
        self.wait_count("100000")
        self.assertEqual(self.field_share(DARK_RED), 0)
        pressed = time.monotonic()
        p.key("Up")
        box = self.check_box_window(TRAP_TEXT)
        shown, took = self.timed(lambda: p.visible_windows("game over"), 2)
        self.assertTrue(shown, "the game-over window did not appear")
        self.check_picture_window("game over")
        # While the box is open: the token at its start, the reading 0, the count kept.
        self.assertEqual(self.token_cell(), START_CELL)
        self.assertEqual(p.reading(), "0")
        self.assertEqual(p.count(), "100000")
        # Solid dots on every cell of rows 0 to 28 cover most of the field. The box can reach
        # the screen before the field's repaint does on a busy machine: wait for the paint.
        self.assertTrue(wait_for(lambda: self.field_share(DARK_RED) > 0.5, 5),
                        "the dots did not cover the field")
        self.field_share(DARK_RED, "trap-hit-box")

        # A click on the main window while the box is open is refused.
        bx, by, bw, bh = p.extents(box)
        cx, cy, cw, ch = p.extents(p.find(BACKSTORY))
        self.assertFalse(bx <= cx + cw // 2 < bx + bw and by <= cy + ch // 2 < by + bh,
                         "the box covers the button the test clicks")
        p.click(BACKSTORY)
        # Only proves that nothing opens: the backstory window, when a click gets through,
        # shows within a tenth of a second here, so half a second is ample to see it.
        time.sleep(0.5)
        self.assertEqual(p.visible_windows("ПРЕДИСТОРИЯ"), [], "the modal box let a click through")

        gone, _ = self.timed(lambda: not p.visible_windows("game over"), 3)
        hidden_after = time.monotonic() - pressed
        self.assertTrue(gone, "the game-over window stayed")
        print("game-over window gone %.2f s after the key press" % hidden_after)
        self.assertGreater(hidden_after, 0.8)
        self.assertIsNotNone(p.message_box(), "the box must wait for the player")
        self.assertGreater(self.field_share(DARK_RED, "trap-hit-after-picture"), 0.5,
                           "the dots stay while the box is open")

        self.close_box()
        closed = time.monotonic()
        self.wait_count("100000")
        self.assertTrue(wait_for(lambda: p.reading() == "5"))
        self.assertTrue(wait_for(lambda: p.focused(FIELD)))
        cleared, _ = self.timed(lambda: self.field_share(DARK_RED) == 0, 4)
        self.assertTrue(cleared, "the dots were not cleared")
        print("dots cleared %.2f s after the box closed" % (time.monotonic() - closed))
        self.assertEqual(self.field_share(GREEN, "trap-hit-cleared"), 0)

    def test_2_reaching_home_wins_the_level_and_adds_ten_traps(self):
        p = self.player
        self.load_level("0")
        self.wait_count("0")
        p.key(*(["Left"] * 13 + ["Up"] * 27))
        self.assertTrue(wait_for(lambda: self.token_cell() == (0, 1)))
        self.assertIsNone(p.message_box(), "the level was won before the home corner")
        pressed = time.monotonic()
        p.key("Up")
        self.check_box_window(WIN_TEXT)
        self.assertTrue(wait_for(lambda: p.visible_windows("ПОБЕДА"), 2),
                        "the victory window did not appear")
        self.check_picture_window("ПОБЕДА")
        self.assertEqual(self.token_cell(), (0, 0), "the token waits at home while the box is open")
        self.assertEqual(p.count(), "0")
        p.screenshot("level-won-box")
        gone, _ = self.timed(lambda: not p.visible_windows("ПОБЕДА"), 3)
        self.assertTrue(gone, "the victory window stayed")
        print("victory window gone %.2f s after the key press" % (time.monotonic() - pressed))
        self.assertIsNotNone(p.message_box())
        self.close_box()
        self.wait_count("10")
        self.assertTrue(wait_for(lambda: self.token_cell() == START_CELL))
        self.assertEqual(self.field_share(GREEN, "level-won-after"), 0, "the trail outlived the win")
        self.assertTrue(wait_for(lambda: p.focused(FIELD)))

    def test_3_the_start_button_begins_a_new_game_at_thirty_traps(self):
        p = self.player
        p.key("Up", "Up")
        self.assertTrue(wait_for(lambda: self.token_cell() != START_CELL) or p.message_box())
        if p.message_box():
            self.close_box()
        p.click(START)
        self.wait_count("30")
        self.assertTrue(wait_for(lambda: self.token_cell() == START_CELL))
        self.assertTrue(wait_for(lambda: p.focused(FIELD)))
        self.assertIn(p.reading(), [str(n) for n in range(9)])
        self.assertEqual(self.field_share(GREEN, "new-game"), 0)

if __name__ == "__main__":
    unittest.main(verbosity=2)
