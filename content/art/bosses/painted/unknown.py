"""A hooded shade whose name tag is blank, until the song has been sung to its real end."""
from ...cast.pen import (INK, WHITE, cel, cord, curve, fill, flat, glow, ink, line, outline, oval, place, shade, stroke,
                         symmetric)
from .kit import AQUA, GOLD, STEEL, blush, bullet, eyes, grin, mirrored, part, shine, slab, square

MIST = "#9ff0e6"


def _shade(cloth, face, tag):
    cloak = symmetric("0,-30! 46,-14 70,40 88,104! 62,84! 52,122! 32,94! 16,128! 0,102!")
    folds = mirrored(stroke("24,20 34,56 32,94", ink(cloth), 4) + stroke("48,20 58,52 62,84", ink(cloth), 3))
    hood = outline("34,-128! 26,-108 52,-76 62,-34 44,2 0,18! -44,2 -62,-34 -48,-82 -12,-116")
    sleeve = cel(outline("44,0! 74,14 92,44! 74,42! 68,62! 50,40"), shade(cloth)) + cord("M80,42Q66,50 36,52", WHITE, 6)
    card = cel(slab(0, 0, 72, 44), WHITE, fill(slab(0, -18, 80, 16, 1), "#e2485f"), 4) + tag
    return (cel(cloak, cloth, folds, 16) + mirrored(sleeve)
            + cel(hood, cloth, shine("-50,-44 -40,-78 -14,-104", 5, 0.35), 12)
            + flat(symmetric("0,-88! 30,-66 44,-32 28,-4 0,6!"), "#0c0822") + face
            + line("M-22,12L0,36L22,12", GOLD, 2) + place(card, 0, 56, -5)
            + mirrored(flat(oval(35, 55, 7, 9), WHITE, 1.5)))


def parts():
    stare = mirrored(glow(17, -38, 22, MIST, 0.7) + fill(outline("7,-33! 16,-44 30,-46! 23,-31"), WHITE))
    child = (glow(0, -36, 50, GOLD, 0.7) + flat(oval(0, -32, 31, 30), "#ffe9c9", 1)
             + flat(outline("0,-70 28,-58 33,-34! 18,-50! 8,-42! -4,-52! -16,-43! -22,-50! -33,-34! -28,-58"), WHITE, 1)
             + eyes(13, -30, 7, "#e09a2a") + blush(21, -19, 5) + grin(0, -17, 12, 7, False))
    query = cord(curve("-11,-12 -2,-23 11,-15 4,-2 0,8"), MIST, 5) + flat(oval(0, 20, 3.6), MIST, 1.6)
    yield "body", part(_shade("#55598f", stare, line("M-24,12H24", STEEL, 2)))
    yield "named", part(_shade("#a77be8", child,
                               line(curve("-26,10 -18,-2 -16,12 -6,3 0,11 8,1 13,11 26,5"), INK, 2.5)))
    yield "query", part(glow(0, 0, 32, MIST, 0.35) + query, square(34), edge=None)
    yield "wisp", bullet(outline("11,0 2,-9 -8,-4 -18,-5! -10,5 2,9"), AQUA, 21)
