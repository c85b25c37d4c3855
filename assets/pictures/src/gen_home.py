#!/usr/bin/env python3
"""Writes ../home.svg (49 x 46) and ../home@2x.svg (98 x 92): the home marker, the emblem of the
order of the red lions lying on the field itself (the field's own picture under it, so the corner
it covers is the field's own, and the emblem's soft shadow down and to the right), drawn once for
each scale. A red
heater shield with a gold rim carries a gold lion rampant with a shaggy mane and a tufted tail,
drawn pixel by pixel for 1x (LION[1], 14 x 20) and again for 2x (LION[2], 28 x 40, with one-pixel
outlines, a lit rim, the mane's locks, eye, nose and mouth), never one map doubled: a round shaggy
mane all round a short-muzzled face (at 1x a lit muzzle with the nose at its tip, a small brown eye
and two rounded forepaws). Two red wings, a vol, rise from behind the shield's top corners, one
design for both scales, drawn on each scale's own grid with a 1 px outline like the shield's: a
leading edge, the arm, springing from the shoulder behind the corner and sweeping up and out to a
wrist high above the shield; a band of coverts a step lighter along under it (scalloped at 2x),
parted from the flight feathers by a dark line, so the wing steps from coverts to primaries; and
four flight feathers fanning out from under the coverts like spread fingers, the outermost from
the wrist pointing out and a little up, each next one turned further down, the innermost hanging
down beside the shield, each tapering to a point with a notch of the field between each two tips.
The shield lies over the wing's root, so wing and shield are one shape. Each feather lies over the
next one in and is parted from it by a line of the red's shade; every feather's edge towards the
sun (its top and its left, on both wings alike) is lit, and at 2x a quill runs down its middle.
At 1x the whole wing is drawn by hand (WING_1X): one lit leading edge up to the wrist, its
highest point, and four feathers graded in length, the outermost the longest. The shield and its lion
lie DROP rows lower than the emblem first had them, so the wings rise clear above the shield's
corners. The knight's shield in the victory picture
carries the same lion (lion_rects, imported by gen_victory.py). See ../../STYLE.md."""

import math
import os
import re

from pixel_art import inside

# The lion rampant, facing left: head and mane at the top, forepaws raised, one hind leg planted,
# the other kicking forward, the tail rising behind with its tuft. G gold, Y lit, o shade, m mane,
# n the lion's outline and the mane's locks, k eye and nose, r the mouth; dots let the shield's red show.
LION = {
    1: """
...nnnnn......
..nmmnmmn.....
.nmGGmmnmn....
.nGnGGmnmmn...
nYYGGGmmnmn.n.
kYYGGmmnmmnnYn
nrnnmmnmmn..on
..nmmnmmn...Gn
.nYYn.nYGGn.Gn
nYGGGnYGGGGnGn
.nnooGGGGGGnGn
.nYYnYGGGGGGn.
nYGGGGGoGGGn..
.nnnnGGooGGn..
....nGGnnGGn..
...nGGn.nGGn..
..nGGn..nGGn..
.nGon...nGon..
nYGn...nYGGn..
nnn....nnnnn..
""".split(),
    2: """
......nnnnnnnn..............
....nnmmmnmmmmnn............
...nmmmnmmmmnmmmn...........
..nnYYYnmmnmmmnmmn..........
.nYYYGGYmmmnmmmnmmn.........
nYYGkkGGmmmnmmmnmmn.........
nYGGkkGGGmmmnmmmnmmn...nn...
kkYGGGGGGmmmnmmmnmmn..nnmnn.
kkGGGGGGmmmnmmmnmmnn..nmnmn.
nYGGGGGGmmnmmmnmmmn....nmnmn
nrrrGGGmmmnmmmnmmmn.....mmmn
.nnrGGmmmnmmmnmmmmn.....mmn.
...nnmmmmnmmmnmmmGn.....nnn.
....nmmmnmmmmnmmGGn.....nn..
.YYYYGGGGmmmmmnmmGGn....nn..
YGGGGGGGGGGmmmmGGGGYn...nn..
ooYGGGGGGGGGGGGGGGGGn...nn..
.oYYGGGGGGGGGGGGGGGGYn..nn..
....nYGGGGGGGGGGGGGGon..nn..
....nnnnYGGGGGGGGGGGn...nn..
.YYYYn..nYGGGGGGGGGon...nn..
YGGGGn..nYGGGGGGGGGn...nnn..
ooYGGYYYYGGGGGGGGGGn..nnn...
.oYYGGGGGGGGGGGGGGGn..nn....
....nn..nYGGGGGGGGGYnnnn....
....nn..nYGGGGGGGGGGYYnn....
........nYGGGGGGGGGGGGYn....
.......nYGGGGGGGGGGGGGGYn...
.......nYGGGGooGGGGGGGGGn...
.....nnYGGGGGnnooGGGGGGGYn..
.....nYGGGGnn..nnooGGGGGGn..
...nnYGGGGn......nnYGGGGGn..
...nYGGGGnn......nnYGGGGGn..
..nYGGGGn.........nYGGGGGn..
..nYGGGGn.........nYGGGGGn..
.nYGGGGn.........nYGGGGGGn..
.nYYGGGn.........nYYGGGGon..
nYYYGGn.........nYYYGGGonn..
nnYYGnn.........nnYYooonnn..
.nnnn............nnnnnnnn...
""".split(),
}
LION_COLOURS = {"G": "#d9a63a", "Y": "#f2d27a", "o": "#8a6414", "m": "#94601a", "n": "#6b4a14",
                "k": "#2b2118", "r": "#6e1410"}


def lion_rects(x0, y0, scale=1):
    """The lion drawn for `scale` (1 or 2), its top-left corner at (x0, y0) in that scale's pixels."""
    out = []
    for y, row in enumerate(LION[scale]):
        x = 0
        while x < len(row):
            end = x
            while end < len(row) and row[end] == row[x]:
                end += 1
            if row[x] != ".":
                out.append('<rect x="%d" y="%d" width="%d" height="1" fill="%s"/>' % (x0 + x, y0 + y, end - x, LION_COLOURS[row[x]]))
            x = end
    return "".join(out)


def bez(p0, p1, p2, t):
    return tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * c for a, b, c in zip(p0, p1, p2))


# How far the shield and its lion lie lower than the emblem first had them (its top at row 9): the
# wings rise above the shield's top corners into the rows this leaves free.
DROP = 4

# The left wing, a wing of a vol, in 1x units; the right wing is the same mirrored about x 24.5.
# Its leading edge, the arm, springs from the shoulder behind the shield's upper corner and sweeps
# up and out to the wrist, high above the shield; there it turns at a clear angle into the
# outermost flight feather.
SHOULDER, BEND, WRIST = (20.0, 10.0 + DROP), (18.5, 2.0 + DROP), (13.5, -2.6 + DROP)
# past the wrist the leading edge runs on along the hand, the outermost feather's top
HAND = (11.0, -2.2 + DROP)
AT_WRIST = 14 / 16  # how far along the leading edge, 0 to 1, the wrist lies


def arm(t):
    """The leading edge at t, 0 at the shoulder, AT_WRIST at the wrist and 1 at the hand."""
    if t <= AT_WRIST:
        return bez(SHOULDER, BEND, WRIST, t / AT_WRIST)
    u = (t - AT_WRIST) / (1 - AT_WRIST)
    return tuple(a + (b - a) * u for a, b in zip(WRIST, HAND))


# The flight feathers, four at both scales, fan out from under the coverts like spread fingers:
# where each one's root lies (in 1x pixels), the way it points (180 is straight out, 90 straight
# down) and how long it is. The outermost springs from the wrist pointing out and a little up,
# each next one turns further down, and the innermost hangs down beside the shield.
FEATHERS = [((13.5, 1.2 + DROP), 186, 12.0), ((14.0, 3.0 + DROP), 158, 13.3),
            ((14.0, 5.0 + DROP), 131, 17.5), ((13.3, 7.5 + DROP), 106, 20.5)]
# the coverts' depth under the arm, at the shoulder and at the wrist; along the hand, past the
# wrist, they taper off over the outermost feather's root
COVERT_DEPTH = (5.5, 5.0)


def wing_pixels(mirror, z=1):
    """One wing pixel by pixel on scale z's own grid: the same design at both scales, each
    rasterised for its grid with a one-pixel ink outline round the wing's silhouette. The
    feathers lie each over the one further in, and the line of the red's shade on the feather
    beneath parts them; the covert band lies over the feathers' roots, parted from them by the
    red's darkest shade (at 1x the outline's own red), a clear step from coverts to primaries;
    every feather's edge towards the sun (its top and its left, on both wings alike) is lit. At
    1x the wing is the hand-drawn WING_1X instead (wing_1x)."""
    lit, base, shade, deep = "#e06a52", "#b3261e", "#8e1c14", "#6e1410"
    quill_red = "#d9442f"
    # the wings' outline: at 1x the shield's darkest red, a step softer than the ink, so the
    # small emblem sits in the soft field and does not read as a pasted sprite; at 2x, where the
    # line is half as heavy, the world's ink
    ink = "#6e1410" if z == 1 else "#2b2118"
    band_red = "#d9442f"  # the coverts, a step lighter than the flight feathers under them
    if z == 1:
        return wing_1x(mirror, {"O": ink, "l": lit, "e": base if mirror else lit, "r": base,
                                "s": shade, "c": band_red})
    shapes = []  # (polygon, quill) in z's pixels, each over the ones before it
    for (rx, ry), deg, length in reversed(FEATHERS):
        ang = math.radians(deg)
        dx, dy = math.cos(ang), math.sin(ang)
        nx, ny = -dy, dx
        # narrow at the root, broadest past the middle, then rounding off to its tip, so that
        # between two tips the fan's edge has a clear notch
        side = [(0.0, 2.2), (0.45, 3.1), (0.7, 2.9), (0.88, 2.1), (0.97, 1.0), (1.0, 0.0)]
        poly = [(rx + dx * length * u + nx * w, ry + dy * length * u + ny * w) for u, w in side]
        poly += [(rx + dx * length * u - nx * w, ry + dy * length * u - ny * w) for u, w in reversed(side[:-1])]
        quill = [(rx + dx * k / (4 * z), ry + dy * k / (4 * z)) for k in range(0, int((length - 1.5) * 4 * z))]
        shapes.append(([(x * z, y * z) for x, y in poly], [(x * z, y * z) for x, y in quill]))
    # the coverts: a band along the arm, out on the side of the feathers, over their roots, its
    # lower edge scalloped, one scallop to a covert, so the wing steps from coverts to primaries
    n = 16
    upper = [arm(i / n) for i in range(n + 1)]
    lower = []
    for i in range(n, -1, -1):
        t = i / n
        (ax, ay), (bx, by) = arm(min(1, t + 0.02)), arm(max(0, t - 0.02))
        ln = math.hypot(ax - bx, ay - by)
        ox, oy = -(ay - by) / ln, (ax - bx) / ln
        if oy < 0:
            ox, oy = -ox, -oy  # the side the feathers lie on, out and down
        depth = COVERT_DEPTH[0] + (COVERT_DEPTH[1] - COVERT_DEPTH[0]) * min(1, t / AT_WRIST)
        if t > AT_WRIST:  # along the hand the coverts taper off over the outer feather
            depth *= 1 - 0.7 * (t - AT_WRIST) / (1 - AT_WRIST)
        depth += 1.1 * abs(math.sin(math.pi * i / 3.0)) if z == 2 and t < AT_WRIST else 0
        lower.append((upper[i][0] + ox * depth, upper[i][1] + oy * depth))
    band = [(x * z, y * z) for x, y in upper] + [(x * z, y * z) for x, y in lower]
    shapes.append((band, None))
    owner = {}
    for k, (poly, _) in enumerate(shapes):
        for y in range(46 * z):
            for x in range(25 * z):
                if inside(poly, x + 0.5, y + 0.5):
                    owner[(x, y)] = k
    N4 = ((1, 0), (-1, 0), (0, 1), (0, -1))
    # a feather that shows only as a fleck between the ones over it is not drawn: its few pixels
    # go to the feather or band beside them
    seen = set()
    for start in list(owner):
        if start in seen:
            continue
        k, part, todo = owner[start], [], [start]
        seen.add(start)
        while todo:
            x, y = todo.pop()
            part.append((x, y))
            for ex, ey in N4:
                q = (x + ex, y + ey)
                if q not in seen and owner.get(q) == k:
                    seen.add(q)
                    todo.append(q)
        if len(part) < 4 * z * z:
            near = [owner[(x + ex, y + ey)] for x, y in part for ex, ey in N4
                    if (x + ex, y + ey) in owner and owner[(x + ex, y + ey)] != k]
            for p in part:
                if near:
                    owner[p] = max(set(near), key=near.count)
    colour = {}
    sun = 1 if mirror else -1  # the side towards the sun, before the wing is mirrored
    for (x, y), k in owner.items():
        if any((x + ex, y + ey) not in owner for ex, ey in N4):
            colour[(x, y)] = ink
        elif any(owner[(x + ex, y + ey)] == len(shapes) - 1 for ex, ey in N4) and k < len(shapes) - 1:
            colour[(x, y)] = deep  # under the coverts' edge, the deepest shade: a clear step
        elif any(owner[(x + ex, y + ey)] > k for ex, ey in N4):
            colour[(x, y)] = shade  # the edge of the feather lying over this one
        else:
            colour[(x, y)] = band_red if k == len(shapes) - 1 else base
    for (x, y), k in owner.items():
        if colour[(x, y)] in (base, band_red) and (colour.get((x, y - 1)) in (ink, None)
                                       or colour.get((x + sun, y)) in (ink, None)
                                       or (colour.get((x + sun, y)) == shade and owner.get((x + sun, y)) != k)):
            colour[(x, y)] = lit
    if z == 2:
        for k, (poly, quill) in enumerate(shapes):
            for qx, qy in quill or ():
                q = (int(qx), int(qy))
                if owner.get(q) == k and colour[q] == base:
                    colour[q] = quill_red
    # where the wing meets the shield, a pixel of its red parts its ink from the shield's, so the
    # two dark lines never run together
    shield = shield_cells(z)
    for (x, y) in list(colour):
        if (49 * z - 1 - x if mirror else x, y) in shield:
            del colour[(x, y)]
    for (x, y) in colour:
        if any(((49 * z - 1 - x if mirror else x) + ex, y) in shield for ex in (1, -1)):
            colour[(x, y)] = base
    rects = []
    for (x, y), c in sorted(colour.items()):
        rects.append('<rect x="%d" y="%d" width="1" height="1" fill="%s"/>' % (49 * z - 1 - x if mirror else x, y, c))
    return '<g shape-rendering="crispEdges">%s</g>' % "".join(rects)


# The left wing at 1x, drawn by hand, where every pixel of the turn from arm to feather counts;
# the right wing is its mirror. O the outline (and the coverts' lower edge), l the lit leading
# edge, e a feather's lit outer edge (lit on the left wing only, where it faces the sun), r red,
# s the red's shade parting a feather from the one over it, c the coverts. The leading edge is one
# lit line from the shield's corner up to the wrist, the wing's highest point, and on down the
# outermost feather's top to its tip; four flight feathers fan out and down from under the
# coverts, the outermost the longest, each next one shorter, their tips stepping in towards the
# shield with a notch of the field under each. Pixels the shield covers are left out.
WING_1X = [
    ".........................",
    "..............OO.........",
    "............OOllO........",
    "..........OOllcclO.......",
    "........OOllrrOcclO......",
    "......OOllrrrrOcclO......",
    "....OOllrrrrssrOcclO.....",
    "..OOllrrrrssrrrOcclO.....",
    ".OllrrrrssrrrrssOcclO....",
    ".OerrrssrrrrrsrrOcclO....",
    "..OOOOrrrrrrsrrrrOcclO...",
    "....OerrrrrsrrrrrOcclO...",
    "....OerrrssrrrrrrrOcclO..",
    "...Oerrrsrrrrr",
    "...OerrOrrrrrr",
    "...OerOOerrrrs",
    "....OO.Oerrrsr",
    "......Oerrrsrr",
    "......OerrOrrr",
    "......OerOOerr",
    ".......OO.Oerr",
    "..........Oerr",
    "..........Oerr",
    "..........Oerr",
    "..........OerO",
    "...........OO.",
]


def wing_1x(mirror, paint):
    """The 1x wing from WING_1X, in the colours `paint` gives its letters."""
    shield = shield_cells(1)
    rects = []
    for y, row in enumerate(WING_1X):
        for x, ch in enumerate(row):
            px = 48 - x if mirror else x
            if ch == "r" and mirror and row[x + 1:x + 2] == "s":
                ch = "l"  # on the right wing a feather's left edge is the one beside the shade
            if ch != "." and (px, y) not in shield:
                rects.append('<rect x="%d" y="%d" width="1" height="1" fill="%s"/>' % (px, y, paint[ch]))
    return '<g shape-rendering="crispEdges">%s</g>' % "".join(rects)


# The 1x shield's lower half, from row 25 down to its tip: the right half of each row from the
# middle column (24) out, mirrored for the left; O ink, G the gold rim, r the red field.
SHIELD_FOOT_1X = (25 + DROP, "rrrrrrrrGrO", "rrrrrrrrGrO", "rrrrrrrrGrO", "rrrrrrrrGrO", "rrrrrrrrGrO",
                  "rrrrrrrGrO", "rrrrrrrGrO", "rrrrrrGrO", "rrrrrrGrO", "rrrrrGrO", "rrrrGrO",
                  "rrrGrO", "rrGrO", "GGrO", "rOO", "O")


def shield_cells(z):
    """The pixels the shield covers on scale z's page, its outline included."""
    def curve(p0, p1, p2, p3):
        return [tuple((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d
                      for a, b, c, d in zip(p0, p1, p2, p3)) for t in (i / 16 for i in range(1, 17))]
    # the outer edge, half a pixel outside the 1x stroke's centre
    poly = [(14, 9), (35, 9), (35, 25.5)]
    poly += curve((35, 25.5), (35, 32.8), (29.8, 37), (24.5, 40.1))
    poly += curve((24.5, 40.1), (19.2, 37), (14, 32.8), (14, 25.5))
    poly = [(x * z, (y + DROP) * z) for x, y in poly]
    return {(x, y) for y in range(46 * z) for x in range(49 * z) if inside(poly, x + 0.5, y + 0.5)}


def shield_pixels(z=2):
    """The shield pixel by pixel in the lion's hand, at either scale: its outline (the 1x path's
    outer edge, doubled at 2x) sampled into a polygon, a 1 px ink outline, the lit top just inside
    it, and the gold rim (at 1x two pixels in, at 2x three pixels in and darker along the right
    and the bottom)."""
    def curve(p0, p1, p2, p3):
        return [tuple((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d
                      for a, b, c, d in zip(p0, p1, p2, p3)) for t in (i / 16 for i in range(1, 17))]
    cells = shield_cells(z)
    depth, ring, d = {}, {c for c in cells if any((c[0] + ex, c[1] + ey) not in cells
                                                  for ex, ey in ((1, 0), (-1, 0), (0, 1), (0, -1)))}, 1
    while ring:
        for c in ring:
            depth[c] = d
        d += 1
        # at 1x the rings step in diagonally too, so the rim follows the curve as one clean line
        steps = ((1, 0), (-1, 0), (0, 1), (0, -1)) + (((1, 1), (-1, 1), (1, -1), (-1, -1)) if z == 1 else ())
        ring = {(x + ex, y + ey) for x, y in ring for ex, ey in steps
                if (x + ex, y + ey) in cells and (x + ex, y + ey) not in depth}
    top = min(y for _, y in cells)
    rects = []
    if z == 1:
        # at 1x the lower half, where the sides curve in to the tip, is drawn by hand: the ink
        # and the gold rim step in clean runs and diagonals, the rim two pixels inside the ink
        depth = {c: k for c, k in depth.items() if c[1] < SHIELD_FOOT_1X[0]}
        for y, half in enumerate(SHIELD_FOOT_1X[1:], SHIELD_FOOT_1X[0]):
            for i, ch in enumerate(half):
                for x in {24 - i, 24 + i}:
                    if ch != ".":
                        depth[(x, y)] = {"O": 1, "G": 3, "r": 9}[ch]
    for (x, y), k in sorted(depth.items()):
        if k == 1:
            c = "#2b2118"
        elif k == 2 and y == top + 1:
            c = "#e06a52"
        elif k == (3 if z == 1 else 4):
            c = "#d9a63a"
        elif z == 2 and k == 5 and (depth.get((x + 1, y)) == 4 or depth.get((x, y + 1)) == 4):
            c = "#8a6414"
        else:
            c = "#b3261e"
        rects.append('<rect x="%d" y="%d" width="1" height="1" fill="%s"/>' % (x, y, c))
    return '<g shape-rendering="crispEdges">%s</g>' % "".join(rects)


FIELD_2X = "home_field_2x.svg"


def field_ground(z):
    """The ground: the field itself, so that the marker, shown over the field's top-left corner at
    the field's own origin, shows that corner's own pixels and lies on the field with no seam. At
    1x the page holds pole.svg as an image at (0, 0), rendered from the file beside it whenever
    the marker is rendered. librsvg draws a referenced picture at its own size and then scales it,
    so at 2x the image is FIELD_2X, the field's drawing on a page of twice its size, which the
    build makes from pole.svg beside its copy of home@2x.svg (assets/double_page.cmake)."""
    href = "pole.svg" if z == 1 else FIELD_2X
    return '<image x="0" y="0" width="%d" height="%d" xlink:href="%s"/>' % (570 * z, 570 * z, href)


def emblem_shadow(z):
    """The soft shadow the emblem (wings and shield) casts on the field, down and to the right:
    its own shape, blurred, in ink at low opacity."""
    cells = shield_cells(z)
    for mirror in (False, True):
        for x, y in re.findall(r'x="(\d+)" y="(\d+)"', wing_pixels(mirror, z)):
            cells.add((int(x), int(y)))
    rows = {}
    for x, y in cells:
        rows.setdefault(y, set()).add(x)
    rects = []
    for y, xs in sorted(rows.items()):
        xs = sorted(xs)
        a = xs[0]
        for i, x in enumerate(xs):
            if i + 1 == len(xs) or xs[i + 1] != x + 1:
                rects.append('<rect x="%d" y="%d" width="%d" height="1"/>' % (a, y, x + 1 - a))
                if i + 1 < len(xs):
                    a = xs[i + 1]
    # the shadow fades out before the page's right and bottom edges, so that where the marker
    # ends the field goes on untouched
    w, h, f = 49 * z, 46 * z, 3 * z
    return ('<defs><filter id="cast" x="-0.2" y="-0.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation="%.1f"/></filter>'
            '<linearGradient id="fadeR" gradientUnits="userSpaceOnUse" x1="%d" y1="0" x2="%d" y2="0">'
            '<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#000"/></linearGradient>'
            '<linearGradient id="fadeB" gradientUnits="userSpaceOnUse" x1="0" y1="%d" x2="0" y2="%d">'
            '<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#000"/></linearGradient>'
            '<mask id="edgeR" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d"><rect width="%d" height="%d" fill="url(#fadeR)"/></mask>'
            '<mask id="edgeB" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d"><rect width="%d" height="%d" fill="url(#fadeB)"/></mask></defs>'
            '<g mask="url(#edgeR)"><g mask="url(#edgeB)"><g filter="url(#cast)" fill="#2b2118" opacity="0.35" '
            'transform="translate(%.1f,%.1f)" shape-rendering="crispEdges">%s</g></g></g>'
            % (1.0 * z, w - f, w - 1, h - f, h - 1, w, h, w, h, w, h, w, h, 1.5 * z, 1.5 * z, "".join(rects)))


def page(z):
    w, h = 49 * z, 46 * z
    lion_at = {1: (18, 12 + DROP), 2: (36, 2 * (12 + DROP))}[z]
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        'width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
        "  <!-- ВЕСКОРЬ: the home marker at %dx, written by src/gen_home.py; see ../STYLE.md -->" % z,
        "  " + field_ground(z),
        "  " + emblem_shadow(z),
        "  " + wing_pixels(False, z), "  " + wing_pixels(True, z),
        "  <!-- the shield, red with a gold rim, like the knight's -->",
    ] + ["  " + shield_pixels(z)] + [
        '  <g shape-rendering="crispEdges">' + lion_rects(lion_at[0], lion_at[1], z) + "</g>",
        "</svg>"]) + "\n"


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for z, name in ((1, "home.svg"), (2, "home@2x.svg")):
        with open(os.path.join(here, "..", name), "w", encoding="utf-8") as f:
            f.write(page(z))
