# The gold lion rampant of the knights of the red lions, in smooth shapes, for the 2x victory.
#
# The 1x shield carries the home marker's 28 x 40 pixel lion at one pixel a pixel; the 2x shield
# carries the same lion, traced from that very map into smooth shapes, so both scales show one
# pose filling the shield the same way. Each colour's region is traced round its pixels' edges,
# its stairs cut to the diagonals through their mid points, eased and the corners rounded; the
# coat's regions (not the mane's, whose locks keep their lines) are then grown by a quarter pixel
# in their own colour, so that the outline round the coat comes out one device pixel wide at 2x.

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
# mane's edge, the hind legs, the lit rims) keep their pixel stairs at 2x; three round them into
# curves and still keep the claws and the tail's tuft.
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


def lion_smooth():
    """The gold lion rampant of the 2x map in smooth shapes, in its 28 x 40 box of 1x pixels."""
    rows = LION[2]
    by = {}
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c != ".":
                by.setdefault(c, set()).add((x, y))
    silhouette = set().union(*by.values())
    s = '<path d="%s" fill="%s" fill-rule="evenodd"/>' % (_path(silhouette), LION_COLOURS["n"])
    for c in ("G", "m", "o", "Y", "k", "r"):
        if c in by:
            # the mane keeps its locks' lines whole: only the smooth coat grows over its outline
            grow = ' stroke="%s" stroke-width="0.5" stroke-linejoin="round"' % LION_COLOURS[c] if c in "GYo" else ''
            s += '<path d="%s" fill="%s" fill-rule="evenodd"%s/>' % (_path(by[c]), LION_COLOURS[c], grow)
    return s
