"""The token, a small green creature on its dark plate, pixel by pixel at 1x (20 x 20, 19 px
shown) and drawn again at 2x (40 x 40, 38 px shown).
Run: python3 gen_kvorlik.py [DIR] (writes ../kvorlik.svg and ../kvorlik@2x.svg, or both into DIR
to compare a change before keeping it)

The plate is the creature's dark ground, shaped as a plate standing on the heath: a square of 18
pixels (36 at 2x) with rounded corners, a quiet lit rim on its top and left, only a step above
its ground so that it reads as a stand rather than a frame, its lower and right edges in its
darkest umber, and a soft shadow falling down and right onto the heath round it, a blur of
the plate's own shape that deepens under its lower right corner and fades out towards the other
two. The box's pixels off the plate are the heath's own colours, so the token stands on the field
rather than cutting a square out of it. Both scales lay the plate from one description.

The plate's ground is a warm umber, clearly darker than the heath yet light enough that the green
creature, not the plate, is the loudest thing in the box. The creature's outline is the plate's
own darkest umber, not a near-black ink, so the token sits in the painted field rather than on it
like a sticker; its eyes keep the only near-black. Its green is a step brighter and more yellow
than the field's tree crowns, so the eye finds it among them. The creature fills the plate, which
shows only as a rim round it: a round-topped head and body in one, two pointed ears rising
clearly above the crown with a green outer edge and a little pink inside, clear of the plate's
corners (at 2x tall, their tips breaking the plate's top corners onto the heath), two dark eyes
with a glint at the upper left, a small smile and two feet on a soft oval shadow of their own,
lit from the top left. At 1x the body and the feet are one base, the feet parted by a notch two
pixels wide, and the plate's ground is a step lighter (C1) so that the green, not the plate, is
what the eye meets first. At 1x it is a pixel map drawn by hand (MAP1); at 2x it is the same
figure described in shapes and rasterised for 36 px, with one-pixel outlines and the detail its
pixels can carry: a rounder glint in each eye (one, as at 1x), a light on the crown, a faint blush,
toes.
"""
import os

C = {".": "#5a4430", "y": "#523d2b", "R": "#88694a", "r": "#6e5339", "K": "#3a2a1c",
     "O": "#3a2a1c", "g": "#8fc24a", "h": "#c4dc84", "H": "#dcecae", "s": "#5c9a36",
     "p": "#c98d64", "q": "#a8744f", "W": "#ffffff", "B": "#101008", "x": "#4a3726",
     "z": "#56412d", "c": "#a9a456",
     "1": "#b0ad68", "2": "#989a58", "3": "#6f7a3c", "4": "#55602c"}
# the plate: ground ".", its lit rim "R" (and at 2x a softer step "r" inside it), its lower and
# right edges in its darkest umber "K"; round it the heath "1" and the plate's shadow on it, "2" to "4" deeper.
# The creature: outline "O" (the plate's darkest umber, as "K"), green "g", its light "h" (and at 2x a brighter "H"), shade "s", the
# ears' insides "p" (lit) and "q" (in shade), eyes "B" with glints "W", the feet's shadow "x" on
# the plate (a step lighter than the outline, so the feet part from it) with a softer edge "y"
# and at 2x a softer one still "z", and at 2x its cheeks "c".

# At 1x the plate's ground is a step lighter, and the feet's shadow on it with it, so the small
# green creature, not its dark ground, is what the eye meets first on the field; its lit rim is a
# step quieter still than at 2x, so the small plate reads as a stand, not a frame round a tile.
C1 = dict(C, **{"R": "#765840", ".": "#6a4e36", "y": "#573f2b", "x": "#523c29"})

BOX = 19    # the pixels of the box shown at 1x
PLATE = 18  # the plate's side at 1x: the last pixel of the box is the shadow's
RADIUS = 3.5


def plate(x, y):
    """Whether the point lies on the plate: a square of PLATE with rounded corners."""
    qx = max(RADIUS - x, x - (PLATE - RADIUS), 0)
    qy = max(RADIUS - y, y - (PLATE - RADIUS), 0)
    return qx * qx + qy * qy <= RADIUS * RADIUS


CX, CY = PLATE / 2, 9.2  # the creature's middle


def body(x, y):
    """Head and body in one, in 1x units: a round crown, full cheeks, a flatter seat."""
    a = 8.0
    b, e = (6.2, 2.6) if y < CY else (4.9, 3.6)
    return (abs(x - CX) / a) ** e + (abs(y - CY) / b) ** e <= 1


def tri(p, a, b, c):
    def side(u, v):
        return (p[0] - v[0]) * (u[1] - v[1]) - (u[0] - v[0]) * (p[1] - v[1])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


EAR = ((1.5, 0.1), (2.3, 7.9), (8.3, 4.0))      # the left ear; the right one is its mirror
EAR_IN = ((3.0, 2.2), (3.4, 5.4), (6.6, 4.1))   # its inside


def mirror(t):
    return tuple((PLATE - x, y) for x, y in t)


FEET = ((4.5, 14.7), (13.5, 14.7))  # the feet's middles; each an oval 4.2 wide, 2.1 high


def foot(x, y):
    return any(((x - fx) / 2.1) ** 2 + ((y - fy) / 1.05) ** 2 <= 1 for fx, fy in FEET)


def shadow(x, y):
    """The plate's shadow on the heath, 0 to 1: the plate moved down and right, blurred."""
    n, hit = 0, 0
    for i in range(-3, 4):
        for j in range(-3, 4):
            n += 1
            hit += plate(x - 1.3 + i * 0.45, y - 1.3 + j * 0.45)
    return hit / n

# The 1x token, pixel by pixel, on the plate's 18 x 18 pixels ("-" where the plate's rounded
# corners leave the heath): the creature fills the plate to within a rim of one or two pixels,
# its cheeks out to the lit rim from the seventh row down; above them the head's top corners are
# cut back so it is round, and its pointed ears rise four rows above the crown's outline, clear
# of the plate's corners, each tip one pixel of outline on the plate's top edge, each ear green
# (lit on the left) round a pink inside of three pixels, the plate showing in a deep notch
# between them; eyes of 2 x 3 looking down and in, each with a glint at its
# upper left, and a small smile; below, the body and the feet are one base, the feet, narrower
# at the sole, parted by a notch two pixels wide and two deep whose shadow, a step lighter than
# the outline, lies on the plate in it.
MAP1 = (
    "--RRORRRRRRRRORR--",
    "-R.OhO......OgO.K-",
    "R..OhgO....OggO..K",
    "R..OhpgO..OgqgO..K",
    "R.OhgppgOOgqqgsO.K",
    "R.OhgggghhggggsO.K",
    "ROhhgggggggggggsOK",
    "ROhgWBggggggWBgsOK",
    "ROhgBBggggggBBgsOK",
    "ROhgBBggggggBBgsOK",
    "ROhggggggggggggsOK",
    "ROhggggOggOggggsOK",
    "ROhgggggOOgggggsOK",
    "ROhggggggggggggsOK",
    "R.OhggggOOggggsO.K",
    "R..OhggOxxOggsO..K",
    "-...OOOOxxOOOO...-",
    "--KKKKKKKKKKKKKK--",
)


def draw(z):
    """The token's pixel map at scale z, 20 z pixels a side."""
    n = 20 * z
    m = [["1"] * n for _ in range(n)]

    def at(px, py):
        return ((px + 0.5) / z, (py + 0.5) / z)

    on = {(px, py) for py in range(n) for px in range(n) if plate(*at(px, py))}
    # the heath round the plate, and its shadow there
    for py in range(n):
        for px in range(n):
            if (px, py) in on:
                continue
            s = shadow(*at(px, py))
            m[py][px] = "4" if s > 0.75 else "3" if s > 0.45 else "2" if s > 0.15 else "1"
    # the plate: ground, its rim lit on the top and left, its lower and right edges in ink
    for px, py in on:
        m[py][px] = "."
    for px, py in on:
        out = [(px + dx, py + dy) not in on for dx, dy in ((-1, 0), (0, -1), (1, 0), (0, 1))]
        if not any(out):
            continue
        x, y = at(px, py)
        lit = (x - PLATE / 2) + (y - PLATE / 2)
        m[py][px] = "R" if (out[0] or out[1]) and lit < 0 else "K"
    if z == 2:
        # a softer step of the lit rim inside it
        for px, py in on:
            if m[py][px] != ".":
                continue
            near = [m[py + dy][px + dx] for dx, dy in ((-1, 0), (0, -1))]
            x, y = at(px, py)
            if "R" in near and (x - PLATE / 2) + (y - PLATE / 2) < -2:
                m[py][px] = "r"

    if z == 1:
        # the hand-drawn creature on the plate; its corners left as the heath laid them
        for py, row in enumerate(MAP1):
            for px, ch in enumerate(row):
                assert (ch == "-") == ((px, py) not in on), (px, py)
                if ch != "-":
                    m[py][px] = ch
        return m
    creature_2x(m, n, at)
    return m


def creature_2x(m, n, at):
    """The creature drawn again on the 2x plate, from its shapes."""
    z = 2
    mask, ears, feet = set(), set(), set()
    for py in range(1, n - 1):
        for px in range(1, n - 1):
            p = at(px, py)
            if body(*p):
                mask.add((px, py))
            elif tri(p, *EAR) or tri(p, *mirror(EAR)):
                mask.add((px, py))
                ears.add((px, py))
            elif foot(*p):
                mask.add((px, py))
                feet.add((px, py))
    # the feet's shadow on the plate: a soft oval touching the feet, darkest under the middle
    bottom = max(py for _, py in mask)
    a, b = 6.8, 1.4
    for py in range(bottom - 2 * z, bottom + 1 + 2 * z):
        for px in range(n):
            x, y = at(px, py)
            d = ((x - CX) / a) ** 2 + ((y - (bottom + 1) / z) / b) ** 2
            if (px, py) not in mask and d <= 1 and m[py][px] == ".":
                m[py][px] = "x" if d <= 0.3 else "y" if d <= 0.62 else "z"
    for px, py in mask:
        edge = any((px + dx, py + dy) not in mask for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        m[py][px] = "O" if edge else "g"

    def inner(px, py):
        return (px, py) in mask and m[py][px] != "O"

    def beside(px, py, dx, dy):
        q = (px + dx, py + dy)
        return q not in mask or m[q[1]][q[0]] == "O"
    # a lit rim just inside the outline on the upper left, shade inside the lower right
    for px, py in sorted(mask):
        if not inner(px, py) or (px, py) in ears:
            continue
        x, y = at(px, py)
        lit = (x - CX) + (y - CY)
        if (beside(px, py, 0, -1) or beside(px, py, -1, 0)) and lit < 1.5:
            m[py][px] = "h"
        elif (beside(px, py, 0, 1) or beside(px, py, 1, 0)) and lit > 2.5:
            m[py][px] = "s"
        elif (beside(px, py, 0, 2) or beside(px, py, 2, 0)) and lit > 7:
            m[py][px] = "s"
    # the ears' insides, reaching a little below the crown's line
    for px, py in mask:
        p = at(px, py)
        if p[1] > 5.0:
            continue
        if inner(px, py) and tri(p, *EAR_IN):
            m[py][px] = "p"
        if inner(px, py) and tri(p, *mirror(EAR_IN)):
            m[py][px] = "q"
    # eyes: dark ovals of 5 x 7, each with one glint of 2 x 2 at the upper left, as at 1x; a second
    # spark would make the face a cartoon's
    for ex in (8, 23):
        for py in range(13, 20):
            for px in range(ex, ex + 5):
                corner = py in (13, 19) and px in (ex, ex + 4)
                m[py][px] = "g" if corner else "B"
        m[14][ex + 1] = m[14][ex + 2] = m[15][ex + 1] = m[15][ex + 2] = "W"
    # the mouth, a small smile
    for px, py in ((15, 22), (16, 23), (17, 23), (18, 23), (19, 23), (20, 22)):
        m[py][px] = "O"
    # a faint blush under the eyes, in a tone between the green and a skin-pink, and a light on
    # the crown
    for px, py in ((6, 21), (7, 21), (28, 21), (29, 21)):
        if inner(px, py):
            m[py][px] = "c"
    for px, py in ((11, 8), (12, 8), (13, 8), (10, 9), (14, 7), (15, 7)):
        if inner(px, py):
            m[py][px] = "H"
    # the feet keep the body's green, in shade on their soles; at 2x two toes each, parted by
    # short ink lines up from the sole
    for px, py in feet:
        if inner(px, py):
            m[py][px] = "s" if beside(px, py, 0, 1) else "g"
    for fx, _ in FEET:
        col = int(fx * 2)
        sole = max(py for qx, py in feet if qx == col)
        for tx in (col - 1, col + 1):
            m[sole - 1][tx] = "O"


def svg(m, z):
    n = len(m)
    rects = []
    for y, row in enumerate(m):
        x = 0
        while x < n:
            e = x
            while e < n and row[e] == row[x]:
                e += 1
            rects.append('<rect x="%d" y="%d" width="%d" height="1" fill="%s"/>' % (x, y, e - x, (C1 if z == 1 else C)[row[x]]))
            x = e
    return '''<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">
  <!-- ВЕСКОРЬ: the token at %dx, a small green creature on its dark plate, drawn pixel by pixel
       for the %d px of its box (the last %s lie outside it), written by src/gen_kvorlik.py.
       The plate has rounded corners, a quiet lit rim on the top and left, and casts a soft shadow
       down and right onto the heath. See ../STYLE.md -->
  <g shape-rendering="crispEdges">
    %s
  </g>
</svg>
''' % (n, n, n, n, z, BOX * z, "row and column" if z == 1 else "two rows and columns",
       "\n    ".join(rects))


if __name__ == "__main__":
    import sys
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..")
    for z, name in ((1, "kvorlik.svg"), (2, "kvorlik@2x.svg")):
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(svg(draw(z), z))
