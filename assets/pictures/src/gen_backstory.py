"""The backstory button's picture (109 x 85): a parchment scroll covered in writing, with a red
initial and a red wax seal on gold ribbons, between two wooden rollers with the parchment wound
round each, only the wood's ends and the gold knobs showing beyond the roll. Drawn in the hand of
the panel's other buttons, pixel by pixel: a 1 px outline, each shape's in a dark shade of its
own colour (the parchment's in the leather's brown, the wood's, the gold's and the seal's in
their darkest), flat tones, no shadow. Each roll,
the wood's ends and the knobs are shaded as a cylinder lit from the upper left (a lit stripe near
its top, a dark underside, the roll's right-hand end a step darker) and the sheet carries a clearly darker band of shade where it comes
out from under the top roll and where it goes round the bottom one. The writing is a hand's, in
a faded brown ink that changes a little from word to word: words of many lengths, uneven gaps, a
ragged right edge, a rare tall letter. For 2x it is drawn again (218 x 170) rather than zoomed:
the same sheet, rollers, initial and seal in the same places, with the same 1 px outlines and the
detail twice the pixels hold: each word a pen's line of script (tone only, no letter shapes) two
pixels thick that rises and falls a pixel and swells and thins in tone, the initial's shaded
strokes, the seal's wavy wax edge and pressed ring, the ribbons' swallowtails, the rolls' finer
shading, the rollers' grain and the knobs' collars.
Run: python3 gen_backstory.py (writes ../backstory.svg and ../backstory@2x.svg)
"""
import math
import os
import random

from pixel_art import Canvas

W, H = 109, 85
rnd = random.Random(3)

INK = "#2b2118"
# each shape is outlined in a dark shade of its own colour rather than the ink, so the scroll sits
# in the panel as a painted thing rather than a sticker on it
SHEET_EDGE = "#6b4a2b"  # the parchment's outline, in the leather's brown
WOOD_EDGE = "#3d2914"  # the rollers' wood, in the wood's darkest
GOLD_EDGE = "#5c420d"  # the knobs and the ribbons, in the gold's darkest
WAX_EDGE = "#5a100a"  # the seal, in the red's darkest
COLOURS = {
    "K": INK,
    "D": WAX_EDGE,
    "O": GOLD_EDGE,
    "p": "#f4e6bc",  # parchment, a pale shade of the gold's lit tone
    "s": "#e4cc8e",  # the parchment's shade, down and right
    "l": "#fbf3d9",  # its lit edge, up and left
    "w": "#6b4a2b",  # the writing, in the leather's brown
    "m": "#7c5e3c",  # the writing's ink where the pen is fuller
    "u": "#8e714d",  # the writing's usual ink, a faded brown
    "v": "#ab9068",  # the writing's palest ink, where the pen lifts off
    "c": "#c9ab6a",  # the parchment's deep shade, where it curls round a roller
    "e": "#a8864a",  # its deepest shade: the rolls' undersides and the sheet right by each roll
    "r": "#b3261e",  # the order's red: the initial and the seal
    "R": "#e06a52",  # the seal's light
    "d": "#6e1410",  # the seal's pressed ring
    "b": "#b98245",  # the rollers' wood
    "B": "#d9a866",  # their highlight line
    "n": "#8a5a2b",  # their shade
    "g": "#d9a63a",  # gold: the rollers' knobs and the ribbons
    "G": "#f2d27a",  # gold, lit
    "o": "#8a6414",  # gold, dark
}

canvas = Canvas(W, H)
px, put, rect = canvas.px, canvas.put, canvas.rect


def frame(x0, y0, x1, y1, c=INK):
    canvas.frame(x0, y0, x1, y1, c)


def stamp(x0, y0, rows):
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ".":
                put(x0 + x, y0 + y, COLOURS[ch])


# the sheet, between the rollers: flat parchment, lit along its top and left, shaded along its
# right and bottom, in its ink outline
SX0, SY0, SX1, SY1 = 14, 14, 94, 71
rect(SX0, SY0, SX1, SY1, COLOURS["p"])
rect(SX1 - 3, SY0, SX1, SY1, COLOURS["s"])
rect(SX0, SY1 - 2, SX1, SY1, COLOURS["s"])
rect(SX0 + 1, SY0, SX0 + 1, SY1 - 3, COLOURS["l"])
# the sheet curls round each roller: a band of shade, deepest at the roll, where it comes out
# from under the top one and where it goes round the bottom one
CURL = ((16, "e"), (17, "e"), (18, "c"), (19, "s"), (65, "s"), (66, "c"), (67, "e"), (68, "e"))
for y, c in CURL:
    rect(SX0, y, SX1, y, COLOURS[c])
frame(SX0, SY0, SX1, SY1, SHEET_EDGE)

# the red initial, a В for the tale's first word, its strokes two pixels wide like the 2x one's
stamp(19, 20, ["rrrr.", "rr.rr", "rr.rr", "rrrr.", "rr.rr", "rr.rr", "rrrr."])

# the seal and its ribbons, bottom right, over the writing's place
SEAL = [
    "....DDDDD....",
    "..DDRRrrrDD..",
    ".DRRrrrrrrrD.",
    ".DRrrdddrrrD.",
    "DRrrdrrrdrrrD",
    "DRrdrrrrrdrrD",
    "DrrdrrRrrdrrD",
    "DrrdrrrrrdrrD",
    "DrrrdrrrdrrrD",
    ".DrrrdddrrrD.",
    ".DrrrrrrrrdD.",
    "..DDrrrrdDD..",
    "..OGgDDDgoO..",
    "..OGgoOOggO..",
    ".OGgoO.OggoO.",
    ".OGgoO.OggoO.",
    "OGgoO...OggoO",
    "OgOoO...OgOoO",
    "OO.OO...OO.OO",
]
SEAL_X, SEAL_Y = 77, 48

WORDS = []  # (x, y, length, the places of its tall letters, its ink), kept for the 2x drawing

# the writing: a line every four pixels in three paragraphs (each one's last line stops short and
# the next one's first line is indented), in a hand's rhythm: words of many lengths, gaps of two
# to four pixels, each line ending where its last word fits, so the right edge is ragged. The ink
# is lighter than the leather's brown and changes a little from word to word, as a pen's load
# does; tall letters are rare, at most one a line, so the scroll stays calmer than its neighbours
LINES = list(range(22, 63, 4))
PARAGRAPH_ENDS = {3: 58, 7: 43, 10: 51}
LENGTHS = [2, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10, 11, 13]
for line, y in enumerate(LINES):
    x = 26 if y < 28 else (23 if line - 1 in PARAGRAPH_ENDS else 19)
    end = (SX1 - 6) if y < SEAL_Y - 1 else SEAL_X - 3
    end = min(end - rnd.choice((0, 0, 1, 2, 3, 5)), PARAGRAPH_ENDS.get(line, end))
    tall_done = False
    while True:
        n = rnd.choice(LENGTHS)
        if x + n > end:
            n = end - x
            if n < 3:
                break
        tone = rnd.choice(("u", "u", "u", "m", "m", "w"))
        tall = []
        if not tall_done and n >= 5 and rnd.random() < 0.3:
            tall = [rnd.randint(1, n - 2)]
            tall_done = True
        for k in range(n):
            end_pixel = k == n - 1 and n >= 4
            put(x + k, y, COLOURS["v" if end_pixel else tone])
        for k in tall:
            put(x + k, y - 1, COLOURS["v"])
        WORDS.append((x, y, n, tall, tone))
        x += n + rnd.choice((2, 2, 2, 3, 3, 4))

stamp(SEAL_X, SEAL_Y, SEAL)


# a step darker, for the right-hand end of each roll, in the shade like the sheet's right edge
DARKER = {"l": "p", "p": "s", "s": "c", "c": "e", "e": "e"}


def roll(cnv, x0, y0, x1, tones, end=4):
    """A roll of parchment, shaded as a cylinder lit from the upper left: `tones` its rows from
    the top down (lit near the top, darkest on its underside), its last `end` columns on the
    right a step darker."""
    for k, c in enumerate(tones):
        cnv.rect(x0, y0 + k, x1 - end, y0 + k, COLOURS[c])
        cnv.rect(x1 - end + 1, y0 + k, x1, y0 + k, COLOURS[DARKER[c]])


def roller(y0):
    """A wooden roller across the sheet's end, y0 its top row, with a gold knob at each end."""
    # the wood's ends, shaded as the roll is: a lit stripe near the top, a dark underside
    for k, c in enumerate("bBBbbbnnn"):
        rect(10, y0 + k, 98, y0 + k, COLOURS[c])
    frame(9, y0 - 1, 99, y0 + 9, WOOD_EDGE)
    for x0 in (4, 100):
        # the knob, a small gold cylinder lit like the roll: a broad lit stripe, a dark underside
        stamp(x0 + 1, y0 + 1, ["ggg", "GGg", "GGg", "ggg", "ggo", "ooo", "ooo"])
        frame(x0, y0, x0 + 4, y0 + 8, GOLD_EDGE)
    # the parchment wound round it: a roll of the sheet over the rod, as wide as the sheet, so
    # only the wood's ends and the knobs show beyond it
    roll(canvas, SX0, y0, SX1, "pllppssce")
    frame(SX0, y0 - 1, SX1, y0 + 9, SHEET_EDGE)


roller(6)
roller(70)

def svg(pixels, w, h, what):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
           '<!-- ВЕСКОРЬ: the backstory button\'s picture%s. Generated by src/gen_backstory.py; see ../STYLE.md -->' % what,
           '<g shape-rendering="crispEdges">']
    for y, row in enumerate(pixels):
        x = 0
        while x < w:
            end = x
            while end < w and row[end] == row[x]:
                end += 1
            if row[x] is not None:
                out.append('<rect x="%d" y="%d" width="%d" height="1" fill="%s"/>' % (x, y, end - x, row[x]))
            x = end
    out.append("</g>")
    out.append("</svg>")
    return "\n".join(out) + "\n"


here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "..", "backstory.svg"), "w") as f:
    f.write(svg(px, W, H, ""))

# --- 2x: the same scroll drawn again on a page of twice the size -------------------------------
W2, H2 = 2 * W, 2 * H
rnd2 = random.Random(5)
canvas2 = Canvas(W2, H2)
px2, put2, rect2 = canvas2.px, canvas2.put, canvas2.rect


def frame2(x0, y0, x1, y1, c=INK):
    canvas2.frame(x0, y0, x1, y1, c)


def outlined(cells, fill, edge):
    """Paints a set of 2x pixels in `fill`, the ones on its border in `edge`."""
    for x, y in cells:
        border = any((x + dx, y + dy) not in cells for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        put2(x, y, edge if border else fill(x, y))


# the sheet: 1x pixels a..b become 2a..2b+1; its outline stays one pixel, on the outer edge; a
# shade under the top roller, where the sheet comes off it
A0, B0, A1, B1 = 2 * SX0, 2 * SY0, 2 * SX1 + 1, 2 * SY1 + 1
rect2(A0, B0, A1, B1, COLOURS["p"])
rect2(A1 - 7, B0, A1, B1, COLOURS["s"])
rect2(A0, B1 - 5, A1, B1, COLOURS["s"])
# the curl round each roller: the 1x bands, each two pixels deep
rect2(A0 + 1, 38, A0 + 1, 131, COLOURS["l"])
for y, c in CURL:
    rect2(A0, 2 * y, A1, 2 * y + 1, COLOURS[c])
frame2(A0, B0, A1, B1, SHEET_EDGE)

# the red initial В, strokes two pixels wide, each stroke's lower edge in the seal's dark red
INITIAL = """
rrrrrrrr..
rrrrrrrrr.
rr.....rrr
rr......rr
rr......rr
rr.....rrr
rrrrrrrrr.
rrrrrrrrr.
rr.....rrr
rr......rr
rr......rr
rr.....rrr
rrrrrrrrr.
rrrrrrrr..
""".split()
initial = {(38 + x, 40 + y) for y, row in enumerate(INITIAL) for x, ch in enumerate(row) if ch == "r"}
for x, y in initial:
    put2(x, y, COLOURS["d"] if (x, y + 1) not in initial else COLOURS["r"])
put2(38, 40, COLOURS["R"])
put2(39, 40, COLOURS["R"])

# the writing: each 1x word becomes a pen's line of script, tone only, never letter shapes (a
# Russian reader would try to read letters and find nonsense). The line lies where the 1x word
# lies, two pixels thick, and wanders up or down a pixel now and then as a hand's line does,
# each step softened by a pixel of a lighter ink in its corner. Its tone follows the pen: it
# lands heavy, both pixels a step darker than the 1x word's ink; it runs on with its lower edge
# the darker; now and then it thins, its upper pixel a step lighter; it lifts off in a lighter
# pixel. Every change holds for a few pixels, so the line never turns to grit or teeth. The 1x
# word's tall letter, where it has one, rises from the line as a short stroke leaning right that
# bends over to the right as it fades.
INKS = ["v", "u", "m", "w"]
rndw = random.Random(11)  # the writing's own dice


def ink(step):
    return COLOURS[INKS[max(0, min(3, step))]]


for x, y, n, tall, word_ink in WORDS:
    x0 = 2 * x
    x1 = 2 * (x + n) - 1 if n < 3 else 2 * (x + n) - 2 - rndw.randint(0, 1)
    if n <= 3:
        # a short word starts a pixel early and runs to its 1x end, so it stays a stroke of the
        # pen and never shrinks to a dot; the gap before it keeps three pixels or more
        x0, x1 = x0 - 1, 2 * (x + n) - 1
    level = INKS.index(word_ink)
    # the line's height, column by column: a few pixels at a time at one height, then a step
    heights, d, run = [], rndw.choice((0, 0, -1, 1)), rndw.randint(3, 8)
    for _ in range(x0, x1 + 1):
        if run == 0:
            d = rndw.choice([e for e in (-1, 0, 1) if abs(e - d) == 1])
            run = rndw.randint(4, 9)
        heights.append(d)
        run -= 1
    if len(heights) >= 3:
        heights[-2:] = [heights[-3]] * 2  # no step where the pen lifts off
    # the pen's weight: 2 heavy, 1 running, 0 thin
    weights = []
    length = x1 - x0 + 1
    heavy = min(rndw.randint(2, 5), length // 2)
    while len(weights) < length:
        if len(weights) < heavy:
            weights.append(2)
            continue
        w = 0 if rndw.random() < 0.3 else 1
        weights.extend([w] * rndw.randint(3, 6))
    weights = weights[:length]
    for i, cx in enumerate(range(x0, x1 + 1)):
        top = 2 * y + heights[i]
        if i == length - 1 and n >= 3:
            put2(cx, top + 1, ink(level - 1))  # the pen lifts off
            continue
        upper = {2: level + 1, 1: level, 0: level - 1}[weights[i]]
        put2(cx, top, ink(upper))
        put2(cx, top + 1, ink(level + 1 if weights[i] else level))
        if i and heights[i] != heights[i - 1]:
            # the step's corner, in a lighter ink: above the last column when the line rises,
            # under it when it falls
            corner = top if heights[i] < heights[i - 1] else top + 1
            put2(cx - 1, corner, ink(level - 1))
    for k in tall:
        i = min(2 * k + 1, length - 2)
        tx, top = x0 + i, 2 * y + heights[i]
        # rising a pixel, leaning right, then bending over to the right as it fades: a small
        # curve, like a hand's loop, never a straight tick
        put2(tx, top - 1, ink(level))
        put2(tx + 1, top - 2, ink(level - 1))
        put2(tx + 2, top - 2, COLOURS["v"])

# the seal: wax with a wavy edge, lit at its upper left, a pressed ring and a cross within; its
# ribbons hang behind it, each ending in a swallowtail
CX, CY = 2 * SEAL_X + 13, 2 * SEAL_Y + 12


def ribbon(sign):
    """The left (sign -1) or right (sign 1) ribbon, a band seven pixels wide in its outline
    slanting down, like the 1x ribbon's three pixels doubled; its swallowtail's two points each
    keep two pixels of gold down to their ink ends, so no part of it thins to a hairline."""
    cells = set()
    for y in range(CY + 6, CY + 28):
        t = (y - CY - 6) / 20
        mid = CX + sign * (3 + 8 * t)
        for x in range(int(mid) - 6, int(mid) + 7):
            if abs(x + 0.5 - mid) <= 4.5:
                cells.add((x, y))
    # the swallowtail: a narrow notch cut up into the ribbon's end
    for y in range(CY + 23, CY + 28):
        mid = CX + sign * (3 + 8 * (y - CY - 6) / 20)
        for x in range(int(mid) - 2, int(mid) + 3):
            if abs(x + 0.5 - mid) <= (y - CY - 22) * 0.3:
                cells.discard((x, y))
    lit = COLOURS["G"] if sign < 0 else COLOURS["g"]
    outlined(cells, lambda x, y: lit if (x - 1, y) not in cells or (x - 2, y) not in cells else (
        COLOURS["o"] if (x + 2, y) not in cells else COLOURS["g"]), GOLD_EDGE)


ribbon(-1)
ribbon(1)
wax = set()
for y in range(CY - 15, CY + 16):
    for x in range(CX - 15, CX + 16):
        dx, dy = x + 0.5 - CX, y + 0.5 - CY
        a = math.atan2(dy, dx)
        if math.hypot(dx, dy) <= 12.4 + 0.8 * math.sin(9 * a):
            wax.add((x, y))


def wax_colour(x, y):
    dx, dy = x + 0.5 - CX, y + 0.5 - CY
    d = math.hypot(dx, dy)
    up_left = (-dx - dy) / (d * 1.414 + 1e-9)
    if abs(d - 7) < 0.75:
        return COLOURS["d"]  # the pressed ring
    if abs(d - 8) < 0.5 and up_left < -0.3:
        return COLOURS["R"]  # the ring's far wall, catching the light
    if d > 9.5 and up_left > 0.35:
        return COLOURS["R"]
    if d > 9.5 and up_left < -0.45:
        return COLOURS["d"]
    if d < 4.6 and (abs(dx) < 1 or abs(dy) < 1):
        return COLOURS["d"]  # the cross pressed into the middle
    return COLOURS["r"]


outlined(wax, wax_colour, WAX_EDGE)


def roller2(y0):
    """The 1x roller whose top row is y0, drawn for 2x: grain along the wood, collars on the knobs."""
    top, bottom = 2 * (y0 - 1), 2 * (y0 + 9) + 1
    # the wood's ends, shaded as the roll is: a lit stripe near the top, a dark underside
    for k, c in enumerate("bBBBbbbbbbbnnnnnnnww"):
        rect2(19, top + 1 + k, 198, top + 1 + k, COLOURS[c])
    for _ in range(9):
        gx, gy, n = rnd2.randint(22, 180), rnd2.randint(2 * y0 + 7, 2 * y0 + 10), rnd2.randint(6, 18)
        rect2(gx, gy, gx + n, gy, COLOURS["n"])
    frame2(18, top, 199, bottom, WOOD_EDGE)
    for x0 in (8, 200):
        # the knob, a gold cylinder lit like the roll: a broad lit stripe, a dark underside
        rect2(x0 + 1, 2 * y0 + 1, x0 + 8, 2 * y0 + 16, COLOURS["g"])
        rect2(x0 + 1, 2 * y0 + 11, x0 + 8, 2 * y0 + 16, COLOURS["o"])
        rect2(x0 + 1, 2 * y0 + 2, x0 + 6, 2 * y0 + 5, COLOURS["G"])
        rect2(x0 + 7, 2 * y0 + 3, x0 + 8, 2 * y0 + 4, COLOURS["G"])
        collar = x0 + 7 if x0 < 100 else x0 + 2
        rect2(collar, 2 * y0 + 1, collar, 2 * y0 + 16, COLOURS["o"])
        frame2(x0, 2 * y0, x0 + 9, 2 * y0 + 17, GOLD_EDGE)
    # the parchment wound round the rod, as at 1x, its shading in finer steps
    roll(canvas2, A0, top + 1, A1, "pllllpppppssssccceee", end=8)
    frame2(A0, top, A1, bottom, SHEET_EDGE)


roller2(6)
roller2(70)

with open(os.path.join(here, "..", "backstory@2x.svg"), "w") as f:
    f.write(svg(px2, W2, H2, " at 2x"))
