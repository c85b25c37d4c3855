#!/usr/bin/env python3
"""Writes ../save.svg and ../load.svg (139 x 45 each): the blue floppy disk of the knight's
chronicle and a red war arrow, struck into the disk with its head sunk in (save) or flying out of it with
streaks of air behind (load). The arrow has
a steel head with barbs, a red shaft and red fletching of two swept vanes and a nock; the disk is
drawn in the world's ink and light: lit along its top and left, in shade along its bottom and
right, a steel shutter and a parchment label with two lines of writing. 1x pixel grid: whole
pixels, 1 px strokes on half pixels.

It writes ../save@2x.svg and ../load@2x.svg (278 x 90) too: the same arrow and disk in the same
places, drawn again on the 2x grid rather than zoomed, with 1 px ink outlines and the detail that
twice the pixels hold: the vanes' feathers and their fine barbs, the head's midrib and the sinew
binding it to the shaft, the nock, the shutter's slide and groove, the label's ruled head and its
writing in letters. See ../../STYLE.md."""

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


# The upper vane, row by row from y 15 down to the shaft's top at y 20, from x tail + 1: K ink,
# r red, L its lit edge, d the barb lines. Short (sixteen pixels, a sixth of the arrow) and low,
# its tip swept back over the nock and its edge sloping down into the shaft: a feather. The
# lower vane is its mirror about the shaft, in shade.
VANE = [
    "KKKK",
    "KLLLKKK",
    ".KrrLLLKKK",
    ".KrdrrrrLLKKK",
    "..KrrdrrrrrrLKKK",
]
VANE_COLOURS = {"K": INK, "r": "#b3261e", "L": "#e06a52", "d": "#5a100a"}
SHADE_COLOURS = {"K": INK, "r": "#8a1d16", "L": "#a52a20", "d": INK}


def fletching(tail):
    rects = []
    n = len(VANE)
    for rows, y0, dy, colours in ((VANE, 20 - n, 1, VANE_COLOURS), (VANE, 24 + n, -1, SHADE_COLOURS)):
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
    {head_pixels(tip)}
  </g>"""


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


def runs(pixels):
    """Whole-pixel rectangles, a run of one colour along a row each, for a {(x, y): colour} map."""
    rects = []
    for y in sorted({p[1] for p in pixels}):
        xs = sorted(p[0] for p in pixels if p[1] == y)
        k = 0
        while k < len(xs):
            end = k
            while (end + 1 < len(xs) and xs[end + 1] == xs[end] + 1
                   and pixels[(xs[end + 1], y)] == pixels[(xs[k], y)]):
                end += 1
            rects.append('<rect x="%d" y="%d" width="%d" height="1" fill="%s"/>' % (
                xs[k], y, end - k + 1, pixels[(xs[k], y)]))
            k = end + 1
    return '<g shape-rendering="crispEdges">%s</g>' % "".join(rects)


def inside(poly, x, y):
    hit = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


# The upper vane at 2x, in pixels from the vane's root (x 2 * tail + 2, y 30): its tip swept back
# over the nock, its edge sloping down into the shaft, as the 1x rows run. The lower vane is its mirror about the shaft.
VANE_2X = [(0, 0), (8, 0), (32, 10), (5, 10)]


def fletching_2x(tail):
    x0 = 2 * tail + 2
    shape = {(x, y) for y in range(10) for x in range(33) if inside(VANE_2X, x + 0.5, y + 0.5)}
    edge = {(x, y) for x, y in shape
            if any((x + dx, y + dy) not in shape for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}
    pixels = {}
    for mirror, colours in ((False, VANE_COLOURS), (True, SHADE_COLOURS)):
        # each feather: a dark line parting it from the next, the vane lit just behind that line,
        # and one fine barb line between
        lit, fine = ("#d9442f", "#8e1c14") if not mirror else ("#a52a20", "#6e1410")
        for x, y in shape:
            if (x, y) in edge:
                c = colours["K"]
            elif (x, y - 1) in edge and (x - 1, y) not in edge:
                c = colours["L"]  # the vane's lit top, just inside the outline
            elif (x - y) % 10 == 3 and x > 2:
                c = colours["d"]
            elif (x - y) % 10 == 4 and x > 2:
                c = lit
            elif (x - y) % 10 == 8 and x > 2:
                c = fine
            else:
                c = colours["r"]
            pixels[(x0 + x, 89 - (30 + y) if mirror else 30 + y)] = c
    return runs(pixels)


def arrow_2x(tail, tip):
    """The war arrow at 2x: its nock at x 2 * tail and its point at x 2 * tip + 1, on row 45."""
    H, T, t = 2 * (tip - 11), 2 * tip, 2 * tail
    binding = "".join(
        '<rect x="%d" y="41" width="1" height="8" fill="%s"/>' % (x, "#3d2914" if (x - H) % 2 else "#8a5a2b")
        for x in range(H - 7, H + 1))
    return f"""<g stroke-linejoin="miter">
    <!-- fletching: two vanes, pixel by pixel, each split into three feathers with fine barbs -->
    {fletching_2x(tail)}
    <!-- the shaft, red, lit along its top and shaded along its bottom -->
    <rect x="{t}.5" y="40.5" width="{H - t + 1}" height="9" fill="#b3261e" stroke="{INK}"/>
    <path d="M{t + 1},41.5 H{H + 1}" stroke="#e06a52"/>
    <path d="M{t + 1},48.5 H{H + 1}" stroke="#8a1d16"/>
    <!-- the nock: wood, notched for the string -->
    <rect x="{t}.5" y="40.5" width="5" height="9" fill="#8a5a2b" stroke="{INK}"/>
    <path d="M{t + 1},41.5 H{t + 5}" stroke="#b98245"/>
    <rect x="{t}" y="44" width="4" height="2" fill="{INK}"/>
    <!-- the sinew binding the head to the shaft -->
    <g shape-rendering="crispEdges">{binding}</g>
    <!-- the head: steel, barbed, its upper face lit, a midrib to the point, its lower face in shade -->
    <path d="M{T + 1.5},45 L{H - 7},29 L{H + 1.5},41 V49 L{H - 7},61 Z" fill="#8a949a" stroke="{INK}"/>
    <path d="M{T - 0.5},44.6 L{H - 5},31.5 L{H + 2.5},41.5 V44.6 Z" fill="#c3cacf"/>
    <path d="M{H - 5},31 L{T - 0.5},44" fill="none" stroke="#eef2f3"/>
    <path d="M{H + 2},45.5 H{T - 2}" stroke="#56605a"/>
  </g>"""


# Letters three pixels square for the label's writing at 2x, a few Cyrillic shapes in a small
# hand: each column of three rows, top to bottom.
GLYPHS = {
    "л": (".xx", "x.x", "x.x"), "е": ("xxx", "xx.", "xxx"), "т": ("xxx", ".x.", ".x."),
    "о": ("xxx", "x.x", "xxx"), "п": ("xxx", "x.x", "x.x"), "и": ("x.x", "x.x", "xxx"),
    "с": ("xxx", "x..", "xxx"), "ь": ("x..", "xxx", "xxx"), "д": (".x.", "x.x", "xxx"),
    "н": ("x.x", "xxx", "x.x"), "я": (".xx", "xxx", "x.x"), "у": ("x.x", ".xx", ".x."),
}


def label_writing(x0, y0, text, colour):
    """`text` in the label's small letters, one pixel apart and a space three, from (x0, y0)."""
    pixels, x = {}, x0
    for ch in text:
        if ch == " ":
            x += 3
            continue
        for row, line in enumerate(GLYPHS[ch]):
            for col, c in enumerate(line):
                if c == "x":
                    pixels[(x + col, y0 + row)] = colour
        x += 4
    return pixels


def disk_2x(x0):
    """The disk at 2x, 60 x 58, its top-left corner at (2 * x0, 16)."""
    writing = {}
    writing.update(label_writing(12, -1, "летопись", "#6b4a2b"))
    writing.update(label_writing(12, 6, "дни пути", "#6b4a2b"))
    writing.update(label_writing(12, 13, "и я", "#b3261e"))
    words = "".join('<rect x="%d" y="%d" width="1" height="1" fill="%s"/>' % (x, y + 35, c)
                    for (x, y), c in sorted(writing.items()))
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
    <!-- the label, parchment, lit along its top and left, a ruled head and two lines of writing -->
    <rect x="8.5" y="26.5" width="43" height="31" fill="#efe6c8" stroke="{INK}"/>
    <path d="M9.5,57 V27.5 H51" fill="none" stroke="#fbf6e4"/>
    <path d="M10,30.5 H51" stroke="#b3261e"/>
    <g shape-rendering="crispEdges">{words}</g>
  </g>"""



def struck(x0, z=1):
    """Where the arrow has struck the disk (its left edge at x0): the disk's face split above and
    below the shaft, the splits in ink with a lit chip beside each, so the head lies inside it."""
    if z == 1:
        # the shaft runs on over the disk's edge and into a dark hole, the face split above and
        # below it, a lit chip on the upper split
        p = {}
        for x in range(x0, x0 + 3):
            p.update({(x, 20): INK, (x, 21): "#e06a52", (x, 22): "#b3261e", (x, 23): "#b3261e", (x, 24): INK})
        for y in range(19, 26):
            p[(x0 + 3, y)] = INK
        for x, y in ((x0 + 4, 19), (x0 + 5, 19), (x0 + 6, 18), (x0 + 7, 18), (x0 + 8, 17),
                     (x0 + 2, 25), (x0 + 2, 26), (x0 + 1, 27), (x0 + 1, 28), (x0 + 3, 26)):
            p[(x, y)] = INK
        for x, y in ((x0 + 4, 20), (x0 + 5, 20), (x0 + 6, 19), (x0 + 1, 19), (x0 + 2, 19)):
            p[(x, y)] = "#6fb6d6"
        p[(x0 + 1, 26)] = p[(x0 + 3, 27)] = "#24528a"
        return runs(p)
    x0 *= 2
    # the shaft runs on over the disk's edge into a dark hole, as at 1x; the splits two pixels
    # thick, so they read as cracks rather than hairlines
    return f"""<g shape-rendering="crispEdges">
    <rect x="{x0}" y="40" width="6" height="10" fill="{INK}"/><rect x="{x0}" y="41" width="6" height="1" fill="#e06a52"/>
    <rect x="{x0}" y="42" width="6" height="6" fill="#b3261e"/><rect x="{x0}" y="48" width="6" height="1" fill="#8a1d16"/>
    <rect x="{x0 + 6}" y="38" width="2" height="14" fill="{INK}"/>
    <rect x="{x0 + 1}" y="38" width="2" height="1" fill="{INK}"/><rect x="{x0 + 3}" y="37" width="2" height="1" fill="{INK}"/>
    <rect x="{x0 + 5}" y="36" width="3" height="1" fill="{INK}"/><rect x="{x0 + 8}" y="35" width="2" height="1" fill="{INK}"/>
    <rect x="{x0 + 1}" y="51" width="2" height="1" fill="{INK}"/><rect x="{x0 + 3}" y="52" width="2" height="1" fill="{INK}"/>
    <rect x="{x0 + 5}" y="53" width="3" height="1" fill="{INK}"/><rect x="{x0 + 8}" y="54" width="2" height="1" fill="{INK}"/>
    <rect x="{x0 + 1}" y="39" width="2" height="1" fill="{INK}"/><rect x="{x0 + 3}" y="38" width="2" height="1" fill="{INK}"/>
    <rect x="{x0 + 5}" y="37" width="3" height="1" fill="{INK}"/><rect x="{x0 + 8}" y="36" width="1" height="1" fill="{INK}"/>
    <rect x="{x0 + 1}" y="50" width="2" height="1" fill="{INK}"/><rect x="{x0 + 3}" y="51" width="2" height="1" fill="{INK}"/>
    <rect x="{x0 + 5}" y="52" width="3" height="1" fill="{INK}"/><rect x="{x0 + 8}" y="53" width="1" height="1" fill="{INK}"/>
    <rect x="{x0 + 3}" y="39" width="5" height="1" fill="#6fb6d6"/><rect x="{x0 + 3}" y="50" width="5" height="1" fill="#24528a"/>
  </g>"""


def streaks(x0, x1, z=1):
    """The arrow's flight out of the disk: three streaks of air from the disk's edge at x0 to
    just short of the nock at x1, lighter towards the arrow."""
    rows = (15, 22, 29)
    out = []
    if z == 1:
        # the hole the arrow tore in the disk's right edge, and chips of its face flying after it
        p = {}
        for y in range(20, 25):
            p[(x0 - 3, y)] = INK
            p[(x0 - 2, y)] = INK
        p[(x0 - 4, 21)] = p[(x0 - 4, 23)] = INK
        for x, y, c in ((x0 - 1, 20, "#3577bd"), (x0 - 1, 24, "#3577bd"), (x0 + 1, 19, "#6fb6d6"),
                        (x0 + 2, 25, "#3577bd"), (x0 + 4, 18, "#3577bd"), (x0 + 3, 26, "#24528a")):
            p[(x, y)] = c
        out.append(runs(p))
    else:
        # the same torn hole and flying chips on the 2x grid
        p = {}
        X = 2 * x0
        for y in range(40, 50):
            for x in range(X - 6, X - 2):
                p[(x, y)] = INK
        for y in (41, 42, 47, 48):
            p[(X - 7, y)] = INK
        for x, y, c in ((X - 2, 40, "#3577bd"), (X - 2, 49, "#3577bd"), (X + 1, 37, "#6fb6d6"),
                        (X + 2, 37, "#6fb6d6"), (X + 4, 51, "#3577bd"), (X + 5, 52, "#3577bd"),
                        (X + 8, 35, "#3577bd"), (X + 7, 53, "#24528a")):
            p[(x, y)] = c
        out.append(runs(p))
    for k, y in enumerate(rows):
        a = x0 + (2 if k != 1 else 0)
        b = x1 - (1 if k != 1 else 0)
        mid = (a + b) // 2
        if z == 1:
            out.append('<rect x="%d" y="%d" width="%d" height="1" fill="#56605a"/>' % (a + 3, y, mid - a - 3))
            out.append('<rect x="%d" y="%d" width="%d" height="1" fill="#8a949a"/>' % (mid, y, b - mid))
        else:
            out.append('<rect x="%d" y="%d" width="%d" height="1" fill="#56605a"/>' % (2 * a, 2 * y, 2 * (mid - a)))
            out.append('<rect x="%d" y="%d" width="%d" height="1" fill="#8a949a"/>' % (2 * mid, 2 * y, 2 * (b - mid)))
            out.append('<rect x="%d" y="%d" width="%d" height="1" fill="#c3cacf"/>' % (2 * a + 2, 2 * y + 1, 2 * (b - a) - 4))
    return '<g shape-rendering="crispEdges">%s</g>' % "".join(out)


# Save: the arrow has flown in and struck, its head sunk in the disk (drawn over it) and the face
# split where it went in. Load: the arrow flies out of the disk, streaks of air behind it. So the
# two differ by more than the order of disk and arrow: a still arrow stuck in, a moving one out.
here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "..", "save.svg"), "w") as out:
    out.write(picture("save, a red war arrow struck into a blue floppy disk, its head sunk in",
                      arrow(18, 107) + disk(92) + struck(92)))
with open(os.path.join(here, "..", "load.svg"), "w") as out:
    out.write(picture("load, a red war arrow flying out of a blue floppy disk",
                      disk(17) + streaks(48, 58) + arrow(60, 131)))
with open(os.path.join(here, "..", "save@2x.svg"), "w") as out:
    out.write(picture("save at 2x, a red war arrow struck into a blue floppy disk, its head sunk in",
                      arrow_2x(18, 107) + disk_2x(92) + struck(92, 2), 2))
with open(os.path.join(here, "..", "load@2x.svg"), "w") as out:
    out.write(picture("load at 2x, a red war arrow flying out of a blue floppy disk",
                      disk_2x(17) + streaks(48, 58, 2) + arrow_2x(60, 131), 2))
