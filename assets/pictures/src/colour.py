"""Colour arithmetic the painted pictures share."""


def mix(a, b, t):
    """The colour t of the way from a to b (both "#rrggbb")."""
    ca, cb = ([int(c[k:k + 2], 16) for k in (1, 3, 5)] for c in (a, b))
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))
