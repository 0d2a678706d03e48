"""The house itself: a fruit machine in a top hat, holding every ace."""
from ...cast.pen import INK, WHITE, cel, cord, fill, flat, line, outline, oval, place, symmetric
from .kit import GOLD, STEEL, eyes, grin, lettering, mirrored, part, row, slab, square

LACQUER, FELT, CARD = "#c9244a", "#1f8a5c", "#fff8ec"
SPADE = symmetric("0,-14! 13,1 9,9 2,6! 5,14! 0,14!")
HEART = symmetric("0,-6! 7,-12 13,-4 0,13!")


def _body():
    cabinet = symmetric("0,-78 56,-66 78,-30! 78,84! 88,106! 0,106!")
    bulbs = row(range(-4, 5), lambda i: flat(oval(i * 15, -65 + i * i * 1.25, 4), "#fff3b0", 1))
    hat = (cel(outline("-27,0! -32,-44! 32,-44! 27,0!"), "#2c2444", fill(slab(0, -9, 70, 11, 1), GOLD))
           + cel(oval(0, 1, 46, 8), "#2c2444", depth=3))
    reels = row((-44, 0, 44), lambda x: cel(slab(x, -10, 40, 52, 5), CARD, depth=4))
    coins = row(((-40, 98), (38, 99), (-18, 94), (18, 95), (0, 100)), lambda at: flat(oval(*at, 12, 8), GOLD, 1.3)
                + line(oval(*at, 6, 3.5), "#b87a1c", 1.4))
    tie = mirrored(flat(outline("0,0! 22,-9! 22,9!"), "#2c2444", 1.4)) + flat(oval(0, 0, 5), GOLD, 1.2)
    return (cel(cabinet, LACQUER, line(cabinet, GOLD, 9), 12) + bulbs + place(hat, -12, -80, -10)
            + flat(slab(0, -10, 142, 62, 9), GOLD) + reels + eyes(44, -9, 15, FELT, 10, lid=0.28, skin=LACQUER)
            + lettering("7", 0, 5, 42, LACQUER) + grin(0, 32, 96, 30) + place(tie, 0, 76)
            + flat(slab(0, 102, 124, 14), "#2c2444") + coins)


def _hand():
    def card(i):
        pip = fill(HEART, LACQUER) if i % 2 else fill(SPADE, INK)
        return place(cel(slab(0, -112, 52, 76), CARD, place(pip, 0, -126), 4), angle=i)
    return row((-98, 99, -77, 76, -54, 55), card)


def parts():
    lever = cord("M0,0H20L34,-58", STEEL, 7) + cel(oval(36, -66, 14), FELT, fill(oval(31, -71, 4), WHITE), 4)
    horn = (cord("M0,0Q-18,12 -30,0", "#2c2444", 8) + cord(slab(-32, -8, 14, 30, 7), GOLD, 3.5)
            + cel(outline("-32,14! -38,-30 -28,-58! -68,-50! -47,-28 -38,14!"), GOLD, depth=4)
            + flat(oval(-32, 0, 9), WHITE))
    yield "body", part(_body())
    yield "aces", part(_hand(), (-162, -122, 162, 60))
    yield "lever", part(lever, (-8, -88, 58, 12))
    yield "horn", part(horn, (-78, -68, 10, 24))
    yield "card", part(flat(slab(0, 0, 26, 18, 3), CARD, 2)
                       + place(fill(HEART, LACQUER), angle=-90, scale=0.5), square(18), edge=None)
