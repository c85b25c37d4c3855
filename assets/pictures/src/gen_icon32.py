#!/usr/bin/env python3
"""Writes the game's icon from 22 px up (../icon22.svg, ../icon24.svg, ../icon32.svg and the 2x
pages of every size) and the 44 x 41 picture on white (../icon.svg): the same design as the 14 and
16 px pixel maps (gen_icon16.py), drawn smooth on their 16-unit grid so that every size shows one
icon. A bush on fire on its hill: one big tongue of flame, a candle flame in a breeze, by far the
tallest thing in the picture, leaning to the right into a thin tip, round a gold core and a pale
heart; at its sides two smaller tongues, each rising to a point of its own that leans in towards
the big one, with a small gold flame in its belly, divided from the big one by a dark line above
and running together with its foot below, so the fire stands as one bush and not as a flame with
wings or with red balls beside it; all lit along their top left and in shade at their foot. The
foot sits straight down in a domed brown mound, the flames' outline stopping short of it, and in it
the bush's dark bare twigs show as three short lines spreading up out of the mound (two, the side
ones, on the 22 px page, where the middle one would be a square stub). Every square page is then
made pixel-crisp for its size (see crisp(); it needs rsvg-convert and ImageMagick's convert), stray
pixels cleaned, with a one-pixel outline on the grid in each shape's own dark; the 44 x 41 picture
stays smooth. See ../../STYLE.md."""

import os
import re

# The outlines are each shape's own darkest shade, not the near-black ink, so the small icon sits
# among the painted pictures rather than on them like a sticker: the flames in the red's darkest,
# the mound in dark wood (the twigs' colour).
FLAME_INK = "#5a100a"
MOUND_INK = "#3d2914"
FLAME_COLOURS = {FLAME_INK, "#8e1c14", "#b3261e", "#d9442f", "#d9a63a", "#f2d27a", "#fbeab8"}
MOUND_COLOURS = {"#8a5a2b", "#b98245", "#6b4a2b"}
# On the pages crisp() makes pixel-crisp, the drawn lines (the mound's rim, the big tongue's rim
# over the side tongues) are laid in a colour of their own, so that they win their pixels in the
# vote apart from the twigs; every pixel they win ends in its shape's own outline colour.
LINE = "#2b2118"


# The fire, on the 16-unit grid of the 14 and 16 px maps. One big tongue, a candle flame in a
# breeze: round and full at its foot, which sits down into the mound, bellied out to the left,
# drawn up and over to the right into a thin tip, the tallest thing in the picture by far.
BIG = ("M8.0,12.0 C5.6,12.0 4.7,10.0 5.1,8.2 C5.6,5.9 8.3,4.6 9.6,2.6 C10.1,1.6 10.9,0.7 12.2,0.5 "
       "C11.7,1.4 11.3,2.7 11.4,3.9 C11.5,5.4 12.2,7.0 12.0,8.9 C11.7,10.8 10.3,12.0 8.0,12.0 Z")
CORE = (8.4, 9.4)  # the gold core and its heart: the big tongue scaled down about this point
# Two smaller tongues at its sides, each bellied out and tucked in again at its foot, which runs
# in under the big one's foot and down into the mound, and rising to a point of its own that leans
# in towards the big one: fire, not wings and not red balls. Each is lower than the big one by
# far; the big one's dark line divides them from it above their feet.
LEFT = ("M6.8,12.2 C5.0,12.3 3.5,11.7 2.8,10.7 C2.0,9.5 2.1,8.2 2.9,6.9 "
        "C3.3,6.3 3.3,5.6 3.0,4.8 C4.6,5.4 5.4,6.6 5.8,7.8 C6.2,9.0 6.9,10.0 6.8,12.2 Z")
RIGHT = ("M9.4,12.2 C11.2,12.3 12.7,11.7 13.4,10.8 C14.2,9.7 14.1,8.6 13.6,7.5 "
         "C13.3,6.9 13.3,6.4 13.6,5.8 C12.2,6.3 11.5,7.3 11.2,8.3 C10.8,9.5 9.3,10.2 9.4,12.2 Z")
FOOT = 11.4  # the flames' outline stops here, above their feet, set straight down in the mound
# the bush's dark bare twigs, showing as three short dark lines in the fire's foot, up out of the mound
TWIGS = "M6.4,12.2 L5.6,10.6 M8.0,12.2 L8.0,10.9 M9.6,12.2 L10.4,10.6"
# On the smallest crisp page (22 px) the middle twig would be a lone square stub of dark under
# the gold core, so that page keeps only the two twigs spreading out to the sides.
SIDE_TWIGS = "M6.4,12.2 L5.6,10.6 M9.6,12.2 L10.4,10.6"


def flame(shape, name, line, ink=FLAME_INK, inked=None):
    """One flame in its ink outline, lit at its top left: its red laid over its lit tone a little
    down and right, so a rim of light stays on the sunny side; its foot in shade, and its ink
    stopping short of its foot, so the foot sits straight down in the mound and the flames' feet
    run together into one bush. Its rim is drawn in `ink`, and in the drawn line's colour as well
    where it lies over the clip `inked` (the other flames it is divided from)."""
    def rim(colour):
        return (f'<g clip-path="url(#above)" fill="{colour}" stroke="{colour}" stroke-width="{1.3 * line:.3f}"'
                f' stroke-linejoin="round">{shape}</g>')
    rims = rim(ink) + (f'<g clip-path="url(#{inked})">{rim(LINE)}</g>' if inked else "")
    return f'''  {rims}
  <g fill="#d9442f">{shape}</g>
  <clipPath id="{name}">{shape}</clipPath>
  <g clip-path="url(#{name})">
  <g fill="#b3261e" transform="translate(0.7,0.5)">{shape}</g>
  <ellipse cx="8.2" cy="12.2" rx="6.4" ry="1.3" fill="#8e1c14"/>
  </g>
'''


def scaled(d, ox, oy, k, fill):
    return (f'<path fill="{fill}" transform="translate({ox},{oy}) scale({k}) translate({-ox},{-oy})"'
            f' d="{d}"/>')


def drawing(px, edged=False, twigs=TWIGS):
    """The icon on its 16-unit grid, for a page where one unit is `px` device pixels. On a page
    that crisp() edges with its own one-pixel outline, the flames' rims are drawn in their lit
    red, and in a dark line only where the big one lies over the side tongues, so their thin
    points keep their red instead of turning to lumps of dark."""
    line = 1.0 / px  # one device pixel
    ox, oy = CORE
    core = "".join(scaled(BIG, ox, oy, k, c)
                   for c, k in (("#d9a63a", 0.6), ("#f2d27a", 0.42), ("#fbeab8", 0.22)))
    tongues = f'<path d="{LEFT}"/><path d="{RIGHT}"/>'
    # a small gold flame in each side tongue's belly, so they read as fire
    lit = scaled(LEFT, 3.4, 10.4, 0.42, "#d9a63a") + scaled(RIGHT, 13.1, 10.6, 0.38, "#d9a63a")
    return f'''  <!-- the mound, a dome, narrower at its top, its round shoulders rising beside the side tongues' tucked-in feet, lit at its top left and in shade low on the right -->
  <path d="M0.2,15.8 C0.2,11.4 3.2,9.4 8,9.4 C12.8,9.4 15.8,11.4 15.8,15.8 Z" fill="#8a5a2b" stroke="{LINE if edged else MOUND_INK}" stroke-width="{line:.3f}" stroke-linejoin="round"/>
  <path d="M1.9,14.4 C2.5,12.8 4.0,11.6 5.6,11.2" fill="none" stroke="#b98245" stroke-width="{max(line, 0.7):.3f}" stroke-linecap="round"/>
  <path d="M10.4,15.1 C12.2,14.9 13.6,14.2 14.3,13.3" fill="none" stroke="#6b4a2b" stroke-width="{max(line, 0.7):.3f}" stroke-linecap="round"/>
  <clipPath id="above"><rect x="-1" y="-1" width="18" height="{FOOT + 1}"/></clipPath>
  <!-- the two side tongues, their feet down in the mound, red round a small gold flame -->
{flame(tongues, "tongues", line, "#d9442f" if edged else FLAME_INK)}  {lit}
  <!-- the big tongue over their feet, its own dark line dividing it from them, round its gold core and pale heart -->
{flame(f'<path d="{BIG}"/>', "tongue", line, *(("#d9442f", "tongues") if edged else ()))}  {core}
  <!-- the bush's dark bare twigs in the fire's foot -->
  <clipPath id="foot"><path d="{LEFT}"/><path d="{RIGHT}"/><path d="{BIG}"/></clipPath>
  <path clip-path="url(#foot)" d="{twigs}" fill="none" stroke="#3d2914" stroke-width="{max(line * 1.2, 0.7):.3f}" stroke-linecap="round"/>
'''


def crisp(svg_text, size):
    """The smooth drawing made pixel-crisp for a page of `size` pixels: rendered with rsvg-convert
    at eight samples a pixel each way, every pixel takes the palette colour most of its samples
    hold (the outlines and the twigs' thin lines count for more, so they survive), and every
    pixel of the icon beside the transparent page is its shape's outline, the red's darkest on
    the flames and dark wood on the mound: a one-pixel outline on the pixel grid, like the 14
    and 16 px maps."""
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
    weight = {LINE: 1.7, MOUND_INK: 1.6, "#fbeab8": 1.6}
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
    # each pixel on the edge, and each of the drawn lines, takes its shape's own outline colour:
    # a line's pixel or a twig's on the edge goes by the shapes most of its eight neighbours belong to
    def outline(x, y, c):
        if c in FLAME_COLOURS:
            return FLAME_INK
        if c in MOUND_COLOURS:
            return MOUND_INK
        near = [pixels.get((x + dx, y + dy)) for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
        flames = sum(n in FLAME_COLOURS for n in near)
        return FLAME_INK if flames > sum(n in MOUND_COLOURS for n in near) else MOUND_INK
    out = {}
    for (x, y), c in pixels.items():
        edge = any((x + dx, y + dy) not in pixels for dx, dy in N4)
        out[(x, y)] = outline(x, y, c) if edge or c == LINE else c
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


SMALL = 24  # pages under this size keep only the side twigs


def smooth_page(size):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 16 16">\n'
            + drawing(size / 16, edged=True, twigs=SIDE_TWIGS if size < SMALL else TWIGS) + '</svg>\n')


def page(size):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}"'
            f' shape-rendering="crispEdges">\n'
            f'  <!-- ВЕСКОРЬ: the icon at {size} px, written by src/gen_icon32.py: the burning shrub of\n'
            f'       the 14 and 16 px icons, drawn smooth on their 16-unit grid and made pixel-crisp for\n'
            f'       this size, one colour a pixel with a one-pixel outline. See ../STYLE.md -->\n'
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
