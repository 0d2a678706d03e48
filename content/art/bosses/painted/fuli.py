"""A paper boat, half asleep, with a music box's key in its stern."""
from ...cast.pen import INK, WHITE, cel, cord, fill, flat, glow, ink, line, outline, oval, star, symmetric
from .kit import GOLD, PEACH, blush, bullet, mirrored, part, row, slab, square

PAPER, SEA, MOON = "#f6f1e4", "#4f9be0", "#ffe58a"


def _body():
    ruled = row(range(-70, 90, 13), lambda y: line(f"M-130,{y}H130", "#8fb8e8", 1.2, 0.6))
    hull = symmetric("0,22! 120,-8! 70,84! 0,84!")
    cap = outline("-26,-52! -14,-92 20,-110 58,-98 72,-68! 50,-82 28,-80! 26,-52!")
    stripes = row(range(-30, 80, 22), lambda x: line(f"M{x - 30},-120l50,80", WHITE, 7, 0.8))
    return (cel(symmetric("0,-88! 70,24! 0,40!"), PAPER, ruled + fill("M0,-90L72,26L0,40Z", "#3a2480", 0.14), 3)
            + cel(cap, "#7d8cf0", stripes, 6) + cel(slab(0, -52, 62, 15, 7), WHITE, depth=4)
            + flat(star(73, -58, 14), MOON)
            + cel(hull, PAPER, ruled
                  + mirrored(fill("M120,-8L70,84L58,8Z", "#3a2480", 0.16) + line("M70,84L58,8", ink(PAPER), 1.5)), 4)
            + mirrored(line("M16,42Q28,54 40,42M38,46l6,4M32,49l3,6", INK, 3)) + blush(45, 60)
            + flat(oval(0, 58, 5, 6), "#e86a86", 1.4))


def _wave(colour):
    crests = "M-132,6" + "q22,2 30,-20q2,20 22,20" * 5 + "Q116,40 0,40Q-116,40 -132,6Z"
    return cel(crests, colour, line("M-132,10" + "q22,2 30,-20q2,20 22,20" * 5, WHITE, 4, 0.8), 4)


def parts():
    key = cord("M0,0H26", GOLD, 6) + row((-12, 12), lambda y: cord(oval(35, y, 9), GOLD, 6))
    moon = glow(0, 0, 46, MOON, 0.4) + cel(outline("8,-30! -20,-20 -28,6 -8,28 24,20! 0,14 -8,-8"), MOON, depth=4)
    yield "body", part(_body())
    yield "wave", part(_wave(SEA), (-142, -24, 142, 50))
    yield "swell", part(_wave("#3563b8"), (-142, -24, 142, 50))
    yield "key", part(key, (-8, -32, 56, 32))
    yield "moon", part(moon, square(48), edge=None)
    yield "star", bullet(star(0, 0, 13, 5, 0.52), PEACH)
