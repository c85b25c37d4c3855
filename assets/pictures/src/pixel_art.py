"""Helpers the pixel-drawn pictures share: whether a point lies in a polygon, and a pixel map
written as whole-pixel SVG rectangles."""


def inside(poly, x, y):
    """Whether (x, y) lies inside the polygon `poly` (a list of points), by the even-odd rule."""
    hit = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def runs(pixels):
    """Whole-pixel rectangles, a run of one colour along a row each, for a {(x, y): colour} map."""
    rects = []
    for y in sorted({p[1] for p in pixels}):
        xs = sorted(p[0] for p in pixels if p[1] == y)
        k = 0
        while k < len(xs):
            end = k
            while (end + 1 < len(xs) and xs[end + 1] == xs[end] + 1
                   and pixels[(xs[end + 1], y)] == pixels[(xs[k], y)]):
                end += 1
            rects.append('<rect x="%d" y="%d" width="%d" height="1" fill="%s"/>' % (
                xs[k], y, end - k + 1, pixels[(xs[k], y)]))
            k = end + 1
    return '<g shape-rendering="crispEdges">%s</g>' % "".join(rects)


class Canvas:
    """A W x H grid of colours (None where nothing is drawn) and the strokes drawn on it; a point
    outside the grid is let go."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[None] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        """Fills x0..x1, y0..y1 inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        """The outline of x0..x1, y0..y1 inclusive."""
        for x in range(x0, x1 + 1):
            self.put(x, y0, c)
            self.put(x, y1, c)
        for y in range(y0, y1 + 1):
            self.put(x0, y, c)
            self.put(x1, y, c)
