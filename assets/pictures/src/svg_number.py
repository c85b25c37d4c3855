"""Numbers as the picture generators write them into SVG: one decimal, no trailing zeros."""


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")
