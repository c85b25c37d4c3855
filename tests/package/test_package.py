"""The Debian package as a player meets it: built from a copy of the tree by dpkg-buildpackage,
checked by lintian, installed with apt-get as root, started by an ordinary user from its menu
entry's command on a private desktop (play_installed.py), played for a step and a save, and
removed again, leaving nothing of its own and the player's saved level.

It changes the machine (it installs and removes the package veskor), so it runs only as root
and never where a package veskor is installed already. The player is VESKOR_TEST_PLAYER, or the
user that scripts/test-user.sh makes. Configured by CTest through the
environment: VESKOR_SOURCE_DIR (the tree), VESKOR_E2E_ARTEFACTS (where its logs go).
"""

import glob
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

from desktop_entry import ENTRY, entry_value

SOURCE = os.environ.get("VESKOR_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
ARTEFACTS = os.path.join(os.environ.get("VESKOR_E2E_ARTEFACTS", tempfile.gettempdir()), "package")
# Every folder the package owns alone; none may be left after its removal.
OWN_FOLDERS = ["/usr/libexec/veskor", "/usr/share/games/veskor", "/usr/share/doc/veskor"]
APT = ["apt-get", "-y", "-q", "-o", "DPkg::Lock::Timeout=300", "--no-install-recommends"]


def run(argv, **kw):
    return subprocess.run(argv, capture_output=True, text=True, **kw)


def installed(package):
    out = run(["dpkg-query", "-W", "-f=${Status}", package])
    return out.returncode == 0 and "install ok installed" in out.stdout


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if os.geteuid() != 0:
            raise unittest.SkipTest("installing a package needs root")
        if installed("veskor"):
            raise unittest.SkipTest("a package veskor is installed already; it is left alone")
        os.makedirs(ARTEFACTS, exist_ok=True)
        cls.player = os.environ.get("VESKOR_TEST_PLAYER") or run(
            [os.path.join(SOURCE, "scripts", "test-user.sh")]).stdout.strip()
        cls.work = tempfile.mkdtemp(prefix="veskor-package.")
        cls.home = tempfile.mkdtemp(prefix="veskor-player.")
        cls.tree = os.path.join(cls.work, "veskor")
        # A copy without build folders: the package is built from the tree as a packager has it.
        shutil.copytree(SOURCE, cls.tree, symlinks=True, ignore=shutil.ignore_patterns(
            ".git", "build", "build-*", "obj-*"))
        env = dict(os.environ, DEB_BUILD_OPTIONS="parallel=%d" % os.cpu_count())
        build = run(["dpkg-buildpackage", "-us", "-uc", "-b"], cwd=cls.tree, env=env)
        with open(os.path.join(ARTEFACTS, "dpkg-buildpackage.log"), "w") as f:
            f.write(build.stdout + build.stderr)
        debs = glob.glob(os.path.join(cls.work, "veskor_*.deb"))
        cls.deb = debs[0] if build.returncode == 0 and len(debs) == 1 else None
        cls.build_error = build.stderr[-3000:]

    @classmethod
    def tearDownClass(cls):
        if installed("veskor"):
            run(APT + ["purge", "veskor"])
        shutil.rmtree(cls.work, ignore_errors=True)
        shutil.rmtree(cls.home, ignore_errors=True)

    def setUp(self):
        self.assertIsNotNone(self.deb, "dpkg-buildpackage failed:\n" + self.build_error)

    def test_1_lintian_finds_no_error_and_no_warning(self):
        out = run(["lintian", "--fail-on", "error,warning", "--info", self.deb])
        print(out.stdout + out.stderr)
        self.assertEqual(out.returncode, 0, "lintian:\n" + out.stdout + out.stderr)
        self.assertNotRegex(out.stdout, r"(?m)^[EW]: ")

    def test_2_the_package_declares_what_the_game_needs_at_run_time(self):
        depends = run(["dpkg-deb", "-f", self.deb, "Depends"]).stdout.strip()
        print("Depends:", depends)
        names = [alt.split()[0] for part in depends.split(",") for alt in part.split("|")]
        for needed in ("libqt6widgets6", "libqt6gui6", "libfluidsynth3", "timgm6mb-soundfont",
                       "sf3-soundfont-gm", "qt6-translations-l10n", "fonts-dejavu-core",
                       "fonts-liberation2", "xdg-utils", "musescore-general-soundfont-small"):
            self.assertIn(needed, names)
        # The bank the pieces are mixed for comes first; any GM bank will do in its place.
        banks = [part.strip() for part in depends.split(",") if "soundfont" in part]
        self.assertEqual(len(banks), 1, depends)
        self.assertRegex(banks[0], r"^musescore-general-soundfont-small \| timgm6mb-soundfont")
        files = run(["dpkg-deb", "-c", self.deb]).stdout
        if "/usr/libexec/veskor/veskor-fluidsynth.so" in files:
            # The music module links FluidSynth: the package's scan of it names the library
            # with the version it was built against.
            self.assertRegex(depends, r"libfluidsynth3 \(>= [^)]+\)")
        for path in ("./usr/games/veskor", "./usr/libexec/veskor/veskor",
                     "./usr/share/games/veskor/music.mid", "./usr/share/games/veskor/rules.html",
                     "./usr/share/man/man6/veskor.6.gz", "./usr/share/man/ru/man6/veskor.6.gz",
                     "./usr/share/metainfo/io.github.veskor.Veskor.metainfo.xml"):
            self.assertIn(" " + path + "\n", files)

    def test_3_installed_it_starts_from_its_menu_entry_plays_a_step_and_saves(self):
        out = run(APT + ["install", os.path.abspath(self.deb)])
        self.assertEqual(out.returncode, 0, out.stdout + out.stderr)
        self.assertTrue(installed("veskor"))
        command = shlex.split(entry_value("Exec"))
        self.assertEqual(command, ["/usr/games/veskor"])
        rules = shlex.split(entry_value("Exec", "Desktop Action rules"))
        self.assertEqual(rules[0], "xdg-open")
        self.assertTrue(os.path.isfile(rules[1]), rules)
        # The game itself is played by an ordinary user, as a player plays it: root only
        # installs and removes.
        artefacts = os.path.join(ARTEFACTS, "player")
        os.makedirs(artefacts, exist_ok=True)
        for folder in (self.home, artefacts):
            shutil.chown(folder, self.player, self.player)
        env = {"VESKOR_PLAYER_HOME": self.home, "VESKOR_E2E_ARTEFACTS": artefacts,
               "PYTHONDONTWRITEBYTECODE": "1"}
        play = run(["setpriv", "--reuid=" + self.player, "--regid=" + self.player,
                    "--init-groups", "--reset-env", "env"] +
                   ["%s=%s" % item for item in env.items()] +
                   [sys.executable, "-W", "ignore", "-m", "unittest", "-v", "play_installed"],
                   cwd=os.path.dirname(os.path.abspath(__file__)))
        print(play.stdout + play.stderr)
        self.assertEqual(play.returncode, 0, "the player's game:\n" + play.stderr[-3000:])

    def test_4_removed_it_leaves_nothing_behind(self):
        if not installed("veskor"):
            self.skipTest("the package was not installed")
        out = run(APT + ["purge", "veskor"])
        self.assertEqual(out.returncode, 0, out.stdout + out.stderr)
        self.assertFalse(installed("veskor"))
        for path in OWN_FOLDERS + ["/usr/games/veskor", ENTRY]:
            self.assertFalse(os.path.exists(path), path + " outlived the package")
        # What the player made is the player's: the saved level outlives the package.
        saved = os.path.join(self.home, ".local", "share", "veskor", "save.txt")
        with open(saved, "rb") as f:
            self.assertEqual(f.read(), b"30\r\n", "the package's removal took the saved level")


if __name__ == "__main__":
    unittest.main()
