#!/usr/bin/env python3
"""Writes ../save.svg and ../load.svg (139 x 45 each): the blue floppy disk of the knight's
chronicle and a red war arrow, flying into the disk (save) or away from it (load). The arrow has
a steel head with barbs, a red shaft and red fletching of two swept vanes and a nock; the disk is
drawn in the world's ink and light: lit along its top and left, in shade along its bottom and
right, a steel shutter and a parchment label with two lines of writing. 1x pixel grid: whole
pixels, 1 px strokes on half pixels. See ../../STYLE.md."""

import os

INK = "#2b2118"


def disk(x0):
    """The disk, 30 x 29, its top-left corner at (x0, 8)."""
    return f"""<g transform="translate({x0},8)">
    <path d="M0.5,0.5 H24.5 L29.5,5.5 V28.5 H0.5 Z" fill="#3577bd" stroke="{INK}"/>
    <path d="M1.5,27 V1.5 H24" fill="none" stroke="#6fb6d6"/>
    <path d="M2,27.5 H28.5 V6" fill="none" stroke="#24528a"/>
    <rect x="6.5" y="0.5" width="15" height="9" fill="#c3cacf" stroke="{INK}"/>
    <path d="M7.5,9 V1.5 H21" fill="none" stroke="#eef2f3"/>
    <rect x="15.5" y="2.5" width="3" height="5" fill="#3577bd" stroke="{INK}"/>
    <rect x="4.5" y="13.5" width="21" height="15" fill="#efe6c8" stroke="{INK}"/>
    <path d="M5.5,28 V14.5 H25" fill="none" stroke="#fbf6e4"/>
    <path d="M7,18.5 H23 M7,22.5 H20" stroke="#6b4a2b"/>
    <path d="M7,25.5 H13" stroke="#b3261e"/>
  </g>"""


# The upper vane, row by row from y 13 down to the shaft's top at y 19, from x tail + 1: K ink,
# r red, L its lit edge, d the barb lines between the feathers. The lower vane is its mirror
# about the shaft, in shade.
VANE = [
    "..KKKKKKK",
    ".KLLLLLLLKKK",
    ".KrrdrrrrdrrKKK",
    "KrrrrdrrrrdrrrKKK",
    "KrrrrrdrrrrrdrrrrKKK",
    "KrrrrrrdrrrrrdrrrrrrKK",
    "KrrrrrrrdrrrrrdrrrrrrrK",
]
VANE_COLOURS = {"K": INK, "r": "#b3261e", "L": "#e06a52", "d": "#5a100a"}
SHADE_COLOURS = {"K": INK, "r": "#8a1d16", "L": "#8a1d16", "d": INK}


def fletching(tail):
    rects = []
    for rows, y0, dy, colours in ((VANE, 13, 1, VANE_COLOURS), (VANE, 31, -1, SHADE_COLOURS)):
        for k, row in enumerate(rows):
            x = 0
            while x < len(row):
                end = x
                while end < len(row) and row[end] == row[x]:
                    end += 1
                if row[x] != ".":
                    rects.append('<rect x="%d" y="%d" width="%d" height="1" fill="%s"/>' % (
                        tail + 1 + x, y0 + dy * k, end - x, colours[row[x]]))
                x = end
    return '<g shape-rendering="crispEdges">%s</g>' % "".join(rects)


def arrow(tail, tip):
    """A war arrow flying right, its nock at x tail and its point at x tip, on row 22.5."""
    head = tip - 11  # where the head's barbs end
    return f"""<g stroke-linejoin="miter">
    <!-- fletching: two vanes on whole pixels, tall at the nock and swept down into the shaft,
         each split into three feathers by its dark barb lines -->
    {fletching(tail)}
    <!-- the shaft, red, lit along its top, and the nock -->
    <rect x="{tail}.5" y="20.5" width="{head - tail}" height="4" fill="#b3261e" stroke="{INK}"/>
    <path d="M{tail + 1},21.5 H{head}" stroke="#e06a52"/>
    <path d="M{tail}.5,21.5 H{tail + 2}.5 M{tail}.5,23.5 H{tail + 2}.5" stroke="{INK}"/>
    <!-- the head: steel, barbed, its upper face lit and its lower face in shade -->
    <path d="M{tip}.5,22.5 L{head - 3}.5,14.5 L{head}.5,20.5 V24.5 L{head - 3}.5,30.5 Z" fill="#8a949a" stroke="{INK}"/>
    <path d="M{tip - 1},22 L{head - 1},16.5 L{head + 1},21 V22 Z" fill="#c3cacf"/>
    <path d="M{head - 1},16.5 L{tip - 1},22" stroke="#eef2f3"/>
  </g>"""


def picture(what, body):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="139" height="45" viewBox="0 0 139 45">
  <!-- ВЕСКОРЬ: {what}. Written by src/gen_save_load.py; 1x pixel grid, see ../STYLE.md -->
  {body}
</svg>
"""


here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "..", "save.svg"), "w") as out:
    out.write(picture("save, a red war arrow flying into a blue floppy disk",
                      arrow(18, 90) + disk(92)))
with open(os.path.join(here, "..", "load.svg"), "w") as out:
    out.write(picture("load, a red war arrow flying away from a blue floppy disk",
                      disk(17) + arrow(50, 121)))
