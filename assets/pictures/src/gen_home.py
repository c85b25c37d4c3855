#!/usr/bin/env python3
"""Writes ../home.svg (49 x 46) and ../home@2x.svg (98 x 92): the home marker, the emblem of the
order of the red lions lying on the field itself (the field's own picture under it, so the corner
it covers is the field's own, and the emblem's soft shadow down and to the right), drawn once for
each scale. A red
heater shield with a gold rim carries a gold lion rampant with a shaggy mane and a tufted tail,
drawn pixel by pixel for 1x (LION[1], 14 x 20) and again for 2x (LION[2], 28 x 40, with one-pixel
outlines, a lit rim, the mane's locks, eye, nose and mouth), never one map doubled: a round shaggy
mane all round a short-muzzled face (at 1x a lit muzzle with the nose at its tip, a small brown eye
and two rounded forepaws, the chin kept clear of the raised forepaw by a row of the shield's
red and the mane rounded off above the back by a notch of it, so head, paws and body read apart). Two red wings, a vol, rise from behind the shield's top corners, one
design for both scales: the same few polygons in 1x page units, rasterised once on each scale's own
grid with a 1 px outline in the red's darkest (at 2x its outward corners a tone lighter). Each wing's arm, a band of
coverts a step lighter than the feathers (the order's lit red, never pink), rises from the
shoulder behind the shield's corner out to the wrist high above the wing's outer side, its top the
lit leading edge, its foot a row of small pointed scales over the feathers' roots with the
feathers' deepest shade under them (at 2x each scale parted from the next by a short line). Four
long, slim flight feathers hang from under it, radiating from the wrist and along the arm and
sweeping out and down past the shield's sides: the outermost, from under the wrist, the longest,
reaching down the page's outer edge, each next one in shorter and a little steeper, the innermost
beside the shield, so their tips step up towards the shield like a wing's trailing edge; each is
full to its middle and tapers to a point, with a notch of the field between two tips, and each has
a lit upper edge and a darker lower edge where the next one in lies over it; at 2x the same
feathers are a little slimmer. Both wings are drawn as the left one and mirrored, so they are lit
alike. The shield lies over the wings' roots, so wings and shield are one shape, and its field
inside the gold rim is a step darker than the wings, so the gold lion stands out on it. The shield
and its lion lie DROP rows lower than the emblem first had them, so the wings rise clear above the
shield's corners. The knight's shield in the victory picture carries the same lion (lion_rects, imported by gen_victory.py). See ../../STYLE.md."""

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
.....nmn....Gn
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


# How far the shield and its lion lie lower than the emblem first had them (its top at row 9): the
# wings rise above the shield's top corners into the rows this leaves free.
DROP = 4

# The left wing, a wing of a vol, in 1x page units, one design for both scales; the right wing
# is its mirror about x 24.5. Each shape is a polygon, rasterised once on each scale's own grid.
# The arm, a band of coverts, rises from the shoulder behind the shield's corner out to the wrist
# high above the wing's outer side; four long, slim flight feathers hang from under it, radiating
# from the wrist and along the arm and sweeping out and down past the shield's sides: the
# outermost, from under the wrist, the longest, each next one in shorter and a little steeper, the
# innermost beside the shield. Each feather is full to its middle, then tapers to a point, so that
# between two tips the field shows in a notch.
# the feather's half-breadth along its length, from its root (0) to its tip (1)
FEATHER_SIDE = [(0.0, 0.42), (0.3, 0.5), (0.5, 0.5), (0.7, 0.34), (0.88, 0.15), (1.0, 0.0)]


def feather(root, tip, width):
    """A feather's outline from the middle of its root to its tip, `width` at its broadest."""
    (rx, ry), (tx, ty) = root, tip
    length = math.hypot(tx - rx, ty - ry)
    dx, dy = (tx - rx) / length, (ty - ry) / length
    nx, ny = -dy, dx
    side = FEATHER_SIDE
    poly = [(rx + dx * length * u + nx * width * f, ry + dy * length * u + ny * width * f) for u, f in side]
    poly += [(rx + dx * length * u - nx * width * f, ry + dy * length * u - ny * width * f)
             for u, f in reversed(side)]
    return [(x, y + DROP) for x, y in poly]


# outermost first, each next one in lying over it (as a spread wing's feathers overlap seen from
# above): where its root and its tip lie and its breadth; at 1x, where the outline and the two
# edges take three of its few pixels, each is a little broader, and at 2x slimmer, so the notches
# between the tips open as much as at 1x
FEATHER_LINES = [((8.5, -2), (0.3, 32), 4.0), ((11, 0.5), (4, 28.5), 4.0), ((13.5, 3), (7.8, 25), 4.0),
                 ((16, 6), (11.4, 21.5), 3.8)]


def feathers(z):
    return [feather(root, tip, width + (0.2 if z == 1 else -0.6)) for root, tip, width in FEATHER_LINES]


# The coverts over the feathers' roots: the wing's arm, its upper edge the leading edge from the
# shoulder behind the shield's corner up to the wrist, its foot a row of small pointed scales (the
# coverts' own tips) over the feathers.
COVERT_TOP = [(21, 9), (19.5, 5), (16.5, 1.2), (13, -1.6), (10, -3.4), (8, -3.8), (6.8, -2.8), (6.8, -1.4)]
COVERT_FOOT = [(6.8, -1.4), (9.5, 0.4), (12, 2.6), (14.5, 5.2), (16.5, 8), (17, 9.5)]
# how far each scale's point reaches down over the feathers from the foot's line
SCALLOP = 1.8
# at 2x, how far the line parting two coverts' tips runs up into the band from the notch between them
NOTCH = 1.8


def coverts():
    poly = list(COVERT_TOP)
    for (ax, ay), (bx, by) in zip(COVERT_FOOT, COVERT_FOOT[1:]):
        length = math.hypot(bx - ax, by - ay)
        nx, ny = (by - ay) / length, -(bx - ax) / length
        last = (bx, by) == COVERT_FOOT[-1]
        for i in range(1, 9):
            t = i / 8
            bulge = 0 if last else SCALLOP * (1 - abs(2 * t - 1))
            poly.append((ax + (bx - ax) * t - nx * bulge, ay + (by - ay) * t - ny * bulge))
    return [(x, y + DROP) for x, y in poly]


# the feathers' red, their lit upper edge, their darker lower edge, and the deeper shade the
# coverts cast on the feathers' roots
WING_RED, WING_LIT, WING_DARK, WING_DEEP = "#b3261e", "#d9442f", "#8e1c14", "#6e1410"
# the coverts a step lighter than the feathers (the order's lit reds, never pink), so the wing's
# top reads as its lit arm and not as a pale cap
COVERT_RED, COVERT_LIT = "#d9442f", "#e06a52"
# the wings' outline at both scales: the red's darkest, so the small emblem sits in the soft field
# and does not read as a pasted sprite
WING_INK = {1: "#5a100a", 2: "#5a100a"}
# the shield's outline: a deep red-brown, a shade of the red's darkest, so the emblem's whole
# silhouette is one line in its own red and never a near-black cut-out
SHIELD_INK = "#4a130c"
# at 2x, where a step of the wings' outline turns a corner out into the field, that pixel is
# laid at this opacity over the ground, a tone lighter, so the stairs of the outer edge soften
SOFT = 0.6


def wing_owner(z):
    """Which shape (a feather by its index, the coverts last) each pixel of the left wing shows on
    scale z's grid, the shield's pixels left out."""
    shapes = feathers(z) + [coverts()]
    owner = {}
    for k, poly in enumerate(shapes):
        poly = [(x * z, y * z) for x, y in poly]
        for y in range(46 * z):
            for x in range(25 * z):
                if inside(poly, x + 0.5, y + 0.5):
                    owner[(x, y)] = k
    # a pocket the polygons leave between them (the field cannot reach it from the page's edges)
    # is filled with the feather beside it
    w, h = 25 * z, 46 * z
    outside = set()
    todo = [(x, y) for x in range(w) for y in (0, h - 1)] + [(x, y) for y in range(h) for x in (0, w - 1)]
    while todo:
        p = todo.pop()
        if p in outside or p in owner or not (0 <= p[0] < w and 0 <= p[1] < h):
            continue
        outside.add(p)
        todo += [(p[0] + 1, p[1]), (p[0] - 1, p[1]), (p[0], p[1] + 1), (p[0], p[1] - 1)]
    for y in range(h):
        for x in range(w):
            if (x, y) not in owner and (x, y) not in outside:
                beside = [owner[(x + ex, y + ey)] for ex, ey in N4 if (x + ex, y + ey) in owner]
                owner[(x, y)] = min(beside) if beside else len(shapes) - 1
    # no lone pixel sticks out of the silhouette
    while True:
        spurs = [p for p in owner if sum((p[0] + ex, p[1] + ey) in owner for ex, ey in N4) <= 1]
        if not spurs:
            break
        for p in spurs:
            del owner[p]
    return owner, len(shapes) - 1


N4 = ((1, 0), (-1, 0), (0, 1), (0, -1))


def wing_pixels(mirror, z=1):
    """One wing pixel by pixel on scale z's own grid, the same polygons at both scales, drawn as
    the left wing and mirrored for the right, so both are lit alike: a one-pixel outline round its
    silhouette; each feather with a lit upper edge (towards the sun, and where it lies over the
    feather before it) and a darker lower edge (where the next one in lies over it); the coverts'
    shade deepest on the feathers all round the scales' points; the coverts lit along their top.
    No quill is drawn down the feathers: on slim feathers it would only stripe them."""
    owner, top = wing_owner(z)
    shield = shield_cells(z)
    ink = WING_INK[z]
    colour = {}

    def edge(p):
        return p not in owner or any((p[0] + ex, p[1] + ey) not in owner for ex, ey in N4)

    for (x, y), k in owner.items():
        if (x, y) in shield:
            continue
        if edge((x, y)):
            colour[(x, y)] = ink
            continue
        up, left = (x, y - 1), (x - 1, y)
        if k == top:
            lit = any(edge(p) for p in (up, left))
            # at 2x the coverts' foot, where they lie over the feathers, a step darker
            colour[(x, y)] = COVERT_LIT if lit else COVERT_RED
        elif any(owner.get((x + ex, y + ey)) == top for ex in (-1, 0, 1) for ey in (-1, 0, 1)) or \
                (z == 2 and owner.get((x, y - 2)) == top):
            colour[(x, y)] = WING_DEEP
        elif owner[(x, y + 1)] > k or owner[(x + 1, y)] > k:
            colour[(x, y)] = WING_DARK
        elif any(edge(p) or owner[p] < k for p in (up, left)):
            colour[(x, y)] = WING_LIT
        else:
            colour[(x, y)] = WING_RED
    if z == 2:
        # the coverts' tips parted: from each notch of the foot a short line runs up into the band
        for (ax, ay), (bx, by), (cx, cy) in zip(COVERT_FOOT, COVERT_FOOT[1:], COVERT_FOOT[2:]):
            nx, ny = cy - ay, ax - cx
            length = math.hypot(nx, ny)
            for i in range(20):
                t = i / 20 * NOTCH / length
                q = (int((bx + nx * t) * z), int((by + DROP + ny * t) * z))
                if colour.get(q) == COVERT_RED:
                    colour[q] = WING_RED
    # where the wing meets the shield, a pixel of its red keeps its outline apart from the
    # shield's ink, so the two dark lines never run together
    for (x, y) in list(colour):
        if (x + 1, y) in shield:
            colour[(x, y)] = WING_RED
    def out(p):
        return p not in owner and p not in shield

    rects = []
    for (x, y), c in sorted(colour.items()):
        soft = z == 2 and c == ink and any(out((x + ax, y)) and out((x, y + ay)) for ax in (-1, 1) for ay in (-1, 1))
        if mirror:
            x = 49 * z - 1 - x
        rects.append('<rect x="%d" y="%d" width="1" height="1" fill="%s"%s/>'
                     % (x, y, c, ' fill-opacity="%g"' % SOFT if soft and SOFT < 1 else ""))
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


# the shield's field inside its gold rim, a step darker than the wings' red, so the gold lion
# stands out on it and the shield stands apart from the wings
SHIELD_FIELD = "#8e1c14"


def shield_pixels(z=2):
    """The shield pixel by pixel in the lion's hand, at either scale: its outline (the 1x path's
    outer edge, doubled at 2x) sampled into a polygon, a 1 px deep red-brown outline, the lit top just inside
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
            rim = half.find("G")
            for i, ch in enumerate(half):
                for x in {24 - i, 24 + i}:
                    if ch != ".":
                        depth[(x, y)] = {"O": 1, "G": 3, "r": 9 if i < rim else 2}[ch]
    for (x, y), k in sorted(depth.items()):
        if k == 1:
            c = SHIELD_INK
        elif k == 2 and y == top + 1:
            c = "#e06a52"
        elif k == (3 if z == 1 else 4):
            c = "#d9a63a"
        elif z == 2 and k == 5 and (depth.get((x + 1, y)) == 4 or depth.get((x, y + 1)) == 4):
            c = "#8a6414"
        elif k > (3 if z == 1 else 4):
            c = SHIELD_FIELD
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
