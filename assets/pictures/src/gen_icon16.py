#!/usr/bin/env python3
"""Writes ../icon14.svg and ../icon16.svg: the game's icon at title-bar sizes (14 px, where
openbox's title bar asks, and 16), each drawn pixel by pixel for its size rather than shrunk. A
red bush shaped like a flame, its leaves' tips jutting up and out like tongues of fire and a gold
heart burning inside it, on its short stem over a brown mound; lit leaves at the top left, shade
at the bottom right, an ink outline. Transparent around it, so that it sits on any title bar.
One letter a pixel; see ../../STYLE.md for the colours."""

import os

PALETTE = {
    "k": "#2b2118",  # ink
    "D": "#6e1410", "d": "#8e1c14", "R": "#b3261e", "L": "#d9442f", "P": "#e06a52",  # the red
    "g": "#8a6414", "G": "#d9a63a", "Y": "#f2d27a",  # flames: the gold
    "w": "#6b4a2b", "W": "#8a5a2b", "t": "#b98245", "s": "#3d2914",  # stem and mound
}

PIXELS = {
    14: """
......kk......
.....kLRk.....
.k...kLRk..k..
.kk.kLPYRk.kk.
.kLkkLYYRkkRk.
.kLRkPYGRRkRk.
kLPRLPYGGRRRDk
kLPRLYGGGRRRDk
.kLRPYGGRRRDk.
..kkRRGRRDDkk.
....kkwskk....
..kWtWWWWWWk..
.kWttWWWWWWWk.
kkkkkkkkkkkkkk
""",
    16: """
.......kk.......
......kLRk......
..k...kLRk...k..
..kk..kLPRk.kk..
..kLk.kPYRk.kRk.
.kLRkkLPYRRkRRk.
.kLPRkPYYGRkRRk.
kLPRLPYYGGRRRRDk
kLPRLYYGGGRRRRDk
.kLRPYGGGRRRRDk.
.kLRRPGGRRRRDDk.
..kkkRRRRDDkkk..
.....kkwskk.....
...kWtWWWWWWk...
.kWttWWWWWWWWWk.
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
