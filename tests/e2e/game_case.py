"""The base of every end-to-end test: one private desktop and one run of the real game per test
class, the player that drives it, and the checks that nothing is left running afterwards.

Configured by CTest through the environment: VESKOR_GAME (the built binary), VESKOR_MUSIC_DIR
(the folder with music.mid and opera.mid), VESKOR_E2E_ARTEFACTS (where screenshots go).
"""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from field_places import CELL_MM, CELL_PX, FIELD_FRAME_PX, TOKEN_IN_CELL_MM  # noqa: E402
from player import FIELD, LOAD, MAIN_TITLE, Player, wait_for  # noqa: E402
from session import Session  # noqa: E402


def game_binary():
    return os.environ.get("VESKOR_GAME", "veskor")


def music_pieces():
    folder = os.environ.get("VESKOR_MUSIC_DIR", "")
    return [os.path.join(folder, n) for n in ("music.mid", "opera.mid")
            if os.path.exists(os.path.join(folder, n))]


class GameCase(unittest.TestCase):
    # Whether the data folder holds the two music pieces.
    with_music = False
    # Variables added to (or, with None, taken from) the game's environment.
    game_env = {}
    # The private X server's screen.
    screen = "1280x1024x24"
    # The private desktop: Session (Xvfb and openbox) or a subclass of it.
    session_class = Session

    @classmethod
    def prepare_session(cls, session):
        """Runs before the game starts: a test class may set up the desktop's settings here."""

    @classmethod
    def setUpClass(cls):
        cls.session = cls.session_class(cls.__name__.lower(), cls.screen).__enter__()
        try:
            cls.prepare_session(cls.session)
            pieces = music_pieces() if cls.with_music else []
            if cls.with_music and len(pieces) != 2:
                raise AssertionError("the music pieces are missing from " +
                                     os.environ.get("VESKOR_MUSIC_DIR", "(no VESKOR_MUSIC_DIR)"))
            cls.start_game(pieces)
            artefacts = os.path.join(os.environ.get("VESKOR_E2E_ARTEFACTS", cls.session.base),
                                     cls.__name__)
            cls.player = Player(cls.session, artefacts)
            cls.appeared = cls.player.wait_for_game()
        except BaseException:
            cls.session.close()
            raise

    @classmethod
    def start_game(cls, pieces):
        """Starts the game in the session's data folder; a test class may start it otherwise."""
        cls.session.start_game(game_binary(), pieces, extra_env=cls.game_env)

    @classmethod
    def tearDownClass(cls):
        cls.session.close(keep_logs=os.path.join(cls.player.artefacts, "logs"))
        left = cls.session.leftovers()
        if left:
            raise AssertionError("processes of the session still running: %s" % left)

    # ---- shared steps ----------------------------------------------------------------------

    def load_level(self, text, accepted=True):
        """Writes save.txt and clicks the load button, as a player with a saved game would."""
        with open(self.session.data_file("save.txt"), "wb") as f:
            f.write(text.encode() if isinstance(text, str) else text)
        self.player.click(LOAD)
        if accepted:
            self.assertTrue(wait_for(lambda: self.player.focused(FIELD)),
                            "the load button did not give the focus back to the field")

    def wait_for_box(self, timeout=5.0):
        box = wait_for(self.player.message_box, timeout)
        self.assertIsNotNone(box, "no message box appeared")
        return box

    def close_box(self):
        # Enter answers the box's only button, as a player at the keyboard would.
        self.player.key("Return")
        self.assertTrue(wait_for(lambda: self.player.message_box() is None),
                        "the message box did not close")
        self.assertTrue(wait_for(lambda: self.player.active_window_title() == MAIN_TITLE),
                        "the main window did not become active again")

    def wait_count(self, expected, timeout=5.0):
        wait_for(lambda: self.player.count() == expected, timeout)
        self.assertEqual(self.player.count(), expected)

    def token_cell(self):
        """The token's cell, worked out from where it is drawn inside the field."""
        fx, fy, _, _ = self.player.extents(self.player.find(FIELD))
        tx, ty = self.player.token_place()
        dx, dy = TOKEN_IN_CELL_MM
        return (round((tx - fx - FIELD_FRAME_PX) / CELL_PX - dx / CELL_MM),
                round((ty - fy - FIELD_FRAME_PX) / CELL_PX - dy / CELL_MM))

    @staticmethod
    def timed(predicate, timeout):
        started = time.monotonic()
        ok = wait_for(predicate, timeout, 0.02)
        return ok, time.monotonic() - started
