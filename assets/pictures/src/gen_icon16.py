#!/usr/bin/env python3
"""Writes ../icon16.svg: the game's icon at title-bar size, drawn pixel by pixel rather than
shrunk. A round red bush (lit leaves at the top left, shade at the bottom right, leaf tips jutting
from its sides) on its short stem over a brown mound, with three flames of different heights
rising out of its crown. Transparent around it, so that
it sits on any title bar. One letter a pixel; see ../../STYLE.md for the colours."""

import os

PALETTE = {
    "k": "#2b2118",  # ink
    "D": "#6e1410", "d": "#8e1c14", "R": "#b3261e", "L": "#d9442f", "P": "#e06a52",  # the red
    "g": "#8a6414", "G": "#d9a63a", "Y": "#f2d27a",  # flames: the gold
    "w": "#6b4a2b", "W": "#8a5a2b", "t": "#b98245",  # stem and mound
}

PIXELS = """
........g.......
.......gYg......
....g..gYGg.....
...gYg.gYGg.g...
...gGgkkGGkgYg..
..kLPLkRkGkkGk..
.kLPLRRkRRRRkRk.
kLPLRLRRRRRRRRDk
.kLRRRLRRRRRRDk.
kLRRdRRdRRdRDDDk
.kRdRRDdRDdDDDk.
..kkDDRDDDDDkk..
....kkkwwkkk....
...kkkkwwkkkk...
.kWttWWWWWWWWWk.
kkkkkkkkkkkkkkkk
"""


def svg(rows):
    n = len(rows)
    assert all(len(r) == n for r in rows), "the pixel map must be square"
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"'
           ' shape-rendering="crispEdges">' % (n, n, n, n),
           "  <!-- ВЕСКОРЬ: the icon at title-bar size, written by src/gen_icon16.py -->"]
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
    with open(os.path.join(here, "..", "icon16.svg"), "w", encoding="utf-8") as f:
        f.write(svg(PIXELS.split()))
