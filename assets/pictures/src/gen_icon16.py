#!/usr/bin/env python3
"""Writes ../icon14.svg and ../icon16.svg: the game's icon at title-bar sizes (14 px, where
openbox's title bar asks, and 16), each drawn pixel by pixel for its size rather than shrunk. A
red shrub on fire, lopsided: a tall flame rising from its left, its core lit gold with a paler
heart and its foot turning to the leaves' lit red, a small flame further right and a bump of
leaves between them; a dark bare twig breaking the bush's outline at the upper right; the leaves
in three reds, lit at the top left and in shade at the bottom right; over a brown mound, in an
ink outline. Transparent around it, so that it sits on any title bar. One letter a
pixel; see ../../STYLE.md for the colours."""

import os

PALETTE = {
    "k": "#2b2118",  # ink
    "D": "#6e1410", "d": "#8e1c14", "R": "#b3261e", "L": "#d9442f", "P": "#e06a52",  # the red
    "O": "#e06a52",  # the fire's foot, where the flame turns to the leaves' lit red
    "G": "#d9a63a", "Y": "#f2d27a", "H": "#fbeab8",  # the flame: its gold edge, its core, its heart
    "w": "#6b4a2b", "W": "#8a5a2b", "t": "#b98245", "s": "#3d2914",  # twigs and mound
}

PIXELS = {
    14: """
..k...........
.kYk..........
.kYGk.........
kYHYk.........
kYHHGk..k.....
kGHYGkkkYk....
kOYYOPLOGk...s
kPOGOLLOGOk.s.
kPLOLLLLLLRs..
kLLLLRRLRRsk..
.kLRRRRRRsRk..
kLRRdRRRddDk..
.kWttWWWWWWWk.
kkkkkkkkkkkkkk
""",
    16: """
...k............
..kYk...........
..kYGk..........
.kYHYGk.........
.kYHHYk...k.....
.kGHHYGkkkYk....
kOGYHYOPLOYGk..s
kPOGYGOLLOGOk.s.
kPLOGOLLLLOLRs..
kLLLLLRRLRRRsk..
.kLLRRRRRRRsRk..
kLRRRdRRRRddDk..
.kRdddRdddDDk...
..kkDkkddDkkkk..
.kWtttWWWWWWWWk.
kkkkkkkkkkkkkkkk
""",
}


def svg(rows):
    n = len(rows)
    assert all(len(r) == n for r in rows), "the pixel map must be square"
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"'
           ' shape-rendering="crispEdges">' % (n, n, n, n),
           "  <!-- ВЕСКОРЬ: the icon at title-bar size, drawn for %d px; written by src/gen_icon16.py -->" % n]
    for y, row in enumerate(rows):
        x = 0
        while x < n:
            end = x
            while end < n and row[end] == row[x]:
                end += 1
            if row[x] != ".":
                out.append('  <rect x="%d" y="%d" width="%d" height="1" fill="%s"/>'
                           % (x, y, end - x, PALETTE[row[x]]))
            x = end
    out.append("</svg>")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for size, pixels in PIXELS.items():
        with open(os.path.join(here, "..", "icon%d.svg" % size), "w", encoding="utf-8") as f:
            f.write(svg(pixels.split()))
