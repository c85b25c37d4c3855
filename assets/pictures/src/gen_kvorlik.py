"""The token, a small green creature on its dark ground, pixel by pixel at 1x (20 x 20, 19 px
shown) and again at 2x (40 x 40, 38 px shown).
Run: python3 gen_kvorlik.py (writes ../kvorlik.svg and ../kvorlik@2x.svg)

Both scales rasterise one creature, described once in 1x units: a round-crowned head and body in
one, two pointed ears leaning out, two eyes, a smile and two feet. So the 1x and 2x tokens are the
same creature; 2x draws its outline one device pixel thin and adds what its pixels can carry (a
glint in each eye, a light on the crown, blush, toes). The ground is ink, framed by a one-pixel
bevel at both scales: lit gold on the top and left, dark gold on the bottom and right, so the
square reads as a tile standing on the heath, never as a hole in it.
"""
import os

C = {".": "#2b2118", "L": "#f2d27a", "D": "#8a6414", "M": "#d9a63a", "O": "#1f3d18",
     "g": "#7fb04a", "h": "#b4c878", "H": "#d4e4a8", "s": "#4f8a34", "p": "#c98d64", "q": "#a8744f",
     "W": "#ffffff", "B": "#101008", "f": "#3f5a24", "t": "#26381a", "x": "#1a130c", "c": "#b98a5a"}
# ground ".", its bevel: lit "L", dark "D", the two corners where they meet "M"; the creature:
# outline "O", green "g", its light "h" (and at 2x a brighter "H"), shade "s", the ears' insides
# "p" (lit) and "q" (in shade), eyes "W" with pupils "B", feet "f" with toes "t", its shadow "x"
# on the ground, and at 2x its cheeks "c"

BOX = 19  # the pixels of the box shown at 1x


def body(x, y):
    """Head and body in one, in 1x units: a round crown, full cheeks, a flatter seat."""
    cx, cy, a = 9.5, 10.6, 8.1
    b = 6.3 if y < cy else 5.3
    return (abs(x - cx) / a) ** 2.7 + (abs(y - cy) / b) ** 2.7 <= 1


def tri(p, a, b, c):
    def side(u, v):
        return (p[0] - v[0]) * (u[1] - v[1]) - (u[0] - v[0]) * (p[1] - v[1])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


EAR = ((2.5, 0.9), (2.6, 7.5), (8.4, 4.7))      # the left ear; the right one is its mirror
EAR_IN = ((3.3, 2.4), (3.4, 6.4), (6.6, 4.9))   # its inside


def mirror(t):
    return tuple((BOX - x, y) for x, y in t)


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

    mask, ears = set(), set()
    for py in range(1, shown - 1):
        for px in range(1, shown - 1):
            p = at(px, py)
            if body(*p):
                mask.add((px, py))
            elif tri(p, *EAR) or tri(p, *mirror(EAR)):
                mask.add((px, py))
                ears.add((px, py))
    # its shadow on the tile, under the feet
    sy = max(py for _, py in mask) + 1
    for py in range(sy, sy + z):
        for px in range(int(3 * z), int(16 * z)):
            m[py][px] = "x"
    for px, py in mask:
        edge = any((px + dx, py + dy) not in mask for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        m[py][px] = "O" if edge else "g"

    def inner(px, py):
        return (px, py) in mask and m[py][px] != "O"

    # light just inside the upper left of the outline, shade inside the lower right
    def beside(px, py, dx, dy):
        q = (px + dx, py + dy)
        return q not in mask or m[q[1]][q[0]] == "O"
    for px, py in sorted(mask):
        if not inner(px, py) or (px, py) in ears:
            continue
        x, y = at(px, py)
        if (beside(px, py, 0, -1) or beside(px, py, -1, 0)) and x < 8.5 and y < 10.5:
            m[py][px] = "h"
        elif (beside(px, py, 0, 1) or beside(px, py, 1, 0)) and (x > 11.5 or y > 13.2):
            m[py][px] = "s"
        elif z == 2 and (beside(px, py, 0, 2) or beside(px, py, 2, 0)) and (x > 13 or y > 14):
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
        # the ears' tips, one pixel higher than the sampled triangles reach at this size
        m[1][3] = m[1][BOX - 4] = "O"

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
    # feet on the bottom rows of the body, above its outline, toes at 2x
    for fx in (5, 11):
        for px in range(fx * z, (fx + 3) * z):
            bottom = max(py for qx, py in mask if qx == px)
            for py in range(bottom - z, bottom):
                m[py][px] = "f"
            if z == 2 and px in (fx * 2 + 2, fx * 2 + 4):
                m[bottom - 1][px] = "t"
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
