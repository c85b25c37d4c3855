#!/usr/bin/env python3
"""Writes ../icon14.svg and ../icon16.svg: the game's icon at title-bar sizes (14 px, where
openbox's title bar asks, and 16), each drawn pixel by pixel for its size rather than shrunk. A
bush on fire on its mound: one big tongue of flame leaning to the right as in a breeze, its body
bellied out to the left below a tip that licks off to the right, round a gold heart (gold, lit
gold and a pale middle, two pixels wide at least), and two smaller licks at its feet, the left
one higher than the right and rounded off at its top, each leaning its own way and parted from the big one by a notch of
the transparent page, so the flames never stand as a row of equal spikes; the fire's foot is
lumpy, in the red's shade, and under it the bush's dark bare twigs (#3d2914) rise from the
mound, spreading apart as they go up, with the page showing between them; the mound is a dome,
narrowest at its top, lit at its top left. In an ink outline, transparent around it, so that it
sits on any title bar. One letter a pixel; see ../../STYLE.md for the colours."""

import os

PALETTE = {
    "k": "#2b2118",  # ink
    "D": "#6e1410", "d": "#8e1c14", "R": "#b3261e", "L": "#d9442f",  # the red
    "G": "#d9a63a", "Y": "#f2d27a", "H": "#fbeab8",  # the flame: its gold edge, its core, its heart
    "w": "#6b4a2b", "W": "#8a5a2b", "t": "#b98245", "s": "#3d2914",  # twigs and mound
}

PIXELS = {
    14: """
........k.....
.......kLk....
......kLRk....
.kk..kLRRRk...
.kLRkLRGYRk.k.
kLRRLRGYHYRkLk
kRRRRGYHHGRRLk
.kdRRGYYGRRddk
..kkdkkddkdkk.
...s..s..s.s..
....kkkkkk....
..kktWWWWwkk..
.ktWWWWWWWWwk.
kkkkkkkkkkkkkk
""",
    16: """
.........k......
........kLk.....
.......kLRk.....
.kk...kLRRk.....
.kLRkkLRGRRk..k.
kLRRkLRGYGRkkkLk
kLRRLRGYHYRRkLRk
kRRRRGYHHYGRRRdk
.kdRRRGYYGRRddk.
..kkdkkddkkdkk..
...s..s...s.s...
....s..s.s.s....
....kkkkkkkk....
..kktWWWWWWwkk..
.ktWWWWWWWWWWwk.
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
