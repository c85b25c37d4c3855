"""End-to-end through the accessibility bus, as a screen reader meets the game: every control
says in Russian what it is, the two numbers announce their new values, every step shows a
notification with its reading and the token's place, and the message boxes are alerts whose text
can be read out. What Orca itself makes of these is test_by_ear's matter."""

import re
import unittest

from game_case import GameCase
from player import (BACKSTORY, COUNT_MEANS, FIELD, LOAD, MAIN_TITLE, READING_MEANS, SAVE, START,
                    TOKEN, TRAP_TEXT, wait_for)

CYRILLIC = re.compile("[а-яё]", re.IGNORECASE)


class AccessibilityTest(GameCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.events = []
        p = cls.player

        def heard(event):
            try:
                source = event.source
                cls.events.append((event.type, source.name, source.description,
                                   source.getRole(), event.any_data, event.detail1))
            except Exception:  # a box may be gone before its event is read
                pass
        p.atspi.Registry.registerEventListener(
            heard, "object:text-changed", "object:property-change:accessible-name",
            "object:property-change:accessible-description", "window:activate",
            "object:state-changed:showing")
        # The game learns of the listeners through the registry before it sends anything.
        p.pump(0.5)

    def take_events(self, settle=0.3):
        self.player.pump(settle)
        taken, self.events[:] = list(self.events), []
        return taken

    def test_1_every_control_says_in_russian_what_it_is(self):
        p = self.player
        r = p.atspi
        table = [
            # role, name, words its description must hold ("" for none)
            (r.ROLE_CANVAS, FIELD, "рядом ловушек"),
            (r.ROLE_IMAGE, TOKEN, "игрока"),
            (r.ROLE_IMAGE, "дом", "цель"),
            (r.ROLE_PUSH_BUTTON, START, "первого уровня"),
            (r.ROLE_PUSH_BUTTON, SAVE, "save.txt"),
            (r.ROLE_PUSH_BUTTON, LOAD, "save.txt"),
            (r.ROLE_PUSH_BUTTON, BACKSTORY, "предысторией"),
            (r.ROLE_LABEL, READING_MEANS, ""),
            (r.ROLE_LABEL, COUNT_MEANS, ""),
        ]
        for role, name, description in table:
            with self.subTest(name=name):
                node = p.find(name, role=role)
                self.assertIsNotNone(node, "no %s named %r" % (role, name))
                self.assertIn(description, node.description)
        window = p.main_window()
        self.assertEqual(window.getRole(), r.ROLE_FRAME)
        self.assertTrue(CYRILLIC.search(window.description))
        # Nothing in the window is left without a Russian name.
        for node in p._all(window):
            with self.subTest(role=node.getRoleName(), name=node.name):
                self.assertTrue(CYRILLIC.search(node.name) or node.name.isdigit(), node.name)

    def test_2_the_number_labels_are_read_as_their_numbers_with_their_meaning(self):
        p = self.player
        for means, shown in ((READING_MEANS, p.reading()), (COUNT_MEANS, "30")):
            with self.subTest(means=means):
                label = p.find(description=means, role=p.atspi.ROLE_LABEL)
                self.assertEqual(label.name, shown)
                text = label.queryText()
                self.assertEqual(text.getText(0, -1), shown)
                self.assertEqual(text.characterCount, len(shown))

    def readings_heard(self, events, means):
        """What was announced for a label: its names and its inserted texts, in order."""
        names = [e[1] for e in events if e[0] == "object:property-change:accessible-name" and
                 e[2] == means]
        inserted = [e[4] for e in events if e[0] == "object:text-changed:insert" and
                    e[2] == means]
        return names, inserted

    def test_3_a_new_count_and_a_new_reading_are_announced(self):
        p = self.player
        self.take_events()
        self.load_level("100000")
        self.wait_count("100000")
        events = self.take_events()
        self.assertEqual(self.readings_heard(events, COUNT_MEANS), (["100000"], ["100000"]))
        names, inserted = self.readings_heard(events, READING_MEANS)
        self.assertEqual(inserted[-1:], ["5"])
        self.assertEqual(names[-1:], ["5"])
        # The start button's keys move the token, and each new reading is announced once.
        p.key("Tab")
        self.assertTrue(wait_for(lambda: p.focused(START)))
        self.take_events()
        table = [("Up", "8"), ("Down", "5"), ("Up", "8")]
        for key, reading in table:
            with self.subTest(key=key):
                p.key(key)
                self.assertTrue(wait_for(lambda: p.reading() == reading))
                names, inserted = self.readings_heard(self.take_events(), READING_MEANS)
                self.assertEqual(inserted, [reading])
                self.assertEqual(names, [reading])

    def notes_shown(self, events):
        return [e[1] for e in events if e[0] == "object:state-changed:showing" and e[5] == 1 and
                e[3] == self.player.atspi.ROLE_NOTIFICATION]

    def test_4_each_step_in_the_field_is_followed_by_its_reading(self):
        p = self.player
        self.load_level("0")
        self.wait_count("0")
        self.take_events()
        # Columns and rows are counted from 1 at the home corner; the start is column 14, row 29.
        table = [
            ("Up", "0, столбец 14, ряд 28"),
            ("Left", "0, столбец 13, ряд 28"),
            ("Down", "0, столбец 13, ряд 29"),
            ("Down", "0, край поля, столбец 13, ряд 29"),
            ("Down", "0, край поля, столбец 13, ряд 29"),
            ("space", "0, на месте, столбец 13, ряд 29"),
        ]
        for key, words in table:
            with self.subTest(key=key, words=words):
                p.key(key)
                events = self.take_events()
                _, inserted = self.readings_heard(events, READING_MEANS)
                self.assertEqual(inserted, ["0"], "the reading was not announced after the step")
                # Shown once per step, also when the words are those of the step before.
                self.assertEqual(self.notes_shown(events), [words])
                # The field's description, read when asked, says the same; no event pushes it.
                self.assertEqual(p.find(FIELD).description,
                                 "рядом ловушек: 0, фишка: " + words.rsplit(", ", 2)[-2] +
                                 ", " + words.rsplit(", ", 1)[-1])
                self.assertFalse([e for e in events if
                                  e[0] == "object:property-change:accessible-description"])
        self.assertTrue(p.focused(FIELD))

    def test_5_the_trap_box_is_an_alert_with_its_text_and_button(self):
        p = self.player
        self.load_level("100000")
        self.wait_count("100000")
        self.take_events()
        p.key("Up")
        box, text = self.wait_for_box()
        self.assertEqual(box.getRole(), p.atspi.ROLE_ALERT)
        self.assertEqual(box.name, MAIN_TITLE)
        self.assertEqual(text, TRAP_TEXT)
        buttons = [n for n in p._all(box) if n.getRole() == p.atspi.ROLE_PUSH_BUTTON]
        self.assertEqual([b.name for b in buttons], ["OK"])
        self.assertTrue(p.atspi.STATE_FOCUSED in p.states(buttons[0]))
        events = self.take_events()
        activated = [e for e in events if e[0] == "window:activate" and
                     e[3] == p.atspi.ROLE_ALERT]
        self.assertTrue(activated, "the box's appearance was not announced")
        # While the box is open the reading shows 0, and the label said so.
        self.assertEqual(self.readings_heard(events, READING_MEANS)[0], ["0"])
        self.close_box()
        self.assertTrue(wait_for(lambda: p.reading() == "5"))
        self.assertEqual(self.readings_heard(self.take_events(), READING_MEANS)[1][-1:], ["5"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
