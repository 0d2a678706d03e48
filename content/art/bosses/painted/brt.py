"""An amplifier stack with speakers for eyes, turned all the way up."""
from ...cast.pen import INK, WHITE, cel, cord, curve, fill, flat, glow, line, outline, oval, place, shade
from .kit import GOLD, PEACH, STEEL, bullet, grin, lettering, mirrored, part, row, shine, slab, square

TOLEX, CLOTH, CREAM, VOLT = "#f0622e", "#43304f", "#ffe9c4", "#ffe23d"
BOLT = outline("8,-34! -14,4! -2,4! -8,34! 16,-8! 3,-8!")


def _knob(x):
    return place(flat(oval(0, 0, 8), CLOTH, 1.2) + line("M0,0L5,5", VOLT, 2.6), x, -64)


def _body():
    mohawk = outline("-44,-84! -58,-116! -26,-100! -24,-130! -2,-104! 14,-132! 22,-102! 52,-122! 42,-84!")
    weave = row(range(-170, 90, 10), lambda x: line(f"M{x},-40l130,130M{x + 130},-40l-130,130", CREAM, 1, 0.13))
    corner = flat("M90,76V90Q90,100 80,100H66Q68,78 90,76Z", STEEL, 1.5)
    return (cel(mohawk, VOLT) + mirrored(flat(slab(56, 106, 30, 16), CLOTH))
            + cel(slab(0, 29, 180, 142, 12), TOLEX) + cel(slab(0, 28, 156, 118, 9), CLOTH, weave) + mirrored(corner)
            + cel(slab(0, -66, 160, 42, 9), TOLEX) + flat(slab(0, -64, 140, 25, 5), CREAM, 1.2)
            + row(range(-54, 30, 21), _knob) + lettering("11", 53, -57, 19, "#d8243c")
            + grin(0, 42, 104, 38) + flat(slab(20, 49, 13, 11, 2), GOLD, 0.8) + shine("-84,10 -85,-14 -82,-34", 4))


def _speaker():
    return (cel(oval(0, 0, 30), CREAM, line(oval(0, 0, 23), shade(CREAM), 3), 4) + flat(oval(0, 2, 15), "#d8243c", 1.4)
            + fill(oval(0, 2, 8), INK) + fill(oval(-5, -4, 4), WHITE)
            + cel(outline("-34,-14! 33,-38! 36,-24! -32,-3!"), INK))


def _lead():
    plug = (flat(slab(0, -30, 7, 30, 3), GOLD, 1.5)
            + cel(slab(0, 0, 20, 36), STEEL, line("M-10,-6h20M-10,2h20", INK, 2), 5))
    return cord(curve("0,0 26,16 46,-4 42,-40"), "#d8243c", 8) + place(plug, 44, -54, 8)


def parts():
    yield "body", part(_body())
    yield "speaker", part(_speaker(), square(42), edge=None)
    yield "lead", part(_lead(), (-10, -110, 70, 30))
    yield "spark", part(glow(0, 0, 36, VOLT, 0.5) + flat(BOLT, VOLT), square(40), edge=None)
    yield "bolt", bullet(outline("17,-3! -2,9! -2,3! -17,4! 2,-9! 2,-3!"), PEACH, 20, 3)
