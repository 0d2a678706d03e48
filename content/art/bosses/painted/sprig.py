"""A fiddle that was left in a flowerpot and took root."""
from ...cast.pen import WHITE, both, cel, cord, curve, flat, glow, ink, light, line, outline, oval, place, symmetric
from .kit import GOLD, GREEN, around, blush, bullet, eyes, grin, part, row, shine, slab, square

WOOD, LEAF, CLAY = "#e08a3a", "#4fcf6a", "#c9563a"


def _leaf(x, y, angle, size=1):
    return place(cel(outline("0,0! 12,-16 0,-40! -12,-16"), LEAF, line("M0,0V-30", "#d2f77e", 1.6), 4), x, y, angle,
                 size)


def _blossom(x, y, colour, size=1):
    return place(around(5, lambda _: flat(oval(0, -11, 7, 9), colour, 1.3)) + flat(oval(0, 0, 6), GOLD, 1.2), x, y, 12,
                 size)


def _body():
    neck = (row((-108, -96), lambda y: cord(f"M-18,{y}H18", "#f2d8a8", 4)) + cel(slab(0, -88, 18, 64, 4), "#5a3020")
            + cel(oval(0, -118, 12), WOOD, line(curve("0,-118 4,-121 0,-125 -7,-118 0,-110"), ink(WOOD), 1.8), 3))
    holes = both(lambda side: line(curve("40,30 33,31 34,44 38,58 30,61", side), "#4a2010", 4))
    belly = cel(symmetric("0,-72 36,-66 54,-38 50,-8! 40,10 58,24! 68,56 46,88 0,96"), WOOD,
                glow(-8, -20, 70, "#ffd98a", 0.8) + holes + shine("-46,-30 -42,-50 -22,-63"), 11)
    strings = line("M-6,34V80M-2,34V80M2,34V80M6,34V80", "#fff3d8", 1.2) + flat(slab(0, 46, 26, 6, 2), "#f2d8a8", 1.3)
    face = eyes(21, -24, 13, "#3fbf5a") + blush(36, -2) + grin(0, 2, 26, 18, teeth=False)
    crown = (row(((-46, -58, -70), (46, -58, 70), (-24, -70, -28), (24, -70, 28)), lambda at: _leaf(*at, 0.9))
             + _blossom(-36, -60, "#ff9ac8") + _blossom(36, -60, WHITE, 0.85) + _blossom(0, -70, "#ffe27a", 0.8))
    pot = (_leaf(-50, 86, -64, 1.2) + _leaf(50, 86, 64, 1.2) + cel(symmetric("0,90! 52,90! 42,128! 0,128!"), CLAY)
           + cel(slab(0, 88, 124, 20, 6), light(CLAY, 0.15), depth=5) + line("M20,100l-6,10l7,6l-4,10", ink(CLAY), 1.6))
    return neck + belly + strings + face + crown + pot


def _vine():
    return (_leaf(26, 8, 170, 0.8) + _leaf(50, -6, 110) + _leaf(52, -36, -40, 0.7)
            + cord(curve("0,0 32,6 56,-18 58,-52 74,-64 82,-50 72,-44"), "#35a858", 7))


def parts():
    yield "body", part(_body(), square(138))
    yield "vine", part(_vine() + _blossom(74, -62, "#ff9ac8", 1.2), (-10, -94, 106, 50))
    stick = line("M30,-122L94,4", "#fff3d8", 3) + cord("M30,-122L40,-120L102,0L94,4", "#7a4224", 3.5)
    yield "bow", part(stick + _vine(), (-10, -130, 112, 50))
    yield "leaf", bullet(outline("-14,0! -2,-9 15,0! -2,9"), GREEN)
    yield "petal", bullet(outline("-12,0! 4,-9 13,-4! 9,0! 13,4! 4,9"), "#ff8ac0")
