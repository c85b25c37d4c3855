#!/usr/bin/env python3
"""Writes ../icon14.svg and ../icon16.svg: the game's icon at title-bar sizes (14 px, where
openbox's title bar asks, and 16), each drawn pixel by pixel for its size rather than shrunk. A
bush on fire on its hill: one big tongue of flame, a candle flame in a breeze, by far the tallest
thing in the picture, leaning to the right into a thin tip, red round a gold heart (gold, lit gold
and a pale middle, two pixels wide at least); at its sides two smaller tongues, each rising to a
point of its own with a gold pixel in its belly, parted from the big one by a notch of dark red at
their tips only and running solidly into its flanks below, so that at title-bar size no red pixel
stands alone and the fire stands as one bush and not as a flame with wings; the side tongues tuck
in at their feet, so the fire's foot is narrower than its middle; in that dark red foot the bush's
bare twigs (#3d2914), two dark lines spreading up out of the mound. The foot sits straight down in
the mound, no ink and no light between them, and the mound's rounded shoulders rise beside it,
under the side tongues: a dome of four brown rows over its outline at 14 px and five at 16, each
row wider than the one above until it meets the icon's sides, with a single lit pixel on its top
left and in shade low on the right. Each shape in an outline of its own darkest shade, the red's
darkest round the flames and dark wood round the mound, so the icon looks painted rather than stuck
on; transparent around it, so that it sits on any title bar. One letter a pixel; see ../../STYLE.md
for the colours."""

import os

PALETTE = {
    "f": "#5a100a",  # the flames' outline, the red's darkest
    "m": "#3d2914",  # the mound's outline, dark wood
    "D": "#6e1410", "d": "#8e1c14", "R": "#b3261e", "L": "#d9442f",  # the red
    "G": "#d9a63a", "Y": "#f2d27a", "H": "#fbeab8",  # the flame: its gold edge, its core, its heart
    "w": "#6b4a2b", "W": "#8a5a2b", "t": "#b98245", "s": "#3d2914",  # twigs and mound
}

PIXELS = {
    14: """
..........f...
.........fLf..
........fLRf..
.......fLRRf..
..f...fLRGRf..
.fLf.fLRGYRff.
.fLRfLRGYHRfLf
.fGRRRGYHYRRGf
..ffsRGGRsdff.
..mtWsddsdWm..
.mWWWWWWWWwwm.
mWWWWWWWWWwwwm
mWWWWWWWwwwwwm
mmmmmmmmmmmmmm
""",
    16: """
...........f....
..........fLf...
.........fLRf...
........fLRRf...
..f....fLRGRf...
.fLf..fLRGYRff..
.fLRffLRGYHRfLf.
fLGRRRRGYHYRfGRf
.fRRRRGYHHYRRdf.
..ffdsRGGRsdff..
..mtWdsddsddWm..
.mWWWWWWWWWWwwm.
mWWWWWWWWWWWwwwm
mWWWWWWWWWWwwwwm
mWWWWWWWWWwwwwwm
mmmmmmmmmmmmmmmm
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
