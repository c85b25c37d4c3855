# The gold lion rampant of the knights of the red lions, in smooth shapes, for the 2x victory.
#
# The 1x shield carries the home marker's 28 x 40 pixel lion at one pixel a pixel; the 2x shield
# carries the same lion in smooth shapes, so both scales show one pose filling the shield the
# same way. The body (forepaws, legs and the tail with its tuft) is traced from that very map:
# each colour's region is traced round its pixels' edges, its stairs cut to the diagonals through
# their mid points, eased and the corners rounded, and the coat's regions are then grown by a
# quarter pixel in their own colour, so that the outline round the coat comes out one device pixel
# wide at 2x. The head is drawn over it by hand in the map's own place and size, since a trace of
# its few pixels would lose what makes it a lion: a round shaggy mane, rings of swept tufts laid one
# over another about the face, and a short-muzzled face in profile with its eye, nose and closed
# mouth. Everything is measured in the map's pixels, two device pixels each at 2x; the outlines
# are half a map pixel wide, one device pixel at 2x, in the gold's dark shade (the locks' lines
# up the tufts thinner still), and the light falls from the top left.

import math

from gen_home import LION, LION_COLOURS


def _loops(cells):
    """The boundary loops of a set of (x, y) cells, walked with the region on the right, as lists
    of corner points."""
    edges = {}
    for x, y in cells:
        if (x, y - 1) not in cells:
            edges.setdefault((x, y), []).append((x + 1, y))
        if (x + 1, y) not in cells:
            edges.setdefault((x + 1, y), []).append((x + 1, y + 1))
        if (x, y + 1) not in cells:
            edges.setdefault((x + 1, y + 1), []).append((x, y + 1))
        if (x - 1, y) not in cells:
            edges.setdefault((x, y + 1), []).append((x, y))
    loops = []
    while edges:
        start = next(iter(edges))
        loop, p = [start], start
        while True:
            nxt = edges[p].pop()
            if not edges[p]:
                del edges[p]
            if nxt == start:
                break
            loop.append(nxt)
            p = nxt
            if p not in edges:
                break
        loops.append(loop)
    return loops


# Passes of a [1 2 1] average over the mid points (a unit apart all round, so the average is
# the same in every direction) before the corners are cut: with none the long contours (the
# hind legs, the lit rims) keep their pixel stairs at 2x; three round them into curves and still
# keep the claws and the tail's tuft.
PASSES = 3


def _smooth(loop):
    """The loop's stairs cut to diagonals (the mid points of its unit edges), eased by PASSES of
    averaging, then one pass of corner cutting."""
    out = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(loop, loop[1:] + loop[:1])]
    for _ in range(PASSES):
        n = len(out)
        out = [((out[i - 1][0] + 2 * out[i][0] + out[(i + 1) % n][0]) / 4,
                (out[i - 1][1] + 2 * out[i][1] + out[(i + 1) % n][1]) / 4) for i in range(n)]
    cut = []
    for a, b in zip(out, out[1:] + out[:1]):
        cut.append((0.75 * a[0] + 0.25 * b[0], 0.75 * a[1] + 0.25 * b[1]))
        cut.append((0.25 * a[0] + 0.75 * b[0], 0.25 * a[1] + 0.75 * b[1]))
    return cut


def _path(cells):
    return " ".join("M" + " L".join("%.2f,%.2f" % p for p in _smooth(l)) + " Z" for l in _loops(cells))


def _body():
    """The map's cells the drawn head does not cover, by colour: every row from 14 down, rows 12
    and 13 from under the chin back, and the tail. Where the mane hangs over the neck and the
    shoulders its cells become coat, so the body is whole under the drawn mane (it reaches up
    under the mane's edge with no gap), and a lock's line there (a dark pixel with coat or mane
    all round) becomes coat too; the tail's tuft keeps its own colour."""
    rows = LION[2]
    cell = {(x, y): c for y, row in enumerate(rows) for x, c in enumerate(row) if c != "."}
    body = {(x, y): c for (x, y), c in cell.items() if y >= 14 or (y >= 12 and x >= 5) or x >= 21}
    for (x, y), c in list(body.items()):
        if c == "m" and x < 21:
            body[(x, y)] = "G"
        elif c == "n" and y <= 15 and all((x + ex, y + ey) in cell and cell[(x + ex, y + ey)] != "n"
                                          for ex, ey in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            body[(x, y)] = "G"
    return body


# The mane: a round mass from above the brow over the crown and the back of the head and down
# under the chin, its front under the face, laid in rings of tufts one over another, each ring
# smaller and nearer the face, so that every tuft's edge is a lock's line. Each tuft is swept the
# way the hair falls, back over the crown and forward under the chin, and each is its own length,
# so the edge is shaggy. A ring: its middle and its size across and down in map pixels, the
# angles it runs between (0 points back, 90 down), its tufts' reach out past its round, its
# colours (dark to lit).
MANE = (
    ((10.7, 7.6), (8.6, 6.9), -160.0, 122.0,
     ((1.07, 1.0), (1.12, 1.2), (1.09, 0.9), (1.13, 1.2), (1.08, 0.9), (1.12, 1.1), (1.09, 1.0),
      (1.11, 1.2), (1.07, 0.9), (1.08, 1.0)),
     ("#9a6620", "#74480f")),
    ((10.0, 7.3), (6.7, 5.8), -150.0, 116.0,
     ((1.12, 1.1), (1.09, 0.8), (1.14, 1.2), (1.10, 0.9), (1.14, 1.1), (1.09, 0.9), (1.12, 1.1),
      (1.08, 0.9)),
     ("#b27a26", "#865614")),
    ((9.2, 7.2), (4.6, 4.5), -140.0, 110.0,
     ((1.15, 1.0), (1.11, 0.8), (1.17, 1.2), (1.11, 0.9), (1.15, 1.1), (1.10, 0.9)),
     ("#c28a30", "#94601a")),
)


def _fall(theta):
    """Which way a tuft at theta is swept, from 1 (on round, clockwise: back over the crown) to -1
    (forward under the chin), none at the nape where the hair hangs straight down."""
    return math.sin(math.radians(55.0 - theta))


def _pt(p):
    return "%.2f,%.2f" % p


def _ring(at, r, start, stop, tufts, strands=False):
    """A ring's edge of tufts as a closed path, or with strands, a lock's line up the middle of
    each of its tufts from inside the ring towards the point."""
    def on(theta, s):
        t = math.radians(theta)
        return (at[0] + s * r[0] * math.cos(t), at[1] + s * r[1] * math.sin(t))
    unit = (stop - start) / sum(w for _, w in tufts)
    d, b = "" if strands else "M" + _pt(on(start, 0.93)), start
    for reach, w in tufts:
        a, b = b, b + w * unit
        step = b - a
        f = _fall((a + b) / 2)
        tip = (a + b) / 2 + 0.38 * step * f
        if strands:
            d += " M%s Q%s %s" % (_pt(on((a + b) / 2 - 0.1 * step * f, 0.8)), _pt(on((a + b) / 2 + 0.1 * step * f, 0.93)),
                                  _pt(on(tip - 0.08 * step * f, reach - 0.1)))
            continue
        # the tuft swells out along its back and comes in hollow under its point
        d += " Q%s %s" % (_pt(on(a + (0.35 + 0.2 * f) * step, 1.07 + 0.03 * f)), _pt(on(tip, reach)))
        d += " Q%s %s" % (_pt(on(b - (0.2 - 0.1 * f) * step, 1.0 - 0.04 * f)), _pt(on(b, 0.93)))
    if strands:
        return d.strip()
    # under the chin a last tuft, swept forward, then in front, under the face, the ring closes
    d += " Q%s %s L3.4,11.4 L2.6,8.0 L3.0,4.4 Z" % (_pt(on(stop + 8, 1.02)), _pt((at[0] - 0.75 * r[0], at[1] + 0.8 * r[1])))
    return d


# The face in profile, facing left: a round brow, the short muzzle blunt in front with the nose
# at its tip, the chin, and the cheek's shaggy back edge lying over the mane.
FACE = ("M4.3,2.9 C5.6,2.7 6.7,2.9 7.5,3.4 "
        # the cheek's fur in tufts over the mane, swept back and down
        "Q8.5,3.6 9.2,4.7 Q8.4,4.7 8.0,5.1 Q9.0,5.6 9.5,7.0 Q8.6,6.7 8.2,7.1 "
        "Q9.1,7.9 9.2,9.3 Q8.4,8.8 7.8,9.2 Q8.4,10.2 8.2,11.5 Q7.5,10.9 6.8,11.0 "
        "Q6.9,12.1 6.2,12.9 Q5.7,12.0 4.8,12.1 "
        # the chin, the closed mouth's corner, the blunt muzzle and the nose, the brow
        "C4.2,12.2 3.7,12.1 3.3,11.8 C2.2,11.4 1.2,10.8 0.7,10.0 C0.2,9.3 0.0,8.5 0.1,7.5 "
        "C0.2,6.5 0.5,5.7 1.1,4.9 C1.8,3.8 3.0,3.1 4.3,2.9 Z")
EYE = (4.95, 6.0, 0.95, 0.85)
BROW = "M3.7,4.9 Q5.0,4.3 6.3,4.8"
NOSE = "M0.0,7.2 C0.7,6.8 1.8,7.0 2.1,7.6 C2.3,8.3 1.6,8.9 0.9,9.0 C0.4,9.0 0.1,8.7 0.0,8.4 Z"
# the closed mouth: a short line down from the nose, then the lips' line back along the jaw
PHILTRUM = "M1.0,8.9 L1.1,9.8"
MOUTH = "M0.7,9.9 C1.5,10.2 2.4,10.3 3.3,10.1"


def _head():
    ink = LION_COLOURS["n"]
    line = 'fill="none" stroke="%s" stroke-width="0.5" stroke-linecap="round" stroke-linejoin="round"' % ink
    thin = 'fill="none" stroke="%s" stroke-width="0.35" stroke-linecap="round" opacity="0.8"' % ink
    defs = '<clipPath id="lion-face"><path d="%s"/></clipPath>' % FACE
    rings = ""
    for k, (at, r, start, stop, tufts, (lit, dark)) in enumerate(MANE):
        # each ring lit from the top left, in shade down at the back
        defs += ('<radialGradient id="lion-mane%d" gradientUnits="userSpaceOnUse" cx="%.1f" cy="%.1f" r="%.1f">'
                 '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
                 % (k, at[0] - 0.5 * r[0], at[1] - 0.6 * r[1], 2.0 * r[0], lit, dark))
        rings += '<path d="%s" fill="url(#lion-mane%d)" stroke="%s" stroke-width="0.5" stroke-linejoin="round"/>' % (
            _ring(at, r, start, stop, tufts), k, ink)
        rings += '<path d="%s" %s/>' % (_ring(at, r, start, stop, tufts, True), thin)
    s = "<defs>%s</defs>" % defs + rings
    # the face: lit along its brow and the front of the muzzle, the coat's gold behind
    s += '<path d="%s" fill="%s"/>' % (FACE, LION_COLOURS["Y"])
    s += '<g clip-path="url(#lion-face)"><path d="%s" fill="%s" transform="translate(0.9,0.8)"/></g>' % (FACE, LION_COLOURS["G"])
    s += '<path d="%s" %s/>' % (FACE, line)
    s += '<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="%s"/>' % (EYE + (LION_COLOURS["k"],))
    s += '<path d="%s" %s/>' % (BROW, line)
    s += '<path d="%s" fill="%s"/>' % (NOSE, LION_COLOURS["k"])
    s += '<path d="%s" %s/>' % (PHILTRUM, thin)
    s += '<path d="%s" fill="none" stroke="%s" stroke-width="0.55" stroke-linecap="round"/>' % (MOUTH, LION_COLOURS["r"])
    return s


def lion_smooth():
    """The gold lion rampant of the 2x map in smooth shapes, in its 28 x 40 box of 1x pixels."""
    by = {}
    for xy, c in _body().items():
        by.setdefault(c, set()).add(xy)
    silhouette = set().union(*by.values())
    s = '<path d="%s" fill="%s" fill-rule="evenodd"/>' % (_path(silhouette), LION_COLOURS["n"])
    for c in ("G", "m", "o", "Y", "k", "r"):
        if c in by:
            # the coat grows over its outline, leaving a line one device pixel wide
            grow = ' stroke="%s" stroke-width="0.5" stroke-linejoin="round"' % LION_COLOURS[c] if c in "GYo" else ''
            s += '<path d="%s" fill="%s" fill-rule="evenodd"%s/>' % (_path(by[c]), LION_COLOURS[c], grow)
    return s + _head()
