"""A level played by ear: Orca, the screen reader of Debian's desktop, runs on the private desktop
and speaks through speech-dispatcher and espeak-ng into the null sink; the player knows only
what Orca said. After every key it waits for the reading and the token's place in Orca's speech,
and it chooses its next step from those words alone: a cell next to a reading of 0 is safe, so
it walks from safe cell to safe cell until it reaches home.

The level is the game's first one, whose layout is the same on every run; the player does not
know it, but a wrong reading would lead it onto a trap, and the trap's box would be spoken.
"""

import collections
import os
import re
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from game_case import game_binary  # noqa: E402
from player import Player  # noqa: E402
from screen_reader import ScreenReader, installed  # noqa: E402
from session import Session  # noqa: E402

# "3, столбец 14, ряд 28." or "0, край поля, столбец 1, ряд 5." (Orca adds the full stop).
STEP = re.compile(r"^(\d), (?:(край поля|на месте|снова в начале|новая игра|уровень из файла), )?"
                  r"столбец (\d+), ряд (\d+)\.$")
NEW_LEVEL = re.compile(r"^новый уровень, ловушек (\d+), столбец (\d+), ряд (\d+)\.$")
WON = "Ты победил! Следующий уровень."
TRAPPED = "Ты наступил в хорошо замаскерованную ловушку и оказался в начале уровня."

HOME = (1, 1)
START = (14, 29)
# The places the token can stand on, in the words' counting: columns and rows 1 to 29.
LAST = 29
MOVES = {"Left": (-1, 0), "Up": (0, -1), "Right": (1, 0), "Down": (0, 1)}
# Enough for any walk over the field's safe cells; a walk that needs more has lost its way.
MOST_KEYS = 400


class Heard:
    """One step's words: the reading, what the step did and the token's place."""

    def __init__(self, found):
        self.reading = int(found.group(1))
        self.outcome = found.group(2) or ""
        self.place = (int(found.group(3)), int(found.group(4)))


class EarPlayer:
    """Plans steps from spoken readings: the neighbours of a 0 are safe."""

    def __init__(self, start):
        self.safe = {start}
        self.seen = set()

    def hear(self, place, reading):
        self.seen.add(place)
        self.safe.add(place)
        if reading == 0:
            col, row = place
            for dc in (-1, 0, 1):
                for dr in (-1, 0, 1):
                    c, r = col + dc, row + dr
                    if 1 <= c <= LAST and 1 <= r <= LAST:
                        self.safe.add((c, r))

    def _paths(self, place):
        """The shortest walk over safe cells from place to every safe cell it reaches."""
        first = {place: None}
        queue = collections.deque([place])
        while queue:
            here = queue.popleft()
            for key, (dc, dr) in MOVES.items():
                there = (here[0] + dc, here[1] + dr)
                if there in self.safe and there not in first:
                    first[there] = first[here] or key
                    queue.append(there)
        return first

    def next_key(self, place):
        """The first key of the walk home, or towards the unvisited safe cell nearest home."""
        paths = self._paths(place)
        if HOME in paths:
            return paths[HOME]
        goals = [c for c in paths if c not in self.seen]
        if not goals:
            return None
        goal = min(goals, key=lambda c: (c[0] + c[1], c))
        return paths[goal]


class ByEarTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        missing = installed()
        if missing:
            raise unittest.SkipTest("not installed: %s" % ", ".join(missing))
        cls.started = time.monotonic()
        cls.session = Session("byear").__enter__()
        try:
            cls.reader = ScreenReader(cls.session).start()
            # The game finds the screen reader on the accessibility bus as on a player's
            # desktop, without being told to make itself accessible.
            cls.session.start_game(game_binary(), always_on=False)
            artefacts = os.path.join(os.environ.get("VESKOR_E2E_ARTEFACTS", cls.session.base),
                                     cls.__name__)
            cls.player = Player(cls.session, artefacts)
        except BaseException:
            cls._close()
            raise

    @classmethod
    def _close(cls):
        reader = getattr(cls, "reader", None)
        if reader:
            reader.close()
        artefacts = getattr(getattr(cls, "player", None), "artefacts", None)
        cls.session.close(keep_logs=os.path.join(artefacts, "logs") if artefacts else None)

    @classmethod
    def tearDownClass(cls):
        cls._close()
        print("\nplayed by ear in %.1f s" % (time.monotonic() - cls.started), file=sys.stderr)
        left = cls.session.leftovers()
        if left:
            raise AssertionError("processes of the session still running: %s" % left)

    # ---- listening ------------------------------------------------------------------------

    def listen(self, since, pattern, timeout=8.0):
        """The first utterance from since on that matches, or a failure saying what was said."""
        def found():
            for text in self.reader.said(since):
                match = pattern.match(text)
                if match:
                    return match
            return None
        match = self.reader.wait_for(found, timeout)
        if not match:
            self.fail("Orca did not say it; it said %r" % self.reader.said(since))
        return match

    def press(self, key):
        """Presses a key in the field and returns what Orca said of the step."""
        since = self.reader.mark()
        self.player.key(key)
        heard = self.reader.wait_for(
            lambda: [t for t in self.reader.said(since) if STEP.match(t) or t == TRAPPED or
                     t == WON], 8.0)
        self.assertTrue(heard, "the step %s went unspoken; Orca said %r" %
                        (key, self.reader.said(since)))
        self.assertNotIn(TRAPPED, heard, "the readings led onto a trap")
        if WON in heard:
            return None
        return Heard(STEP.match(heard[-1]))

    # ---- the game --------------------------------------------------------------------------

    def test_a_level_is_played_by_ear_to_home(self):
        reader = self.reader
        # Orca first reads the window that has the focus: the title, the field, its reading.
        first = self.listen(0, re.compile(r"^рядом ловушек: (\d), фишка: столбец (\d+), "
                                          r"ряд (\d+)\.$"), timeout=30)
        self.assertEqual((int(first.group(2)), int(first.group(3))), START)
        self.assertTrue(reader.quiet(0.5, 10))
        reading = int(first.group(1))

        ear = EarPlayer(START)
        ear.hear(START, reading)
        place, keys = START, 0
        # The bottom edge stops the token at the start: the step is spoken as blocked.
        heard = self.press("Down")
        self.assertEqual((heard.outcome, heard.place, heard.reading), ("край поля", START, reading))
        keys += 1
        while True:
            key = ear.next_key(place)
            self.assertIsNotNone(key, "the readings heard give no safe way on from %s" % (place,))
            self.assertLess(keys, MOST_KEYS, "no way home after %d keys" % keys)
            heard = self.press(key)
            keys += 1
            dc, dr = MOVES[key]
            expected = (place[0] + dc, place[1] + dr)
            if heard is None:
                self.assertEqual(expected, HOME, "the win was spoken away from home")
                break
            # The words say where the token went: one cell in the key's direction.
            self.assertEqual((heard.outcome, heard.place), ("", expected), key)
            place = heard.place
            ear.hear(place, heard.reading)
        print("\nhome after %d keys, %d cells heard" % (keys, len(ear.seen)), file=sys.stderr)

        # The box is closed with Enter; the new level is spoken with the token back at its start.
        since = reader.mark()
        self.player.key("Return")
        level = self.listen(since, NEW_LEVEL)
        self.assertEqual((level.group(1), (int(level.group(2)), int(level.group(3)))),
                         ("40", START))
        # The next key takes the new level's first reading, also when it does not move.
        self.assertTrue(reader.quiet(0.5, 10))
        heard = self.press("Down")
        self.assertEqual((heard.outcome, heard.place), ("край поля", START))


if __name__ == "__main__":
    unittest.main(verbosity=2)
