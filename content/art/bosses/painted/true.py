"""The understudy, behind a mask that laughs on one side and weeps on the other. Its second look has dropped it."""
from ...cast.pen import INK, WHITE, cel, fill, flat, line, outline, place, shade, star, stroke, symmetric
from .kit import AQUA, GOLD, ROSE, blush, bullet, eyes, grin, part, row, shine, taper

PORCELAIN, NIGHT, NEON = "#fff4ec", "#3a2a8c", "#3de0ff"
HALF = outline("0,-74! 36,-72 66,-84! 70,-24 54,34 24,70 0,78!")


def _half(laughs):
    colour, trim = (PORCELAIN, ROSE) if laughs else (NIGHT, NEON)
    socket = "14,-16! 30,-36 54,-20! 33,-23" if laughs else "14,-34! 34,-28 54,-12! 28,-14"
    mouth = "0,30! 22,26 42,12! 28,46 0,58!" if laughs else "0,26! 20,32 34,54! 16,46 0,46!"
    cheek = fill(star(46, 2, 10, 4), trim) if laughs else fill(outline("38,-6! 45,10 38,17 31,10"), trim)
    brow = stroke("12,-44 32,-56 56,-42" if laughs else "12,-56 32,-46 58,-32", GOLD, 6)
    paint = (line(HALF, GOLD, 7) + line(outline(socket), trim, 8) + cheek + brow
             + line("M2,-16L10,12L0,16", shade(colour), 2.5))
    return cel(HALF, colour, paint, 7) + flat(outline(socket), INK, 1) + flat(outline(mouth), INK, 1)


def _collar():
    pleats = row(range(-4, 5),
                 lambda i: place(cel(symmetric("0,0! 13,56! 0,72!"), ROSE if i % 2 else NEON, depth=4), 0, 48, i * 20))
    return pleats + flat(star(0, 96, 14), GOLD)


def _bare():
    hair = outline("0,-84 30,-100! 34,-78! 66,-76! 56,-52! 72,-24! 52,-26! 50,6! 36,-36! 14,-22! "
                   "6,-44! -18,-22! -34,-38! -50,6! -54,-28! -72,-30! -54,-56! -58,-84! -28,-80!")
    return (_collar() + cel(symmetric("0,-64 46,-44 50,6 30,46 0,60"), "#ffd9bd", depth=7)
            + eyes(23, 0, 13, "#e8389a", 10, lid=0.12, skin="#ffd9bd")
            + blush(34, 21, 8) + grin(0, 28, 30, 18) + cel(hair, "#ff8a3d", shine("-42,-54 -22,-68 6,-70", 5, 0.5)))


def _plumes():
    def plume(i):
        return place(cel(symmetric("0,-112! 15,-84 12,-44 0,0!"), (ROSE, GOLD, NEON)[abs(i) % 3],
                         line("M0,0V-100", WHITE, 1.6, 0.7), 5), angle=i * 23)
    return row((-4, 4, -3, 3, -2, 2, -1, 1, 0), plume)


def parts():
    yield "body", part(_collar() + place(_half(True), flip=-1) + _half(False))
    yield "bare", part(_bare())
    yield "laughing", part(_half(True), (-8, -94, 80, 88))
    yield "weeping", part(_half(False), (-8, -94, 80, 88))
    yield "plumes", part(_plumes(), (-122, -122, 122, 30))
    yield "ribbon", part(cel(taper("0,0 46,30 40,92", 8, 20), ROSE, depth=4), (-12, -12, 66, 104))
    yield "chevron", bullet("M14,0L-2,-12H-12L-3,0L-12,12H-2Z", AQUA, 19, 3)
