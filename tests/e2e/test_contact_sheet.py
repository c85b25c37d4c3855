"""End-to-end: the game's windows shot as a player meets them, at 1x and at 2x, onto the contact
sheets kept among the test artefacts (contact-sheet-1x.png, contact-sheet-2x.png and the single
shots beside them), and the two pictures' subjects still in sight beside the message box that
opens over them.

The box is centred on the main window and the picture windows stand where the layout puts them,
so the box lands on the middle of each picture; the pictures are composed around that footprint.
A change of picture, window place, font or box that puts the box over a subject fails here.
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

from game_case import game_binary

HERE = os.path.dirname(os.path.abspath(__file__))

# What each picture is about, as rectangles (left, top, right, bottom) in the picture's own pixels:
# they come from the drawings in assets/pictures/src.
SUBJECTS = {
    "game over": {
        "the pool's glowing heart": (320, 265, 480, 345),
        "the left hand": (200, 255, 300, 400),
        "the right hand": (500, 255, 600, 400),
    },
    "ПОБЕДА": {
        "the golden dragon's head": (234, 41, 340, 101),
        "the green dragon's head": (467, 41, 570, 102),
    },
}


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class ContactSheetTest(unittest.TestCase):
    def test_the_sheets_show_every_subject_beside_the_box_at_1x_and_2x(self):
        artefacts = os.path.join(os.environ.get("VESKOR_E2E_ARTEFACTS", tempfile.gettempdir()),
                                 "ContactSheetTest")
        os.makedirs(artefacts, exist_ok=True)
        for scale in (1, 2):
            with self.subTest(scale=scale):
                boxes_file = os.path.join(artefacts, "boxes-%dx.json" % scale)
                # One process a scale: the accessibility library keeps the bus it first met.
                run = subprocess.run(
                    [sys.executable, os.path.join(HERE, "contact_sheet.py"), game_binary(),
                     os.path.join(artefacts, "contact-sheet"), "--scales", str(scale),
                     "--shots", artefacts, "--boxes", boxes_file],
                    capture_output=True, text=True, timeout=100)
                self.assertEqual(run.returncode, 0, run.stderr)
                sheet = os.path.join(artefacts, "contact-sheet-%dx.png" % scale)
                self.assertGreater(os.path.getsize(sheet), 0)
                with open(boxes_file) as f:
                    boxes = json.load(f)
                self.assertEqual(sorted(boxes), sorted(SUBJECTS))
                for window, subjects in SUBJECTS.items():
                    for name, rect in subjects.items():
                        self.assertFalse(overlap(boxes[window], rect),
                                         "at %dx the box %r covers %s %r of %r" % (
                                             scale, boxes[window], name, rect, window))


if __name__ == "__main__":
    unittest.main(verbosity=2)
