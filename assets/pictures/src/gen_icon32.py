#!/usr/bin/env python3
"""Writes the game's icon from 22 px up (../icon22.svg, ../icon24.svg, ../icon32.svg and the 2x
pages of every size) and the 44 x 41 picture on white (../icon.svg): the same design as the 14 and
16 px pixel maps (gen_icon16.py), drawn smooth on their 16-unit grid so that every size shows one
icon. A bush on fire on its mound: one big tongue of flame leaning to the right round a gold core
and a pale heart, and two smaller licks at its feet, the left one higher than the right, red all
through with a lit red inside towards the sun; all lit along their top left, as in the 14 and 16
px maps, so the flames never stand as a row of equal spikes; the fire's foot in shade over a row of leaf clumps,
and under it the bush's dark bare twigs spreading apart up out of a domed brown mound. Every
square page is then made pixel-crisp for its size (see crisp(); it needs rsvg-convert and
ImageMagick's convert), stray pixels cleaned, with a one-pixel ink outline on the grid; the 44 x 41
picture stays smooth. See ../../STYLE.md."""

import os
import re

INK = "#2b2118"


# The fire, on the 16-unit grid of the 14 and 16 px maps: three tongues rising from the burning
# bush, each given by the middle of its foot, its foot's half width and its tip: the big one
# leaning to the right, a lick on the left rising higher than the one on the right.
TONGUES = [(7.4, 3.9, (9.8, 0.2)), (2.9, 2.1, (2.0, 2.4)), (12.8, 2.3, (14.6, 4.0))]
FOOT = 9.6  # where the tongues' feet meet in the bush
# The bush the fire burns on: clumps of leaves along the tongues' feet (x, y, radius), so its
# lower edge is a row of bumps rather than a bowl.
CLUMPS = [(2.7, 8.9, 1.4), (5.4, 9.3, 1.5), (8.2, 9.4, 1.5), (10.9, 9.2, 1.5), (13.2, 8.7, 1.3)]


def tongue(cx, w, tip, scale=1.0, foot=FOOT):
    """A flame tongue: its foot from cx - w to cx + w at y `foot`, swelling out and drawn up to
    the pointed tip; scaled by `scale` about the middle of its foot's swell, for its gold core and
    its heart."""
    tx, ty = tip
    h = foot - ty
    d = (f"M{cx - w:.2f},{foot:.2f} C{cx - w * 1.1:.2f},{foot - h * 0.5:.2f} {tx - w * 0.7:.2f},{ty + h * 0.5:.2f} {tx:.2f},{ty:.2f} "
         f"C{tx + w * 0.1:.2f},{ty + h * 0.3:.2f} {cx + w * 1.05:.2f},{foot - h * 0.55:.2f} {cx + w:.2f},{foot:.2f} Z")
    if scale == 1.0:
        return f'<path d="{d}"/>'
    ox, oy = cx, foot - h * 0.18
    return f'<path transform="translate({ox:.2f},{oy:.2f}) scale({scale}) translate({-ox:.2f},{-oy:.2f})" d="{d}"/>'


def drawing(px):
    """The icon on its 16-unit grid, for a page where one unit is `px` device pixels."""
    line = 1.0 / px  # one device pixel
    fire = "".join(tongue(cx, w, tip) for cx, w, tip in TONGUES) + "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in CLUMPS)
    stems = "M4.6,12.6 L3.5,10.0 M4.2,11.6 L5.0,10.2 M7.6,12.4 L6.8,10.0 M11.4,12.6 L12.5,10.0 M11.9,11.6 L10.6,10.2"
    return f'''  <!-- the mound, a dome, lit along its top left -->
  <path d="M0.3,15.8 C0.7,13.0 4.0,11.6 8,11.6 C12.0,11.6 15.3,13.0 15.7,15.8 Z" fill="#8a5a2b" stroke="{INK}" stroke-width="{line:.3f}" stroke-linejoin="round"/>
  <path d="M2.6,13.9 C3.8,12.8 5.4,12.5 6.8,12.5" fill="none" stroke="#b98245" stroke-width="{max(line, 0.6):.3f}" stroke-linecap="round"/>
  <path d="M10.8,14.8 h2.6" stroke="#6b4a2b" stroke-width="{max(line, 0.6):.3f}" stroke-linecap="round"/>
  <!-- the bush's dark bare twigs, spreading apart up out of the mound under the fire -->
  <path d="{stems}" fill="none" stroke="#3d2914" stroke-width="{max(line * 1.6, 0.8):.3f}" stroke-linecap="round"/>
  <!-- the burning bush: red tongues of fire, an ink outline round their union only -->
  <g fill="{INK}" stroke="{INK}" stroke-width="{2 * line:.3f}" stroke-linejoin="round">{fire}</g>
  <g fill="#d9442f">{fire}</g>
  <!-- lit at the top left: the red laid over its lit tone a little down and right, so a rim of
       light stays on the sunny side; the foot in shade -->
  <clipPath id="bush">{fire}</clipPath>
  <g clip-path="url(#bush)">
  <g fill="#b3261e" transform="translate(0.7,0.5)">{fire}</g>
  <ellipse cx="10.6" cy="10.2" rx="4.6" ry="1.2" fill="#8e1c14"/>
  </g>
  <!-- the side tongues red, a lit red inside them towards the sun; only the middle one has a
       small gold core round a pale heart, as in the 14 and 16 px maps -->
  <g fill="#e06a52" transform="translate(-0.35,0)">{"".join(tongue(cx, w, tip, 0.5) for cx, w, tip in TONGUES[1:])}</g>
  <g fill="#d9a63a">{"".join(tongue(cx, w, tip, 0.6) for cx, w, tip in TONGUES[:1])}</g>
  <g fill="#f2d27a">{"".join(tongue(cx, w, tip, 0.42) for cx, w, tip in TONGUES[:1])}</g>
  <g fill="#fbeab8">{"".join(tongue(cx, w, tip, 0.22) for cx, w, tip in TONGUES[:1])}</g>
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
