#!/usr/bin/env python3
"""Writes ../icon14.svg and ../icon16.svg: the game's icon at title-bar sizes (14 px, where
openbox's title bar asks, and 16), each drawn pixel by pixel for its size rather than shrunk. A
red bush on fire: three tongues of flame rising from it, a tall one in the middle, a lower one on
the left and a shorter one on the right, each leaning a little to the right and parted from the
next by a notch of the transparent page a pixel wide down to the bush, so each reads as a tongue of its own;
each red, lit along its left, the middle one round a gold core, two pixels wide and three high, with a pale heart (the side
ones red all through, so the three never melt into one gold blob); the bush's foot in shade, its
dark bare stems showing between it and a small round brown mound, lit at its top left. In an ink outline, transparent around it, so that it sits on any title bar. One letter a
pixel; see ../../STYLE.md for the colours."""

import os

PALETTE = {
    "k": "#2b2118",  # ink
    "D": "#6e1410", "d": "#8e1c14", "R": "#b3261e", "L": "#d9442f",  # the red
    "G": "#d9a63a", "Y": "#f2d27a", "H": "#fbeab8",  # the flame: its gold edge, its core, its heart
    "w": "#6b4a2b", "W": "#8a5a2b", "t": "#b98245", "s": "#3d2914",  # twigs and mound
}

PIXELS = {
    14: """
.......k......
......kLk.....
.....kLRk.....
.k...kLGRk....
kLk..kLYHk..k.
kLRk.kLYHk.kLk
kLRk.kRYYRkkLk
kRLRkRRGRRkRLk
kRdRRRRRRRRRdk
.kDdDdDdDdDdk.
...s..s...s...
..kkttWWWWkk..
kttWWWWWWWWwwk
kkkkkkkkkkkkkk
""",
    16: """
........k.......
.......kLk......
......kLRk......
......kLGRk.....
.k...kLGYRk.....
kLk..kLYHRk..k..
kLRk.kLYHRk.kLk.
kLRk.kRYYGRkkLRk
kRLRkRRGGRRkRLRk
kRdRRRRRRRRRRdRk
.kDdDdRdDdDdDdk.
....s..s...s....
...kkttWWWWkk...
.kttWWWWWWWWwwk.
kttWWWWWWWWWwwwk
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
