#!/usr/bin/env python3
"""Writes ../save.svg and ../load.svg (139 x 45 each): the blue floppy disk of the knight's
chronicle and a war arrow. On save the arrow has struck the disk's left edge and stuck there, its
shaft a few degrees off level, falling to the disk as an arrow does that came down on its target,
its lines stepping as one straight stick's (never all at one column, which reads as joints), its
head sunk in the disk at a torn entry: a dark star whose jagged points run out as splits in the
plastic, its torn lips in the disk's shade blue on their upper left and lit along their lower
right, where the light falls into the hole. On load the arrow flies level out of a ragged hole torn
in the disk's right edge, the torn jaws bent outwards as sharp wedges of the shade blue, short hard
lines of moving air between the hole and the nock and three streaks trailing from the vanes and the
nock.

The arrow is bold enough to fill its button as the start button's sword fills its own: a shaft of
two pixels of ash wood, lit on top, in an ink outline; a broad steel head with swept barbs, its
upper face lit and its lower face in shade; two big swept vanes of white feather (at 1x a cool pale
grey, to stand out from the button), red over their rear third, parted from the white by a line of
the red's shade; the order's red band wound round the shaft before them and a dark notched nock.
The disk is drawn in the world's ink and light: lit along its top and left, in shade along its
bottom and right, a steel shutter and a parchment label with ruled lines. 1x pixel grid: whole
pixels, a 1 px ink outline.

It writes ../save@2x.svg and ../load@2x.svg (278 x 90) too: the same arrow and disk in the same
places, the shapes described once and drawn again on the 2x grid rather than zoomed, with 1 px ink
outlines and the detail that twice the pixels hold: the vanes' barbs, the head's midrib and the
sinew binding it to the shaft, the nock's notch, the shutter's slide and groove, the label's ruled
head and ruled lines, the cracks one pixel thin. See ../../STYLE.md."""

import os

from pixel_art import inside, runs

INK = "#2b2118"
BLUE, BLUE_LIT, BLUE_SHADE = "#3577bd", "#6fb6d6", "#24528a"
WOOD_LIT, WOOD, WOOD_DARK = "#c8955a", "#8a5a2b", "#5e3d1e"
STEEL_EDGE, STEEL, STEEL_SHADE, STEEL_DARK = "#eef2f3", "#c3cacf", "#8a949a", "#56605a"
WHITE, WHITE_SHADE, BARB, BARB_SHADE = "#eef2f3", "#c3cacf", "#b4b6b4", "#8a949a"
WHITE_1X = "#dde4e9"  # the upper vane at 1x: a cool pale grey, which stands out from the
# button's white where the feather's white would melt into it round its thin outline
RED, RED_SHADE, RED_DARK, RED_LIT = "#d9442f", "#b3261e", "#6e1410", "#e06a52"
N4 = ((1, 0), (-1, 0), (0, 1), (0, -1))

# The disk at 1x, in pixels from its top-left corner: 34 x 33, the corner cut by six pixels.
DISK_W, DISK_H, NOTCH = 34, 33, 6
DISK_Y = 8  # the disk's top row on both pages, at 1x
AXIS = DISK_Y + 11.5  # where the arrow meets the disk's edge: the middle of the bare blue band
# between the shutter (rows 0-8 of the disk) and the label (from row 15)


def disk(x0):
    """The disk at 1x, its top-left corner at (x0, DISK_Y)."""
    W, H, n = DISK_W, DISK_H, NOTCH
    return f"""<g transform="translate({x0},{DISK_Y})">
    <path d="M0.5,0.5 H{W - n - 0.5} L{W - 0.5},{n + 0.5} V{H - 0.5} H0.5 Z" fill="{BLUE}" stroke="{INK}"/>
    <path d="M1.5,{H - 2} V1.5 H{W - n - 1}" fill="none" stroke="{BLUE_LIT}"/>
    <path d="M2,{H - 1.5} H{W - 1.5} V{n + 1}" fill="none" stroke="{BLUE_SHADE}"/>
    <rect x="7.5" y="0.5" width="18" height="8" fill="{STEEL}" stroke="{INK}"/>
    <path d="M8.5,8 V1.5 H25" fill="none" stroke="{STEEL_EDGE}"/>
    <rect x="18.5" y="2.5" width="3" height="4" fill="{BLUE}" stroke="{INK}"/>
    <rect x="4.5" y="15.5" width="25" height="17" fill="#efe6c8" stroke="{INK}"/>
    <path d="M5.5,32 V16.5 H29" fill="none" stroke="#fbf6e4"/>
    <path d="M8,20.5 H27 M8,24.5 H24" stroke="#6b4a2b"/>
    <path d="M8,28.5 H15" stroke="{RED_SHADE}"/>
  </g>"""


def disk_2x(x0):
    """The disk at 2x, 68 x 66, its top-left corner at (2 * x0, 2 * DISK_Y)."""
    W, H, n = 2 * DISK_W, 2 * DISK_H, 2 * NOTCH
    return f"""<g transform="translate({2 * x0},{2 * DISK_Y})">
    <path d="M0.5,0.5 H{W - n - 0.5} L{W - 0.5},{n + 0.5} V{H - 0.5} H0.5 Z" fill="{BLUE}" stroke="{INK}"/>
    <path d="M1.5,{H - 1} V1.5 H{W - n - 0.8} L{W - 1.5},{n + 0.8}" fill="none" stroke="{BLUE_LIT}"/>
    <path d="M2,{H - 1.5} H{W - 1.5} V{n + 1}" fill="none" stroke="{BLUE_SHADE}"/>
    <!-- the shutter, steel, slid shut over its window; its groove and slide lines -->
    <rect x="14.5" y="0.5" width="37" height="17" fill="{STEEL}" stroke="{INK}"/>
    <path d="M15.5,17 V1.5 H51" fill="none" stroke="{STEEL_EDGE}"/>
    <path d="M16,16.5 H51 V2" fill="none" stroke="{STEEL_SHADE}"/>
    <path d="M28.5,2 V16" stroke="{STEEL_SHADE}"/>
    <path d="M29.5,2 V16" stroke="{STEEL_EDGE}"/>
    <rect x="36.5" y="4.5" width="7" height="9" fill="{BLUE}" stroke="{INK}"/>
    <path d="M37.5,13 V5.5 H43" fill="none" stroke="{BLUE_SHADE}"/>
    <!-- the label, parchment, lit along its top and left, a ruled head and ruled lines of writing,
         brown and a short red one, as at 1x -->
    <rect x="8.5" y="30.5" width="51" height="35" fill="#efe6c8" stroke="{INK}"/>
    <path d="M9.5,65 V31.5 H59" fill="none" stroke="#fbf6e4"/>
    <path d="M10,34.5 H59" stroke="{RED_SHADE}"/>
    <path d="M14,40.5 H55 M14,44.5 H55 M14,48.5 H48 M14,52.5 H53" stroke="#6b4a2b"/>
    <path d="M14,57.5 H30" stroke="{RED_SHADE}"/>
  </g>"""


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
# The upper vane at 1x, row by row from its top (row -11) down to the shaft's outline: where its
# rear edge lies (swept back over the nock) and where its long curved front edge ends. The lower
# vane is its mirror about the axis, in shade.
VANE_BACK = (0, 0, 0, 1, 1, 2, 2, 3, 3)
VANE_FRONT = (2, 5, 8, 10, 12, 14, 16, 19, 22)
VANE_RED = 6  # the red runs this far in from the rear edge, the red's shade line at its front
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
        return INK
    if x < back + VANE_RED:
        return red
    if x == back + VANE_RED:
        return red_line
    if (x - row) % 6 == 0 and x > back + VANE_RED + 2:
        return barb
    return body


def arrow_map(length, z, head=True):
    """The level arrow as a pixel map at scale z, its nock's end at x 0 and its axis between rows
    -1 and 0 (z times that at 2x); `length` is from the nock's end to the head's barbs (1x)."""
    p = {}
    top = -2 - len(VANE_BACK)  # the vane's top row, 1x
    if z == 1:
        for (x, y), part in rows_shape(VANE_BACK, VANE_FRONT, top).items():
            k = y - top
            p[(x, y)] = vane_colour(part, x, k, VANE_BACK[k], False)
            p[(x, -1 - y)] = vane_colour(part, x, k, VANE_BACK[k], True)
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
                    c = INK
                elif u < back + VANE_RED:
                    c = red
                elif u < back + VANE_RED + 0.5:
                    c = red_line
                elif (x - y) % 8 == 0 and u > back + VANE_RED + 2:
                    c = barb
                else:
                    c = body
                p[(x, -1 - y if lower else y)] = c
    # the shaft
    s_top, s_bot = -2 * z, 2 * z - 1  # its outline rows
    for x in range(0, z * (length + (HEAD_BACK[-1] if head else 0)) + z):  # on under the head's socket
        p[(x, s_top)] = INK
        p[(x, s_bot)] = INK
        for y in range(s_top + 1, s_bot):
            k = (y - s_top - 1) / (s_bot - s_top - 1)
            p[(x, y)] = WOOD_LIT if k < 0.45 else (WOOD if k < 0.8 else WOOD_DARK)
    # the nock: dark, a pixel proud of the shaft, notched for the string
    nock = {(x, y) for x in range(-2 * z, 0) for y in range(s_top - z, s_bot + z + 1)}
    if z == 1:
        nock -= {(-2, -1), (-2, 0)}
    else:  # a V cut for the string, the horn dark brown inside its outline
        nock -= {(-4, -2), (-4, -1), (-4, 0), (-4, 1), (-3, -1), (-3, 0)}
    edge = rim(nock)
    for c in nock:
        p[c] = INK if z == 1 or c in edge or c[0] == -1 else WOOD_DARK
    # the order's red band, wound round the shaft before the vanes' front
    b0 = z * (VANE_FRONT[-1] + 3)
    for x in range(b0, b0 + 3 * z):
        p[(x, s_top - 1)] = INK
        p[(x, s_bot + 1)] = INK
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
            up = {"ink": INK, "edge": STEEL_EDGE, "face": STEEL}[part]
            dn = {"ink": INK, "edge": STEEL_DARK, "face": STEEL_SHADE}[part]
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
                c = INK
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


def placed(p, x0, y0, slope=None, z=1):
    """The arrow's map moved to (x0, y0); with a slope (1x pixels along per pixel of fall) its
    columns stepped down toward the head, so a straight shaft falls a pixel every `slope` pixels."""
    q = {}
    for (x, y), c in p.items():
        dy = 0 if slope is None else x // slope  # at 2x too: half the angle's steps, twice as many
        q[(x0 + x, y0 + y + dy)] = c
    return q


# Save: the arrow's nock at x SAVE_NOCK, its shaft falling a pixel every SAVE_SLOPE pixels to the
# disk's left edge at SAVE_DISK, where it meets the bare band between the shutter and the label.
SAVE_NOCK, SAVE_DISK, SAVE_SLOPE = 6, 101, 20
# Load: the disk at LOAD_DISK, the arrow level, its nock at LOAD_NOCK and its point near the clip.
LOAD_DISK, LOAD_NOCK = 4, 52


# The save arrow's shaft from the band to the disk, drawn as a straight line is drawn in pixels.
# Its lines (from the top at 2x: the outline, the lit wood, the wood, the dark wood, the lower
# outline) each step down a row every SAVE_SLOPE pixels, but if they all stepped at one column
# each step would cut across the whole shaft like a joint. So at 2x the outline and the lit wood
# above step half a run after the wood, the dark wood and the outline below: (colour, its first
# row from the shaft's top, where its steps fall against the run's). At 1x the shaft is too thin
# to part its lines (it would swell by a quarter), so they step together, and at each step the
# top outline's last pixel before it and the lower outline's first pixel after it are the dark
# wood, softening the step's corners.
SHAFT_LINES = {1: ((INK, 0, 0), (WOOD_LIT, 1, 0), (WOOD, 2, 0), (INK, 3, 0)),
               2: ((INK, 0, 5), (WOOD_LIT, 1, 5), (WOOD, 4, -5), (WOOD_DARK, 6, -5),
                   (INK, 7, -5))}


def save_arrow(z):
    length = SAVE_DISK - SAVE_NOCK + 2
    p = arrow_map(length, z, head=False)
    fall = (SAVE_DISK - SAVE_NOCK) // SAVE_SLOPE  # rows fallen by the disk's edge
    y0 = z * (int(AXIS + 0.5) - fall)
    q = placed(p, z * SAVE_NOCK, y0, SAVE_SLOPE, z)
    lines = SHAFT_LINES[z]

    def row(k, x):  # the first row of line k at column x of the arrow's map
        return y0 - 2 * z + lines[k][1] + (x - lines[k][2]) // SAVE_SLOPE

    x0 = z * (VANE_FRONT[-1] + 6)  # just before the band's end
    for x in range(x0, z * (length + 1)):
        top = y0 - 2 * z + x // SAVE_SLOPE
        for y in range(top, top + 4 * z):
            q.pop((z * SAVE_NOCK + x, y), None)
        for k, line_ in enumerate(lines):
            for y in range(row(k, x), row(k + 1, x) if k + 1 < len(lines) else row(k, x) + 1):
                q[(z * SAVE_NOCK + x, y)] = line_[0]
        if z == 1 and x > x0 and row(0, x) != row(0, x - 1):
            q[(SAVE_NOCK + x - 1, row(0, x - 1))] = WOOD_DARK
            q[(SAVE_NOCK + x, row(3, x))] = WOOD_DARK
    return q


def from_map(text, colours, x0, y0):
    """A 1x pixel map from rows of characters, '.' left as it is, its top-left at (x0, y0)."""
    p = {}
    for k, row in enumerate(text.strip("\n").split("\n")):
        for i, ch in enumerate(row):
            if ch != ".":
                p[(x0 + i, y0 + k)] = colours(ch, k)
    return p


def shaft_at(z, x):
    """The rows of the save arrow's shaft (its outline included) at column x, scale z."""
    ys = sorted(y for (px, y) in save_arrow(z) if px == x)
    return ys[0], ys[-1]


def torn_2x(p, poly, x0, y0, fill, lit, rim_colour=None):
    """A torn shape drawn at 2x from its polygon (in the 1x map's pixels from (x0, y0)): a 1 px
    ink outline (or rim_colour for a hole's lips), filled with `fill`, lit just inside its upper
    left edge where `lit` is given."""
    cs = cells([(x0 + x, y0 + y) for x, y in poly], 2)
    edge = rim(cs)
    for c in cs:
        if c in edge:
            p[c] = INK
        elif lit and ((c[0], c[1] - 1) in edge or (c[0] - 1, c[1]) in edge):
            p[c] = lit
        else:
            p[c] = fill
    return cs


def crack_2x(p, pts, x0, y0):
    """A one-pixel crack at 2x through points given in the 1x map's pixels from (x0, y0)."""
    q = [(round(2 * (x0 + x)), round(2 * (y0 + y))) for x, y in pts]
    for a, b in zip(q, q[1:]):
        line(p, a, b, INK)


def line(p, a, b, colour):
    """A one-pixel line from a to b (whole pixels) into the pixel map p."""
    (x1, y1), (x2, y2) = a, b
    n = max(abs(x2 - x1), abs(y2 - y1), 1)
    for k in range(n + 1):
        p[(round(x1 + (x2 - x1) * k / n), round(y1 + (y2 - y1) * k / n))] = colour


# The entry on save at 1x, from the disk's left outline (column 0) and five rows above the shaft's
# top outline: K the dark of the torn star the head went in by, its jagged points running out as
# splits in the plastic, S the torn plastic's lip in shade along the points' upper left sides, L
# its lit lip along their lower right, where the light falls into the hole; = the shaft running on
# over the disk's edge into the dark.
ENTRY_1X = """
...S.........
..SKL........
..SKL...S....
.SKKKL.SKL...
.KKKKKKKL....
==KKKKKKL....
==KKKKKKKKKL.
==KKKKKKKLL..
==KKKKKK.....
.SKKKKKL.....
.SK..K.......
.SKL.........
.SKL.........
..L..........
"""
# the same star at 2x, in the map's pixels: its points up, up and to the right, along the bare
# band to the right, down and to the right and down the disk's left side
ENTRY_STAR = [(1.0, 4.2), (2.6, 4.0), (3.6, 0.4), (4.4, 4.0), (5.6, 4.4), (9.4, 2.0), (7.4, 5.6),
              (8.0, 5.8), (12.2, 6.6), (8.2, 7.6), (7.0, 8.6), (6.8, 10.6), (5.0, 9.2), (3.6, 9.4),
              (2.4, 13.8), (2.0, 9.4), (1.0, 9.0)]
# at 2x the splits run on a little, a pixel thin, from the star's right and lower points
ENTRY_CRACKS = (((12.0, 6.6), (13.0, 6.0), (14.0, 6.0), (15.0, 5.5)),
                ((2.4, 13.0), (2.0, 14.6), (2.6, 15.6)))


def struck(z):
    """The arrow's entry into the disk on save, as a pixel map at scale z."""
    top, bottom = shaft_at(z, z * SAVE_DISK - 1)
    if z == 1:
        shaft = {5: INK, 6: WOOD_LIT, 7: WOOD, 8: INK}
        colours = {"K": INK, "S": BLUE_SHADE, "L": BLUE_LIT}
        return from_map(ENTRY_1X, lambda ch, k: shaft[k] if ch == "=" else colours[ch],
                        SAVE_DISK, top - 5)
    p = {}
    x0, y0 = SAVE_DISK, top / 2 - 5
    star = {c for c in cells([(x0 + x, y0 + y) for x, y in ENTRY_STAR], 2)}
    for c in star:
        p[c] = INK
    for x, y in star:
        for ex, ey in N4:
            n = (x + ex, y + ey)
            if n not in star and n[0] > 2 * x0:
                p[n] = BLUE_SHADE if (ex, ey) in ((-1, 0), (0, -1)) else BLUE_LIT
    for crack in ENTRY_CRACKS:
        crack_2x(p, crack, x0, y0)
    # the shaft runs on over the disk's edge into the dark
    colours = [INK] + [WOOD_LIT] * 3 + [WOOD] * 2 + [WOOD_DARK] + [INK]
    for x in range(2 * x0, 2 * x0 + 3):
        for y in range(top, bottom + 1):
            p[(x, y)] = colours[min(y - top, 7)] if y < bottom else INK
    return p


# Load: the hole torn in the disk's right edge at 1x, from seven pixels inside the disk's right
# outline and five rows above the shaft's top outline: K the dark of the hole and the ink of the
# jaws, S the jaws' torn plastic in the shade blue, L their lit rim, c two short cracks running
# back into the face from the hole's corners.
TORN_1X = """
.......K.......
.......KKKK....
.......KLLSK...
..c....KKSSKK..
...c..KSKKKK...
....KKKKK......
....KKKKK......
....KKKKK......
....KKKKK......
...c.KKKKK.....
..c...KSSSKK...
.......KSSSKK..
.......KKKSSK..
.......K..KKK..
"""
TORN_ROW0, TORN_COL0 = -5, -7
# the same shapes at 2x, in the map's pixels: the jaws bent out, the hole between them, the cracks
TORN_JAWS = ([(7.0, 0.2), (8.0, 1.0), (11.0, 1.0), (13.2, 3.4), (11.8, 4.4), (8.4, 4.4),
              (6.2, 5.0), (7.0, 3.0)],
             [(6.0, 10.0), (10.0, 10.0), (12.0, 11.2), (13.0, 12.5), (13.0, 14.0), (10.5, 13.4),
              (8.0, 12.6), (7.6, 14.0), (7.0, 11.0)])
TORN_HOLE = [(4.0, 5.0), (5.2, 4.6), (5.8, 5.2), (7.0, 4.3), (8.2, 4.2), (10.6, 4.4), (10.0, 6.2),
             (10.6, 7.4), (10.0, 8.6), (11.0, 10.4), (8.4, 10.3), (7.2, 10.4), (6.0, 9.6), (5.0, 10.2),
             (4.6, 9.0), (4.0, 8.2), (4.4, 7.0), (3.8, 6.0)]
TORN_CRACKS = (((4.5, 5.5), (3.5, 4.5), (3.0, 3.2), (2.2, 2.6)),
               ((4.5, 9.5), (3.5, 10.0), (2.8, 11.0), (2.0, 11.6)))
# the lines of moving air between the hole and the nock: (row from the shaft's top, first and
# last x from the disk's right outline)
AIR_LINES = ((-4, 6, 12), (7, 6, 12))


def torn_load(z):
    edge = LOAD_DISK + DISK_W - 1
    top = int(AXIS + 0.5) - 2
    x0, y0 = edge + TORN_COL0, top + TORN_ROW0
    if z == 1:
        colours = {"K": INK, "S": BLUE_SHADE, "L": BLUE, "c": INK}
        p = from_map(TORN_1X, lambda ch, k: colours[ch], x0, y0)
    else:
        p = {}
        for jaw in TORN_JAWS:
            torn_2x(p, jaw, x0, y0, BLUE_SHADE, BLUE)
        hole = cells([(x0 + x, y0 + y) for x, y in TORN_HOLE], 2)
        for c in hole:
            p[c] = INK
        for crack in TORN_CRACKS:
            crack_2x(p, crack, x0, y0)
    for row, xa, xb in AIR_LINES:
        for x in range(z * (edge + xa), z * (edge + xb + 1)):
            p[(x, z * (top + row) + z // 2)] = STEEL_DARK if x < z * (edge + xa + 3) else STEEL_SHADE
    # three streaks trailing straight back from the vanes' tips and the nock
    for row, length in ((-9, 8), (0, 6), (9, 8)):
        x1 = z * (LOAD_NOCK - 2) - 1
        for k in range(z * length):
            x = x1 - k
            shade = STEEL_SHADE if k < z * length // 2 else STEEL
            p[(x, z * (top + row + 1) + z // 2)] = shade
    return p


def load_arrow(z):
    length = 133 - HEAD_LEN - LOAD_NOCK
    p = arrow_map(length, z)
    y0 = int(AXIS + 0.5) if z == 1 else int(2 * AXIS + 0.5)
    return placed(p, z * LOAD_NOCK, y0, None, z)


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
    with open(os.path.join(here, "..", f"save{sfx}.svg"), "w") as out:
        out.write(picture("save, a war arrow struck into a blue floppy disk, its head sunk in",
                          runs(save_arrow(z)) + dsk(SAVE_DISK) + runs(struck(z)), z))
    with open(os.path.join(here, "..", f"load{sfx}.svg"), "w") as out:
        out.write(picture("load, a war arrow flying out of a blue floppy disk",
                          dsk(LOAD_DISK) + runs(torn_load(z)) + runs(load_arrow(z)), z))
