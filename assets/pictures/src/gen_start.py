#!/usr/bin/env python3
"""Writes ../start@2x.svg (278 x 90): the start button's sword drawn again for twice the pixels.
The 1x drawing, ../start.svg, is drawn by hand on the 1x grid; this is the same sword, the same
colours and the same place on the page, redrawn on the 2x grid rather than zoomed: a 1 px
outline in a dark shade of the steel, the gold or the wood it runs round, the blade pixel by pixel, its two faces with a one-pixel line along each edge, the fuller's
dark groove with its shaded upper and lit lower edge and its rounded end, the grip's leather wound in slanted turns,
and the word СТАРТ in lit gold letters, upright strokes three pixels wide, each with a shaded lower
edge and a one-pixel shadow to its lower right, so that it reads as inlaid. The letters keep rows
38-51, three rows of dark fuller between them and its edges (rows 34 and 55), as the 1x letters
keep one. The blade narrows a pixel at a time from the guard, its two faces, lit above and in
shade below, meet on a ridge along its middle and run in to the tip of a long point tapering over
seventy-five pixels, so the blade reads as ground steel; the fuller stops in a rounded end where
the point begins, and the ridge's line of light runs on from there. The grip is long enough for a
hand. The
cross-guard, flared at both ends into quillons, is described once and rasterised for each scale;
the script writes its 1x pixels into ../start.svg too, between the guard markers. The edge light
is brightest towards the point.
Run: python3 gen_start.py (writes ../start@2x.svg and the guard in ../start.svg). See ../../STYLE.md."""

import os

from pixel_art import inside, runs

GOLD_LIT, GOLD, GOLD_DARK = "#f2d27a", "#d9a63a", "#8a6414"
FULLER, FULLER_SHADE = "#3f4744", "#2b2f2d"
BEVEL_LIT, BEVEL_SHADE = "#dde3e6", "#a6afb4"  # the blade's two faces, a step lit and a step in shade
# Blade, gold and grip are each outlined in a dark shade of their own colour, not in the ink,
# so the sword reads as painted like the field rather than cut out and stuck on: the steel in a
# dark steel, the gold in a dark gold a step below its shade, the grip in the dark wood.
STEEL_LINE, GOLD_LINE, WOOD_LINE = "#434b47", "#5e4410", "#3d2914"

# The letters, on 14 rows: upright strokes three pixels wide, the crossing ones two (the Т's bar
# three), each placed where its 1x letter lies (x doubled).
LETTERS = [
    (92, """
.....XXXXXXXXX
...XXXXXXXXXXX
..XXX.........
.XXX..........
XXX...........
XXX...........
XXX...........
XXX...........
XXX...........
XXX...........
.XXX..........
..XXX.........
...XXXXXXXXXXX
.....XXXXXXXXX
"""),
    (112, "\n".join(["XXXXXXXXXXXXXXXX"] * 3 + [".......XXX......"] * 11)),
    (132, """
......XXXX......
.....XXXXXX.....
.....XXXXXX.....
....XXX..XXX....
....XXX..XXX....
...XXX....XXX...
...XXX....XXX...
..XXX......XXX..
..XXX......XXX..
..XXXXXXXXXXXX..
.XXXXXXXXXXXXXX.
.XXX........XXX.
XXX..........XXX
XXX..........XXX
"""),
    (154, """
XXXXXXXXXXX...
XXXXXXXXXXXX..
XXX.......XXX.
XXX........XXX
XXX........XXX
XXX.......XXX.
XXXXXXXXXXXX..
XXXXXXXXXXX...
XXX...........
XXX...........
XXX...........
XXX...........
XXX...........
XXX...........
"""),
    (172, "\n".join(["XXXXXXXXXXXXXXXX"] * 3 + [".......XXX......"] * 11)),
]
LETTER_TOP = 38


def lettering():
    gold = set()
    for x0, rows in LETTERS:
        for y, row in enumerate(rows.split()):
            for x, c in enumerate(row):
                if c == "X":
                    gold.add((x0 + x, LETTER_TOP + y))
    pixels = {}
    # the inlay's shadow: one pixel to the lower right of every letter, on the fuller
    for x, y in gold:
        for d in ((1, 1), (1, 0), (0, 1)):
            p = (x + d[0], y + d[1])
            if p not in gold:
                pixels[p] = FULLER_SHADE
    for x, y in gold:
        # the lower edge of each stroke turns from the light: the gold's own tone
        pixels[(x, y)] = GOLD if (x, y + 1) not in gold else GOLD_LIT
    return runs(pixels)


# The cross-guard, in 1x units: a bar as wide as the grip's end, flaring at both ends into
# quillons eleven pixels across, rasterised on each scale's own grid with a 1 px dark gold outline, lit
# along its left and top, in shade along its right and bottom. The 1x drawing takes the same
# pixels (written into ../start.svg between its guard markers).
GUARD = [(28.4, 6), (36.6, 6), (38.2, 7.2), (38.2, 9), (36.4, 10.4), (36, 11.4), (36, 33.6), (36.4, 34.6),
         (38.2, 36), (38.2, 37.8), (36.6, 39), (28.4, 39), (26.8, 37.8), (26.8, 36), (28.6, 34.6),
         (29, 33.6), (29, 11.4), (28.6, 10.4), (26.8, 9), (26.8, 7.2)]


def guard(z):
    """The cross-guard's pixels on scale z's grid, {(x, y): colour}."""
    poly = [(x * z, y * z) for x, y in GUARD]
    cells = {(x, y) for y in range(45 * z) for x in range(24 * z, 40 * z) if inside(poly, x + .5, y + .5)}
    p = {}
    for x, y in cells:
        if any((x + dx, y + dy) not in cells for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            p[(x, y)] = GOLD_LINE
    edge = set(p)
    for x, y in cells:
        if (x, y) in edge: continue
        if (x - 1, y) in edge or (x, y - 1) in edge and y < 22 * z:
            c = "#f2d27a"   # lit along the left and the top
        elif (x + 1, y) in edge or (x, y + 1) in edge and y > 22 * z:
            c = "#8a6414"   # shade along the right and the bottom
        else:
            c = "#d9a63a"
        p[(x, y)] = c
    return p


def guard_rects(z):
    p = guard(z)
    return '<g shape-rendering="crispEdges">%s</g>' % "".join(
        '<rect x="%d" y="%d" width="1" height="1" fill="%s"/>' % (x, y, c) for (x, y), c in sorted(p.items()))


def fuller():
    """The fuller at 2x, rows 34-55, from the guard to a rounded end at x 194, where the point
    begins (x 190 on): dark steel, the upper edge and the end's upper half in shade, the lower
    edge and the end's lower half lit."""
    import math
    rects = []
    for y in range(34, 56):
        end = 186 + int(8 * math.sqrt(max(0.0, 1 - ((y + 0.5 - 45) / 11) ** 2)))
        edge = FULLER_SHADE if y < 45 else "#8a949a"
        if y in (34, 55):
            rects.append('<rect x="76" y="%d" width="%d" height="1" fill="%s"/>' % (y, end - 76, edge))
            continue
        rects.append('<rect x="76" y="%d" width="%d" height="1" fill="%s"/>' % (y, end - 77, FULLER))
        rects.append('<rect x="%d" y="%d" width="1" height="1" fill="%s"/>' % (end - 1, y, edge))
    return '<g shape-rendering="crispEdges">%s</g>' % "".join(rects)


# The blade at 2x, pixel by pixel: from the guard (x 70) to where the point begins (x 190) its
# edges come in a pixel at each of these columns, four pixels a side in all (the 1x blade's two,
# doubled); the point then runs seventy-five pixels in clean steps to its tip at x 265, on the
# ridge between the faces (rows 44 and 45).
NARROW = (94, 118, 142, 166)
POINT, TIP = 190, 265


def blade():
    def top(x):
        if x <= POINT:
            return 22 + sum(1 for c in NARROW if x > c)
        return 22 + len(NARROW) + (x - POINT) * (44 - 22 - len(NARROW)) // (TIP - POINT)

    p = {}
    for x in range(70, TIP + 1):
        t = top(x)
        b = 89 - t
        p[(x, t)] = p[(x, b)] = STEEL_LINE
        for y in range(t + 1, b):
            if x == 70:
                c = STEEL_LINE   # the blade's end in the guard
            elif y <= 44:
                # the lit face: a line of light along its edge, white towards the point, where
                # the sun catches it, and a line of light along the ridge beyond the fuller
                c = ("#ffffff" if 160 <= x <= 214 else "#eef2f3") if y == t + 1 else (
                    "#eef2f3" if y == 44 and x >= 195 else BEVEL_LIT)
            else:
                c = "#8a949a" if y == b - 1 else BEVEL_SHADE   # the face in shade, its edge darker
            p[(x, y)] = c
    return runs(p)

def grip_turns():
    """The leather's turns round the grip, slanted one pixel in four, each lit along its left."""
    rects = []
    for x0 in (33, 38, 43, 48, 53):
        for r in range(12):
            x, y = x0 + r // 4, 39 + r
            rects.append('<rect x="%d" y="%d" width="1" height="1" fill="#3d2914"/>' % (x, y))
            rects.append('<rect x="%d" y="%d" width="1" height="1" fill="#8f6a42"/>' % (x - 1, y))
    return '<g shape-rendering="crispEdges">%s</g>' % "".join(rects)


SVG = f"""<svg xmlns="http://www.w3.org/2000/svg" width="278" height="90" viewBox="0 0 278 90">
  <!-- ВЕСКОРЬ: the start button's sword at 2x, the word СТАРТ inlaid in gold along the fuller.
       Written by src/gen_start.py; drawn on the 2x pixel grid, see ../STYLE.md -->
  <!-- the blade: steel, two faces ground to a ridge along its middle, the upper face lit from
       the top left and the lower one in shade from the guard to the tip, each with a fine line
       of light or shade along its edge; it narrows a pixel at a time on its way from the guard,
       and its long point tapers over seventy-five pixels in clean steps; the edge light is
       white towards the point, where the sun catches it, and a line of light runs along the
       ridge beyond the fuller -->
  {blade()}
  <!-- the fuller, a groove of dark steel along the letters, its end rounded where the
       point begins: its upper edge in shade, its lower edge lit -->
  {fuller()}
  <!-- the lettering, pixel by pixel: lit gold, its lower edges in the gold's own tone -->
  {lettering()}
  <!-- the cross-guard, gold, flared at both ends into quillons, lit along its left and shaded
       along its right, with one red stone -->
  {guard_rects(2)}
  <rect x="60.5" y="40.5" width="9" height="9" fill="#b3261e" stroke="#5a100a"/>
  <path d="M62,42.5 H65 M62.5,43 V46" stroke="#e06a52"/>
  <path d="M62,48.5 H69 M68.5,42 V48" stroke="#6e1410"/>
  <!-- the grip, wound with leather, long enough for a hand between pommel and guard -->
  <rect x="28.5" y="38.5" width="31" height="13" fill="#6b4a2b" stroke="{WOOD_LINE}"/>
  <path d="M29,39.5 H58" stroke="#8f6a42"/>
  <path d="M29,50.5 H58" stroke="#3d2914"/>
  {grip_turns()}
  <!-- the pommel, gold with a red stone, lit at its upper left -->
  <circle cx="21" cy="45" r="9.5" fill="{GOLD}" stroke="{GOLD_LINE}"/>
  <path d="M14.5,44 A6.5,6.5 0 0 1 20,38.5" fill="none" stroke="{GOLD_LIT}" stroke-linecap="round"/>
  <path d="M27.5,46 A6.5,6.5 0 0 1 22,51.5" fill="none" stroke="{GOLD_DARK}" stroke-linecap="round"/>
  <rect x="17.5" y="41.5" width="7" height="7" fill="#b3261e" stroke="#5a100a"/>
  <rect x="19" y="43" width="2" height="2" fill="#e06a52"/>
</svg>
"""

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "..", "start@2x.svg"), "w", encoding="utf-8") as out:
    out.write(SVG)
# the 1x guard, between its markers in the hand-drawn ../start.svg
one = os.path.join(here, "..", "start.svg")
with open(one, encoding="utf-8") as f:
    text = f.read()
a, b = text.index("<!-- guard: -->"), text.index("<!-- :guard -->")
with open(one, "w", encoding="utf-8") as f:
    f.write(text[:a] + "<!-- guard: -->\n  " + guard_rects(1) + "\n  " + text[b:])
