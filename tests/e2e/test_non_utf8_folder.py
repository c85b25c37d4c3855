"""End-to-end: the game in a data folder whose name is not UTF-8 (KOI8-R bytes, as old archives
have): the folder is found again, the music is heard and the level is saved and loaded there."""

import os
import unittest

from game_case import GameCase
from player import SAVE, wait_for

AUDIBLE = 300
KOI8_NAME = os.fsdecode(b"\xf5\xd2\xcf\xd7\xce\xc9")  # "Уровни" in KOI8-R


class NonUtf8FolderTest(GameCase):
    with_music = True

    @classmethod
    def prepare_session(cls, session):
        # The session's data folder, moved to a name whose bytes are not UTF-8.
        folder = os.path.join(session.base, KOI8_NAME)
        os.rename(session.data, folder)
        session.data = folder

    def test_1_the_music_plays_from_the_folder(self):
        peaks = []
        for _ in range(4):
            peak, _ = self.player.record(1.5, timeline=False)
            peaks.append(peak)
            if peak >= AUDIBLE:
                break
        print("peak levels of the recordings: %s" % peaks)
        self.assertGreaterEqual(max(peaks), AUDIBLE, "the music is silent in this folder")

    def test_2_the_level_is_saved_and_loaded_there(self):
        p = self.player
        p.click(SAVE)
        path = self.session.data_file("save.txt")
        self.assertTrue(wait_for(lambda: os.path.exists(path)), os.listdir(self.session.data))
        with open(path, "rb") as f:
            self.assertEqual(f.read(), b"30\r\n")
        self.load_level("45")
        self.wait_count("45")
        self.assertIsNone(p.message_box())


if __name__ == "__main__":
    unittest.main(verbosity=2)
