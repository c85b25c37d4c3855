#!/usr/bin/env python3
"""Writes ../icon14.svg and ../icon16.svg: the game's icon at title-bar sizes (14 px, where
openbox's title bar asks, and 16), each drawn pixel by pixel for its size rather than shrunk. A
bush on fire on its mound: one big tongue of flame, a candle flame in a breeze, by far the tallest
thing in the picture, full and round at its foot, leaning to the right and curling off to the right
at its tip, red round a gold heart (gold, lit gold and a pale middle, two pixels wide at least);
two low licks at its feet, red all through, round on top with no point and well under half its
height, each parted from it by the ink, so the flames never stand as a row of spikes (a crown);
the fire's foot lumpy, and under it the bush's dark bare twigs (#3d2914) rising from the mound
with the page showing between them; the mound a dome, narrower at its top than at its foot, lit
at its top left and in shade low on the right. In an ink outline, transparent around it, so that
it sits on any title bar. One letter a pixel; see ../../STYLE.md for the colours."""

import os

PALETTE = {
    "k": "#2b2118",  # ink
    "D": "#6e1410", "d": "#8e1c14", "R": "#b3261e", "L": "#d9442f",  # the red
    "G": "#d9a63a", "Y": "#f2d27a", "H": "#fbeab8",  # the flame: its gold edge, its core, its heart
    "w": "#6b4a2b", "W": "#8a5a2b", "t": "#b98245", "s": "#3d2914",  # twigs and mound
}

PIXELS = {
    14: """
..........k...
.........kLk..
........kLRk..
.......kLRk...
.....kkLGRRk..
.kk.kLRGYYRkk.
kLRkRRGYHYRkRk
.kdkdRGYYGdkdk
..k.kkkkkkk.k.
...s..s..s.s..
....kkkkkk....
..kkttWWWwkk..
.ktWWWWWWWwwk.
kkkkkkkkkkkkkk
""",
    16: """
...........k....
..........kLk...
.........kLRk...
........kLRk....
.......kLRRk....
.....kkLRGRk....
.kk.kLRGYGRRk...
kLRkLRGYHYRRkkk.
kRRkRRGYYGRdkLRk
.kRRkdRGGRdkRRk.
..kk.kkkkkk.kk..
....s.s..s.s....
.....kkkkkk.....
...kkttWWWwkk...
.kktWWWWWWWwwkk.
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
