#!/usr/bin/env python3
"""Writes ../save.svg and ../load.svg (139 x 45 each): the blue floppy disk of the knight's
chronicle and a war arrow. On save the arrow has struck the disk's face and stuck there, its shaft
dead level (a stepped slope reads as a jointed rod), across the bare blue band between the shutter
and the label into a dark jagged hole torn where its head went in, the disk's shade blue with ink
only at its middle round the shaft's end and a lit lip on its lower right, its short sharp points
cutting into the shutter's steel and the label's paper, three splits of uneven length running out
from them over the blue face in one deep blue of the disk, a step below its shade, never lit (a
lit side reads as scratches); the struck disk is the subject, standing near the button's middle,
the shaft short enough to leave it room. On load the arrow flies level out of a small dark hole
torn in the disk's right edge, its two jaws unlike: the upper one a blunt lip of the disk's edge
pushed out three pixels and no further, squared off where it tore, the shade blue lit along its top
rim, its outline bending out of the disk's own (never a wedge standing off the edge, which reads as
a flag or a clip), the lower one barely bent; a long forked crack in the same deep blue runs back
from the hole into the face, and three hard streaks of moving air of clearly unlike lengths trail straight back
from the vanes and the nock, the nock's the longest, running back almost to the hole, the arrow's path out of the disk,
so the gap between disk and vanes stays clear.
The two disks are a pair: the same size, rows and light, the cracks in the same blue.

The arrow is bold enough to fill its button as the start button's sword fills its own: a shaft of
two pixels of ash wood, lit on top, in an outline of the dark wood (on save, where the shaft is all there is of
the arrow beside the disk, three); a broad steel head with swept barbs, its
upper face lit and its lower face in shade; two swept vanes of pale feather, smaller than the head
and a step below the steel's bright edge so they never outshine the disk (at 1x a cool pale grey, to
stand out from the button), red over their rear third, parted from the pale by a line of the red's
shade; the order's red band wound round the shaft before them and a dark notched nock.
The disk is drawn in the world's ink and light: lit along its top and left, in shade along its
bottom and right, a steel shutter and a parchment label with ruled lines, the same size and
drawing on both pages (38 x 37, as tall as the button holds inside its frame). 1x pixel grid: whole
pixels, a 1 px outline, each shape's in a deep shade of its own colour, the ink kept for the holes.

It writes ../save@2x.svg and ../load@2x.svg (278 x 90) too: the same arrow and disk in the same
places, the shapes described once and drawn again on the 2x grid rather than zoomed, with the same
1 px outlines and the detail that twice the pixels hold: the vanes' barbs, the head's midrib and the
sinew binding it to the shaft, the nock's notch, the shutter's slide and groove, the label's ruled
head and ruled lines, the cracks one pixel thin. See ../../STYLE.md."""

import os

from pixel_art import inside, runs

INK = "#2b2118"
BLUE, BLUE_LIT, BLUE_SHADE = "#3577bd", "#6fb6d6", "#24528a"
BLUE_CRACK = "#1c3f6c"  # the splits in the plastic: a step below the shade blue, so they read as
# cracks in the disk at button size rather than as its shading
WOOD_LIT, WOOD, WOOD_DARK = "#c8955a", "#8a5a2b", "#5e3d1e"
STEEL_EDGE, STEEL, STEEL_SHADE, STEEL_DARK = "#eef2f3", "#c3cacf", "#8a949a", "#56605a"
# The feather: a step below the steel's bright edge, so the vanes stay quieter than the disk
WHITE, WHITE_SHADE, BARB, BARB_SHADE = "#d8dee2", "#b1b9be", "#a7adb0", "#848d93"
WHITE_1X = "#cfd6db"  # the upper vane at 1x: a cool pale grey between the steel's edge and its
# face, which stands out from the button's white without outshining the disk
RED, RED_SHADE, RED_DARK, RED_LIT = "#d9442f", "#b3261e", "#6e1410", "#e06a52"
# Each shape is outlined in a deep shade of its own colour, so the small pictures sit in the
# painted world rather than stand on it as stickers: the disk in a blue a step below the cracks',
# the shaft and nock in the dark wood, the head in a steel darker than its shade, the vanes in a
# dark grey along the feather and a dark red round the red, the band in the dark red. The plain ink
# is left for the holes' dark, where the arrow went in and came out.
DISK_INK = "#152f52"
WOOD_INK = "#3d2914"
STEEL_INK = "#3b4446"
GREY_INK = "#4a5256"
RED_INK = "#5a100a"
N4 = ((1, 0), (-1, 0), (0, 1), (0, -1))

# The disk at 1x, in pixels from its top-left corner: 38 x 37, as tall as the button holds inside
# its frame with a row clear above and below, the corner cut by six pixels. The steel shutter
# covers columns 8-28 of rows 0-8, the label columns 4-33 of rows 17-36; between them lies a band
# of bare blue.
DISK_W, DISK_H, NOTCH = 38, 37, 6
DISK_Y = 4  # the disk's top row on both pages, at 1x
SHUTTER = (8, 0, 28, 8)  # its first and last column and row, 1x, from the disk's corner
LABEL = (4, 17, 33, 36)
AXIS = DISK_Y + 13  # the arrow's axis: the middle of the bare blue band (rows 9-16 of the disk)


def disk(x0):
    """The disk at 1x, its top-left corner at (x0, DISK_Y)."""
    W, H, n = DISK_W, DISK_H, NOTCH
    return f"""<g transform="translate({x0},{DISK_Y})">
    <path d="M0.5,0.5 H{W - n - 0.5} L{W - 0.5},{n + 0.5} V{H - 0.5} H0.5 Z" fill="{BLUE}" stroke="{DISK_INK}"/>
    <path d="M1.5,{H - 2} V1.5 H{W - n - 1}" fill="none" stroke="{BLUE_LIT}"/>
    <path d="M2,{H - 1.5} H{W - 1.5} V{n + 1}" fill="none" stroke="{BLUE_SHADE}"/>
    <rect x="8.5" y="0.5" width="20" height="8" fill="{STEEL}" stroke="{DISK_INK}"/>
    <path d="M9.5,8 V1.5 H28" fill="none" stroke="{STEEL_EDGE}"/>
    <rect x="21.5" y="2.5" width="3" height="4" fill="{BLUE}" stroke="{DISK_INK}"/>
    <rect x="4.5" y="17.5" width="29" height="19" fill="#efe6c8" stroke="{DISK_INK}"/>
    <path d="M5.5,36 V18.5 H33" fill="none" stroke="#fbf6e4"/>
    <path d="M8,21.5 H30 M8,25.5 H27 M8,29.5 H29" stroke="#6b4a2b"/>
    <path d="M8,33.5 H16" stroke="{RED_SHADE}"/>
  </g>"""


def disk_2x(x0):
    """The disk at 2x, 76 x 74, its top-left corner at (2 * x0, 2 * DISK_Y)."""
    W, H, n = 2 * DISK_W, 2 * DISK_H, 2 * NOTCH
    return f"""<g transform="translate({2 * x0},{2 * DISK_Y})">
    <path d="M0.5,0.5 H{W - n - 0.5} L{W - 0.5},{n + 0.5} V{H - 0.5} H0.5 Z" fill="{BLUE}" stroke="{DISK_INK}"/>
    <path d="M1.5,{H - 1} V1.5 H{W - n - 0.8} L{W - 1.5},{n + 0.8}" fill="none" stroke="{BLUE_LIT}"/>
    <path d="M2,{H - 1.5} H{W - 1.5} V{n + 1}" fill="none" stroke="{BLUE_SHADE}"/>
    <!-- the shutter, steel, slid shut over its window; its groove and slide lines -->
    <rect x="16.5" y="0.5" width="41" height="17" fill="{STEEL}" stroke="{DISK_INK}"/>
    <path d="M17.5,17 V1.5 H57" fill="none" stroke="{STEEL_EDGE}"/>
    <path d="M18,16.5 H57 V2" fill="none" stroke="{STEEL_SHADE}"/>
    <path d="M31.5,2 V16" stroke="{STEEL_SHADE}"/>
    <path d="M32.5,2 V16" stroke="{STEEL_EDGE}"/>
    <rect x="42.5" y="4.5" width="7" height="9" fill="{BLUE}" stroke="{DISK_INK}"/>
    <path d="M43.5,13 V5.5 H49" fill="none" stroke="{BLUE_SHADE}"/>
    <!-- the label, parchment, lit along its top and left, a ruled head and ruled lines of writing,
         brown and a short red one, as at 1x -->
    <rect x="8.5" y="34.5" width="59" height="39" fill="#efe6c8" stroke="{DISK_INK}"/>
    <path d="M9.5,73 V35.5 H67" fill="none" stroke="#fbf6e4"/>
    <path d="M10,38.5 H67" stroke="{RED_SHADE}"/>
    <path d="M14,44.5 H61 M14,48.5 H61 M14,52.5 H54 M14,56.5 H59 M14,60.5 H61" stroke="#6b4a2b"/>
    <path d="M14,66.5 H32" stroke="{RED_SHADE}"/>
  </g>"""


def bare(z, x0, x, y):
    """Whether the page pixel (x, y) at scale z lies on the disk's bare blue face (not its outline,
    its shutter or its label), the disk's corner at column x0 (1x)."""
    u, v = x / z - x0, y / z - DISK_Y
    m = 1 / z
    if not (m <= u < DISK_W - m and m <= v < DISK_H - m) or u - (DISK_W - NOTCH) > v - 1.5 * m:
        return False
    for c0, r0, c1, r1 in (SHUTTER, LABEL):
        if c0 <= u < c1 + 1 and r0 <= v < r1 + 1:
            return False
    return True


def cells(poly, z):
    """The pixels inside a polygon given in 1x units, at scale z."""
    pts = [(z * x, z * y) for x, y in poly]
    xs, ys = [q[0] for q in pts], [q[1] for q in pts]
    return {(x, y) for y in range(int(min(ys)) - 1, int(max(ys)) + 2)
            for x in range(int(min(xs)) - 1, int(max(xs)) + 2) if inside(pts, x + 0.5, y + 0.5)}


def rim(cs):
    """The pixels of a shape that touch its outside: where its ink outline lies."""
    return {c for c in cs if any((c[0] + ex, c[1] + ey) not in cs for ex, ey in N4)}


# The arrow, level, in 1x pixels: x from the nock's end, rows from the axis, which runs between
# rows -1 and 0. The shaft is two pixels of wood, lit on top, in an ink outline (rows -2 to 1); at
# 2x six pixels of wood in a one-pixel outline, the same width.
# The upper vane at 1x, smaller than the steel head, row by row from its top (row -9) down to the shaft's outline: where its
# rear edge lies (swept back over the nock) and where its long curved front edge ends. The lower
# vane is its mirror about the axis, in shade.
VANE_BACK = (0, 0, 1, 1, 2, 2, 3)
VANE_FRONT = (2, 5, 7, 9, 11, 14, 17)
VANE_RED = 4  # the red runs this far in from the rear edge, the red's shade line at its front
# The steel head at 1x, row by row from its barbs' tips (row -9) to the axis: its back edge (the
# barbs swept back) and where its cutting edge ends; on the row by the axis the steel runs on to
# the point, a single pixel of ink.
HEAD_BACK = (0, 0, 1, 1, 2, 2, 3, 3, 4)
HEAD_FRONT = (1, 3, 5, 7, 9, 11, 14, 17, 21)
HEAD_LEN = HEAD_FRONT[-1] + 2


def outline_poly(back, front, top, bottom_y):
    """A shape's outline as a polygon in 1x units from its rows' back and front edges: the top
    row at `top`, the last row ending at bottom_y."""
    n = len(back)
    pts = [(back[0], top)]
    for k in range(n):
        pts.append((front[k] + 1, top + k))
    pts.append((front[-1] + 1, bottom_y))
    pts.append((back[-1] + 1, bottom_y))
    for k in range(n - 1, -1, -1):
        pts.append((back[k] + 0.5, top + k + 0.5))
    return pts


def rows_shape(back, front, top, point=False):
    """The 1x pixels of a shape given row by row: {(x, y): 'ink' | 'edge' | 'face'}, the edge
    being the pixels just under the outline of the row above."""
    px = {}
    for k, (b, f) in enumerate(zip(back, front)):
        y = top + k
        prev = front[k - 1] if k else b
        for x in range(b, f + 1):
            last = point and k == len(back) - 1
            if x == b or (x > prev and not (last and x < f)):
                px[(x, y)] = "ink"
            elif k and x > (front[k - 2] if k > 1 else b) or x == b + 1:
                px[(x, y)] = "edge"
            else:
                px[(x, y)] = "face"
    return px


def vane_colour(part, x, row, back, lower):
    """The colour of a vane's pixel: ink, the red rear with its shade line, the white feather with
    a barb line here and there slanting back from the shaft."""
    body, barb, red, red_line = ((WHITE_SHADE, BARB_SHADE, RED_SHADE, RED_DARK) if lower
                                 else (WHITE_1X, BARB, RED, RED_SHADE))
    if part == "ink":
        return RED_INK if x <= back + VANE_RED else GREY_INK
    if x < back + VANE_RED:
        return red
    if x == back + VANE_RED:
        return red_line
    if (x - row) % 6 == 0 and x > back + VANE_RED + 2:
        return barb
    return body


def arrow_map(length, z, head=True, bold=False):
    """The level arrow as a pixel map at scale z, its nock's end at x 0 and its axis between rows
    -1 and 0 (z times that at 2x); `length` is from the nock's end to the head's barbs (1x). A bold
    shaft (on save) is a pixel more of wood at 1x, two at 2x, below the axis, the lower vane set
    down with it."""
    p = {}
    s_top, s_bot = -2 * z, 2 * z - 1 + (z if bold else 0)  # the shaft's outline rows

    def low(y):  # the lower vane's row for the upper vane's row y: its mirror about the shaft
        return s_top + s_bot - y
    top = -2 - len(VANE_BACK)  # the vane's top row, 1x
    if z == 1:
        for (x, y), part in rows_shape(VANE_BACK, VANE_FRONT, top).items():
            k = y - top
            p[(x, y)] = vane_colour(part, x, k, VANE_BACK[k], False)
            p[(x, low(y))] = vane_colour(part, x, k, VANE_BACK[k], True)
    else:
        poly = outline_poly(VANE_BACK, VANE_FRONT, top, -2)
        cs = cells(poly, 2)
        edge = rim(cs)
        for x, y in cs:
            k = min(max((y // 2) - top, 0), len(VANE_BACK) - 1)
            back = VANE_BACK[0] + (y / 2 - top) * (VANE_BACK[-1] - VANE_BACK[0] + 0.5) / len(VANE_BACK)
            u = x / 2
            for lower in (False, True):
                body, barb, red, red_line = ((WHITE_SHADE, BARB_SHADE, RED_SHADE, RED_DARK) if lower
                                             else (WHITE, BARB, RED, RED_SHADE))
                if (x, y) in edge:
                    c = RED_INK if u < back + VANE_RED + 0.5 else GREY_INK
                elif u < back + VANE_RED:
                    c = red
                elif u < back + VANE_RED + 0.5:
                    c = red_line
                elif (x - y) % 8 == 0 and u > back + VANE_RED + 2:
                    c = barb
                else:
                    c = body
                p[(x, low(y) if lower else y)] = c
    # the shaft
    for x in range(0, z * (length + (HEAD_BACK[-1] if head else 0)) + z):  # on under the head's socket
        p[(x, s_top)] = WOOD_INK
        p[(x, s_bot)] = WOOD_INK
        for y in range(s_top + 1, s_bot):
            k = (y - s_top - 1) / (s_bot - s_top - 1)
            lit, dark = (0.3, 0.6) if bold else (0.45, 0.8)
            p[(x, y)] = WOOD_LIT if k < lit else (WOOD if k < dark else WOOD_DARK)
    # the nock: dark, a pixel proud of the shaft, notched for the string
    nock = {(x, y) for x in range(-2 * z, 0) for y in range(s_top - z, s_bot + z + 1)}
    d = 1 if bold else 0  # at 2x the notch set down with the bold shaft's middle
    if z == 1:
        nock -= {(-2, -1), (-2, 0)} | ({(-2, 1)} if bold else set())
    else:  # a V cut for the string, the horn dark brown inside its outline
        nock -= {(-4, -2 + d), (-4, -1 + d), (-4, d), (-4, 1 + d), (-3, -1 + d), (-3, d)}
    edge = rim(nock)
    for c in nock:
        p[c] = WOOD_INK if z == 1 or c in edge or c[0] == -1 else WOOD_DARK
    # the order's red band, wound round the shaft before the vanes' front
    b0 = z * (VANE_FRONT[-1] + 3)
    for x in range(b0, b0 + 3 * z):
        p[(x, s_top - 1)] = RED_INK
        p[(x, s_bot + 1)] = RED_INK
        for y in range(s_top, s_bot + 1):
            k = (y - s_top) / (s_bot - s_top)
            p[(x, y)] = RED_LIT if k < 0.3 else (RED_SHADE if k < 0.75 else RED_DARK)
            if z == 2 and (x - b0) % 3 == 2 and y not in (s_top, s_bot):
                p[(x, y)] = RED_DARK  # the turns of the band
    if not head:
        return p
    X = z * length
    if z == 2:  # the sinew binding the head to the shaft
        for x in range(X - 6, X + 6):
            for y in range(s_top + 1, s_bot):
                p[(x, y)] = WOOD_DARK if x % 2 else WOOD_LIT
    # the head: steel, its upper face lit with a bright edge under its outline, its lower face in
    # shade, a midrib along the axis at 2x
    if z == 1:
        for (x, y), part in rows_shape(HEAD_BACK, HEAD_FRONT, -len(HEAD_BACK), True).items():
            up = {"ink": STEEL_INK, "edge": STEEL_EDGE, "face": STEEL}[part]
            dn = {"ink": STEEL_INK, "edge": STEEL_DARK, "face": STEEL_SHADE}[part]
            p[(X + x, y)] = up
            p[(X + x, -1 - y)] = dn
    else:
        poly = outline_poly(HEAD_BACK, HEAD_FRONT, -len(HEAD_BACK), 0)
        poly = poly[:-len(HEAD_BACK) - 1] + [(HEAD_LEN, 0)] + poly[-len(HEAD_BACK) - 1:]
        cs = cells(poly, 2)
        cs |= {(x, -1 - y) for x, y in cs}
        edge = rim(cs)
        for x, y in cs:
            upper = y < 0
            if (x, y) in edge:
                c = STEEL_INK
            elif upper:
                c = STEEL_EDGE if (x, y - 1) in edge or (x - 1, y) in edge else STEEL
            else:
                c = STEEL_DARK if (x, y + 1) in edge else STEEL_SHADE
            if y == -1 and x > 2 * HEAD_BACK[-1] + 4 and (x + 1, y) in cs and (x + 1, y) not in edge:
                c = STEEL_EDGE  # the midrib, lit on its upper side
            if y == 0 and x > 2 * HEAD_BACK[-1] + 4 and (x + 1, y) in cs and (x + 1, y) not in edge:
                c = STEEL_DARK
            p[(X + x, y)] = c
    return p


def placed(p, x0, y0):
    """The arrow's map moved to (x0, y0)."""
    return {(x0 + x, y0 + y): c for (x, y), c in p.items()}


# Save: the arrow's nock at x SAVE_NOCK, its shaft dead level across to the disk at SAVE_DISK and
# on over the disk's face into the star torn where its head went in, STAR_AT columns in.
# Nock and disk together sit centred between the page's left edge and the window's cut at column
# 137, the shaft short, so the disk stands near the middle as the subject.
# Load: the disk at LOAD_DISK, the arrow level, its nock at LOAD_NOCK and its point near the clip.
SAVE_NOCK, SAVE_DISK, STAR_AT = 29, 71, 13
LOAD_DISK, LOAD_NOCK = 4, 59


def save_arrow(z):
    length = SAVE_DISK + STAR_AT - SAVE_NOCK
    p = arrow_map(length, z, head=False, bold=True)
    return placed(p, z * SAVE_NOCK, z * AXIS)


def from_map(text, colours, x0, y0):
    """A 1x pixel map from rows of characters, '.' left as it is, its top-left at (x0, y0)."""
    p = {}
    for k, row in enumerate(text.strip("\n").split("\n")):
        for i, ch in enumerate(row):
            if ch != ".":
                p[(x0 + i, y0 + k)] = colours(ch, k)
    return p


def torn_2x(p, poly, x0, y0, fill, lit, joined=lambda x, y: False, ink=INK):
    """A torn shape drawn at 2x from its polygon (in the 1x map's pixels from (x0, y0)): a 1 px
    ink outline, but none where it meets what joined(x, y) holds (the plastic it was torn from),
    filled with `fill`, lit two pixels deep under its top edge where `lit` is given."""
    cs = cells([(x0 + x, y0 + y) for x, y in poly], 2)
    edge = {c for c in cs
            if any((c[0] + ex, c[1] + ey) not in cs and not joined(c[0] + ex, c[1] + ey)
                   for ex, ey in N4)}
    for c in cs:
        if c in edge:
            p[c] = ink
        elif lit and ((c[0], c[1] - 1) in edge
                      or ((c[0], c[1] - 2) in edge and (c[0], c[1] - 1) in cs)):
            p[c] = lit  # two pixels deep at 2x, the width of the one at 1x
        else:
            p[c] = fill
    return cs


def line_cells(a, b):
    """The whole pixels of a one-pixel line from a to b."""
    (x1, y1), (x2, y2) = a, b
    n = max(abs(x2 - x1), abs(y2 - y1), 1)
    return [(round(x1 + (x2 - x1) * k / n), round(y1 + (y2 - y1) * k / n)) for k in range(n + 1)]


def split(p, pts, z, x0, y0, free):
    """A split in the plastic, a pixel thin at either scale, in the deep crack blue, through
    points in 1x units from (x0, y0); drawn only where free(x, y), from the first free pixel on to
    the first that is not."""
    q = [(round(z * (x0 + x)), round(z * (y0 + y))) for x, y in pts]
    n = 0
    for a, b in zip(q, q[1:]):
        for c in line_cells(a, b):
            if c in p and p[c] in (INK, BLUE_SHADE, BLUE_CRACK) and n:
                continue
            if not free(*c):
                if n:
                    return
                continue
            p[c] = BLUE_CRACK
            n += 1


# The entry on save, where the head went in through the disk's face: a dark jagged hole round the
# shaft's end, in 1x units from the point where the axis meets column STAR_AT of the disk, its
# seven short sharp points cutting into the shutter's steel and the label's paper; the hole is the
# disk's shade blue, ink only at its very middle where the shaft went in, and the light falling
# into it from the top left catches its lower right lip. Three splits of uneven length run out from
# its points over the bare blue: up and to the left to the disk's corner, up and to the right beside
# the shutter towards the cut corner, and along the band's lower half to the right, turning down
# beside the label's right edge; none runs under the shaft, whose outline would hide where it
# leaves the hole and leave only a loose dash beside the label at 1x. Each is one
# pixel of the deep crack blue from the hole's point on, unlit, so the three read as one crack
# spreading from the socket rather than as scratches.
STAR = [(-4.4, -5.2), (-1.2, -3.2), (1.0, -4.0), (2.2, -7.4), (3.4, -3.8), (6.8, -5.4),
        (4.6, -2.2), (9.2, 0.4), (5.0, 2.0), (7.0, 6.2), (3.6, 4.2), (1.8, 7.2), (0.4, 4.6),
        (-6.4, 6.0), (-1.6, 3.4)]
STAR_INK = (1.2, 0.5, 2.6, 4.0)  # the very middle: an oval round the shaft's end, its centre
# and half widths in 1x units
SPLITS = (((-4.0, -4.6), (-6.6, -5.8), (-8.6, -8.0), (-10.6, -11.0)),
          ((8.4, -1.0), (11.0, -2.4), (14.0, -3.2), (16.6, -3.8), (18.2, -6.0), (19.6, -8.6)),
          ((8.6, 1.0), (12.0, 1.8), (16.0, 2.4), (19.0, 2.8), (21.0, 3.4), (22.0, 5.0),
           (22.0, 7.6)))


# At 1x the hole is set pixel by pixel, in the same place and with the same points as STAR, from
# seven columns before the star's middle and seven rows above the axis: D its shade blue, K its ink;
# the lit lip is drawn round it on its lower right. Left of the middle the shaft covers the rows round the axis.
STAR_1X = """
.........D......
........DD......
...D....DD...D..
....DD.DDDD.DD..
.....DKKKKDDD...
......DKKKKD....
.......KKKKDDDDD
.......KKKKKDDDD
.......KKKKDD...
......DKKKDD....
....DDKKKKDD....
..DDDDDDKDDDD...
.DD....DD...DD..
........D.......
"""


def struck(z, shaft):
    """The arrow's entry into the disk on save, as a pixel map at scale z, over the shaft's
    pixels `shaft`."""
    x0, y0 = SAVE_DISK + STAR_AT, AXIS
    star = set()

    def free(x, y):
        return bare(z, SAVE_DISK, x, y) and (x, y) not in shaft and (x, y) not in star

    def lip(x, y):  # the hole's lower right, where the light falls into it
        return x >= z * (x0 + 1) and y >= z * (y0 + 1)

    if z == 1:
        colours = {"K": INK, "D": BLUE_SHADE, "L": BLUE_LIT}
        p = from_map(STAR_1X, lambda ch, k: colours[ch], x0 - 7, y0 - 7)
        p = {c: v for c, v in p.items() if c not in shaft}
        star = set(p)
        for x, y in sorted(star):  # the lit lip, just below and right of the hole
            for n in ((x + 1, y), (x, y + 1)):
                if free(*n) and lip(*n):
                    p[n] = BLUE_LIT
    else:
        p = {}
        star = cells([(x0 + x, y0 + y) for x, y in STAR], z) - set(shaft)
        cu, cv, ru, rv = STAR_INK
        for x, y in star:
            u, v = (x + 0.5) / z - x0, (y + 0.5) / z - y0
            p[(x, y)] = INK if ((u - cu) / ru) ** 2 + ((v - cv) / rv) ** 2 < 1 else BLUE_SHADE
        for x, y in star:
            for ex, ey in ((1, 0), (0, 1)):
                n = (x + ex, y + ey)
                if free(*n) and lip(*n):
                    p[n] = BLUE_LIT
    for pts in SPLITS:
        split(p, pts, z, x0, y0, free)
    return p


# Load: the hole torn in the disk's right edge at 1x, from twelve pixels inside the disk's right
# outline (column 12 of the map) and five rows above the shaft's top outline: K the dark of the
# hole and the ink of the jaws, S the jaws' torn plastic in the shade blue, L their lit rim, c a
# long crack in the deep crack blue running back into the face along the band from the hole,
# forking. The jaws differ: the upper one a blunt lip pushed three pixels out of the edge, its top
# level where the corner's cut ends, so the break shows as a step, its torn end square with one
# tooth hanging over the hole; the lower one barely bent; the hole between them small.
TORN_1X = """
.............KK....
............LLLK...
............SSSK...
............SSSK...
.ccc......KKKSKK...
....ccc...KKKKK....
.......cccKKKK.....
.....c....KKK......
...cc.....KKK......
..c.......KKKK.....
............SK.....
............K......
"""
TORN_ROW0, TORN_COL0 = -5, -12
# the same shapes at 2x, in the map's pixels: the jaws bent out, the hole between them, the crack;
# the hole's edge torn in small teeth into the plastic on its left, above and below, the long
# crack leaving from the left one, so the small dark hole reads as torn rather than cut
TORN_JAWS = ([(12.0, 0.4), (12.6, 0.4), (14.6, 0.6), (15.6, 1.2), (16.0, 2.0), (16.0, 4.8),
              (15.0, 5.0), (14.2, 4.5), (13.4, 5.0), (12.0, 5.0)],
             [(12.0, 9.6), (13.6, 9.6), (14.2, 10.2), (13.4, 10.8), (12.6, 11.6), (12.0, 11.6)])
TORN_HOLE = [(10.0, 4.2), (10.8, 3.2), (11.4, 4.4), (12.6, 4.4), (13.4, 4.8), (14.2, 4.6),
             (15.4, 5.0), (15.4, 5.4), (14.2, 6.0), (13.4, 6.8), (13.0, 8.6), (14.0, 9.4),
             (13.0, 10.0), (11.8, 10.0), (11.2, 11.0), (10.6, 9.8), (10.2, 9.8), (8.8, 9.4),
             (9.8, 8.4), (10.0, 7.2), (8.4, 6.6), (10.0, 6.0), (9.2, 5.0), (10.2, 4.8)]
TORN_CRACKS = (((9.5, 6.5), (8.0, 6.5), (6.5, 5.5), (4.5, 5.0), (3.0, 4.2), (1.0, 4.4)),
               ((6.5, 6.0), (5.4, 7.6), (4.0, 8.6), (2.6, 9.8)))


def torn_load(z):
    edge = LOAD_DISK + DISK_W - 1
    top = AXIS - 2
    x0, y0 = edge + TORN_COL0, top + TORN_ROW0
    if z == 1:
        colours = {"K": INK, "S": BLUE_SHADE, "L": BLUE_LIT, "c": BLUE_CRACK}
        p = from_map(TORN_1X, lambda ch, k: colours[ch], x0, y0)
        for (x, y), c in p.items():  # the jaws' outlines in the disk's own dark, the hole left ink
            k, i = y - y0, x - x0
            if c == INK and (k < 4 or k >= 10 or (k == 4 and i >= 14)):
                p[(x, y)] = DISK_INK
    else:
        def disk_body(x, y):  # the disk's plastic at 2x, its outline included
            u, v = x / 2 - LOAD_DISK, y / 2 - DISK_Y
            return 0 <= u < DISK_W and 0 <= v < DISK_H and u - (DISK_W - NOTCH) <= v

        p = {}
        for jaw, lit in zip(TORN_JAWS, (BLUE_LIT, BLUE)):
            torn_2x(p, jaw, x0, y0, BLUE_SHADE, lit, disk_body, DISK_INK)
        hole = cells([(x0 + x, y0 + y) for x, y in TORN_HOLE], 2)
        for c in hole:
            p[c] = INK
        for crack in TORN_CRACKS:
            split(p, crack, 2, x0, y0,
                  lambda x, y: bare(2, LOAD_DISK, x, y) and (x, y) not in hole)
    # three streaks trailing straight back from the vanes' tips and the nock, a row inside each tip,
    # starting in one column behind the arrow and of clearly unlike lengths: the nock's the longest,
    # running back to two pixels short of the hole as the arrow's path out of the disk, the upper
    # vane's half as long, the lower's a third, so they read as air torn past, never as an even
    # sign in the gap (a fourth line among them read as a loose pair of dashes)
    for row, length in ((-7, 7), (0, 12), (8, 4)):
        x1 = z * (LOAD_NOCK - 2) - 1
        for k in range(z * length):
            x = x1 - k
            shade = STEEL_SHADE if k < z * length // 2 else STEEL
            p[(x, z * (top + row + 1) + z // 2)] = shade
    return p


def load_arrow(z):
    length = 133 - HEAD_LEN - LOAD_NOCK
    p = arrow_map(length, z)
    return placed(p, z * LOAD_NOCK, z * AXIS)


def picture(what, body, z=1):
    w, h = 139 * z, 45 * z
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- ВЕСКОРЬ: {what}. Written by src/gen_save_load.py; {z}x pixel grid, see ../STYLE.md -->
  {body}
</svg>
"""


here = os.path.dirname(os.path.abspath(__file__))
for z in (1, 2):
    sfx = "" if z == 1 else "@2x"
    dsk = disk if z == 1 else disk_2x
    shaft = save_arrow(z)
    with open(os.path.join(here, "..", f"save{sfx}.svg"), "w") as out:
        out.write(picture("save, a war arrow struck into a blue floppy disk, its head sunk in",
                          dsk(SAVE_DISK) + runs(shaft) + runs(struck(z, shaft)), z))
    with open(os.path.join(here, "..", f"load{sfx}.svg"), "w") as out:
        out.write(picture("load, a war arrow flying out of a blue floppy disk",
                          dsk(LOAD_DISK) + runs(torn_load(z)) + runs(load_arrow(z)), z))
