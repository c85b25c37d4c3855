#!/usr/bin/env python3
"""Writes an altered copy of the game's ABC pieces, each alteration breaking one figure that
tests/assets/check_music_mix.sh holds. Usage: alter_music.py ALTERATION SRC_DIR OUT_DIR
  quiet   opera.abc's volumes (CC7) a quarter: the loop 12 dB softer than the opening
  mono    every part panned to the middle (left and right the same)
  split   the tune hard left and every other part hard right (left and right unrelated)
  buried  the tune's volume (CC7) down to 30: no louder than the rest
  dull    every part two octaves down: nothing left above 5 kHz
  repeat  the loop's last 11 bars of tune made the same as its first 11"""
import re
import sys

alteration, src, out = sys.argv[1:4]
pieces = {name: open(f"{src}/{name}.abc").read() for name in ("music", "opera")}


def voices(text, edit):
    """Applies edit(voice_number, body) to each voice's body (from its V: line to the next)."""
    parts = re.split(r"(?m)^(?=V:\d)", text)
    return "".join(edit(int(p[2:p.index(" ")]), p) if p.startswith("V:") else p for p in parts)


def control(text, number, value):
    return re.sub(rf"control {number} (\d+)", lambda m: f"control {number} {value(int(m.group(1)))}", text)


for name, text in pieces.items():
    if alteration == "quiet" and name == "opera":
        text = control(text, 7, lambda v: v // 4)
    elif alteration == "mono":
        text = control(text, 10, lambda v: 64)
    elif alteration == "split":
        text = voices(text, lambda n, body: control(body, 10, lambda v: 0 if n == 1 else 127))
    elif alteration == "buried":
        text = voices(text, lambda n, body: control(body, 7, lambda v: 30) if n == 1 else body)
    elif alteration == "dull":
        text = re.sub(r"(?m)^(V:\d.*)$", r"\1\n%%MIDI transpose -24", text)
    elif alteration == "repeat" and name == "opera":
        lines = text.split("\n")
        at = lambda marker: next(i for i, line in enumerate(lines) if line.startswith(marker))
        a = at("% A: the walking tune")
        b = at("% B': the song on the bassoon")
        turn = at("% the turn home: the flute")
        first = [bar for line in lines[a + 1:a + 4] for bar in line.split("|") if bar.strip()]
        # B''s second phrase (4 + 3 bars) and the turn (4 bars) become the tune's first 11 bars.
        lines[b + 3] = "|".join(first[0:4]) + "|"
        lines[b + 4] = "|".join(first[4:7]) + "|"
        lines[turn + 1] = "|".join(first[7:11]) + "| z2 |]"
        text = "\n".join(lines)
    elif alteration not in ("quiet", "repeat"):
        raise SystemExit(f"alter_music.py: no alteration {alteration}")
    open(f"{out}/{name}.abc", "w").write(text)
