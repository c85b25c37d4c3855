"""Draws the field's picture, assets/pictures/pole.svg: an open heath of dry grass with a river
and its branches, a footpath over a bridge from the token's start towards the home corner, thin
groves of green and autumn trees, low shrubs, rocks, reeds and flowers, from a fixed random seed
so that every run draws the same picture.
Usage: python3 assets/pictures/src/gen_pole.py"""
import math
import os
import random

random.seed(7)
W=570
def bez(p0,p1,p2,p3,n=30):
    out=[]
    for k in range(n+1):
        t=k/n; u=1-t
        out.append((u**3*p0[0]+3*u*u*t*p1[0]+3*u*t*t*p2[0]+t**3*p3[0],
                    u**3*p0[1]+3*u*u*t*p1[1]+3*u*t*t*p2[1]+t**3*p3[1]))
    return out
def chain(segs):
    # segs: list of (c1,c2,end) after start
    d="M%.0f,%.0f"%segs[0]
    pts=[]; cur=segs[0]
    for c1,c2,e in segs[1:]:
        d+=" C%.0f,%.0f %.0f,%.0f %.0f,%.0f"%(c1+c2+e)
        pts+=bez(cur,c1,c2,e); cur=e
    return d,pts
# main river: top edge right of centre, winding down to the left edge
main=[(372,-20),((350,60),(290,90),(318,150)),((345,205),(430,215),(405,280)),
      ((385,335),(300,330),(245,345)),((170,365),(150,420),(95,440)),((50,456),(20,470),(-20,492))]
# the east branch comes in from the right and meets the main river at an acute angle, as a Y
br1=[(405,282),((426,250),(462,250),(500,270)),((530,290),(560,302),(592,322))]
# the south branch winds up from the bottom edge in a few loose bends
br2=[(250,344),((274,366),(300,376),(312,402)),((324,430),(292,452),(318,482)),((338,506),(425,522),(448,592))]
br3=[(160,395),((130,360),(150,300),(110,262)),((80,232),(70,200),(40,188))]       # small creek to the north-west
rivers=[(chain(main),30),(chain(br1),17),(chain(br2),15),(chain(br3),10)]
# where the rivers first ran: the heath's tufts, flowers, rocks and trees are drawn from the same
# seeded stream as then, so that moving a river moves only what its water now reaches
OLD=[(chain(main),30),(chain([(405,280),((450,300),(500,260),(540,290)),((560,305),(575,318),(592,322))]),17),
     (chain([(250,344),((262,395),(330,405),(360,455)),((385,495),(430,520),(448,592))]),15),(chain(br3),10)]
# footpath from the start at the bottom, over the bridge, up towards the home corner
path=[(262,590),((262,520),(215,480),(222,430)),((226,395),(206,370),(198,352)),
      ((190,330),(170,300),(175,250)),((180,190),(120,150),(95,110)),((75,80),(45,60),(25,30))]
pathd,pathpts=chain(path)
allriver=[]
for (d,pts),w in OLD: allriver+=[(p,w) for p in pts]
def clear(x,y,r):
    """Whether a thing of radius r may stand at (x, y), by the rivers' first courses."""
    for (px,py),w in allriver:
        if math.hypot(px-x,py-y)<w/2+r+6: return False
    return clear_ground(x,y,r)
def clear_ground(x,y,r):
    """Whether a thing of radius r at (x, y) keeps off the path, the home corner and the start."""
    for px,py in pathpts:
        if math.hypot(px-x,py-y)<r+7: return False
    if x<60+r and y<58+r: return False          # the home marker's corner
    if abs(x-270)<30+r and y>515-r: return False # the token's start
    return True
o=[]
o.append('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="570" height="570" viewBox="0 0 570 570">')
o.append('<!-- ВЕСКОРЬ: the trap field, open country seen from above, lit from the top left -->')
o.append('''<defs>
<radialGradient id="land" cx="0.45" cy="0.4" r="0.8"><stop offset="0" stop-color="#c4bf7a"/><stop offset="0.6" stop-color="#b0ad68"/><stop offset="1" stop-color="#989a58"/></radialGradient>
<filter id="grain" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency="0.8" numOctaves="2" seed="3"/>
<feColorMatrix values="0 0 0 0 0.30  0 0 0 0 0.30  0 0 0 0 0.14  0.7 0 0 0 -0.275"/></filter>
<filter id="mottle" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency="0.09" numOctaves="2" seed="17"/>
<feColorMatrix values="0 0 0 0 0.36  0 0 0 0 0.38  0 0 0 0 0.18  0.6 0 0 0 -0.33"/></filter>
<filter id="mottleL" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency="0.09" numOctaves="2" seed="17"/>
<feColorMatrix values="0 0 0 0 0.92  0 0 0 0 0.89  0 0 0 0 0.66  -0.6 0 0 0 0.27"/></filter>
<filter id="patches" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency="0.012" numOctaves="3" seed="11"/>
<feColorMatrix values="0 0 0 0 0.80  0 0 0 0 0.70  0 0 0 0 0.46  0 2.6 0 0 -1.1"/></filter>
<filter id="lush" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency="0.02" numOctaves="2" seed="5"/>
<feColorMatrix values="0 0 0 0 0.45  0 0 0 0 0.54  0 0 0 0 0.26  2.4 0 0 0 -1.25"/></filter>
<filter id="wobble" filterUnits="userSpaceOnUse" x="-30" y="-30" width="630" height="630"><feTurbulence type="fractalNoise" baseFrequency="0.035" numOctaves="2" seed="2" result="n"/>
<feDisplacementMap in="SourceGraphic" in2="n" scale="9" xChannelSelector="R" yChannelSelector="G"/></filter>
<filter id="ripple" x="0" y="0" width="1" height="1"><feTurbulence type="turbulence" baseFrequency="0.06 0.18" numOctaves="2" seed="9"/>
<feColorMatrix values="0 0 0 0 0.85  0 0 0 0 0.94  0 0 0 0 1  0 0 2.2 0 -0.9"/></filter>
<filter id="relief" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency="0.01" numOctaves="3" seed="21"/>
<feDiffuseLighting surfaceScale="28" diffuseConstant="1" lighting-color="#fff"><feDistantLight azimuth="225" elevation="50"/></feDiffuseLighting>
<feColorMatrix values="0 0 0 0 0.15  0 0 0 0 0.22  0 0 0 0 0.05  -1.6 0 0 0 1.25"/></filter>
<filter id="soft" x="-0.5" y="-0.5" width="2" height="2"><feGaussianBlur stdDeviation="2.2"/></filter>
<filter id="rs" x="-0.5" y="-0.5" width="2" height="2"><feGaussianBlur stdDeviation="0.9"/></filter>
<filter id="bark" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency="0.9 0.08" numOctaves="2" seed="4"/>
<feColorMatrix values="0 0 0 0 0.25  0 0 0 0 0.15  0 0 0 0 0.05  1.2 0 0 0 -0.45"/></filter>
<radialGradient id="shade"><stop offset="0" stop-color="#1a2a0c" stop-opacity="0.45"/><stop offset="0.6" stop-color="#1a2a0c" stop-opacity="0.3"/><stop offset="1" stop-color="#1a2a0c" stop-opacity="0"/></radialGradient>
<radialGradient id="leafB" gradientUnits="userSpaceOnUse" cx="-2" cy="-3" r="8"><stop offset="0" stop-color="#b9e07a"/><stop offset="0.55" stop-color="#6fa83e"/><stop offset="1" stop-color="#3f7426"/></radialGradient>
<radialGradient id="leafG" gradientUnits="userSpaceOnUse" cx="-4" cy="-5" r="17"><stop offset="0" stop-color="#b4c878"/><stop offset="0.55" stop-color="#6f8f3c"/><stop offset="1" stop-color="#3f5a24"/></radialGradient>
<radialGradient id="leafG2" gradientUnits="userSpaceOnUse" cx="-4" cy="-5" r="17"><stop offset="0" stop-color="#c8cf86"/><stop offset="0.55" stop-color="#879a48"/><stop offset="1" stop-color="#52652a"/></radialGradient>
<radialGradient id="leafO" gradientUnits="userSpaceOnUse" cx="-4" cy="-5" r="17"><stop offset="0" stop-color="#e4cc7e"/><stop offset="0.5" stop-color="#c09c44"/><stop offset="1" stop-color="#7a6020"/></radialGradient>
<radialGradient id="leafY" gradientUnits="userSpaceOnUse" cx="-4" cy="-5" r="17"><stop offset="0" stop-color="#f2d27a"/><stop offset="0.5" stop-color="#d9a63a"/><stop offset="1" stop-color="#8a6414"/></radialGradient>
<radialGradient id="rockG" gradientUnits="userSpaceOnUse" cx="-2.5" cy="-3" r="10" fx="-3.2" fy="-3.8"><stop offset="0" stop-color="#d8d6cc"/><stop offset="0.5" stop-color="#b5b1a6"/><stop offset="1" stop-color="#837869"/></radialGradient>
<linearGradient id="plank" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d9a866"/><stop offset="0.5" stop-color="#b98245"/><stop offset="1" stop-color="#8a5a2b"/></linearGradient>
''')
# tree crowns as symbols: a ring of leafy lobes under one light from the top left, with clumps of leaves
# catching the light or lying in shade; they are never rotated, so the light and the shadows agree
rnd=random.Random(3)
# A few crowns leave the round cluster for an outline of their own: a tall one, a lopsided one
# leaning to one side, a crown of two lobes; the same leaves, moved, under the same light.
SHAPES={('tg',3):'tall',('tg',4):'twin',('tl',3):'lean',('tl',4):'tall',('to',4):'lean'}
def reshape(shape,x,y):
    if shape=='tall': return x*0.8,y*1.3-1.5
    if shape=='lean': return (x*1.4+1,y*0.95) if x>0 else (x*0.9+1,y*1.05)
    if shape=='twin': return x*0.95+(3.4 if x>0 else -3.4),y*0.9+(-1.5 if x>0 else 1.2)
    return x,y
def crown(idn,grad,rim,v,hi):
    shape=SHAPES.get((idn,v))
    s='<g id="%s%d">'%(idn,v)
    s+='<ellipse cx="4.5" cy="5.5" rx="%g" ry="%g" fill="url(#shade)"/>'%{'tall':(12.5,17),'lean':(16.5,13.5),'twin':(18,13)}.get(shape,(15,13.5))
    lobes=[(0,0,8)]
    n=rnd.randint(7,9)
    for k in range(n):
        a=k*6.283/n+rnd.uniform(-0.25,0.25); d=rnd.uniform(5.5,7)
        lobes.append((d*math.cos(a),d*math.sin(a),rnd.uniform(4.3,5.6)))
    if shape=='twin':
        # the middle lobe parts in two, one for each half of the crown, and the ring keeps only
        # its lobes off the middle, so that a waist parts the two halves
        lobes=[(-3.6,1.2,6.0),(3.4,-1.5,7.0)]+[reshape(shape,x,y)+(r,) for x,y,r in lobes[1:] if abs(x)>1.5]
    elif shape:
        # the leaning side's lobes a little fuller
        lobes=[(0,0,8)]+[reshape(shape,x,y)+((r*1.12,) if shape=='lean' and x>0 else (r,)) for x,y,r in lobes[1:]]
        lobes.append((0,-6.5,6.2) if shape=='tall' else (6,0.5,6.5))
    def covered(x,y,r):
        return any(math.hypot(x-lx,y-ly)<lr-r for lx,ly,lr in lobes)
    s+=''.join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'%(x,y,r+0.9,rim) for x,y,r in lobes)
    s+=''.join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#%s)"/>'%(x,y,r,grad) for x,y,r in lobes)
    for k in range(16):
        a=rnd.uniform(0,6.283); d=rnd.uniform(0,9); x=d*math.cos(a); y=d*math.sin(a)
        lit=(-x-y)/12.0
        x,y=reshape(shape,x,y)
        if lit>0.05:
            # a cluster of leaves catching the light: three small leaves of the crown's own lit
            # colour around the spot, never a round white dab
            r=rnd.uniform(1.4,2.4); op=min(0.55,lit*0.8)
            if not shape or covered(x,y,r): s+=''.join('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" transform="rotate(%d %.1f %.1f)" fill="%s" opacity="%.2f"/>'%(
                x+r*0.55*math.cos(b),y+r*0.55*math.sin(b),r*0.55,r*0.32,int(math.degrees(b)),x+r*0.55*math.cos(b),y+r*0.55*math.sin(b),hi,op)
                for b in (x*1.7+0.4,x*1.7+2.5,x*1.7+4.4))
        elif lit<-0.1:
            r=rnd.uniform(1.3,2.2)
            # a clump in shade, only where the moved leaves still cover it
            if not shape or covered(x,y,r):
                s+='<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#000" opacity="%.2f"/>'%(x,y,r,min(0.22,-lit*0.3))
    return s+'</g>'
crowns=''
for v in range(5):
    crowns+=crown('tg','leafG','#2f4a1c',v,'#d2e494')+crown('tl','leafG2','#3d521e',v,'#dde0a0')+crown('to','leafO','#524012',v,'#e8dca0')+crown('ty','leafY','#6a4a10',v,'#f6e2a0')
o.append(crowns)
# rocks: a few irregular shapes, lit from the top left, some with moss
def rock(v,pts,moss,angular=False):
    """A boulder: a smooth rounded outline through pts (or, for a broken stone, straight edges
    between them), its roundness in a soft light from the top left, a shaded underside in the
    heath's warm grey-brown, and moss in patches of its own size and number."""
    n=len(pts)
    d='M%.1f,%.1f'%pts[0]
    for k in range(n):
        if angular:
            d+=' L%.1f,%.1f'%pts[(k+1)%n]; continue
        p0,p1,p2,p3=pts[k-1],pts[k],pts[(k+1)%n],pts[(k+2)%n]
        c1=(p1[0]+(p2[0]-p0[0])/6,p1[1]+(p2[1]-p0[1])/6); c2=(p2[0]-(p3[0]-p1[0])/6,p2[1]-(p3[1]-p1[1])/6)
        d+=' C%.1f,%.1f %.1f,%.1f %.1f,%.1f'%(c1+c2+p2)
    d+=' Z'
    s='<g id="rk%d"><ellipse cx="3" cy="3.5" rx="10.5" ry="8.5" fill="url(#shade)"/>'%v
    s+='<clipPath id="rkc%d"><path d="%s"/></clipPath>'%(v,d)
    s+='<path d="%s" fill="url(#rockG)"/>'%d
    # the shade below and to the right, soft, inside the stone; a broad dim face where it turns
    s+='<g clip-path="url(#rkc%d)">'%v
    # its top, a rounded plane a little lighter and softly edged (the facet melted into shading)
    top=[(-2+(x+2)*0.55,-2.5+(y+2.5)*0.5) for x,y in pts]
    s+='<path d="M%s Z" fill="#d6d4ca" opacity="%s"%s/>'%(' L'.join('%.1f,%.1f'%q for q in top),'0.6' if angular else '0.75','' if angular else ' filter="url(#rs)"')
    s+='<ellipse cx="4.5" cy="5.5" rx="7.5" ry="4.5" fill="#584b3c" opacity="0.5" filter="url(#soft)"/>'
    # a crevice down its side, fading
    s+='<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke="#655b4e" stroke-width="0.7" opacity="0.55" stroke-linecap="round"/>'%(
        top[2][0],top[2][1],(top[2][0]+pts[2][0])/2+1,(top[2][1]+pts[2][1])/2,pts[2][0]*0.92,pts[2][1]*0.92)
    mr=random.Random(60+v)
    if moss:
        for k in range(mr.randint(2,3)):
            mx,my=mr.uniform(-4,3),mr.uniform(-5,1); r=mr.uniform(1.4,3)
            lobes=' '.join('M%.1f,%.1f m%.1f,0 a%.1f,%.1f 0 1 0 %.1f,0 a%.1f,%.1f 0 1 0 %.1f,0'%(
                mx+mr.uniform(-r,r),my+mr.uniform(-r*0.6,r*0.6),-q,q,q,2*q,q,q,-2*q) for q in [mr.uniform(0.6,1.3)*r*0.6 for _ in range(mr.randint(3,5))])
            s+='<path d="%s" fill="%s" opacity="0.85"/>'%(lobes,mr.choice(['#6f8f3c','#7f9a42','#5d7a35']))
    s+='</g>'
    s+='<path d="%s" fill="none" stroke="#5e574c" stroke-width="0.8" stroke-linejoin="round"/>'%d
    return s+'</g>'
o.append(rock(0,[(-7,2),(-6,-3.5),(-1.5,-6.5),(4,-5.5),(7.5,-1),(6,4.5),(0.5,6),(-4.5,5)],False))
o.append(rock(1,[(-8,1),(-5.5,-4),(0,-5),(5.5,-3.5),(8,1.5),(4,5.5),(-2,5.5)],True))
o.append(rock(2,[(-5.5,0),(-4,-5),(1,-7),(5,-3),(6,2.5),(2.5,6.5),(-3,5)],False))
# a flat slab lying low in the grass, and a broken stone of straight edges
o.append(rock(3,[(-9,1),(-7.5,-2.5),(-2,-4),(5,-3.5),(9.5,-0.5),(8,3),(1,4.2),(-6,3.8)],True))
o.append(rock(4,[(-6.5,3),(-5.5,-2.5),(-1.5,-6.5),(5,-4.5),(7,1.5),(3,6),(-3.5,5.5)],False,True))
def bush(v):
    # a low shrub of the heath: six to nine small clumps of leaves around no clear centre, lit
    # from the top left, so that no two read as one shape
    b='<g id="bush%d"><ellipse cx="2" cy="2.5" rx="8" ry="6.5" fill="url(#shade)"/>'%v
    lumps=[(rnd.uniform(-4.5,4.5),rnd.uniform(-3.5,3.5),rnd.uniform(1.6,2.8)) for _ in range(rnd.randint(6,9))]
    b+=''.join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#3a4d1e"/>'%(x,y,r+0.7) for x,y,r in lumps)
    b+=''.join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'%(x,y,r,rnd.choice(['#6a7f33','#5d7430','#7a8a3a'])) for x,y,r in lumps)
    b+=''.join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#b9c27a" opacity="0.55"/>'%(x-r*0.3,y-r*0.35,r*0.45) for x,y,r in lumps if x+y<1)
    return b+'</g>'
o.append(''.join(bush(v) for v in range(6)))
o.append('</defs>')
# ground: an open heath of dry grass, mottled by bare earth and a few greener hollows, with a fine grain
o.append('<rect width="570" height="570" fill="url(#land)"/>')
o.append('<rect width="570" height="570" filter="url(#lush)"/>')
o.append('<rect width="570" height="570" filter="url(#patches)"/>')
o.append('<rect width="570" height="570" filter="url(#relief)"/>')
o.append('<rect width="570" height="570" filter="url(#mottle)"/>')
o.append('<rect width="570" height="570" filter="url(#mottleL)"/>')
o.append('<rect width="570" height="570" filter="url(#grain)"/>')
# grass tufts
tufts=[]
for k in range(260):
    x=random.uniform(5,565); y=random.uniform(5,565)
    if not clear(x,y,0): continue
    # three to five blades of their own height and lean: no tuft is a copy of another
    tuft=' '.join('M%.1f,%.1f l%.1f,%.1f'%(x+random.uniform(-1.5,1.5),y,random.uniform(-2,2),-random.uniform(2.5,4.5)) for _ in range(random.randint(3,5)))
    # none on the mud or in the water, wherever the banks' wobble takes them
    # (sorted out once the rivers' new courses are known)
    tufts.append((x,y,tuft))
tuftslot=len(o); o.append('')
# footpath of trodden earth

# rivers: sandy bank, muddy edge, deep water, shallower middle, glints; banks wobble naturally
# the wobble cannot pull water in from beyond the picture's edge, so a plain copy fills a thin frame there
o.append('<clipPath id="frame"><path clip-rule="evenodd" d="M-1,-1 H571 V571 H-1 Z M6,6 V564 H564 V6 Z"/></clipPath>')
# Each band of the rivers (sand, mud, shallows, water, deep) is drawn for all of them at once and
# then softened and cut sharp again (a blur, then a steep ramp of its opacity): where a branch
# meets the main river the inside corners round off, and the branch's shallows curve into the
# main river's instead of stopping in a straight cut. The sand and the mud are chains of discs of
# their own slowly changing size, so that the banks widen and narrow along the way.
bank=random.Random(41)
def wavy(n,lo,hi):
    """n values along a river that wander slowly between lo and hi."""
    ph=[bank.uniform(0,6.283) for _ in range(3)]; fr=[bank.uniform(0.05,0.09),bank.uniform(0.13,0.2),bank.uniform(0.3,0.45)]
    out=[]
    for i in range(n):
        v=0.55*math.sin(fr[0]*i+ph[0])+0.3*math.sin(fr[1]*i+ph[1])+0.15*math.sin(fr[2]*i+ph[2])
        out.append(lo+(hi-lo)*(v+1)/2)
    return out
# The water's own width along each river: it wanders by itself (not with the banks), it opens
# out where two rivers meet, and the north-west creek thins to nothing at its spring, where its
# sand and mud give way to a wet hollow among reeds.
prof=random.Random(77)
JUNCTIONS=[(405,282),(250,344),(160,395)]
SPRING=(40,188)
def profile(pts,lo,hi):
    ph=[prof.uniform(0,6.283) for _ in range(2)]
    out=[]
    for i,(x,y) in enumerate(pts):
        v=0.65*math.sin(0.07*i+ph[0])+0.35*math.sin(0.19*i+ph[1])
        k=lo+(hi-lo)*(v+1)/2
        dj=min(math.hypot(x-jx,y-jy) for jx,jy in JUNCTIONS)
        k*=1+0.38*math.exp(-(dj/24)**2)
        out.append(k)
    return out
def taper(pts):
    """1 along a river, falling towards the spring over the last stretch of the creek."""
    out=[]
    for x,y in pts:
        ds=math.hypot(x-SPRING[0],y-SPRING[1])
        out.append(min(1.0,ds/60)**0.8)
    return out
waterk=[]; tapers=[]
for (d,pts),w in rivers:
    tp=taper(pts); tapers.append(tp)
    waterk.append([profile(pts,0.82,1.12),profile(pts,0.75,1.2),profile(pts,0.55,1.35)])
bandsizes=[]
for (d,pts),w in rivers:
    sand=wavy(len(pts),0.78,1.3); mud=wavy(len(pts),0.85,1.15)
    # the mud stays inside the sand, by a pixel and a half at least
    mud=[min(m,(s_*(w+14)/2-1.5)/((w+7)/2)) for s_,m in zip(sand,mud)]
    bandsizes.append([sand,mud])
# Each river grows on its way: the main river narrow where it comes in at the top, wider past each
# river that joins it; the branches narrower towards the edges they come in from.
def ramp(i,at,width=9.0):
    return 1/(1+math.exp(-(i-at)/width))
def index_near(pts,q):
    return min(range(len(pts)),key=lambda i:math.hypot(pts[i][0]-q[0],pts[i][1]-q[1]))
mainpts=rivers[0][0][1]
J=[index_near(mainpts,q) for q in JUNCTIONS]
GROW=[lambda i,n:0.72+0.16*min(1.0,i/J[0])+0.1*ramp(i,J[0])+0.06*ramp(i,J[1])+0.12*ramp(i,J[2]),
      lambda i,n:1.0-0.22*i/(n-1),
      lambda i,n:1.0-0.22*i/(n-1),
      lambda i,n:1.0]
for ri,((d,pts),w) in enumerate(rivers):
    g=[GROW[ri](i,len(pts)) for i in range(len(pts))]
    waterk[ri]=[[k*g_ for k,g_ in zip(prof_,g)] for prof_ in waterk[ri]]
# How hard each river bends at each point, from -1 to 1, towards the side its normal points to:
# on the inside of a bend the sand spreads into a wide shoal and the shallows with it, on the
# outside the bank is a narrow strip of mud and grass and the deep water runs close under it.
def frames(pts):
    out=[]
    for i in range(len(pts)):
        (x0,y0),(x1,y1)=pts[max(0,i-2)],pts[min(len(pts)-1,i+2)]
        dx,dy=x1-x0,y1-y0; L=math.hypot(dx,dy) or 1
        out.append((dx/L,dy/L))
    turn=[]
    for i in range(len(pts)):
        a,b=out[max(0,i-3)],out[min(len(pts)-1,i+3)]
        ds=sum(math.hypot(pts[k+1][0]-pts[k][0],pts[k+1][1]-pts[k][1]) for k in range(max(0,i-3),min(len(pts)-1,i+3))) or 1
        turn.append((a[0]*b[1]-a[1]*b[0])/ds)
    # smoothed over a stretch, so a shoal grows and fades along its bend
    bend=[]
    for i in range(len(pts)):
        win=turn[max(0,i-8):i+9]
        bend.append(max(-1.0,min(1.0,sum(win)/len(win)*55)))
    return [(-ty,tx) for tx,ty in out],bend
normals=[]; bends=[]
for (d,pts),w in rivers:
    nrm,bd=frames(pts); normals.append(nrm); bends.append(bd)
# where the light shallows along the banks give out for a stretch, the deep water reaching the bank
rimgaps=[wavy(len(pts),-1,1) for (d,pts),w in rivers]
LAYERS=[('#d8c88e',14,1,1,4.2),('#8a9656',7,1,0.9,3.6),('#6fb6d6',0,1,1,3.4),('#4a94d2',0,0.75,1,2.6),('#3577bd',0,0.45,1,1.7)]
o.append(''.join('<filter id="goo%d" filterUnits="userSpaceOnUse" x="-40" y="-40" width="650" height="650" color-interpolation-filters="sRGB">'
    '<feGaussianBlur stdDeviation="%g"/><feColorMatrix values="1 0 0 0 0  0 1 0 0 0  0 0 1 0 0  0 0 0 6 -2.6"/></filter>'%(k,sd)
    for k,(col,add,mul,op,sd) in enumerate(LAYERS)))
# the water as it now runs, each point with its own width
newriver=[]
for ri,((d,pts),w) in enumerate(rivers):
    newriver+=[(p,w*waterk[ri][0][i]*max(0.0,(tapers[ri][i]-0.1)/0.9)) for i,p in enumerate(pts)]
def near_water(x,y,margin):
    """Whether (x, y) lies within margin of any river's water."""
    for (px,py),w in newriver:
        if math.hypot(px-x,py-y)<w/2+margin: return True
    return False
tufts=[t for x,y,t in tufts if not near_water(x,y,10)]
o[tuftslot]=('<path d="%s" stroke="#75773a" stroke-width="0.8" stroke-linecap="round" fill="none" opacity="0.8"/>'%' '.join(tufts[:140])+'\n'+
    '<path d="%s" stroke="#e2d9a0" stroke-width="0.7" stroke-linecap="round" fill="none" opacity="0.7"/>'%' '.join(tufts[140:]))
def clear_now(x,y,r):
    """Whether a thing of radius r at (x, y) stays clear of the water and sand as they now run."""
    return not near_water(x,y,r+9)
def disc(ri,layer,i,w,mul,add):
    """One disc of one band of river ri at its point i: its centre's offset along the river's
    normal and its radius. The sand and the mud by the banks' own sizes, the sand spreading into
    a shoal on the inside of a bend and the mud then making the narrow outer bank; the water by
    its own width; the deeper water pushed over towards the outer bank, and where the shallows
    give out, reaching the bank itself. All thin out at the spring (the water sooner than its banks)."""
    kw=waterk[ri][0]; tp=tapers[ri]; b=bends[ri][i]; ab=abs(b)
    wt=max(0.0,(tp[i]-0.1)/0.9)
    wh=w*kw[i]*wt/2
    if layer<2:
        r=(w*kw[i]*tp[i]*mul+add*max(tp[i],0.35)**0.6)/2*bandsizes[ri][layer][i]*max(tp[i],0.25)**0.35
        if layer==0: inside,outside=r+(0.6*wh+7)*min(1.0,ab*1.3)*tp[i],max(wh+0.5,r-9*ab)
        else: inside,outside=max(wh+0.8,r-2.5*ab),r+1.5*ab
        return math.copysign((inside-outside)/2,b),(inside+outside)/2
    if layer==2: return 0.0,wh
    r=wh*mul*waterk[ri][layer-2][i]/kw[i]
    gap=rimgaps[ri][i]
    if layer==3 and gap>0.3: r+=(wh-r)*min(1.0,(gap-0.3)/0.25)*0.95
    o=(wh-r)*min(1.0,ab*1.2)*(0.9 if layer==3 else 0.6)
    return -math.copysign(o,b),r
def band_discs(ri,layer,w,mul,add):
    """The discs of one band of river ri, close enough together to make one smooth band."""
    (d,pts),_=rivers[ri]
    out=[]
    for i in range(len(pts)):
        o,r=disc(ri,layer,i,w,mul,add); nx,ny=normals[ri][i]
        out.append(((pts[i][0]+nx*o,pts[i][1]+ny*o),r))
    dense=[]
    for (p,r),(q,r2) in zip(out,out[1:]):
        n=max(1,int(math.hypot(q[0]-p[0],q[1]-p[1])/max(0.8,min(r,r2)*0.5)))
        for k in range(n):
            t=k/n
            dense.append(((p[0]+(q[0]-p[0])*t,p[1]+(q[1]-p[1])*t),r+(r2-r)*t))
    dense.append(out[-1])
    return dense
# gravel on the sand and the heath's grass hanging over the bank's outer edge, drawn with the
# banks so that they follow the banks' wobble
gravel=[]; overhang=[]
for ri,((d,pts),w) in enumerate(rivers):
    sand=bandsizes[ri][0]; kw=waterk[ri][0]; tp=tapers[ri]
    for i in range(1,len(pts)-1):
        (x0,y0),(x1,y1)=pts[i-1],pts[i+1]
        dx,dy=x1-x0,y1-y0; L=math.hypot(dx,dy) or 1
        nx,ny=-dy/L,dx/L
        so,sr=disc(ri,0,i,w,1,14)
        for side in (-1,1):
            half=sr+so*side
            if bank.random()<0.22:
                for _ in range(bank.randint(2,5)):
                    off=bank.uniform(w*kw[i]*tp[i]/2+3.5,max(w*kw[i]*tp[i]/2+4,half-1))
                    x=pts[i][0]+nx*off*side+bank.uniform(-2,2); y=pts[i][1]+ny*off*side+bank.uniform(-2,2)
                    if 0<x<570 and 0<y<570 and not near_water(x,y,3):
                        gravel.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'%(x,y,bank.uniform(0.6,1.3),bank.choice(['#8a949a','#b4b6b4','#989a58','#6b4a2b','#c3cacf'])))
            if bank.random()<0.35:
                # a tuft rooted on the heath just outside the sand, its blades leaning over it
                off=half+bank.uniform(0.5,2.5)
                x=pts[i][0]+nx*off*side; y=pts[i][1]+ny*off*side
                if 0<x<570 and 0<y<570 and not near_water(x,y,7):
                    blades=[]
                    for _ in range(bank.randint(3,5)):
                        ln=bank.uniform(2.5,4.5)
                        blades.append('M%.1f,%.1f l%.1f,%.1f'%(x+bank.uniform(-1.5,1.5),y+bank.uniform(-1,1),-nx*side*ln+bank.uniform(-1,1),-ny*side*ln+bank.uniform(-1,1)))
                    overhang.append(' '.join(blades))
for grp in ('clip-path="url(#frame)"','filter="url(#wobble)"'):
    o.append('<g %s>'%grp)
    if 'wobble' in grp:
        o.append('<path d="%s" fill="none" stroke="#b59d64" stroke-width="11" stroke-linecap="round" opacity="0.55"/>'%pathd)
        o.append('<path d="%s" fill="none" stroke="#d8c590" stroke-width="6" stroke-linecap="round" opacity="0.6"/>'%pathd)
    for layer,(col,add,mul,op,sd) in enumerate(LAYERS):
        o.append('<g opacity="%g"><g filter="url(#goo%d)">'%(op,layer))
        for ri,((d,pts),w) in enumerate(rivers):
            o.append('<path d="%s" fill="%s"/>'%(' '.join('M%.1f,%.1f m%.1f,0 a%.1f,%.1f 0 1 0 %.1f,0 a%.1f,%.1f 0 1 0 %.1f,0'%(
                x,y,-r,r,r,2*r,r,r,-2*r) for (x,y),r in band_discs(ri,layer,w,mul,add) if r>0.3),col))
        o.append('</g></g>')
        if layer==1 and 'wobble' in grp:
            o.append('<path d="%s" stroke="#7a7040" stroke-width="0.8" stroke-linecap="round" fill="none" opacity="0.85"/>'%' '.join(overhang))
            o.append('<g opacity="0.9">'+''.join(gravel)+'</g>')
    if 'wobble' in grp:
        o.append('<g transform="translate(262,208)"><ellipse rx="25" ry="16" fill="#d8c88e"/><ellipse rx="21" ry="12.5" fill="#8a9656"/><ellipse rx="19" ry="11" fill="#6fb6d6"/><ellipse cx="1" cy="1" rx="13" ry="7" fill="#4a94d2"/></g>')
    o.append('</g>')
# ripples on the water: a noise texture clipped to the water
o.append('<mask id="water" maskUnits="userSpaceOnUse" x="0" y="0" width="570" height="570">'+''.join('<path d="%s" fill="#fff"/>'%' '.join(
    'M%.1f,%.1f m%.1f,0 a%.1f,%.1f 0 1 0 %.1f,0 a%.1f,%.1f 0 1 0 %.1f,0'%(x,y,-r*0.8,r*0.8,r*0.8,1.6*r,r*0.8,r*0.8,-1.6*r)
    for (x,y),r in band_discs(ri,2,w,1,0) if r>0.5) for ri,((d,pts),w) in enumerate(rivers))+'</mask>')
o.append('<rect width="570" height="570" filter="url(#ripple)" mask="url(#water)" opacity="0.75"/>')
pond='<g transform="translate(262,208)">'
for x,y,r in [(-9,-3,3),(6,4,2.6),(10,-4,2.2),(-3,5,2)]:
    pond+='<path d="M%g,%g m%g,0 a%g,%g 0 1 0 -%g,0 l%g,0 z" fill="#5e9a34" stroke="#2f5a1c" stroke-width="0.5"/>'%(x,y,r,r,r,0.01,r)
pond+='<circle cx="6.5" cy="3.3" r="1.1" fill="#ffb8d8"/><circle cx="6.5" cy="3.3" r="0.45" fill="#ffe06a"/><path d="M-14,-5 q6,-4 14,-5" stroke="#fff" stroke-width="1" opacity="0.6" fill="none"/></g>'
o.append(pond)
POND=[((262+dx,208+dy),18) for dx in (-12,0,12) for dy in (0,)]
allriver+=POND; newriver+=POND
# reeds along the banks, from a stream of their own; the heath's stream steps on as far as
# the reeds of the rivers' first courses took it
for (d,pts),w in OLD:
    for i in range(2,len(pts)-2,5): random.choice([-1,1]); random.random()
rd=random.Random(19)
reeds=[]
for ri,((d,pts),w) in enumerate(rivers):
    for i in range(2,len(pts)-2,5):
        nx,ny=normals[ri][i]
        side=rd.choice([-1,1])
        # at the sand's outer edge on a narrow bank, nearer the water on a wide shoal
        so,sr=disc(ri,0,i,w,1,14); ext=sr+so*side; wh=disc(ri,2,i,w,1,0)[1]
        off=min(ext-1.5,wh+6.5)
        x=pts[i][0]+nx*off*side; y=pts[i][1]+ny*off*side
        # on the sand of this bank, and never in the water of another river where they meet
        if rd.random()<0.45 and 0<x<570 and 0<y<570 and not (x<60 and y<58) and not any(
                math.hypot(px-x,py-y)<ww/2+4 for (px,py),ww in newriver):
            reeds.append('M%.1f,%.1f l-1,-4 M%.1f,%.1f l0.5,-5 M%.1f,%.1f l1.6,-3.6'%(x,y,x+1,y,x+2,y))
o.append('<path d="%s" stroke="#4d6b26" stroke-width="0.9" stroke-linecap="round" fill="none"/>'%' '.join(reeds))
# the creek's spring: a wet hollow of dark mud, a small clear pool where the water rises, and
# reeds standing round it, thicker on the side away from the creek
sp=random.Random(88)
sx,sy=SPRING
# the trickle from the pool down into the creek's first water
trickle=[p_ for p_ in rivers[3][0][1] if 4<math.hypot(p_[0]-sx,p_[1]-sy)<26]
o.append('<path d="M%s" fill="none" stroke="#6fb6d6" stroke-width="1.3" stroke-linecap="round" opacity="0.9"/>'%' L'.join('%.1f,%.1f'%q for q in trickle))
o.append('<ellipse cx="%.1f" cy="%.1f" rx="11" ry="7" fill="#8a9656" opacity="0.7" filter="url(#rs)"/>'%(sx+3,sy+2))
o.append('<ellipse cx="%.1f" cy="%.1f" rx="5.2" ry="3.6" fill="#6fb6d6" stroke="#8a9656" stroke-width="0.8"/>'%(sx+2,sy+1.5))
o.append('<ellipse cx="%.1f" cy="%.1f" rx="2.4" ry="1.5" fill="#4a94d2"/>'%(sx+2.6,sy+2))
o.append('<path d="M%.1f,%.1f q2,-1.2 4,-0.6" stroke="#e8fffb" stroke-width="0.6" fill="none" opacity="0.8"/>'%(sx-0.5,sy+0.2))
sreeds=[]
for k in range(16):
    a_=sp.uniform(0.6,5.6)+math.pi*0.2
    rr=sp.uniform(6,12)
    x=sx+2+rr*math.cos(a_); y=sy+1.5+rr*0.7*math.sin(a_)
    h=sp.uniform(3.5,6)
    sreeds.append('M%.1f,%.1f l%.1f,%.1f M%.1f,%.1f l%.1f,%.1f'%(x,y,sp.uniform(-1.5,0.5),-h,x+0.8,y,sp.uniform(-0.3,1.2),-h*0.8))
o.append('<path d="%s" stroke="#4d6b26" stroke-width="0.9" stroke-linecap="round" fill="none"/>'%' '.join(sreeds))
# seed heads on a few of them
o.append(''.join('<ellipse cx="%.1f" cy="%.1f" rx="0.7" ry="1.4" fill="#6b4a2b"/>'%(sx+2+r*math.cos(a_),sy-3+r*0.6*math.sin(a_)) for r,a_ in ((9,2.2),(11,3.4),(8,4.4),(10,1.1))))
# wooden bridge over the main river, on the footpath
bx,by,ang=205,354,-22
o.append('<g transform="translate(%d,%d) rotate(%d)">'%(bx,by,ang))
# its shadow on the water: the bridge's own outline, softened, cast to the bottom right
o.append('<path d="M-12,-28 H14 V28 H-12 Z" fill="#163a5c" opacity="0.3" transform="translate(3,3)" filter="url(#soft)"/>')
o.append('<rect x="-11" y="-27" width="3" height="54" fill="#6b4320"/><rect x="8" y="-27" width="3" height="54" fill="#6b4320"/>')
for k in range(-25,25,5):
    o.append('<rect x="-10" y="%d" width="20" height="4.4" rx="0.8" fill="url(#plank)" stroke="#5e3a18" stroke-width="0.5"/>'%k)
# grain along each plank, a few thin lines of its own
grain=[]
for k in range(-25,25,5):
    for g in range(2):
        y0=k+1.2+g*1.8+random.uniform(-0.3,0.3); x0=random.uniform(-9,-3); x1=random.uniform(2,9)
        grain.append('M%.1f,%.1f L%.1f,%.1f'%(x0,y0,x1,y0+random.uniform(-0.3,0.3)))
o.append('<path d="%s" stroke="#6e4520" stroke-width="0.45" opacity="0.55" fill="none"/>'%' '.join(grain))
for sx in (-12.5,10.5):
    o.append('<rect x="%g" y="-28" width="2.5" height="56" rx="1" fill="#7a4c22" stroke="#4a2c10" stroke-width="0.5"/>'%sx)
    for py in (-27,-9,9,27):
        o.append('<circle cx="%g" cy="%d" r="2.1" fill="#8d5c2c" stroke="#4a2c10" stroke-width="0.5"/>'%(sx+1.25,py))
o.append('<path d="M-10.5,-27 v54 M11.8,-27 v54" stroke="#e8c48a" stroke-width="0.5" opacity="0.7"/>')
o.append('</g>')
# flowers
fl=[]
cols=['#f2ecd0','#b48ab8','#9a7aa8','#e8d890']
for k in range(110):
    x=random.uniform(5,565); y=random.uniform(5,565)
    if not clear(x,y,1): continue
    f='<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>'%(x,y,random.choice([0.9,1.1,1.3]),random.choice(cols))
    if clear_now(x,y,1): fl.append(f)
o.append('<g opacity="0.9">'+''.join(fl)+'</g>')
# rocks, alone and in small heaps
placed=[]
def put(x,y,r):
    for px,py,pr in placed:
        if math.hypot(px-x,py-y)<(r+pr)*0.8: return False
    placed.append((x,y,r)); return True
items=[]
stones=random.Random(23)
for cx,cy in [(470,110),(95,300),(520,440),(330,520),(150,520),(460,360),(60,560),(250,150),(330,420),(555,245),(130,80),(400,30),(20,330)]:
    for k in range(random.randint(2,4)):
        x=cx+random.uniform(-18,18); y=cy+random.uniform(-14,14); s=random.uniform(0.9,1.9) if k==0 else random.uniform(0.6,1.2)
        if clear(x,y,8*s) and put(x,y,8*s):
            v=random.randrange(3)
            if stones.random()<0.3: v=3+stones.randrange(2)
            items.append((x,y,8*s,'<use xlink:href="#rk%d" transform="translate(%%.1f,%%.1f) scale(%.2f)"/>'%(v,s)))
# trees in groves, green with autumn ones among them
groves=[(545,120,30,6),(555,380,25,5),(230,500,22,4),(330,80,22,4),(60,90,25,4),(480,60,50,10),(90,170,40,7),(520,200,35,6),(110,520,45,9),(420,430,40,6),(300,250,30,5),(40,380,35,6),(520,540,30,5),(210,60,40,6),(370,160,20,3),(170,460,25,4),(20,260,20,3)]
for gx,gy,gr,n in groves:
    n=max(2,round(n*0.7))  # an open heath: thin groves
    for k in range(n*3):
        if n<=0: break
        a=random.uniform(0,6.28); rr=gr*math.sqrt(random.random())
        x=gx+rr*math.cos(a); y=gy+rr*math.sin(a); s=random.uniform(0.9,1.5)
        if 8<x<562 and 8<y<562 and clear(x,y,10*s) and put(x,y,10*s):
            t=random.choices(['tg','tl','to','ty'],[5,4,1.6,0.8])[0]
            v=random.randrange(5); sx_,sy_=s*random.uniform(0.92,1.08),s*random.uniform(0.92,1.08); n-=1
            items.append((x,y,10*s,'<use xlink:href="#%s%d" transform="translate(%%.1f,%%.1f) scale(%.2f,%.2f)"/>'%(t,v,sx_,sy_)))
for k in range(40):
    x=random.uniform(10,560); y=random.uniform(10,560); s=random.uniform(0.8,1.2)
    if clear(x,y,5*s) and put(x,y,5*s):
        v=random.randrange(6); items.append((x,y,5*s,'<use xlink:href="#bush%d" transform="translate(%%.1f,%%.1f) scale(%.2f)"/>'%(v,s)))
# whatever the water as it now runs reaches moves to the nearest free spot round about, clear of
# the water, the path and everything else, or is left out where there is none
final=[(x,y,r) for x,y,r,t in items if clear_now(x,y,r)]
drawn=[]
for x,y,r,t in items:
    if not clear_now(x,y,r):
        spot=None
        for k in range(1,80):
            a=k*2.4; d=3+k*1.0
            qx,qy=x+d*math.cos(a),y+d*math.sin(a)
            if 8<qx<562 and 8<qy<562 and clear_now(qx,qy,r) and clear_ground(qx,qy,r) and all(
                    math.hypot(px-qx,py-qy)>=(r+pr)*0.8 for px,py,pr in final):
                spot=(qx,qy); break
        if not spot: continue
        x,y=spot; final.append((x,y,r))
    drawn.append((y,t%(x,y)))
drawn.sort()
o+=[t for _,t in drawn]
o.append('</svg>')
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'pole.svg'),'w').write('\n'.join(o)+'\n')
