#!/usr/bin/env python3
"""Writes ../home.svg (49 x 46) and ../home@2x.svg (98 x 92): the home marker, the emblem of the
order of the red lions on a patch of the field's heath green, drawn once for each scale. A red
heater shield with a gold rim carries a gold lion rampant with a shaggy mane and a tufted tail,
drawn pixel by pixel for 1x (LION[1], 14 x 20) and again for 2x (LION[2], 28 x 40, with one-pixel
outlines, a lit rim, the mane's locks, eye, nose and teeth), never one map doubled. Two red wings
rise behind it, each a raised arm with a fan of long flight feathers hanging from it and a
scalloped band of coverts along it, the left one lit, the right one in shade. The shapes around
the lion are drawn on each scale's own pixel grid; at 1x the wings are pixel maps too, four
broad feathers a wing, each in its own 1 px ink outline. The knight's shield in the victory picture
carries the same lion (lion_rects, imported by gen_victory.py). See ../../STYLE.md."""

import math
import os
import re

# The lion rampant, facing left: head and mane at the top, forepaws raised, one hind leg planted,
# the other kicking forward, the tail rising behind with its tuft. G gold, Y lit, o shade, m mane,
# n the lion's outline and the mane's locks, k eye, r open jaw; dots let the shield's red show.
LION = {
    1: """
...n.n........
..nmnmn.......
.nmmmmmn......
nGGkmmmmn..nn.
YGGGGmmmmn.nmn
rrGGmmmmmn..mn
..nGmmmmmn..n.
GGnGGmmmGn..n.
oYGGGGGGGGn.n.
..nnGGGGGGn.n.
GGn.nGGGGn..n.
oYGGGGGGGn.n..
..n.nGGGGGnn..
....nGGGGGGn..
...nGGnnGGGGn.
..nGGn..nnGGn.
.nGGn....nGGn.
.nGn.....nGGn.
nYGn....nYGGn.
nnn.....nnnnn.
""".split(),
    2: """
......nn..nn................
.....nmn..nmn...............
.....nnmnnnmn...............
...nnmmnmmmnmnn.............
...nnmmmnmmmnmn.............
.nnmmmmmmnmmmnmnn...........
.nYGGGnnmmnmmmnmn......nn...
nYYGGGkkGmmnmmmnmnn...nnmnn.
oYYGGGkkGGmmnmmmnmn...nmnmn.
oYGGGGGGGGmmmnmmmnmn...nmnmn
rrrYGGGGGmnmmmnmmmnn....mmmn
.rrrYGGGmmmnmmmnmmmn....mmn.
....nYGGmmmmnmmmnmmn....nnn.
....nYGGGnmmmnmmmmmn....nn..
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


# The left wing's arm, in 1x units: from the shoulder behind the shield up to the wrist; the right
# wing is the same mirrored about x 24.5, in shade.
SHOULDER, BEND, WRIST = (16, 20), (10, 14), (10, 6)
# The flight feathers: where each one's root lies along the arm (0 at the wrist), the way it points
# (degrees, 180 to the left, 90 straight down) and its length.
# Each scale has its own fan: six broad feathers at 1x, where eight thin ones blur into a fringe,
# and eight at 2x.
FEATHERS = {
    1: [(0.0, 218, 6.5), (0.17, 184, 10), (0.35, 154, 14), (0.53, 126, 17.5), (0.71, 106, 18),
        (0.88, 93, 14.5)],
    2: [(0.0, 222, 6), (0.1, 196, 9), (0.22, 172, 10.5), (0.36, 148, 14), (0.5, 128, 17),
        (0.64, 112, 18.5), (0.78, 100, 17), (0.9, 92, 14)],
}


def place(d, z, mirror):
    """The path `d`, drawn in 1x units, on the page of scale z, mirrored for the right wing."""
    def f(m):
        x, y = float(m.group(1)), float(m.group(2))
        if mirror:
            x = 49 - x
        return "%.2f,%.2f" % (x * z, y * z)
    return re.sub(r"(-?\d+\.?\d*),(-?\d+\.?\d*)", f, d)


def feather(root, ang, length, z):
    half = (2.1 if z == 1 else 1.7) + length * 0.045
    dx, dy = math.cos(ang), math.sin(ang)
    nx, ny = -dy, dx
    rx, ry = root
    a = (rx + nx * half, ry + ny * half)
    b = (rx + dx * length * 0.8 + nx * half * 0.9, ry + dy * length * 0.8 + ny * half * 0.9)
    c = (rx + dx * length, ry + dy * length)
    d = (rx + dx * length * 0.8 - nx * half * 0.9, ry + dy * length * 0.8 - ny * half * 0.9)
    e = (rx - nx * half, ry - ny * half)
    return "M%.2f,%.2f L%.2f,%.2f Q%.2f,%.2f %.2f,%.2f L%.2f,%.2f Z" % (a + b + c + d + e)


# At 1x each wing is drawn pixel by pixel: four broad flight feathers, each in its own 1 px ink
# outline with a lit quill, fanning from the arm (where each one's root lies along it, 0 at the
# wrist, the way it points and its length, in pixels), under the band of coverts along the arm.
FEATHERS_1X = [(0.0, 190, 12), (0.3, 156, 15.5), (0.6, 126, 17), (0.9, 100, 13.5)]


def inside(poly, x, y):
    hit = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def wing_pixels(mirror):
    lit, base, shade = ("#e06a52", "#c2362a", "#8e1c14") if not mirror else ("#d9442f", "#a52a20", "#6e1410")
    ink = "#2b2118"
    shapes = []  # (polygon, fill, quill), the later over the earlier
    for t, deg, length in FEATHERS_1X:
        root, ang = bez(WRIST, BEND, SHOULDER, t), math.radians(deg)
        dx, dy = math.cos(ang), math.sin(ang)
        nx, ny = -dy, dx
        # narrow at the root, broad towards the rounded tip, so neighbours overlap into one fan
        half, broad = 2.2, 4.4
        rx, ry = root
        poly = [(rx + nx * half, ry + ny * half),
                (rx + dx * length * 0.7 + nx * broad, ry + dy * length * 0.7 + ny * broad),
                (rx + dx * length * 0.92 + nx * broad * 0.6, ry + dy * length * 0.92 + ny * broad * 0.6),
                (rx + dx * length, ry + dy * length),
                (rx + dx * length * 0.92 - nx * broad * 0.6, ry + dy * length * 0.92 - ny * broad * 0.6),
                (rx + dx * length * 0.7 - nx * broad, ry + dy * length * 0.7 - ny * broad),
                (rx - nx * half, ry - ny * half)]
        quill = [(rx + dx * k * 0.5, ry + dy * k * 0.5) for k in range(5, int(length * 1.3))]
        shapes.append((poly, base if not mirror else shade, quill))
    arm = [bez(WRIST, BEND, SHOULDER, i / 10) for i in range(11)]
    band = [(x + 0.6, y - 0.8) for x, y in arm] + [(x - 3.2, y + 3.2) for x, y in reversed(arm)]
    shapes.append((band, shade if mirror else base, None))
    owner = {}
    for k, (poly, _, _) in enumerate(shapes):
        for y in range(46):
            for x in range(24):
                if inside(poly, x + 0.5, y + 0.5):
                    owner[(x, y)] = k
    colour = {}
    for (x, y), k in owner.items():
        # the outline: a pixel beside the outside, or beside a shape drawn before this one
        edge = any(owner.get((x + ex, y + ey), -1) < k for ex, ey in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        colour[(x, y)] = ink if edge else shapes[k][1]
    for k, (poly, _, quill) in enumerate(shapes):
        for qx, qy in quill or ():
            q = (int(qx), int(qy))
            if owner.get(q) == k and colour[q] != ink:
                colour[q] = lit if not mirror else base
    # the arm's leading edge, lit, just inside its outline
    for (x, y), k in owner.items():
        if k == len(shapes) - 1 and colour[(x, y)] != ink and owner.get((x, y - 1), -1) < k + 1 and colour.get((x, y - 1)) == ink:
            colour[(x, y)] = lit if not mirror else base
    rects = []
    for (x, y), c in sorted(colour.items()):
        rects.append('<rect x="%d" y="%d" width="1" height="1" fill="%s"/>' % (48 - x if mirror else x, y, c))
    return '<g shape-rendering="crispEdges">%s</g>' % "".join(rects)


def wing(z, mirror):
    if z == 1:
        return wing_pixels(mirror)
    lit, base, shade = ("#e06a52", "#c2362a", "#8e1c14") if not mirror else ("#d9442f", "#a52a20", "#6e1410")
    ink = 'stroke="#2b2118" stroke-width="%g" stroke-linejoin="round"' % (1 if z == 1 else 1.5)
    s = []
    for t, deg, length in FEATHERS[z]:
        root, ang = bez(WRIST, BEND, SHOULDER, t), math.radians(deg)
        s.append('<path d="%s" fill="%s" %s/>' % (place(feather(root, ang, length, z), z, mirror), base, ink))
        dx, dy = math.cos(ang), math.sin(ang)
        quill = "M%.2f,%.2f L%.2f,%.2f" % (root[0] + dx * 2, root[1] + dy * 2, root[0] + dx * length * 0.8, root[1] + dy * length * 0.8)
        s.append('<path d="%s" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (place(quill, z, mirror), lit if not mirror else shade, 1 if z == 1 else 1.2))
    # the coverts: a scalloped band along the arm
    arm = [bez(WRIST, BEND, SHOULDER, i / 10) for i in range(11)]
    edge = [(x - 2.2, y + 2.8) for x, y in arm]
    band = "M%.2f,%.2f " % arm[0] + " ".join("L%.2f,%.2f" % p for p in arm[1:]) + " L%.2f,%.2f" % edge[10]
    for i in range(10, 0, -1):
        a, b = edge[i], edge[i - 1]
        band += " Q%.2f,%.2f %.2f,%.2f" % ((a[0] + b[0]) / 2 - 1.0, (a[1] + b[1]) / 2 + 1.4, b[0], b[1])
    s.append('<path d="%s" fill="%s" %s/>' % (place(band + " Z", z, mirror), shade if mirror else base, ink))
    # the arm's leading edge, lit
    lead = "M%.2f,%.2f Q%.2f,%.2f %.2f,%.2f" % (SHOULDER[0], SHOULDER[1] - 1, BEND[0], BEND[1] - 1.5, WRIST[0] + 0.5, WRIST[1] + 0.5)
    s.append('<path d="%s" fill="none" stroke="%s" stroke-width="1.2" stroke-linecap="round"/>' % (place(lead, z, mirror), lit if not mirror else base))
    return "".join(s)


def page(z):
    w, h = 49 * z, 46 * z
    # The shield's outline and rim on the scale's own grid: the 1 px ink at 1x, 2 px at 2x with a
    # finer rim inside.
    shield = "M14.5,9.5 L34.5,9.5 L34.5,25.5 C34.5,32.5 29.5,36.5 24.5,39.5 C19.5,36.5 14.5,32.5 14.5,25.5 Z"
    rim = "M16.5,11.5 L32.5,11.5 L32.5,25.5 C32.5,31 28.5,34.5 24.5,37 C20.5,34.5 16.5,31 16.5,25.5 Z"
    top = "M15.5,10.5 L33.5,10.5"
    lion_at = {1: (18, 12), 2: (36, 24)}[z]
    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
        "  <!-- ВЕСКОРЬ: the home marker at %dx, written by src/gen_home.py; see ../STYLE.md -->" % z,
        '  <defs><radialGradient id="heath" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#9aa25c"/>'
        '<stop offset="1" stop-color="#6f7a3c"/></radialGradient></defs>',
        '  <rect x="0" y="0" width="%d" height="%d" fill="url(#heath)"/>' % (w, h),
        '  <rect x="%g" y="%g" width="%d" height="%d" fill="none" stroke="#55602c" stroke-width="%d"/>' % (0.5 * z, 0.5 * z, w - z, h - z, z),
        "  " + wing(z, False), "  " + wing(z, True),
        "  <!-- the shield, red with a gold rim, like the knight's -->",
        '  <path d="%s" fill="#b3261e" stroke="#2b2118" stroke-width="%d"/>' % (place(shield, z, False), z),
        '  <path d="%s" fill="none" stroke="#d9a63a" stroke-width="%g"/>' % (place(rim, z, False), 1 if z == 1 else 1.5),
        '  <path d="%s" stroke="#e06a52" stroke-width="%d"/>' % (place(top, z, False), z),
        '  <g shape-rendering="crispEdges">' + lion_rects(lion_at[0], lion_at[1], z) + "</g>",
        "</svg>"]) + "\n"


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for z, name in ((1, "home.svg"), (2, "home@2x.svg")):
        with open(os.path.join(here, "..", name), "w", encoding="utf-8") as f:
            f.write(page(z))
