# The gold lion rampant of the knights of the red lions, in smooth shapes, for the 2x victory.

import math

def lion_smooth():
    """The gold lion rampant drawn in smooth shapes for the 2x picture, in a 28 x 40 box of 1x pixels
    (56 x 80 at 2x): facing left, forepaws raised and clawing, the near hind leg planted, the tail
    rising behind to a tuft, a full mane of locks round the head."""
    n, G, Y, o, m, k, r = "#6b4a14", "#d9a63a", "#f2d27a", "#8a6414", "#94601a", "#2b2118", "#6e1410"
    ink = 'stroke="%s" stroke-width="0.6" stroke-linejoin="round"' % n
    s = ''
    # the tail: from the hip up in an S to the tuft above the back
    s += '<path d="M19,27 C25,25 26,19 23,14 C21,10 23,6 25,5" fill="none" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>' % n
    s += '<path d="M19,27 C25,25 26,19 23,14 C21,10 23,6 25,5" fill="none" stroke="%s" stroke-width="1.0" stroke-linecap="round"/>' % G
    s += '<path d="M25,5.5 C23,3.5 24,1 26,0.8 C25.5,2 27.5,1.8 27.4,3.6 C27.3,5.6 26,6.4 25,5.5 Z" fill="%s" %s/>' % (m, ink)
    # the far legs, in shade: the hind leg kicking forward, the foreleg raised low
    s += '<path d="M15,27 C12,30 9,31 6,31 C4.5,31 3.5,32.5 4.5,33.5 C7,33.8 11,33 14.5,31 C17,29.5 17.5,28 17,27 Z" fill="%s" %s/>' % (o, ink)
    s += '<path d="M9,20 C6,21.5 4,22 2,21.5 C0.8,21.3 0.6,23 1.8,23.5 C4,24 7,23.5 10,22.5 Z" fill="%s" %s/>' % (o, ink)
    # the body: a deep chest, a narrow waist, the haunch
    s += '<path d="M7,15 C10,13 14,15 16,19 C18,22 21,24 21.5,27.5 C22,31 19,33 16,32 C13,31 12,28 11,25 C9.5,22 6.5,20 7,15 Z" fill="%s" %s/>' % (G, ink)
    # the near hind leg, planted: thigh, hock, paw
    s += '<path d="M16,26 C20,26 22,29 21.5,32 C21.2,34 22,36 23.5,37 C25,37.6 25.4,39.3 24,39.5 L18.5,39.5 C17.6,39.5 17.6,38.3 18.6,38 C19.4,37.7 19.2,36 18.3,34.5 C17,32.5 14.5,30 16,26 Z" fill="%s" %s/>' % (G, ink)
    # the near foreleg, raised high and clawing
    s += '<path d="M9,17 C7,15.5 5,14.5 3,14.5 C1.6,14.5 0.8,15.8 1.5,16.6 C3,17 5,17.4 7.5,19.5 Z" fill="%s" %s/>' % (G, ink)
    s += '<path d="M1.2,15 L0.2,14.4 M1.1,15.9 L0.1,15.9 M1.4,16.6 L0.5,17.3" stroke="%s" stroke-width="0.5" stroke-linecap="round"/>' % n
    s += '<path d="M1.6,22 L0.6,21.6 M1.6,23.2 L0.7,23.9" stroke="%s" stroke-width="0.5" stroke-linecap="round"/>' % n
    # the mane: locks all round the head, falling onto the shoulders
    locks = []
    cx, cy = 8.2, 9.2
    for i in range(13):
        a = math.radians(-200 + i * 25)
        ro, ri = 6.6 if i % 2 == 0 else 5.8, 4.2
        a0, a1 = a - math.radians(13), a + math.radians(13)
        locks.append((cx + ri * math.cos(a0), cy + ri * math.sin(a0)))
        locks.append((cx + ro * math.cos(a), cy + ro * math.sin(a)))
        locks.append((cx + ri * math.cos(a1), cy + ri * math.sin(a1)))
    d = "M" + " L".join("%.2f,%.2f" % p for p in locks) + " Z"
    s += '<path d="%s" fill="%s" %s/>' % (d, m, ink)
    s += '<circle cx="%s" cy="%s" r="4.6" fill="%s"/>' % (cx, cy, m)
    for i in range(6):
        a = math.radians(-150 + i * 40)
        s += '<path d="M%.2f,%.2f L%.2f,%.2f" stroke="%s" stroke-width="0.45" stroke-linecap="round"/>' % (
            cx + 3.6 * math.cos(a), cy + 3.6 * math.sin(a), cx + 5.4 * math.cos(a), cy + 5.4 * math.sin(a), n)
    # the face: brow, muzzle to the left, the open jaw with its red
    s += '<path d="M4,7.5 C5.5,5.8 8.5,5.8 9.5,8 C10.2,10 9.5,12.5 7.5,13.2 C6,13.6 5,13 4.3,12.4 L2.6,12.6 C1.8,12.6 1.6,11.8 2.2,11.3 L3,10.8 L1.8,10.2 C1,9.6 1.2,8.6 2.2,8.4 Z" fill="%s" %s/>' % (G, ink)
    s += '<path d="M2.6,10.9 L4.6,11 L3.2,12.2 Z" fill="%s"/>' % r
    s += '<ellipse cx="5.2" cy="8.6" rx="0.7" ry="0.6" fill="%s"/>' % k
    s += '<path d="M3.6,7.9 C4.3,7.2 5.4,7 6.2,7.3" fill="none" stroke="%s" stroke-width="0.45" stroke-linecap="round"/>' % n
    s += '<path d="M6.8,5.3 L7.6,3.9 L8.6,5.4 Z" fill="%s" %s/>' % (G, ink)
    # the light from the top left: one lit line on the back of each limb and the chest
    s += '<path d="M8,15.2 C10,14.2 13,15.3 15,18.5" fill="none" stroke="%s" stroke-width="0.7" stroke-linecap="round"/>' % Y
    s += '<path d="M3,15.2 C5,15.2 6.5,16 8,17.2" fill="none" stroke="%s" stroke-width="0.6" stroke-linecap="round"/>' % Y
    s += '<path d="M17,27 C19.5,27 20.8,29 20.6,31.5" fill="none" stroke="%s" stroke-width="0.6" stroke-linecap="round"/>' % Y
    s += '<path d="M4.8,6.8 C6,6.1 7.6,6.2 8.5,7.2" fill="none" stroke="%s" stroke-width="0.5" stroke-linecap="round"/>' % Y
    return s
