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
