#!/usr/bin/env python3
"""Writes ../home.svg: the home marker (49 x 46), the emblem of the order of the red lions on a
patch of the field's heath green. A red heater shield with a gold rim carries a gold lion
rampant, drawn pixel by pixel so that it reads at 1x; two red wings of long pointed feathers rise
behind it, the left one lit, the right one in shade. The knight's shield in the victory picture
carries the same lion (LION, imported by gen_victory.py). See ../../STYLE.md."""

import os

# The lion rampant, facing left: head and mane at the top, forepaws raised, one hind leg planted,
# the other kicking forward, the tail rising behind with its tuft. G gold, Y lit, o shade, k eye,
# r tongue; dots let the shield's red show.
LION = """
...oGo.......
..oGYGo......
.oGYkGGo.....
oGYGGGGo...o.
rGGGoGGo..oGo
.o.GGGGGo..Go
GGo.oGGGGo.Go
oYGooGGGGo.Go
.ooGGGGGGGoGo
...oGGGGGGGo.
GGo.oGGGGGo..
oYGGGGGGGGo..
.oo.oGGGGGo..
....oGGGGGGo.
...oGGo.oGGo.
..oGGo...oGo.
.oYGo....oGo.
.oGo....oGGo.
........oYGGo
.......ooooo.
""".split()
LION_COLOURS = {"G": "#d9a63a", "Y": "#f2d27a", "o": "#8a6414", "k": "#2b2118", "r": "#6e1410"}


def lion_rects(x0, y0):
    out = []
    for y, row in enumerate(LION):
        x = 0
        while x < len(row):
            end = x
            while end < len(row) and row[end] == row[x]:
                end += 1
            if row[x] != ".":
                out.append('<rect x="%d" y="%d" width="%d" height="1" fill="%s"/>' % (x0 + x, y0 + y, end - x, LION_COLOURS[row[x]]))
            x = end
    return "".join(out)


# One wing: long feathers fanning from the shoulder (x 17, y 22) up and out, each a pointed blade
# (its tip, and half its width), the lower ones first so that each lies under the one above; the
# right wing is the same mirrored about x 24.5.
FEATHERS = [((7, 28), 3.0), ((2, 22), 3.2), ((1, 15), 3.3), ((2, 8), 3.3), ((6, 2), 3.2)]
SHOULDER = (17, 22)


def feather(tip, half, mirror):
    sx, sy = SHOULDER
    tx, ty = tip
    if mirror:
        sx, tx = 49 - sx, 49 - tx
    dx, dy = tx - sx, ty - sy
    ln = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / ln * half, dx / ln * half
    mx, my = sx + dx * 0.55, sy + dy * 0.55
    return "M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (sx, sy, mx + nx, my + ny, tx, ty, mx - nx, my - ny)


def wing(mirror):
    lit, base, shade = ("#e06a52", "#c2362a", "#6e1410") if not mirror else ("#c2362a", "#a52a20", "#5a100a")
    s = ""
    for tip, half in FEATHERS:
        s += '<path d="%s" fill="%s" stroke="#2b2118" stroke-linejoin="round"/>' % (feather(tip, half, mirror), base)
    # the covert feathers over the wing's root
    cx = 14 if not mirror else 35
    s += '<ellipse cx="%s" cy="19" rx="4" ry="5" fill="%s" stroke="#2b2118"/>' % (cx, base)
    # each feather's lit edge (left wing) or its shaded quill (right wing)
    for tip, half in FEATHERS:
        sx, sy = SHOULDER
        tx, ty = tip
        if mirror:
            sx, tx = 49 - sx, 49 - tx
        s += '<path d="M%.1f,%.1f L%.1f,%.1f" stroke="%s" stroke-linecap="round"/>' % (
            sx + (tx - sx) * 0.45, sy + (ty - sy) * 0.45, sx + (tx - sx) * 0.88, sy + (ty - sy) * 0.88, lit if not mirror else shade)
    return s


svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="49" height="46" viewBox="0 0 49 46">',
       "  <!-- ВЕСКОРЬ: the home marker, written by src/gen_home.py; 1x pixel grid, see ../STYLE.md -->",
       '  <defs><radialGradient id="heath" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#9aa25c"/>'
       '<stop offset="1" stop-color="#6f7a3c"/></radialGradient></defs>',
       '  <rect x="0" y="0" width="49" height="46" fill="url(#heath)"/>',
       '  <rect x="0.5" y="0.5" width="48" height="45" fill="none" stroke="#55602c"/>',
       "  " + wing(False), "  " + wing(True),
       "  <!-- the shield, red with a gold rim, like the knight's -->",
       '  <path d="M14.5,9.5 H34.5 V25.5 C34.5,32.5 29.5,36.5 24.5,39.5 C19.5,36.5 14.5,32.5 14.5,25.5 Z" fill="#b3261e" stroke="#2b2118"/>',
       '  <path d="M16.5,11.5 H32.5 V25.5 C32.5,31 28.5,34.5 24.5,37 C20.5,34.5 16.5,31 16.5,25.5 Z" fill="none" stroke="#d9a63a"/>',
       '  <path d="M15.5,10.5 H33.5" stroke="#e06a52"/>',
       "  " + lion_rects(18, 13),
       "</svg>"]

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "home.svg"), "w", encoding="utf-8") as f:
        f.write("\n".join(svg) + "\n")
