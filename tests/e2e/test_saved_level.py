"""End-to-end: the save button writes save.txt in the data folder, the load button reads it back,
and a file that holds no count is refused with a message while the game goes on."""

import os
import unittest

from field_places import START_CELL
from game_case import GameCase
from player import FIELD, LOAD, MAIN_TITLE, SAVE, wait_for


class SavedLevelTest(GameCase):
    def saved_bytes(self):
        path = self.session.data_file("save.txt")
        wait_for(lambda: os.path.exists(path))
        with open(path, "rb") as f:
            return f.read()

    def test_1_save_writes_the_level_count_and_a_line_end(self):
        p = self.player
        self.assertFalse(os.path.exists(self.session.data_file("save.txt")))
        p.click(SAVE)
        self.assertTrue(wait_for(lambda: self.saved_bytes() == b"30\r\n"), self.saved_bytes())
        self.assertEqual(self.saved_bytes(), bytes([0x33, 0x30, 0x0D, 0x0A]))
        self.assertTrue(wait_for(lambda: p.focused(FIELD)), "save did not give the focus back")
        self.assertEqual(p.count(), "30")
        # Nothing but save.txt is written into the data folder.
        self.assertEqual(sorted(os.listdir(self.session.data)), ["save.txt"])

    def test_2_good_files_set_the_level_they_hold(self):
        p = self.player
        table = [
            (b"35", "35"),
            (b"50\r\n", "50"),
            (b"0\r\n", "0"),
        ]
        for content, shown in table:
            with self.subTest(content=content):
                p.key("Up")   # the token leaves its start, so the load has to put it back
                box = wait_for(p.message_box, 0.3)
                if box:
                    self.close_box()
                self.load_level(content)
                self.wait_count(shown)
                self.assertEqual(self.token_cell(), START_CELL)
                self.assertIsNone(p.message_box())
                # The loaded level is saved back as the count it shows. The loaded file goes first:
                # "0\r\n" is already what the save writes, and a check that passed before the
                # save had run would let that late write land on the next test's file.
                os.remove(self.session.data_file("save.txt"))
                p.click(SAVE)
                self.assertTrue(wait_for(lambda: self.saved_bytes() == shown.encode() + b"\r\n"),
                                self.saved_bytes())

    def test_3_bad_files_are_refused_with_a_box_and_change_nothing(self):
        p = self.player
        self.load_level("35")
        self.wait_count("35")
        table = [b"abc", b"", b"-"]
        for content in table:
            with self.subTest(content=content):
                reading = p.reading()
                self.load_level(content, accepted=False)
                box, text = self.wait_for_box()
                self.assertEqual(box.name, MAIN_TITLE)
                self.assertTrue(text, "the refusal box says nothing")
                p.screenshot("refused-%s" % (content.decode() or "empty"))
                self.close_box()
                self.assertEqual(p.count(), "35")
                self.assertEqual(p.reading(), reading)
                self.assertTrue(wait_for(lambda: p.focused(FIELD)))
        # A missing file is refused the same way.
        os.remove(self.session.data_file("save.txt"))
        self.player.click(LOAD)
        self.wait_for_box()
        self.close_box()
        self.assertEqual(p.count(), "35")


if __name__ == "__main__":
    unittest.main(verbosity=2)
