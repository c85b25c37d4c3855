#!/usr/bin/env python3
"""Writes the game's icon from 22 px up (../icon22.svg, ../icon24.svg, ../icon32.svg and the 2x
pages of every size) and the 44 x 41 picture on white (../icon.svg): the same design as the 14 and
16 px pixel maps (gen_icon16.py), drawn smooth on their 16-unit grid so that every size shows one
icon. A red bush shaped like a flame, three tongues of leaves rising from it on branches with
leaves at its sides, a gold heart burning inside it, lit on its left and in shade on its right, on
a short stem over a brown mound. Every square page is then made pixel-crisp for its size (see
crisp(); it needs rsvg-convert and ImageMagick's convert), with a one-pixel ink outline on the
grid; the 44 x 41 picture stays smooth. See ../../STYLE.md."""

import os
import re

INK = "#2b2118"


# Leaves jutting from the bush's edge: where each one sits on the 16-unit grid and the way it
# points, in degrees (0 to the right, counted clockwise); the left ones lit, the right in shade.
LEAVES = [(1.0, 9.9, 195), (1.6, 5.2, 220), (15.0, 9.9, 345), (14.4, 5.2, 320)]


def leaves(line):
    out = []
    for x, y, deg in LEAVES:
        fill = "#d9442f" if x < 8 else "#8e1c14"
        out.append(f'  <ellipse cx="0" cy="0" rx="1.9" ry="1.0" transform="translate({x},{y}) rotate({deg}) translate(1.0,0)"'
                   f' fill="{fill}" stroke="#5a100a" stroke-width="{line:.3f}"/>\n')
    return "".join(out)


def drawing(px):
    """The icon on its 16-unit grid, for a page where one unit is `px` device pixels."""
    line = 1.0 / px  # one device pixel
    # the branches that carry its leaves into the side tongues, so it reads as a bush on fire
    branches = (
        f'  <path d="M7.4,11 C6,9.6 4.6,8.4 3.4,5.6 M8.6,11 C10,9.6 11.4,8.4 12.6,5.6 M4.2,7.6 L2.6,7.4 M11.8,7.6 L13.4,7.4"'
        f' fill="none" stroke="#5a100a" stroke-width="{line * 1.3:.3f}" stroke-linecap="round"/>\n')
    return f'''  <!-- the mound, lit along its top left -->
  <path d="M0.6,15.4 C1.4,13.5 4,12.5 8,12.5 C12,12.5 14.6,13.5 15.4,15.4 Z" fill="#8a5a2b" stroke="{INK}" stroke-width="{line:.3f}" stroke-linejoin="round"/>
  <path d="M2.6,14.3 C4,13.5 5.6,13.2 7.2,13.2" fill="none" stroke="#b98245" stroke-width="{max(line, 0.6):.3f}" stroke-linecap="round"/>
  <path d="M10,14.6 h2.4" stroke="#6b4a2b" stroke-width="{max(line, 0.5):.3f}" stroke-linecap="round"/>
  <!-- the stem -->
  <rect x="7.1" y="11" width="1.8" height="2" fill="#6b4a2b" stroke="{INK}" stroke-width="{line:.3f}"/>
  <!-- the bush: a flame of red leaves with three tongues -->
  <path d="M3.6,11.7 C1.2,10.9 0.4,9.1 0.6,7.4 C0.8,5.6 1.6,4 2.4,2.3 C3,3.8 3.7,4.8 4.7,5.2 C4.9,3.4 6.2,1.8 7.8,0.4 C9.3,1.8 10.4,3.4 10.7,5.2 C11.8,4.6 12.8,3.6 13.6,2.3 C14.4,4 15.3,5.6 15.4,7.4 C15.6,9.1 14.8,10.9 12.4,11.7 Z" fill="#b3261e" stroke="{INK}" stroke-width="{line:.3f}" stroke-linejoin="round"/>
  <!-- its light on the left and on the middle tongue, its shade on the right -->
  <path d="M2.2,9.8 C1.4,8.2 1.7,6.2 2.5,4.5 C3.2,5.8 4.2,6.6 5.3,6.7 C4.7,8 4.2,9.4 4.6,10.8 C3.6,10.6 2.8,10.3 2.2,9.8 Z" fill="#d9442f"/>
  <path d="M2.4,8.6 C2.1,7.4 2.3,6.2 2.7,5.4" fill="none" stroke="#e06a52" stroke-width="{max(line, 0.5):.3f}" stroke-linecap="round"/>
  <path d="M6.6,4.2 C6.9,3 7.3,2 7.8,1.3" fill="none" stroke="#e06a52" stroke-width="{max(line, 0.6):.3f}" stroke-linecap="round"/>
  <path d="M14.5,7.3 C14.7,9 13.8,10.5 12,11.2 L11,10.4 C12.6,9.7 13.5,8.6 13.7,7 Z M13.4,3.8 C13.9,4.8 14.3,5.7 14.5,6.6 L13.8,6.3 C13.6,5.5 13.5,4.7 13.4,3.8 Z" fill="#6e1410"/>
{branches}  <!-- leaves jutting from the bush's edge on its branches, so it reads as a bush -->
{leaves(line)}  <!-- the gold heart burning inside it -->
  <path d="M8,11.2 C6.1,11 5.3,9.4 5.6,7.8 C5.9,6.4 6.9,5.3 7.4,3.6 C8.6,5 9.8,6.5 10.2,8 C10.6,9.7 9.8,11 8,11.2 Z" fill="#d9a63a" stroke="#8a6414" stroke-width="{line:.3f}" stroke-linejoin="round"/>
  <path d="M7.8,10.2 C6.8,10 6.4,9 6.7,8 C7,7.1 7.4,6.5 7.6,5.6 C8.2,6.6 8.8,7.4 9,8.4 C9.2,9.4 8.8,10.1 7.8,10.2 Z" fill="#f2d27a"/>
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
    weight = {INK: 1.7, "#5a100a": 1.8, "#8a6414": 1.3}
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
    out = {}
    for (x, y), c in pixels.items():
        edge = any((x + dx, y + dy) not in pixels for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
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
            f'  <!-- ВЕСКОРЬ: the icon at {size} px, written by src/gen_icon32.py: the flame-shaped bush of\n'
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
            '  <!-- ВЕСКОРЬ: the game\'s icon on white, written by src/gen_icon32.py: the flame-shaped\n'
            '       bush of every icon size. See ../STYLE.md -->\n'
            '  <rect width="44" height="41" fill="#fff"/>\n'
            '  <g transform="translate(2.4,0.9) scale(2.45)">\n' + drawing(2.45) + '  </g>\n</svg>\n')
