#!/usr/bin/env python3
"""Writes ../icon32.svg and the other icons from 22 px up: the game's icon at 32 px, for title bars on doubled screens and task
lists, drawn again for this size on a transparent page rather than shrunk from the 44 x 41 one.
A round bush of pointed red leaves on a forked stem over a brown mound, a sheet of flames rising
from behind its crown. Lit from the top left, ink outlines; see ../../STYLE.md."""

import os

out=[]; w=out.append
# crown body lobes (x, y, r)
lobes=[(10,15,5),(16,12,5.5),(22,15,5),(13,18,4),(19,18,4)]
# leaves (x, y of the foot, angle, scale, lit): back ones round the edge first, then front ones
back=[(9,19,-95,0.62),(8,15,-65,0.7),(11,11,-35,0.7),(16,10,-5,0.72),(21,11,35,0.7),(24,15,65,0.7),(23,19,95,0.62)]
front=[(11,17,-55,0.62,1),(14,14,-20,0.66,1),(18,14,22,0.66,0),(21,17,55,0.62,0),(16,19,0,0.55,0)]
# the crown is drawn at this scale about the top of its stem
K=0.84
w('''<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="32" height="32" viewBox="0 0 32 32">
  <!-- ВЕСКОРЬ: the icon at 32 px, for title bars on doubled screens and task lists, drawn again for
       this size on a transparent page: a round bush of pointed red leaves, each with its lit
       midrib, on a forked stem over a brown mound, a sheet of flames rising from behind its crown.
       Lit from the top left, ink outlines. See ../STYLE.md -->
  <defs>
    <path id="leaf" d="M0,0 C-3.2,-2.4 -3.4,-6.4 0,-10 C3.4,-6.4 3.2,-2.4 0,0 Z"/>
    <path id="rib" d="M0,-1.2 L0,-7.6"/>
    <path id="flame" d="M0,0 C-2.6,-1.2 -3,-4.6 -0.6,-8 C-0.8,-5.6 0.6,-5 1.2,-6 C2.4,-4 2.8,-1.2 0,0 Z"/>
  </defs>
  <!-- mound -->
  <path d="M1.5,30.5 C4,27 9.5,26 16,26 C22.5,26 28,27 30.5,30.5 Z" fill="#8a5a2b" stroke="#2b2118" stroke-linejoin="round"/>
  <path d="M5,29 C8,27.6 11,27.1 14,27" fill="none" stroke="#b98245" stroke-linecap="round"/>
  <path d="M19,29 h3 M10,29.5 h2" stroke="#6b4a2b" stroke-linecap="round"/>
  <!-- stem, forking under the crown -->
  <path d="M16,27 L16,21 M16,22.5 L13,20 M16,22 L19,19.5" fill="none" stroke="#2b2118" stroke-width="3.2" stroke-linecap="round"/>
  <path d="M16,26.5 L16,21 M16,22.5 L13,20 M16,22 L19,19.5" fill="none" stroke="#6b4a2b" stroke-width="1.3" stroke-linecap="round"/>
''')
def use(ref,x,y,a,s,extra):
    return '<use xlink:href="#%s" transform="translate(%g,%g) rotate(%g) scale(%g)"%s/>'%(ref,x,y,a,s,extra)
w('  <!-- the fire: one sheet of flame tongues rising from behind the crown -->\n')
w('  <path d="M6,17 C4.6,13 6.4,10.6 7.6,7.6 C8.4,9.6 9.4,10.4 10.6,9.8 C10.4,6.4 12.6,3.6 15.4,0.8 C15.2,3.8 16.4,5.8 17.6,7.4 C18.4,5.4 20.6,3.8 23.2,2.8 C22.4,5.6 23.4,8.4 24.6,9.8 C25.6,9.2 26.4,8 26.8,6.6 C28.4,9.8 28,14 26,17 Z" fill="#d9a63a" stroke="#8a6414" stroke-width="0.9" stroke-linejoin="round"/>\n')
w('  <path d="M9,16 C8.4,13.6 9,12 9.6,11.2 C10.4,12.2 11.4,12.6 12.4,12 C12.6,9 14,6.6 15.4,4.6 C15.6,7 16.8,9 18,10.2 C19,8.4 20.4,7.2 21.6,6.6 C21.2,9 21.8,11 23,12.4 C23.8,12.2 24.4,11.6 24.8,11 C25.4,13 25,14.8 24,16 Z" fill="#f2d27a"/>\n')
w('  <g transform="translate(16,21) scale(%g) translate(-16,-21)">\n'%K)
w('  <!-- leaves round the crown\'s edge, in shade -->\n')
w('  <g fill="#8e1c14" stroke="#2b2118" stroke-width="0.9" stroke-linejoin="round">'+''.join(use("leaf",x,y,a,s,"") for x,y,a,s in back)+'</g>\n')
w('  <!-- the crown\'s body -->\n')
w('  <g fill="#2b2118">' + ''.join('<circle cx="%g" cy="%g" r="%g"/>'%(x,y,r+0.9) for x,y,r in lobes[3:])+'</g>\n')
w('  <g fill="#6e1410">' + ''.join('<circle cx="%g" cy="%g" r="%g"/>'%(x,y,r) for x,y,r in lobes)+'</g>\n')
w('  <!-- front leaves: the upper left ones lit -->\n')
for x,y,a,s,lit in front:
    w('  '+use("leaf",x,y,a,s,' fill="%s" stroke="#5a100a" stroke-width="0.7" stroke-linejoin="round"'%("#d9442f" if lit else "#b3261e"))+'\n')
w('  <g fill="none" stroke="#e06a52" stroke-width="0.9" stroke-linecap="round">'+''.join(use("rib",x,y,a,s,"") for x,y,a,s,lit in front[:4])+'</g>\n')
w('  <g fill="none" stroke="#b3261e" stroke-width="0.8" stroke-linecap="round">'+''.join(use("rib",x,y,a,s,"") for x,y,a,s in back[1:-1])+'</g>\n')
w('  </g>\n</svg>\n')
# The same drawing, on its 32-unit grid, for every size from 22 px up that a title bar or a task
# list asks for: at 1x the 22, 24 and 32 px icons, and the 2x icons of the 14, 16, 22, 24 and 32 px
# ones (28 to 64 px). The 14 and 16 px icons at 1x are pixel maps of their own (gen_icon16.py).
PAGES = {'icon22.svg': 22, 'icon24.svg': 24, 'icon32.svg': 32, 'icon14@2x.svg': 28,
         'icon16@2x.svg': 32, 'icon22@2x.svg': 44, 'icon24@2x.svg': 48, 'icon32@2x.svg': 64}
drawing = ''.join(out)
for name, size in PAGES.items():
    page = drawing.replace('width="32" height="32"', 'width="%d" height="%d"' % (size, size), 1)
    page = page.replace('the icon at 32 px,', 'the icon at %d px (%s),' % (size, name), 1)
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', name), 'w', encoding='utf-8') as f:
        f.write(page)
