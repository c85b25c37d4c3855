#!/usr/bin/env python3
"""Writes ../save.svg and ../load.svg (139 x 45 each): the blue floppy disk of the knight's
chronicle and a war arrow, struck into the disk with its head sunk in a small star-shaped tear
of split plastic and a short crack running from it across the disk (save), or flying out of a small
hole torn in its edge, hard lines of moving air behind it and streaks of air trailing behind its
feathers (load). The arrow
has a steel head with barbs, a slim wooden shaft, a band of the order's red wound round it and
two swept vanes of pale grey feather, red at their tips, and a nock; the disk is drawn in the
world's ink and light: lit along its top and left, in shade along its bottom and right, a steel
shutter and a parchment label with ruled lines. 1x pixel grid: whole pixels, 1 px strokes on
half pixels.

It writes ../save@2x.svg and ../load@2x.svg (278 x 90) too: the same arrow and disk in the same
places, drawn again on the 2x grid rather than zoomed, with 1 px ink outlines and the detail that
twice the pixels hold: the vanes' feathers and their fine barbs, the head's midrib and the sinew
binding it to the shaft, the nock's notch, the shutter's slide and groove, the label's ruled head
and ruled lines, the cracks one pixel thin. See ../../STYLE.md."""

import os

from pixel_art import inside, runs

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


# The upper vane, row by row from y 16 down to the shaft's top at y 21, from x tail + 1: K ink,
# w the pale feather, d the barb lines, r the order's red on its tip. Short
# (sixteen pixels, a sixth of the arrow) and low, its tip swept back over the nock and its edge
# sloping down into the shaft: a goose feather, pale against the wood and the white panel. The
# lower vane is its mirror about the shaft, in shade.
VANE = [
    "KKK",
    "KrrKKK",
    ".KrrwwKKK",
    ".KrrwdwwwKKK",
    "..KrwwdwwwdwKKKK",
]
VANE_COLOURS = {"K": INK, "w": "#eef2f3", "d": "#b4b6b4", "r": "#d9442f"}
SHADE_COLOURS = {"K": INK, "w": "#c3cacf", "d": "#8a949a", "r": "#b3261e"}


def fletching(tail):
    rects = []
    n = len(VANE)
    for rows, y0, dy, colours in ((VANE, 21 - n, 1, VANE_COLOURS), (VANE, 23 + n, -1, SHADE_COLOURS)):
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
    """A war arrow flying right, its nock at x tail and its point at x tip, on row 22."""
    head = tip - 11  # where the head's barbs end
    band = tail + 18  # the order's red band, just before the fletching's front
    return f"""<g shape-rendering="crispEdges">
    <!-- the shaft: slim ash wood, lit along its top and dark along its bottom, three pixels -->
    <rect x="{tail}" y="21" width="{head - tail}" height="1" fill="#b98245"/>
    <rect x="{tail}" y="22" width="{head - tail}" height="1" fill="#8a5a2b"/>
    <rect x="{tail}" y="23" width="{head - tail}" height="1" fill="#3d2914"/>
    <!-- the nock, dark, notched for the string -->
    <rect x="{tail - 1}" y="21" width="2" height="3" fill="{INK}"/>
    <!-- the order's red band, wound round the shaft before the feathers -->
    <rect x="{band}" y="20" width="3" height="1" fill="{INK}"/>
    <rect x="{band}" y="21" width="3" height="1" fill="#e06a52"/>
    <rect x="{band}" y="22" width="3" height="1" fill="#b3261e"/>
    <rect x="{band}" y="23" width="3" height="1" fill="#6e1410"/>
    <rect x="{band}" y="24" width="3" height="1" fill="{INK}"/>
    </g>
    <!-- fletching: two pale vanes on whole pixels, red at their tips, swept down into the shaft -->
    {fletching(tail)}
    <!-- the head: steel, barbed, its upper face lit and its lower face in shade -->
    {head_pixels(tip)}"""


# The steel head at 1x, pixel by pixel from its barbs' tips (x tip - 15) to its point (x tip + 1),
# the upper half down to the middle row (y 22): K ink, E the bright edge under the outline, c the
# lit face. The lower half is its mirror, in shade: the edge s, the face m.
HEAD = [
    "KK",
    "KEKK",
    ".KEEKK",
    ".KEccKKK",
    "..KEcccKKK",
    "..KEcccccKKK",
    "...KEcccccccKK",
    "...KEcccccccccKK",
    "....Kcccccccccccc",
]
HEAD_COLOURS = {"K": INK, "E": "#eef2f3", "c": "#c3cacf", "s": "#56605a", "m": "#8a949a"}


def head_pixels(tip):
    """The arrow's steel head at 1x: a barbed point with a 1 px ink outline, its upper face lit
    with a bright edge under the outline, its lower face in shade."""
    x0, pixels = tip - 15, {}
    for k, row in enumerate(HEAD):
        for i, ch in enumerate(row):
            if ch == ".":
                continue
            pixels[(x0 + i, 14 + k)] = HEAD_COLOURS[ch]
            if k < len(HEAD) - 1:
                pixels[(x0 + i, 30 - k)] = HEAD_COLOURS[{"E": "s", "c": "m"}.get(ch, ch)]
    pixels[(tip + 1, 22)] = INK
    return runs(pixels)


def picture(what, body, z=1):
    w, h = 139 * z, 45 * z
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- ВЕСКОРЬ: {what}. Written by src/gen_save_load.py; {z}x pixel grid, see ../STYLE.md -->
  {body}
</svg>
"""


# The upper vane at 2x, in pixels from the vane's root (x 2 * tail + 2, y 33): its tip swept back
# over the nock, its edge sloping down into the shaft, as the 1x rows run. The lower vane is its
# mirror about the shaft's middle row (y 45).
VANE_2X = [(0, 0), (7, 0), (32, 10), (5, 10)]
FEATHER_2X = {  # body, barb line, fine barb, red tip, red tip's line
    False: ("#eef2f3", "#b4b6b4", "#c3cacf", "#d9442f", "#8e1c14"),
    True: ("#c3cacf", "#8a949a", "#b4b6b4", "#b3261e", "#6e1410"),
}


def fletching_2x(tail):
    x0 = 2 * tail + 2
    shape = {(x, y) for y in range(10) for x in range(33) if inside(VANE_2X, x + 0.5, y + 0.5)}
    edge = {(x, y) for x, y in shape
            if any((x + dx, y + dy) not in shape for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}
    pixels = {}
    for mirror in (False, True):
        body, barb, fine, red, red_line = FEATHER_2X[mirror]
        for x, y in shape:
            tip = x < 5 + y // 3  # the red-dyed tip of each vane, at the nock's end
            if (x, y) in edge:
                c = INK
            elif (x - y) % 8 == 3 and x > 2:
                c = red_line if tip else barb
            elif (x - y) % 8 == 7 and x > 2:
                c = red_line if tip else fine
            else:
                c = red if tip else body
            pixels[(x0 + x, 90 - (33 + y) if mirror else 33 + y)] = c
    return runs(pixels)


def shaft_2x(x0, x1):
    """The slim wooden shaft at 2x from x0 to x1 (exclusive), rows 42-48: twice the 1x shaft's
    three pixels and one more, so its middle row is the arrow's axis."""
    p = {}
    for x in range(x0, x1):
        for y, c in zip(range(42, 49), ("#b98245", "#b98245", "#8a5a2b", "#8a5a2b", "#6b4a2b", "#3d2914", "#3d2914")):
            p[(x, y)] = c
    return p


def arrow_2x(tail, tip):
    """The war arrow at 2x: its nock at x 2 * tail and its point at x 2 * tip + 1, on row 45."""
    H, T, t = 2 * (tip - 11), 2 * tip, 2 * tail
    B = 2 * (tail + 18)
    p = shaft_2x(t, H + 2)
    # the nock, dark, with the string's notch
    for x in range(t - 2, t + 2):
        for y in range(42, 49):
            p[(x, y)] = INK
    p.pop((t - 2, 45)); p.pop((t - 1, 45))
    # the order's red band wound round the shaft before the feathers
    for x in range(B, B + 6):
        for y, c in zip(range(41, 50), (INK, "#e06a52", "#e06a52", "#b3261e", "#b3261e", "#b3261e", "#6e1410", "#6e1410", INK)):
            p[(x, y)] = c
    # the sinew binding the head to the shaft
    for x in range(H - 7, H + 1):
        for y in range(41, 50):
            p[(x, y)] = "#3d2914" if (x - H) % 2 else "#8a5a2b"
    return f"""{runs(p)}
    <!-- fletching: two pale vanes, pixel by pixel, red at their tips, each with fine barbs -->
    {fletching_2x(tail)}
    <g stroke-linejoin="miter">
    <!-- the head: steel, barbed, its upper face lit, a midrib to the point, its lower face in shade -->
    <path d="M{T + 1.5},45 L{H - 7},29 L{H + 1.5},41 V49 L{H - 7},61 Z" fill="#8a949a" stroke="{INK}"/>
    <path d="M{T - 0.5},44.6 L{H - 5},31.5 L{H + 2.5},41.5 V44.6 Z" fill="#c3cacf"/>
    <path d="M{H - 5},31 L{T - 0.5},44" fill="none" stroke="#eef2f3"/>
    <path d="M{H + 2},45.5 H{T - 2}" stroke="#56605a"/>
  </g>"""


def line(p, a, b, colour):
    """A one-pixel line from a to b (whole pixels) into the pixel map p."""
    (x1, y1), (x2, y2) = a, b
    n = max(abs(x2 - x1), abs(y2 - y1), 1)
    for k in range(n + 1):
        p[(round(x1 + (x2 - x1) * k / n), round(y1 + (y2 - y1) * k / n))] = colour


def _star(centre, points, inner):
    """An irregular star about centre: its points (angle in degrees, reach), notches at inner."""
    import math
    out, n = [], len(points)
    for k, (a, r) in enumerate(points):
        b = (a + points[(k + 1) % n][0] + (360 if k == n - 1 else 0)) / 2
        for ang, rad in ((a, r), (b, inner)):
            t = math.radians(ang)
            out.append((centre[0] + rad * math.cos(t), centre[1] + rad * math.sin(t)))
    return out


# Where the arrow struck, in 1x pixels from the disk's left edge: a small puncture just inside the
# edge, a dark star with jagged points rimmed in the disk's own shade blue, and a
# short crack running from it up and across the blue strip between the label and the shutter,
# on the disk and not on the label, an ink line with a lit pixel along its sunny side.
STRUCK_STAR = _star((4.5, 22.5), ((-95, 3.7), (-40, 3.3), (10, 3.9), (60, 3.1), (115, 3.6), (175, 2.6)), 1.5)
STRUCK_CRACKS = (
    ((7.0, 19.5), (9.0, 19.0), (11.0, 19.0), (13.0, 18.0)),
)
LABEL_1X = (4, 13, 25, 28)  # the label's box (from the disk's corner), its outline included


def struck(x0, z=1):
    """Where the arrow has struck the disk (its left edge at x0): the shaft running on over the
    disk's edge, sunk in a dark star-shaped tear, the face cracked from the hole outwards."""
    if z == 1:
        p = {}
        for x in range(x0, x0 + 5):
            p.update({(x, 21): "#b98245", (x, 22): "#8a5a2b", (x, 23): "#3d2914", (x, 24): "#24528a"})
    else:
        p = shaft_2x(2 * x0, 2 * x0 + 10)
        for x in range(2 * x0 + 1, 2 * x0 + 10):
            p[(x, 49)] = "#24528a"

    def lit_at(x, y):
        """The lit colour of what lies at pixel (x, y): the label's, or the disk's blue."""
        lx0, ly0, lx1, ly1 = LABEL_1X
        on_label = z * (x0 + lx0) <= x <= z * (x0 + lx1) + z - 1 and z * (8 + ly0) <= y <= z * (8 + ly1) + z - 1
        return "#fbf6e4" if on_label else "#6fb6d6"

    # the tear: a dark star of split plastic, its points running out jagged, rimmed in the
    # disk's own shade blue where the torn lips are pushed in; no lit ring round it
    star = [(z * (x0 + dx), z * y) for dx, y in STRUCK_STAR]
    xs, ys = [q[0] for q in star], [q[1] for q in star]
    heart = {(x, y) for y in range(int(min(ys)) - 1, int(max(ys)) + 2)
             for x in range(int(min(xs)) - 1, int(max(xs)) + 2) if inside(star, x + 0.5, y + 0.5)}
    lips = {(x + ex, y + ey) for x, y in heart for ex, ey in ((1, 0), (-1, 0), (0, 1), (0, -1))} - heart
    for x, y in heart | lips:
        if x < z * x0 + z:
            continue  # the disk's own outline
        if x < z * x0 + 2 * z and z * 21 <= y <= z * 24 - (z == 1):
            continue  # the shaft, running on into the hole
        p[(x, y)] = INK if (x, y) in heart else "#24528a"
    for crack in STRUCK_CRACKS:
        pts = [(round(z * (x0 + dx)), round(z * y)) for dx, y in crack]
        q = {}
        for a, b in zip(pts, pts[1:]):
            line(q, a, b, INK)
        for (x, y) in q:
            if (x, y + 1) not in q and (x, y + 1) not in p:
                p[(x, y + 1)] = lit_at(x, y + 1)
        p.update(q)
    return runs(p)


# The hole the arrow tore in the disk's right edge on its way out, in 1x pixels from the disk's
# right outline at x EDGE: a small ragged bite out of the edge, dark inside, its jaws sharp,
# jagged wedges of the disk's shade blue bent outwards by the arrow's passing, lit only along
# their upper left rim, and two short cracks
# running back from it into the face. Between the hole and the arrow's nock run short hard lines
# of moving air, and streaks trail behind the arrow's vanes and nock. No loose chips and no soft
# puffs: at button size a lone speck reads as a stray character and a cloud as a smudge.
def _small(points, s=0.65):
    """The torn shapes drawn first at a larger size, brought in about the edge and the axis."""
    return [(0.5 + s * (dx - 0.5), 22.5 + s * (y - 22.5)) for dx, y in points]


TORN_BITE = _small([(-5.5, 21.5), (-4.0, 19.0), (-2.5, 19.5), (-1.5, 17.0), (0.5, 17.5), (1.5, 21.0),
                    (1.5, 24.5), (0.5, 28.0), (-1.5, 28.0), (-2.5, 25.5), (-4.0, 26.0)])
# each jaw a sharp wedge of torn plastic with a jagged back, its tip bent out away from the hole
_JAW = [(-0.5, 17.0), (0.2, 14.6), (1.4, 15.0), (2.2, 12.6), (5.5, 10.0), (4.0, 13.4), (5.0, 14.4),
        (3.0, 16.6), (3.8, 17.6), (2.0, 20.5)]
TORN_JAWS = (_small(_JAW, 0.8), _small([(dx, 45.0 - y) for dx, y in _JAW], 0.8))
TORN_CRACKS = (((-3.0, 20.5), (-5.0, 18.5), (-6.0, 17.0)), ((-3.0, 24.5), (-5.0, 26.5), (-6.0, 28.0)))
# the lines of moving air between the hole and the nock: (row, first and last x from the edge),
# in the steel's shade, darkest where they leave the hole
AIR_LINES = ((19, 4, 9), (26, 4, 9))


def torn_load(edge, tail, z):
    """The torn edge and the moving air as one pixel map at scale z; `edge` is the
    disk's right outline (x), `tail` the arrow's nock (x), both in 1x pixels."""
    p = {}
    N4 = ((1, 0), (-1, 0), (0, 1), (0, -1))

    def cells(poly):
        pts = [(z * (edge + dx + 0.5), z * y) for dx, y in poly]
        xs, ys = [q[0] for q in pts], [q[1] for q in pts]
        return {(x, y) for y in range(int(min(ys)) - 1, int(max(ys)) + 2)
                for x in range(int(min(xs)) - 1, int(max(xs)) + 2) if inside(pts, x + 0.5, y + 0.5)}

    # the lines of moving air, hard-edged, one pixel high at both scales
    for y, xa, xb in AIR_LINES:
        for x in range(z * (edge + xa), z * (edge + xb + 1)):
            p[(x, z * y + z // 2)] = "#56605a" if x < z * (edge + xa + 3) else "#8a949a"
    # the jaws, bent out: jagged wedges in the disk's shade blue, an ink outline, lit only where
    # the sun falls on their upper left rim
    for jaw in TORN_JAWS:
        cs = cells(jaw)
        cs = {c for c in cs if any((c[0] + ex, c[1] + ey) in cs for ex, ey in N4)}  # no lone specks
        for c in cs:
            if any((c[0] + ex, c[1] + ey) not in cs for ex, ey in N4):
                p[c] = INK
        for c in cs:
            if c not in p or p[c] != INK:
                lit = p.get((c[0], c[1] - 1)) == INK and p.get((c[0] - 1, c[1])) == INK
                p[c] = ("#6fb6d6" if z == 2 else "#3577bd") if lit else "#24528a"
    # the bite: dark, its lower and right rims a step lighter, where the torn plastic's edge shows
    bite = cells(TORN_BITE)
    for c in bite:
        p[c] = INK
    for c in bite:
        if z == 2 and (c[0], c[1] + 1) not in bite and (c[0], c[1] - 1) in bite and c[0] < z * edge:
            p[c] = "#24528a"
    for crack in TORN_CRACKS:
        pts = [(round(z * (edge + dx)), round(z * y)) for dx, y in crack]
        for a, b in zip(pts, pts[1:]):
            line(p, a, b, INK)
    # the air: three streaks trailing straight back from the vanes' tips and the nock, darkest
    # where they leave the arrow and paler towards the disk
    for y, length in ((16, 7), (22, 5), (28, 7)):
        x1 = tail - (0 if y == 22 else -1)
        for k in range(z * length):
            x = z * x1 - 1 - k
            shade = "#8a949a" if k < z * length // 2 else "#c3cacf"
            for j in range(z if z == 1 else 1):
                p[(x, z * y + (z // 2))] = shade
    return runs(p)


def disk_2x(x0):
    """The disk at 2x, 60 x 58, its top-left corner at (2 * x0, 16)."""
    return f"""<g transform="translate({2 * x0},16)">
    <path d="M0.5,0.5 H48.5 L59.5,11.5 V57.5 H0.5 Z" fill="#3577bd" stroke="{INK}"/>
    <path d="M1.5,56 V1.5 H48.2 L58.5,11.8" fill="none" stroke="#6fb6d6"/>
    <path d="M2,56.5 H58.5 V12" fill="none" stroke="#24528a"/>
    <!-- the shutter, steel, slid shut over its window; its groove and slide lines -->
    <rect x="12.5" y="0.5" width="31" height="19" fill="#c3cacf" stroke="{INK}"/>
    <path d="M13.5,19 V1.5 H43" fill="none" stroke="#eef2f3"/>
    <path d="M14,18.5 H43 V2" fill="none" stroke="#8a949a"/>
    <path d="M24.5,2 V18" stroke="#8a949a"/>
    <path d="M25.5,2 V18" stroke="#eef2f3"/>
    <rect x="30.5" y="4.5" width="7" height="11" fill="#3577bd" stroke="{INK}"/>
    <path d="M31.5,15 V5.5 H37" fill="none" stroke="#24528a"/>
    <!-- the label, parchment, lit along its top and left, a ruled head and ruled lines of writing,
         brown and a short red one, as at 1x -->
    <rect x="8.5" y="26.5" width="43" height="31" fill="#efe6c8" stroke="{INK}"/>
    <path d="M9.5,57 V27.5 H51" fill="none" stroke="#fbf6e4"/>
    <path d="M10,30.5 H51" stroke="#b3261e"/>
    <path d="M13,36.5 H47 M13,40.5 H47 M13,44.5 H41 M13,48.5 H45" stroke="#6b4a2b"/>
    <path d="M13,52.5 H27" stroke="#b3261e"/>
  </g>"""





# Save: the arrow has flown in and struck, its head sunk in the disk (drawn over it) and the face
# split where it went in. Load: the arrow flies out of the disk, air trailing behind it. So the
# two differ by more than the order of disk and arrow: a still arrow stuck in, a moving one out.
here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "..", "save.svg"), "w") as out:
    out.write(picture("save, a war arrow struck into a blue floppy disk, its head sunk in",
                      arrow(18, 107) + disk(92) + struck(92)))
with open(os.path.join(here, "..", "load.svg"), "w") as out:
    out.write(picture("load, a war arrow flying out of a blue floppy disk",
                      disk(17) + torn_load(46, 62, 1) + arrow(62, 133)))
with open(os.path.join(here, "..", "save@2x.svg"), "w") as out:
    out.write(picture("save at 2x, a war arrow struck into a blue floppy disk, its head sunk in",
                      arrow_2x(18, 107) + disk_2x(92) + struck(92, 2), 2))
with open(os.path.join(here, "..", "load@2x.svg"), "w") as out:
    out.write(picture("load at 2x, a war arrow flying out of a blue floppy disk",
                      disk_2x(17) + torn_load(46, 62, 2) + arrow_2x(62, 133), 2))
