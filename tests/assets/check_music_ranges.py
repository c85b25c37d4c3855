#!/usr/bin/env python3
"""Every part of the game's pieces within its instrument's range: the lowest and the highest note
each General MIDI program plays in the pieces against what the instrument itself can play
(sounding pitch, MIDI numbers; the comfortable range where the extreme notes sound thin).
A program not in the table fails too, so that a new instrument comes with its range.
Usage: check_music_ranges.py PIECE.mid..."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import seam_repeats  # noqa: E402  (its MIDI reader)

RANGES = {  # program: (lowest, highest, name)
    8: (60, 108, "celesta"),
    11: (53, 89, "vibraphone"),
    24: (40, 83, "nylon guitar"),
    40: (55, 100, "violin"),
    42: (36, 76, "cello"),
    45: (28, 84, "strings pizzicato"),
    46: (24, 103, "harp"),
    47: (38, 57, "timpani"),
    52: (48, 79, "choir"),
    53: (48, 79, "voices"),
    56: (54, 82, "trumpet"),
    57: (40, 72, "trombone"),
    60: (34, 77, "horn"),
    68: (58, 91, "oboe"),
    69: (52, 81, "English horn"),
    70: (34, 75, "bassoon"),
    71: (50, 94, "clarinet"),
    72: (74, 108, "piccolo"),
    73: (60, 96, "flute"),
}

bad = False
for path in sys.argv[1:]:
    _, tracks = seam_repeats.read_tracks(path)
    used = {}
    for track in tracks:
        program = {}
        for _, status, body in seam_repeats.events(track):
            channel = status & 0x0F
            if status & 0xF0 == 0xC0:
                program[channel] = body[0]
            if status & 0xF0 == 0x90 and body[1] > 0 and channel != 9:
                used.setdefault(program.get(channel, 0), []).append(body[0])
    for number, keys in sorted(used.items()):
        if number not in RANGES:
            print(f"FAIL {os.path.basename(path)}: program {number} has no range here")
            bad = True
            continue
        low, high, name = RANGES[number]
        ok = low <= min(keys) and max(keys) <= high
        bad |= not ok
        print(f"{'ok  ' if ok else 'FAIL'} {os.path.basename(path)}: {name} plays {min(keys)} to "
              f"{max(keys)}, its range {low} to {high}")
sys.exit(1 if bad else 0)
