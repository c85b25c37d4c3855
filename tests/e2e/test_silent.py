"""End-to-end without the music pieces: the game runs silent, says nothing about it, plays as
usual, and still ends at once when its window is closed."""

import os
import unittest

from game_case import GameCase
from music_close import close_main_window
from player import FIELD, wait_for


class SilentTest(GameCase):
    with_music = False

    def test_1_the_game_runs_silent_without_a_word(self):
        p = self.player
        self.assertEqual(os.listdir(self.session.data), [])
        peak, samples = p.record(2.0, timeline=False)
        self.assertGreater(samples, 22050, "the null sink's monitor gave no recording")
        self.assertEqual(peak, 0, "something played without music files")
        self.assertIsNone(p.message_box())
        self.assertEqual(p.count(), "30")
        self.assertTrue(p.focused(FIELD))
        before = self.token_cell()
        p.key("Left")
        self.assertTrue(wait_for(lambda: self.token_cell() != before or p.message_box()))
        self.assertEqual(os.listdir(self.session.data), [])

    def test_9_closing_the_main_window_ends_the_game(self):
        if self.player.message_box():
            self.close_box()
        close_main_window(self)


if __name__ == "__main__":
    unittest.main(verbosity=2)
