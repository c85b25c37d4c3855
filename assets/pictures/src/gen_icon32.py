#!/usr/bin/env python3
"""Writes the game's icon from 22 px up (../icon22.svg, ../icon24.svg, ../icon32.svg and the 2x
pages of every size) and the 44 x 41 picture on white (../icon.svg): the same design as the 14 and
16 px pixel maps (gen_icon16.py), drawn smooth on their 16-unit grid so that every size shows one
icon. A bush on fire on its mound: one big tongue of flame, a candle flame in a breeze, by far
the tallest thing in the picture, leaning to the right and curling off to the right at its tip,
round a gold core and a pale heart; two low licks at its feet, round on top with no point, red all
through with a lit red inside towards the sun, each parted from the big one by its ink, so the
flames never stand as a row of spikes; all lit along their top left and in shade at their foot,
and under it the bush's dark bare twigs spreading apart up out of a domed brown mound. Every
square page is then made pixel-crisp for its size (see crisp(); it needs rsvg-convert and
ImageMagick's convert), stray pixels cleaned, with a one-pixel ink outline on the grid; the 44 x 41
picture stays smooth. See ../../STYLE.md."""

import os
import re

INK = "#2b2118"


# The fire, on the 16-unit grid of the 14 and 16 px maps. One big tongue, a candle flame in a
# breeze: round and full at its foot, bellied out to the left, drawn up and over to the right into
# a tip that curls off to the right, the tallest thing in the picture by far.
BIG = ("M8,10.2 C4.6,10.2 3.7,8.0 4.5,6.6 C5.5,4.7 9.0,3.7 10.2,1.9 C10.6,1.0 11.4,0.5 12.5,0.5 "
       "C12.1,1.3 11.6,2.4 11.7,3.6 C11.9,4.9 12.8,6.2 12.6,7.8 C12.4,9.4 10.6,10.2 8,10.2 Z")
CORE = (8.3, 8.0)  # the gold core and its heart: the big tongue scaled down about this point
# Two low licks at its feet, each a lobe round on top with no point, leaning out a little: the
# left and right ends of its foot, its foot's height, its top's height and the lean of its top;
# each well under half the big tongue's height and parted from it by the ink.
LICKS = [(0.8, 5.4, 9.7, 7.0, -0.5), (10.6, 15.2, 9.9, 7.7, 0.5)]


def lick(xa, xb, foot, top, lean, scale=1.0):
    """A lick's lobe, scaled by `scale` about the middle of its body, for its lit inside."""
    h, w, m = foot - top, (xb - xa) / 2, (xa + xb) / 2 + lean
    d = (f"M{xa},{foot} C{xa},{top + h * 0.25:.2f} {m - w * 0.6:.2f},{top} {m:.2f},{top} "
         f"C{m + w * 0.6:.2f},{top} {xb},{top + h * 0.35:.2f} {xb},{foot} "
         f"C{xb - w * 0.4:.2f},{foot + 0.5:.2f} {xa + w * 0.4:.2f},{foot + 0.5:.2f} {xa},{foot} Z")
    if scale == 1.0:
        return f'<path d="{d}"/>'
    ox, oy = m, top + h * 0.6
    return f'<path transform="translate({ox:.2f},{oy:.2f}) scale({scale}) translate({-ox:.2f},{-oy:.2f})" d="{d}"/>'


def flame(shape, name, line):
    """One flame in its ink outline, lit at its top left: its red laid over its lit tone a little
    down and right, so a rim of light stays on the sunny side; its foot in shade."""
    return f'''  <g fill="{INK}" stroke="{INK}" stroke-width="{2 * line:.3f}" stroke-linejoin="round">{shape}</g>
  <g fill="#d9442f">{shape}</g>
  <clipPath id="{name}">{shape}</clipPath>
  <g clip-path="url(#{name})">
  <g fill="#b3261e" transform="translate(0.7,0.5)">{shape}</g>
  <ellipse cx="9.4" cy="10.4" rx="6.4" ry="1.1" fill="#8e1c14"/>
  </g>
'''


def drawing(px):
    """The icon on its 16-unit grid, for a page where one unit is `px` device pixels."""
    line = 1.0 / px  # one device pixel
    stems = "M6.7,12.5 L4.9,9.7 M7.5,12.2 L7.1,10.0 M8.7,12.2 L9.3,10.0 M9.5,12.5 L11.4,9.7"
    ox, oy = CORE
    core = "".join(
        f'<path fill="{c}" transform="translate({ox},{oy}) scale({k}) translate({-ox},{-oy})" d="{BIG}"/>'
        for c, k in (("#d9a63a", 0.6), ("#f2d27a", 0.42), ("#fbeab8", 0.22)))
    licks = "".join(lick(*l) for l in LICKS)
    return f'''  <!-- the mound, a dome, narrower at its top, lit at its top left and in shade low on the right -->
  <path d="M0.2,15.8 C0.6,12.4 4.6,11.3 8,11.3 C11.4,11.3 15.4,12.4 15.8,15.8 Z" fill="#8a5a2b" stroke="{INK}" stroke-width="{line:.3f}" stroke-linejoin="round"/>
  <path d="M2.4,14.2 C3.4,12.9 5.0,12.2 6.8,12.1" fill="none" stroke="#b98245" stroke-width="{max(line, 0.6):.3f}" stroke-linecap="round"/>
  <path d="M10.6,15.0 C12.0,14.8 13.2,14.3 13.9,13.7" fill="none" stroke="#6b4a2b" stroke-width="{max(line, 0.6):.3f}" stroke-linecap="round"/>
  <!-- the bush's dark bare twigs, spreading apart up out of the mound under the fire -->
  <path d="{stems}" fill="none" stroke="#3d2914" stroke-width="{max(line * 1.6, 0.8):.3f}" stroke-linecap="round"/>
  <!-- the two low licks, red all through with a lit red inside towards the sun -->
{flame(licks, "licks", line)}  <g fill="#e06a52" transform="translate(-0.35,-0.3)">{"".join(lick(*l, scale=0.5) for l in LICKS)}</g>
  <!-- the big tongue over them, its own ink parting it from them, round its gold core and pale heart -->
{flame(f'<path d="{BIG}"/>', "tongue", line)}  {core}
'''


def crisp(svg_text, size):
    """The smooth drawing made pixel-crisp for a page of `size` pixels: rendered with rsvg-convert
    at eight samples a pixel each way, every pixel takes the palette colour most of its samples
    hold (the ink and the branches' thin lines count for more, so they survive), and every pixel
    of the icon beside the transparent page is ink: a one-pixel outline on the pixel grid, like
    the 14 and 16 px maps."""
    import subprocess
    import tempfile
    k = 8
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.svg")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg_text)
        png = subprocess.run(["rsvg-convert", "-w", str(size * k), "-h", str(size * k), src],
                             check=True, capture_output=True).stdout
        raw = subprocess.run(["convert", "png:-", "-depth", "8", "rgba:-"], input=png,
                             check=True, capture_output=True).stdout
    n = size * k
    colours = sorted(set(re.findall(r'(?:fill|stroke)="(#[0-9a-f]{6})"', svg_text)))
    rgb = [tuple(int(c[i:i + 2], 16) for i in (1, 3, 5)) for c in colours]
    weight = {INK: 1.7, "#3d2914": 2.2, "#fbeab8": 1.6}
    pixels = {}
    for py in range(size):
        for px in range(size):
            votes = {}
            for sy in range(k):
                row = (py * k + sy) * n
                for sx in range(k):
                    i = 4 * (row + px * k + sx)
                    r, g, b, a = raw[i:i + 4]
                    if a < 128:
                        c = None
                    else:
                        c = colours[min(range(len(rgb)), key=lambda j: sum((u - v) ** 2 for u, v in zip(rgb[j], (r, g, b))))]
                    votes[c] = votes.get(c, 0) + weight.get(c, 1.0)
            c = max(votes, key=votes.get)
            if c is not None:
                pixels[(px, py)] = c
    # clean the vote's stray pixels, as a hand would: inside the outline, a pixel unlike all four
    # of its neighbours, three of which agree, takes their colour, so no lone dark or lit fleck
    # is left on the leaves
    N4 = ((1, 0), (-1, 0), (0, 1), (0, -1))
    for _ in range(2):
        for (x, y), c in sorted(pixels.items()):
            near = [pixels.get((x + dx, y + dy)) for dx, dy in N4]
            if None in near or c in near:
                continue
            best = max(set(near), key=near.count)
            if near.count(best) >= 3:
                pixels[(x, y)] = best
    out = {}
    for (x, y), c in pixels.items():
        edge = any((x + dx, y + dy) not in pixels for dx, dy in N4)
        out[(x, y)] = INK if edge else c
    rects = []
    for y in range(size):
        x = 0
        while x < size:
            if (x, y) not in out:
                x += 1
                continue
            e = x
            while (e, y) in out and out[(e, y)] == out[(x, y)]:
                e += 1
            rects.append('  <rect x="%d" y="%d" width="%d" height="1" fill="%s"/>' % (x, y, e - x, out[(x, y)]))
            x = e
    return "\n".join(rects) + "\n"


def smooth_page(size):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 16 16">\n'
            + drawing(size / 16) + '</svg>\n')


def page(size):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}"'
            f' shape-rendering="crispEdges">\n'
            f'  <!-- ВЕСКОРЬ: the icon at {size} px, written by src/gen_icon32.py: the burning shrub of\n'
            f'       the 14 and 16 px icons, drawn smooth on their 16-unit grid and made pixel-crisp for\n'
            f'       this size, one colour a pixel with a one-pixel ink outline. See ../STYLE.md -->\n'
            + crisp(smooth_page(size), size) + '</svg>\n')


# Every size from 22 px up that a title bar or a task list asks for: at 1x the 22, 24 and 32 px
# icons, and the 2x icons of the 14, 16, 22, 24 and 32 px ones (28 to 64 px). The 14 and 16 px
# icons at 1x are pixel maps of their own (gen_icon16.py).
PAGES = {'icon22.svg': 22, 'icon24.svg': 24, 'icon32.svg': 32, 'icon14@2x.svg': 28,
         'icon16@2x.svg': 32, 'icon22@2x.svg': 44, 'icon24@2x.svg': 48, 'icon32@2x.svg': 64}
here = os.path.dirname(os.path.abspath(__file__))
for name, size in PAGES.items():
    with open(os.path.join(here, '..', name), 'w', encoding='utf-8') as f:
        f.write(page(size))
# The 44 x 41 picture on white, for the side windows (88 x 82 at 2x, its own drawing at zoom 2):
# the same drawing, 2.45 device pixels a unit, centred.
with open(os.path.join(here, '..', 'icon.svg'), 'w', encoding='utf-8') as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="44" height="41" viewBox="0 0 44 41">\n'
            '  <!-- ВЕСКОРЬ: the game\'s icon on white, written by src/gen_icon32.py: the burning\n'
            '       shrub of every icon size. See ../STYLE.md -->\n'
            '  <rect width="44" height="41" fill="#fff"/>\n'
            '  <g transform="translate(2.4,0.9) scale(2.45)">\n' + drawing(2.45) + '  </g>\n</svg>\n')
