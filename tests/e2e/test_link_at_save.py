"""End-to-end: save.txt planted as a link to a file in another folder by someone who can write
into the data folder. The save button refuses to write through it, the load button to read
through it; both say why, and the file behind the link keeps its bytes and its inode."""

import os
import shutil
import tempfile
import unittest

from game_case import GameCase
from player import LOAD, SAVE


class LinkAtSaveTxtTest(GameCase):
    def test_1_a_save_through_a_planted_link_is_refused_and_the_target_kept(self):
        p = self.player
        elsewhere = tempfile.mkdtemp(prefix="veskor-elsewhere.")
        try:
            victim = os.path.join(elsewhere, "victim.txt")
            with open(victim, "wb") as f:
                f.write(b"precious\n")
            inode = os.stat(victim).st_ino
            os.symlink(victim, self.session.data_file("save.txt"))
            p.click(SAVE)
            box, text = self.wait_for_box()
            self.assertIn("символьная ссылка", text)
            p.screenshot("save-refused-link")
            self.close_box()
            p.click(LOAD)
            box, text = self.wait_for_box()
            self.assertIn("символьная ссылка", text)
            self.close_box()
            self.assertEqual(p.count(), "30")
            with open(victim, "rb") as f:
                self.assertEqual(f.read(), b"precious\n")
            self.assertEqual(os.stat(victim).st_ino, inode)
            self.assertTrue(os.path.islink(self.session.data_file("save.txt")))
        finally:
            shutil.rmtree(elsewhere)


if __name__ == "__main__":
    unittest.main(verbosity=2)
