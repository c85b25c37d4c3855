#!/usr/bin/env python3
"""Writes the game's icon from 22 px up (../icon22.svg, ../icon24.svg, ../icon32.svg and the 2x
pages of every size) and the 44 x 41 picture on white (../icon.svg): the same design as the 14 and
16 px pixel maps (gen_icon16.py), drawn smooth on their 16-unit grid so that every size shows one
icon. A red shrub on fire: clumps of red leaves, their union an irregular bush wider on the left,
notched where the clumps meet, pointed leaves and bare twigs breaking its outline, lit along the
top left of every clump and in shade low on the right; gold flames rising from its branches'
tips, the tallest left of the middle; over a brown mound. Every square page is then made
pixel-crisp for its size (see crisp(); it needs rsvg-convert and ImageMagick's convert), stray
pixels cleaned, with a one-pixel ink outline on the grid; the 44 x 41 picture stays smooth. See
../../STYLE.md."""

import os
import re

INK = "#2b2118"


# The bush: clumps of leaves, each a circle on the 16-unit grid (x, y, radius), their union an
# irregular shrub, wider and taller on the left than on the right, notched where clumps meet.
CLUMPS = [(4.0, 10.0, 2.6), (6.4, 7.0, 2.5), (9.4, 7.2, 2.0), (11.6, 9.4, 2.4), (8.0, 10.4, 2.5),
          (3.4, 7.0, 1.6), (13.2, 11.4, 1.5), (7.9, 5.6, 1.7), (2.2, 11.6, 1.4), (10.6, 11.8, 1.6)]
# Pointed leaves breaking the outline (x, y, the way they point in degrees, 0 right, clockwise),
# and twigs poking out bare (from, to).
LEAVES = [(1.8, 8.8, 200), (5.0, 4.8, 235), (11.8, 6.6, 330), (14.0, 9.6, 340), (1.0, 12.2, 165),
          (9.0, 5.0, 300)]
TWIGS = [((2.6, 9.4), (0.5, 6.6)), ((12.2, 8.8), (15.6, 5.4)), ((14.2, 6.9), (14.3, 4.6))]


# The flames, on the same grid: a tall tongue leaning right with its tip curled, and a small one.
FLAME_BIG = ("M3.4,7.6 C2.5,5.8 3.2,4.1 4.3,2.9 C4.9,2.2 5.0,1.1 4.6,0.3 C6.7,1.2 7.9,3.1 7.7,5.1 "
             "C7.6,6.4 6.9,7.4 5.6,7.8 Z")
FLAME_SMALL = ("M10.2,8.6 C9.8,7.5 10.2,6.5 10.8,5.7 C11.1,5.2 11.2,4.5 11.0,3.9 C12.2,4.6 12.8,5.9 "
               "12.5,7.1 C12.3,8.0 11.5,8.6 10.2,8.6 Z")


def drawing(px):
    """The icon on its 16-unit grid, for a page where one unit is `px` device pixels."""
    line = 1.0 / px  # one device pixel
    clumps = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in CLUMPS)
    leaves = "".join(f'<ellipse cx="0" cy="0" rx="1.5" ry="0.75" transform="translate({x},{y}) rotate({d}) translate(0.8,0)"/>'
                     for x, y, d in LEAVES)
    twigs = " ".join(f"M{a[0]},{a[1]} L{b[0]},{b[1]}" for a, b in TWIGS)
    return f'''  <!-- the mound, lit along its top left -->
  <path d="M0.6,15.4 C1.4,13.5 4,12.5 8,12.5 C12,12.5 14.6,13.5 15.4,15.4 Z" fill="#8a5a2b" stroke="{INK}" stroke-width="{line:.3f}" stroke-linejoin="round"/>
  <path d="M2.6,14.3 C4,13.5 5.6,13.2 7.2,13.2" fill="none" stroke="#b98245" stroke-width="{max(line, 0.6):.3f}" stroke-linecap="round"/>
  <path d="M10,14.6 h2.4" stroke="#6b4a2b" stroke-width="{max(line, 0.5):.3f}" stroke-linecap="round"/>
  <!-- twigs poking out of the shrub, bare -->
  <path d="{twigs}" fill="none" stroke="#3d2914" stroke-width="{max(line * 1.6, 0.75):.3f}" stroke-linecap="round"/>
  <!-- the shrub: clumps of red leaves, an ink outline round their union only -->
  <g fill="{INK}" stroke="{INK}" stroke-width="{2 * line:.3f}">{clumps}{leaves}</g>
  <g fill="#d9442f">{clumps}{leaves}</g>
  <!-- the leaves lit along the top left of every clump: the red laid over its lit tone a little
       down and right, so a rim of light stays on the sunny side; the lower clumps in shade -->
  <clipPath id="bush">{clumps}{leaves}</clipPath>
  <g clip-path="url(#bush)">
  <g fill="#b3261e" transform="translate(0.75,0.8)">{clumps}{leaves}</g>
  <g fill="#8e1c14">{"".join(f'<circle cx="{x + r * 0.5}" cy="{y + r * 0.6}" r="{r * 0.62}"/>' for x, y, r in CLUMPS if y > 8)}</g>
  </g>
  <!-- the fire, lopsided: a tall flame rising from the bush's left, a small one low on its right;
       each a gold edge round a bright core with a paler heart, its foot turning to the leaves'
       lit red where it leaves the bush -->
  <g fill="#e06a52">
  <ellipse cx="5.6" cy="7.6" rx="1.9" ry="0.8"/><ellipse cx="11.4" cy="8.5" rx="1.2" ry="0.6"/>
  </g>
  <g fill="#d9a63a">
  <path transform="translate(5.6,7.8) scale(1.1) translate(-5.6,-7.8)" d="{FLAME_BIG}"/><path d="{FLAME_SMALL}"/>
  </g>
  <g fill="#f2d27a">
  <path transform="translate(5.6,7.4) scale(0.78) translate(-5.6,-7.4)" d="{FLAME_BIG}"/>
  <path transform="translate(11.3,8.3) scale(0.62) translate(-11.3,-8.3)" d="{FLAME_SMALL}"/>
  </g>
  <g fill="#fbeab8">
  <path transform="translate(5.8,7.0) scale(0.45) translate(-5.8,-7.0)" d="{FLAME_BIG}"/>
  </g>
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
    # of its neighbours, three of which agree, takes their colour, so no lone dark or lit speck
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
