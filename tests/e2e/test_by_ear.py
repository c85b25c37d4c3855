"""The game played by ear: Orca, the screen reader of Debian's desktop, runs on the private desktop
and speaks through speech-dispatcher and espeak-ng into the null sink; the player knows only what
Orca said (its "SPEECH OUTPUT" lines). After every key it waits for the reading and the token's
place in Orca's speech and chooses its next step from those words alone: a cell next to a
reading of 0 is safe, so it walks from safe cell to safe cell until it reaches home.

The level is the game's first one, whose layout is the same on every run; the player does not
know it, but a wrong reading would lead it onto a trap, and the trap's box would be spoken.
Every stretch between two keys must hold exactly one utterance of the step, and the number
spoken must be the one the panel shows.
"""

import collections
import os
import re
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from field_places import START_CELL  # noqa: E402
from game_case import game_binary  # noqa: E402
from player import FIELD, LOAD, START as START_BUTTON, Player, wait_for  # noqa: E402
from screen_reader import ScreenReader, installed  # noqa: E402
from session import Session  # noqa: E402

# "3, столбец 14, ряд 28." or "0, край поля, столбец 1, ряд 5." (Orca adds the full stop).
STEP = re.compile(r"^(\d), (?:(край поля|на месте), )?столбец (\d+), ряд (\d+)\.$")
# The field's description, read when the field takes the focus (at the start, after a box,
# after a button): "новая игра, рядом ловушек: 0, фишка: столбец 14, ряд 29."
FIELD_WORDS = re.compile(r"^(?:(новая игра|уровень из файла), )?(?:рядом ловушек: (\d)|"
                         r"ловушек на уровне: (\d+)), фишка: столбец (\d+), ряд (\d+)\.$")
PLACE = re.compile(r"столбец \d+, ряд \d+")
WON = "Ты победил! Следующий уровень."
TRAPPED = "Ты наступил в хорошо замаскерованную ловушку и оказался в начале уровня."
FIELD_ROLE = FIELD + " канва."

# The words count columns and rows from 1 at the home corner.
HOME = (1, 1)
START = (START_CELL[0] + 1, START_CELL[1] + 1)
# The places the token can stand on, in the words' counting: columns and rows 1 to 29.
LAST = 29
MOVES = {"Left": (-1, 0), "Up": (0, -1), "Right": (1, 0), "Down": (0, 1)}
# Enough for any walk over the field's safe cells; a walk that needs more has lost its way.
MOST_KEYS = 400
# How long Orca may take to speak after a key, on a loaded machine.
SPEAKS_WITHIN = 8.0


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
        """The first key of the shortest walk over safe cells from place to each cell it reaches."""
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
        # scripts/install-deps.sh installs them: a missing one is a fault, not a reason to skip.
        missing = installed()
        if missing:
            raise AssertionError("not installed: %s" % ", ".join(missing))
        cls.started = time.monotonic()
        cls.session = Session("byear").__enter__()
        cls.steps = 0
        try:
            cls.reader = ScreenReader(cls.session).start()
            # The game finds the screen reader on the accessibility bus as on a player's
            # desktop, without being told to make itself accessible.
            cls.session.start_game(game_binary(),
                                   extra_env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": None})
            artefacts = os.path.join(os.environ.get("VESKOR_E2E_ARTEFACTS", cls.session.base),
                                     cls.__name__)
            cls.player = Player(cls.session, artefacts)
            cls.player.wait_for_game()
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
        print("\n%d steps played by ear in %.1f s" % (cls.steps, time.monotonic() - cls.started),
              file=sys.stderr)
        left = cls.session.leftovers()
        if left:
            raise AssertionError("processes of the session still running: %s" % left)

    # ---- listening ------------------------------------------------------------------------

    def settle(self, since):
        """Everything Orca said from since on, once it has been quiet for a while."""
        self.assertTrue(self.reader.quiet(0.6, 15), "Orca never fell quiet")
        return self.reader.said(since)

    def press(self, key):
        """Presses a key that is a step and returns what Orca said of it: exactly one utterance
        between this key and the next, the number first, and the number the panel shows."""
        since = self.reader.mark()
        self.player.key(key)
        type(self).steps += 1
        def heard():
            return [t for t in self.reader.said(since) if STEP.match(t) or t in (TRAPPED, WON)]
        said = wait_for(heard, SPEAKS_WITHIN)
        self.assertTrue(said, "the step %s went unspoken; Orca said %r" %
                        (key, self.reader.said(since)))
        self.last_step = since
        if said[0] in (TRAPPED, WON):
            # The box is read as it opens; the step is not announced over it.
            self.assertEqual(said, [said[0]], "a step's words came with the box")
            return said[0]
        self.assertEqual(str(STEP.match(said[0]).group(1)), self.player.reading(),
                         "the spoken reading is not the one the panel shows")
        return Heard(STEP.match(said[0]))

    def check_one_each(self, marks):
        """Every stretch between two keys held one utterance: none twice, none extra."""
        ends = [start for _, start in marks[1:]]
        for (key, start), end in zip(marks, ends):
            self.assertEqual(len(self.reader.said(start)[:end - start]), 1,
                             "after %s Orca said %r" % (key, self.reader.said(start)[:end - start]))

    def after_box(self, text):
        """Closes the open box with Enter; what Orca says as the window comes back: the field
        with its description, the token's place once."""
        since = self.reader.mark()
        self.player.key("Return")
        self.assertTrue(wait_for(lambda: FIELD_ROLE in self.reader.said(since), SPEAKS_WITHIN),
                        "the field was not read after the box: %r" % self.reader.said(since))
        said = self.settle(since)
        self.assertNotIn(text, said, "the box was spoken again after it closed")
        return self.field_words(said)

    def field_words(self, said):
        """The one utterance of the field's description in said; it says the token's place,
        and nothing else said does."""
        places = [t for t in said if PLACE.search(t)]
        self.assertEqual(len(places), 1, "the place was spoken %d times: %r" % (len(places), said))
        found = FIELD_WORDS.match(places[0])
        self.assertTrue(found, "the field's words were %r" % places[0])
        self.assertEqual(said[said.index(places[0]) - 1], FIELD_ROLE)
        return found

    def tab_to(self, button, most=6):
        """Presses Tab, a key at a time as a player who listens does, until Orca reads the
        button. (Keys faster than Orca follows the focus leave it believing the focus never
        left the field, and it does not read the field again when the focus comes back.)"""
        for _ in range(most):
            since = self.reader.mark()
            self.player.key("Tab")
            self.assertTrue(wait_for(lambda: self.reader.said(since), SPEAKS_WITHIN),
                            "Tab went unspoken")
            if self.settle(since)[0] == button + " нажимаемая кнопка.":
                return
        self.fail("Tab never reached %s" % button)

    # ---- the game --------------------------------------------------------------------------

    def test_1_the_window_is_read_with_the_field_its_reading_and_the_tokens_place(self):
        # Orca first reads the window that has the focus: the title, the field, its words.
        self.assertTrue(wait_for(lambda: FIELD_ROLE in self.reader.said(0), 30),
                        "Orca did not read the field: %r" % self.reader.said(0))
        found = self.field_words(self.settle(0))
        self.assertEqual(found.group(2), self.player.reading())
        self.assertEqual((int(found.group(4)), int(found.group(5))), START)

    def test_1b_the_words_are_heard_in_the_sound_server(self):
        # espeak-ng really speaks them: once the sink has fallen silent (the window's reading
        # sounds for seconds after Orca has sent it), a step's words sound in it.
        # Only whether something sounds matters here, not when: a recording a little short of
        # the wall clock on a busy machine still answers that.
        self.assertTrue(wait_for(lambda: self.player.record(1.0, timeline=False)[0] == 0, 25, 0),
                        "the sound server never fell silent")
        peaks = []
        # The words take about two seconds; four seconds of recording hold them even when the
        # recorder's start or Orca's speech is a second late.
        recorder = threading.Thread(
            target=lambda: peaks.append(self.player.record(4.0, timeline=False)[0]))
        recorder.start()
        time.sleep(0.3)
        heard = self.press("Down")
        recorder.join(10)
        self.assertEqual((heard.outcome, heard.place), ("край поля", START))
        self.assertGreater(peaks[0], 1000, "Orca's words did not reach the sound server")

    def test_2_a_level_is_played_by_ear_to_home(self):
        reading = int(self.player.reading())
        ear = EarPlayer(START)
        ear.hear(START, reading)
        marks = []

        def step(key):
            marks.append((key, self.reader.mark()))
            return self.press(key)

        # The bottom edge stops the token at the start, a letter does not move it: both are
        # spoken, with the same reading, and told apart from a step taken.
        for key, outcome in (("Down", "край поля"), ("Down", "край поля"), ("a", "на месте")):
            heard = step(key)
            self.assertEqual((heard.outcome, heard.place, heard.reading),
                             (outcome, START, reading), key)
        place = START
        while True:
            key = ear.next_key(place)
            self.assertIsNotNone(key, "the readings heard give no safe way on from %s" % (place,))
            self.assertLess(len(marks), MOST_KEYS, "no way home after %d keys" % len(marks))
            heard = step(key)
            dc, dr = MOVES[key]
            expected = (place[0] + dc, place[1] + dr)
            self.assertNotEqual(heard, TRAPPED, "the readings led onto a trap")
            if heard == WON:
                self.assertEqual(expected, HOME, "the win was spoken away from home")
                break
            # The words say where the token went: one cell in the key's direction.
            self.assertEqual((heard.outcome, heard.place), ("", expected), key)
            place = heard.place
            ear.hear(place, heard.reading)
        # The win's box is read as it opens: the step's own words are its text.
        self.check_one_each(marks)
        print("\nhome after %d keys, %d cells heard" % (len(marks), len(ear.seen)),
              file=sys.stderr)

        # After the box the field's words give the new level's trap count, not a reading: a
        # win takes none, and the panel's number is still the home corner's.
        found = self.after_box(WON)
        self.assertEqual((found.group(3), int(found.group(4)), int(found.group(5))),
                         ("40",) + START)
        # The next key takes the new level's first reading, also when it does not move.
        heard = self.press("Down")
        self.assertEqual((heard.outcome, heard.place), ("край поля", START))
        self.settle(self.last_step)
        self.assertEqual(len(self.reader.said(self.last_step)), 1)

    def test_3_a_new_game_from_the_start_button_is_told_as_the_focus_comes_back(self):
        p = self.player
        self.tab_to(START_BUTTON)
        # On the button the arrows move the token, and they are spoken there too.
        heard = self.press("Up")
        self.assertEqual((heard.outcome, heard.place), ("", (START[0], START[1] - 1)))
        self.assertEqual(len(self.settle(self.last_step)), 1)
        since = self.reader.mark()
        p.key("space")
        self.assertTrue(wait_for(lambda: FIELD_ROLE in self.reader.said(since), SPEAKS_WITHIN),
                        "the field was not read after the new game: %r" % self.reader.said(since))
        found = self.field_words(self.settle(since))
        self.assertEqual((found.group(1), found.group(2), int(found.group(4)),
                          int(found.group(5))), ("новая игра", p.reading()) + START)
        self.assertEqual(p.count(), "30")
        self.assertTrue(p.focused(FIELD))

    def test_4_a_trap_hit_is_followed_by_the_reading_at_the_start(self):
        # A loaded level of 700 traps: nearly every cell is one, so the first steps hit a trap.
        p = self.player
        with open(self.session.data_file("save.txt"), "w") as f:
            f.write("700\r\n")
        self.tab_to(LOAD)
        since = self.reader.mark()
        p.key("space")
        self.assertTrue(wait_for(lambda: FIELD_ROLE in self.reader.said(since), SPEAKS_WITHIN),
                        "the field was not read after the load: %r" % self.reader.said(since))
        found = self.field_words(self.settle(since))
        self.assertEqual((found.group(1), found.group(2)), ("уровень из файла", p.reading()))
        self.assertEqual(p.count(), "700")
        for _ in range(START[1] - 1):
            heard = self.press("Up")
            if heard == TRAPPED:
                break
            self.assertEqual(heard.outcome, "")
        else:
            self.fail("no trap on the way up through 700 of them")
        found = self.after_box(TRAPPED)
        # Back at the start on a new layout of 700: its reading, which the panel shows too.
        self.assertEqual((found.group(1), found.group(2), int(found.group(4)),
                          int(found.group(5))), (None, p.reading()) + START)
        self.assertNotEqual(found.group(2), "0")


if __name__ == "__main__":
    unittest.main(verbosity=2)
