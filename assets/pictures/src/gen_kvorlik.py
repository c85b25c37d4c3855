"""The token at 1x (20 x 20, 19 px shown): the creature and its ground pixel by pixel.
Run: python3 gen_kvorlik.py (writes ../kvorlik.svg; kvorlik@2x.svg is drawn by hand)
"""
import os

C = {".": "#2b2118", "l": "#3d2914", "O": "#1f3d18", "g": "#7fb04a", "h": "#b4c878", "s": "#4f8a34",
     "p": "#c98d64", "q": "#a8744f", "W": "#ffffff", "B": "#101008", "f": "#3f5a24", "x": "#1a130c"}
# ground: ink "." with its lit line "l"; the creature: outline "O", green "g", its light "h" and
# shade "s", the ears' insides "p" (lit) and "q" (in shade), eyes "W" with pupils "B", feet "f",
# and its shadow "x" on the ground
N = 20
m = [["."] * N for _ in range(N)]
for i in range(N):
    m[0][i] = "l"
    m[i][0] = "l"
# the head and body in one, row by row (first and last column), then the ears 3 px above it:
# the outline is every pixel beside the outside, so the ears break the head's outline
rows = {5: (4, 14), 6: (2, 16), 7: (1, 17), 8: (1, 17), 9: (1, 17), 10: (1, 17), 11: (1, 17), 12: (1, 17), 13: (2, 16), 14: (3, 15)}
mask = set()
for r, (a, b) in rows.items():
    for c in range(a, b + 1):
        mask.add((r, c))
for r, cs in {2: (4,), 3: (3, 4, 5), 4: (3, 4, 5, 6)}.items():
    for c in cs:
        mask.add((r, c))
        mask.add((r, 18 - c))
# the shadow under it, then the feet
for c in range(3, 16):
    m[15][c] = "x"
for r, c in mask:
    edge = any((r + dr, c + dc) not in mask for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)))
    m[r][c] = "O" if edge else "g"
for r, c in ((6, 6), (6, 7), (6, 8), (7, 3), (8, 2), (9, 2), (10, 2)):
    m[r][c] = "h"
for r, c in ((13, 10), (13, 11), (13, 12), (13, 13), (13, 14), (13, 15), (12, 16), (11, 16), (10, 16), (12, 15)):
    m[r][c] = "s"
m[3][4] = m[4][4] = "p"
m[3][14] = m[4][14] = "q"
for c0 in (4, 12):
    for r in (7, 8, 9):
        for c in range(c0, c0 + 3):
            m[r][c] = "W"
    for r in (8, 9):
        for c in (c0 + 1, c0 + 2):
            m[r][c] = "B"
for c in (8, 9, 10):
    m[11][c] = "O"
m[10][7] = m[10][11] = "O"
for c0 in (5, 11):
    for c in range(c0, c0 + 3):
        m[15][c] = "f"
rects = []
for y, row in enumerate(m):
    x = 0
    while x < N:
        e = x
        while e < N and row[e] == row[x]:
            e += 1
        rects.append('<rect x="%d" y="%d" width="%d" height="1" fill="%s"/>' % (x, y, e - x, C[row[x]]))
        x = e
svg = '''<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">
  <!-- ВЕСКОРЬ: the token, a small green creature on its dark ground, drawn pixel by pixel for
       the 19 px of its box at 1x (the 20th row and column lie outside it; kvorlik@2x.svg is its
       own drawing for the 38 px at 2x). The ground is ink with one lit line, a shade lighter,
       along its top and left, so it stands on the heath instead of opening a hole in it. The
       ears rise 3 px above the head and break its outline, pink inside. The creature stands on
       row 15, because at the start cell the field's frame hides the box's lowest 4 rows. 1x
       pixel grid, see ../STYLE.md -->
  <g shape-rendering="crispEdges">
    %s
  </g>
</svg>
''' % "\n    ".join(rects)
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "kvorlik.svg"), "w").write(svg)
