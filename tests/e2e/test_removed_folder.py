"""End-to-end: the game started in a folder that was removed. It has no data folder: the save and
load buttons say so, and nothing is written anywhere else (the root folder, say)."""

import os
import unittest

from game_case import GameCase, game_binary
from player import FIELD, LOAD, MAIN_TITLE, SAVE, wait_for


class RemovedFolderTest(GameCase):
    @classmethod
    def start_game(cls, pieces):
        # The shell enters the folder, removes it and becomes the game: it starts in a folder
        # that no longer has a name.
        cls.root_had_save = os.path.lexists("/save.txt")
        folder = cls.session.data
        cls.session.start_game(
            game_binary(), pieces, extra_env=cls.game_env,
            argv=["/bin/sh", "-c", 'cd "$1" && rmdir "$1" && exec "$2"', "sh", folder,
                  os.path.abspath(game_binary())])

    def test_1_save_and_load_say_why_and_nothing_is_written_anywhere(self):
        p = self.player
        self.assertFalse(os.path.exists(self.session.data))
        for button in (SAVE, LOAD):
            p.click(button)
            box, text = self.wait_for_box()
            self.assertEqual(box.name, MAIN_TITLE)
            self.assertIn("удалена", text)
            p.screenshot("no-folder-%s" % ("save" if button == SAVE else "load"))
            self.close_box()
            self.assertTrue(wait_for(lambda: p.focused(FIELD)))
        self.assertEqual(p.count(), "30")
        self.assertEqual(os.path.lexists("/save.txt"), self.root_had_save)


if __name__ == "__main__":
    unittest.main(verbosity=2)
