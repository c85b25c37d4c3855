"""The token, a small green creature on its dark ground, pixel by pixel at 1x (20 x 20, 19 px
shown) and again at 2x (40 x 40, 38 px shown).
Run: python3 gen_kvorlik.py (writes ../kvorlik.svg and ../kvorlik@2x.svg)

Both scales rasterise one creature, described once in 1x units: a round-crowned head and body in
one, two pointed ears leaning out, two eyes, a smile and two feet. So the 1x and 2x tokens are the
same creature; 2x draws its outline one device pixel thin and adds what its pixels can carry (a
glint in each eye, a light on the crown, blush, toes). The creature has an ink outline with a lit
rim inside it on the upper left, and sits on a soft oval shadow that touches its feet; the ground
is a lifted ink, a step lighter than the outline so the silhouette stands off it, framed by a one-pixel
bevel at both scales: lit gold on the top and left, dark gold on the bottom and right, so the
square reads as a tile standing on the heath, never as a hole in it.
"""
import os

C = {".": "#44342a", "y": "#382a20", "L": "#f2d27a", "D": "#8a6414", "M": "#d9a63a", "O": "#1c150e",
     "g": "#7fb04a", "h": "#b4c878", "H": "#d4e4a8", "s": "#4f8a34", "p": "#c98d64", "q": "#a8744f",
     "W": "#ffffff", "B": "#101008", "f": "#3f5a24", "t": "#26381a", "x": "#2e231b", "c": "#b98a5a",
     "z": "#3e2f25"}
# ground ".", its bevel: lit "L", dark "D", the two corners where they meet "M"; the creature:
# outline "O" (ink), green "g", its light "h" (and at 2x a brighter "H"), shade "s", the ears' insides
# "p" (lit) and "q" (in shade), eyes "W" with pupils "B", feet in the body's green with toes parted by ink, its shadow "x"
# on the ground (a step lighter than the ink, so the feet's outline parts from it) with a softer
# edge "y" and at 2x a softer one still "z", and at 2x its cheeks "c"

BOX = 19  # the pixels of the box shown at 1x


def body(x, y):
    """Head and body in one, in 1x units: a round crown, full cheeks, a flatter seat."""
    cx, cy, a = 9.5, 10.9, 7.5
    b = 6.0 if y < cy else 4.6
    return (abs(x - cx) / a) ** 2.7 + (abs(y - cy) / b) ** 2.7 <= 1


def tri(p, a, b, c):
    def side(u, v):
        return (p[0] - v[0]) * (u[1] - v[1]) - (u[0] - v[0]) * (p[1] - v[1])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


EAR = ((2.4, 2.0), (4.0, 8.0), (8.4, 5.2))      # the left ear; the right one is its mirror
EAR_IN = ((3.2, 3.4), (4.2, 6.6), (6.8, 5.4))   # its inside


def mirror(t):
    return tuple((BOX - x, y) for x, y in t)


FEET = ((6.3, 15.9), (12.7, 15.9))  # the feet's middles; each an oval 4.4 wide, 2 high


def foot(x, y):
    return any(((x - fx) / 2.2) ** 2 + ((y - fy) / 1.0) ** 2 <= 1 for fx, fy in FEET)


def draw(z):
    n = 20 * z
    shown = BOX * z
    m = [["."] * n for _ in range(n)]
    # the bevel round the shown box
    for i in range(shown):
        m[0][i] = "L"
        m[i][0] = "L"
        m[shown - 1][i] = "D"
        m[i][shown - 1] = "D"
    m[0][shown - 1] = m[shown - 1][0] = "M"

    def at(px, py):
        return ((px + 0.5) / z, (py + 0.5) / z)

    mask, ears, feet = set(), set(), set()
    for py in range(1, shown - 1):
        for px in range(1, shown - 1):
            p = at(px, py)
            if body(*p):
                mask.add((px, py))
            elif tri(p, *EAR) or tri(p, *mirror(EAR)):
                mask.add((px, py))
                ears.add((px, py))
            elif foot(*p):
                mask.add((px, py))
                feet.add((px, py))
    if z == 1:
        # the ears' tips, one pixel each, so they end in a point rather than a post
        mask |= {(3, 2), (BOX - 4, 2)}
        ears |= {(3, 2), (BOX - 4, 2)}
    # its shadow on the tile: a soft oval touching the feet, darkest under the middle
    bottom = max(py for _, py in mask)
    a, b = (7.0, 1.05) if z == 1 else (6.6, 1.4)  # at 2x a rounder oval, fading over three tones
    for py in range(bottom - 2 * z, bottom + 1 + 2 * z):
        for px in range(2 * z, 17 * z):
            if py >= shown - 1:
                continue
            x, y = at(px, py)
            d = ((x - 9.5) / a) ** 2 + ((y - (bottom + 1) / z) / b) ** 2
            if (px, py) not in mask and d <= 1 and m[py][px] == ".":
                m[py][px] = ("x" if d <= 0.45 else "y") if z == 1 else ("x" if d <= 0.3 else "y" if d <= 0.62 else "z")
    for px, py in mask:
        edge = any((px + dx, py + dy) not in mask for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        m[py][px] = "O" if edge else "g"

    def inner(px, py):
        return (px, py) in mask and m[py][px] != "O"

    # a lit rim just inside the outline on the upper left, shade inside the lower right
    def beside(px, py, dx, dy):
        q = (px + dx, py + dy)
        return q not in mask or m[q[1]][q[0]] == "O"
    for px, py in sorted(mask):
        if not inner(px, py) or (px, py) in ears:
            continue
        x, y = at(px, py)
        lit = (x - 9.5) + (y - 10.9)
        if (beside(px, py, 0, -1) or beside(px, py, -1, 0)) and lit < 1.5:
            m[py][px] = "h"
        elif (beside(px, py, 0, 1) or beside(px, py, 1, 0)) and lit > 2.5:
            m[py][px] = "s"
        elif z == 2 and (beside(px, py, 0, 2) or beside(px, py, 2, 0)) and lit > 7:
            m[py][px] = "s"
    # the ears' insides
    for px, py in mask:
        p = at(px, py)
        if inner(px, py) and tri(p, *EAR_IN):
            m[py][px] = "p"
        if inner(px, py) and tri(p, *mirror(EAR_IN)):
            m[py][px] = "q"
    # eyes: 3 x 3 whites at 1x with 2 x 2 pupils looking down and in; at 2x 6 x 6 and 4 x 4
    # with a glint
    for ex in (4, 12):
        for py in range(8 * z, 11 * z):
            for px in range(ex * z, (ex + 3) * z):
                m[py][px] = "W"
        pupil = (ex + 1) * z if ex == 4 else ex * z
        for py in range(9 * z - (z - 1), 11 * z):
            for px in range(pupil, pupil + 2 * z):
                m[py][px] = "B"
        if z == 2:
            m[9 * z - 1][pupil + 1] = "W"
            # the whites' top corners rounded off
            m[8 * z][ex * z] = m[8 * z][(ex + 3) * z - 1] = "g"
    # the mouth, a small smile
    if z == 1:
        for px in (8, 9, 10):
            m[13][px] = "O"
        m[12][7] = m[12][11] = "O"
    else:
        for px in range(17, 21):
            m[26][px] = "O"
        m[25][15] = m[25][16] = m[25][21] = m[25][22] = "O"
        m[24][14] = m[24][23] = "O"
        # blush under the eyes, a light on the crown
        for px, py in ((6, 23), (7, 23), (8, 23), (29, 23), (30, 23), (31, 23)):
            m[py][px] = "c"
        for px, py in ((9, 12), (10, 12), (11, 12), (8, 13), (12, 11), (13, 11)):
            if inner(px, py):
                m[py][px] = "H"
    # the feet: below the body they keep the body's green, lit on top; at 2x two toes each,
    # parted by short ink lines up from the sole
    for px, py in feet:
        if inner(px, py):
            m[py][px] = "s" if beside(px, py, 0, 1) else "g"
    if z == 1:
        # at 1x each foot is a three-pixel bump, the body's seat between them on the shadow
        # each foot lit on its outer top pixel, and the shadow a step lighter than their ink
        for py, row in ((14, "L...OhgggggggsO...D."), (15, "L...OhgsOOOhgsO...D."),
                        (16, "L..yyOOOxxxOOOyy..D."), (17, "L...yyxxxxxxxyy...D.")):
            m[py][:BOX + 1] = list(row)
    if z == 2:
        for fx, _ in FEET:
            sole = max(py for qx, py in feet if qx == int(fx * 2))
            for tx in (int(fx * 2) - 1, int(fx * 2) + 1):
                m[sole - 1][tx] = "O"
    return m


def svg(m, z):
    n = len(m)
    rects = []
    for y, row in enumerate(m):
        x = 0
        while x < n:
            e = x
            while e < n and row[e] == row[x]:
                e += 1
            rects.append('<rect x="%d" y="%d" width="%d" height="1" fill="%s"/>' % (x, y, e - x, C[row[x]]))
            x = e
    return '''<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">
  <!-- ВЕСКОРЬ: the token at %dx, a small green creature on its dark ground, drawn pixel by pixel
       for the %d px of its box (the last %s lie outside it), written by src/gen_kvorlik.py.
       The ground has a one-pixel bevel, lit gold on the top and left and dark gold on the bottom
       and right, so it stands on the heath as a tile. See ../STYLE.md -->
  <g shape-rendering="crispEdges">
    %s
  </g>
</svg>
''' % (n, n, n, n, z, BOX * z, "row and column" if z == 1 else "two rows and columns",
       "\n    ".join(rects))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for z, name in ((1, "kvorlik.svg"), (2, "kvorlik@2x.svg")):
        with open(os.path.join(here, "..", name), "w", encoding="utf-8") as f:
            f.write(svg(draw(z), z))
