"""End-to-end: the game as it opens, the Tab to the start button, the start button's keys and
the steps of the token in the field, played with real keys on the real window."""

import unittest

from field_places import START_CELL
from game_case import GameCase
from player import FIELD, START, wait_for

GREEN = (0, 128, 0)


class PlayTest(GameCase):
    def test_1_game_opens_with_thirty_traps_a_reading_and_the_focus_on_the_field(self):
        p = self.player
        print("game on the accessibility bus %.2f s after its start" % self.appeared)
        self.assertEqual(p.count(), "30")
        self.assertIn(p.reading(), [str(n) for n in range(9)])
        self.assertTrue(p.focused(FIELD), "the field does not hold the focus at start-up")
        self.assertEqual(self.token_cell(), START_CELL)
        # The window's client area stands at its fixed place on the screen.
        x, y, w, h = p.extents(p.main_window())
        self.assertEqual((x, y, w, h), (167, 76, 708, 569))
        p.screenshot("start-up")

    def test_2_tab_moves_the_focus_to_the_start_button_whose_arrows_move_the_token(self):
        p = self.player
        p.key("Tab")
        self.assertTrue(wait_for(lambda: p.focused(START)), "Tab did not reach the start button")
        self.assertFalse(p.focused(FIELD))
        # On a level that fills rows 0 to 28 the reading tells the token's place exactly; the
        # start button moves the token without a trap test, so no box opens.
        self.load_level("100000")
        self.wait_count("100000")
        self.assertEqual(p.reading(), "5")
        p.key("Tab")
        self.assertTrue(wait_for(lambda: p.focused(START)))
        # Column 0 and row 0 read their own line again where the left or upper cells would lie,
        # so there every lookup finds a trap; row 29 never holds one.
        table = [
            (["Up"], (13, 27), "8"),
            (["Left"] * 13, (0, 27), "8"),
            (["Left"], (0, 27), "8"),      # column 0 is the left bound
            (["Down"], (0, 28), "5"),
            (["Down"], (0, 28), "5"),      # row 28 is the lower bound
            (["Up"] * 28, (0, 0), "8"),    # the home corner: no win from the start button
            (["Up"], (0, 0), "8"),         # row 0 is the upper bound
            (["Down"] * 28, (0, 28), "5"),
        ]
        for keys, cell, reading in table:
            with self.subTest(keys=" ".join(keys)):
                p.key(*keys)
                self.assertTrue(wait_for(lambda: self.token_cell() == cell), self.token_cell())
                self.assertTrue(wait_for(lambda: p.reading() == reading), p.reading())
                self.assertIsNone(p.message_box())
        self.assertTrue(p.focused(START))
        p.screenshot("start-button-keys")

    def test_3_start_click_puts_the_token_back_and_the_focus_on_the_field(self):
        p = self.player
        p.click(START)
        self.wait_count("30")
        self.assertTrue(wait_for(lambda: p.focused(FIELD)))
        self.assertEqual(self.token_cell(), START_CELL)

    def test_4_arrow_keys_step_the_token_one_cell_and_paint_the_trail(self):
        p = self.player
        self.load_level("0")
        self.wait_count("0")
        field = p.extents(p.find(FIELD))
        self.assertEqual(p.count_colour(p.screenshot("before-steps"), field, GREEN)[0], 0)
        table = [
            (["Up"], (13, 27)),
            (["Left"], (12, 27)),
            (["Right"], (13, 27)),
            (["Down"], (13, 28)),
            (["Down"], (13, 28)),            # row 28 is the lower bound
            (["shift+Up"], (13, 27)),        # the shift state is not read
            (["Right"] * 16, (29 - 1, 27)),  # column 28 is the right bound
            (["a"], (28, 27)),               # not an arrow: no move
        ]
        for keys, cell in table:
            with self.subTest(keys=" ".join(keys)):
                p.key(*keys)
                self.assertTrue(wait_for(lambda: self.token_cell() == cell), self.token_cell())
                self.assertEqual(p.reading(), "0")
                self.assertIsNone(p.message_box())
        trail, _ = p.count_colour(p.screenshot("trail"), field, GREEN)
        # The trail frames the cells the token walked through and left (17 of them, each box
        # 19 pixels a side): at least their left and top sides, and far less than the filled
        # squares, so the painting shows inside every frame.
        cell = round(283 / 15)
        self.assertGreater(trail, 16 * 2 * (cell - 1))
        self.assertLess(trail, 17 * cell ** 2 // 2)
        self.assertTrue(p.focused(FIELD))


if __name__ == "__main__":
    unittest.main(verbosity=2)
