"""The installed game played by an ordinary user, as the package test's player step: started from
its menu entry's command on a private desktop, a step and a save into ~/.local/share/veskor, then
the command typed in another folder. Run by test_package.py as that user, never as root.
Configured through the environment: VESKOR_PLAYER_HOME (the player's home, which outlives this
run), VESKOR_E2E_ARTEFACTS (where its logs and screenshots go)."""

import os
import shlex
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from desktop_entry import entry_value  # noqa: E402
from player import FIELD, SAVE, Player, wait_for  # noqa: E402
from session import Session  # noqa: E402

HOME = os.environ["VESKOR_PLAYER_HOME"]
ARTEFACTS = os.environ["VESKOR_E2E_ARTEFACTS"]


class InstalledGameAsPlayer(unittest.TestCase):
    def test_it_starts_from_its_menu_entry_plays_a_step_and_saves(self):
        self.assertNotEqual(os.geteuid(), 0, "the player step runs as an ordinary user")
        command = shlex.split(entry_value("Exec"))
        self.assertEqual(command, ["/usr/games/veskor"])
        session = Session("package").__enter__()
        # The player's own home, with no XDG_DATA_HOME: the launcher's default data folder.
        session.env["HOME"] = HOME
        session.env.pop("XDG_DATA_HOME", None)
        try:
            session.start_game(command[0], argv=command)
            player = Player(session, ARTEFACTS)
            player.wait_for_game()
            data = os.path.join(HOME, ".local", "share", "veskor")
            self.assertEqual(os.readlink("/proc/%d/cwd" % session.game.pid), data)
            for piece in ("music.mid", "opera.mid"):
                self.assertTrue(os.path.isfile(os.path.join(data, piece)), piece)
            before = player.token_place()
            player.key("Left")
            self.assertTrue(wait_for(lambda: player.token_place() != before),
                            "the step did not move the token")
            player.click(SAVE)
            saved = os.path.join(data, "save.txt")
            self.assertTrue(wait_for(lambda: os.path.exists(saved)), "nothing was saved")
            with open(saved, "rb") as f:
                self.assertEqual(f.read(), b"30\r\n")
            self.assertEqual(os.stat(saved).st_uid, os.geteuid(), "save.txt is not the player's")
            self.assertTrue(wait_for(lambda: player.focused(FIELD)))
            player.screenshot("installed-game")
            self.typed_in_another_folder(session, data)
        finally:
            session.close(keep_logs=os.path.join(ARTEFACTS, "logs"))

    def typed_in_another_folder(self, session, data):
        """`veskor` typed in a terminal in some other folder: the same game in the same data
        folder, nothing written where it was typed."""
        session.game.terminate()
        session.game.wait(10)
        folder = tempfile.mkdtemp(prefix="typed.", dir=session.base)
        env = {"PATH": "/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games"}
        self.assertEqual(shutil.which("veskor", path=env["PATH"]), "/usr/games/veskor")
        game = session.start_game("veskor", argv=["veskor"], extra_env=env, cwd=folder)
        self.assertTrue(wait_for(lambda: session.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^ВЕСКОРЬ$"]).stdout.strip(), 20),
            "the typed command showed no window")
        # The launcher execs the game, which keeps the launcher's process.
        self.assertEqual(os.readlink("/proc/%d/cwd" % game.pid), data)
        session.game.terminate()
        session.game.wait(10)
        self.assertEqual(os.listdir(folder), [], "the typed command wrote where it was typed")
        with open(os.path.join(data, "save.txt"), "rb") as f:
            self.assertEqual(f.read(), b"30\r\n", "the typed command lost the saved level")


if __name__ == "__main__":
    unittest.main()
