"""A pair of compasses in a powdered wig, before its protractor."""
from ...cast.pen import INK, WHITE, cel, cord, fill, flat, ink, line, outline, oval, place, star, symmetric
from .kit import ROSE, ROYAL, STEEL, bullet, eye, mirrored, part, row, slab, square

BRASS, CHALK = "#e8b04a", "#9fe4ff"


def _leg(tip):
    return (cel(outline("-13,0! 13,0! 10,70! 6,112! -6,112! -10,70!"), STEEL, line("M-3,10V104", WHITE, 2.5, 0.7), 6)
            + tip + flat(oval(0, 68, 9), BRASS) + line("M-4,64l8,8", INK, 2))


def _body():
    needle = flat("M-4,112L0,150L4,112Z", WHITE) + flat(slab(0, 112, 18, 12, 3), BRASS)
    pencil = (flat("M-7,132L0,152L7,132Z", "#f5dcb0") + cel(slab(0, 116, 16, 34, 2), "#e2485f", depth=5)
              + flat(slab(0, 106, 24, 11, 3), BRASS))
    curl = row(((44, -78), (52, -56), (54, -34)), lambda at: cel(slab(*at, 36, 22, 11), WHITE, depth=5)
               + line(oval(at[0] + 7, at[1], 4.5), STEEL, 2))
    jabot = row((22, 8), lambda y: cel(symmetric(f"0,{y - 24}! 18,{y}! 7,{y + 1}! 0,{y + 10}!"), WHITE, depth=4))
    return (cord("M-54,50H54", BRASS, 4) + place(_leg(needle), -8, -14, 27) + place(_leg(pencil), 8, -14, -27)
            + cel(slab(0, 50, 12, 28, 4), BRASS, depth=4) + jabot + cel(slab(0, -112, 14, 34, 5), BRASS, depth=4)
            + mirrored(curl) + cel(oval(0, -50, 41), BRASS, line(oval(0, -50, 34), ink(BRASS), 1.4))
            + eye(0, -46, 22, "#2f8fe8", 0.34, skin=BRASS)
            + cel(symmetric("0,-100! 20,-106 42,-92 38,-72! 18,-78 0,-88!"), WHITE, depth=5))


def _protractor():
    ticks = row(range(0, 181, 6),
                lambda angle: place(line(f"M-122,0h{16 if angle % 30 == 0 else 8}", WHITE, 1.6), angle=angle))
    shape = "M-124,0A124,124 0 0 1 124,0V14H-124ZM-84,-4H84A84,84 0 0 0 -84,-4Z"
    return fill(shape, "#3f8fe0", 0.6) + line(shape, CHALK, 2.4) + ticks


def parts():
    yield "body", part(_body())
    yield "protractor", part(_protractor(), (-130, -130, 130, 20), edge=None)
    yield "triangle", part(cord(star(0, 0, 22, 3, 0.5), ROSE, 5), square(32))
    yield "square", part(cord(slab(0, 0, 30, 30, 1), "#6cf08a", 5), square(32))
    yield "arrow", bullet("M14,0L-9,-11V11Z", ROYAL)
