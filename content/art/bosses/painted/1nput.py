"""A typewriter with ribbon spools for eyes and a mouthful of keys."""
from ...cast.pen import WHITE, cel, cord, fill, flat, line, outline, oval, place, symmetric
from .kit import GOLD, SALMON, STEEL, around, eyes, glove, lettering, mirrored, part, row, shine, slab, square

ENAMEL, IVORY, CARBON = "#e2574c", "#fff3d8", "#2c2444"


def _keys(letters, y):
    def key(i):
        x = (i - (len(letters) - 1) / 2) * 22
        return (flat(oval(x, y - abs(x) ** 2 / 700, 8.6), IVORY, 1.3)
                + lettering(letters[i], x, round(y + 4 - x * x / 700), 11, CARBON))
    return row(range(len(letters)), key)


def _body():
    shell = symmetric("0,-22! 30,-40 72,-40 88,-6 108,78 98,104! 0,106")
    mouth = symmetric("0,30 78,18! 90,62 72,94 0,98")
    hammers = row(range(-4, 5),
                  lambda i: place(cord("M0,0V-54", STEEL, 2.4) + flat(slab(0, -56, 7, 9, 2), GOLD, 1), 0, -6, i * 11))
    return (hammers + mirrored(flat(slab(78, 108, 28, 14), CARBON)) + cel(shell, ENAMEL, line(mouth, GOLD, 11), 12)
            + flat(mouth, CARBON) + _keys("ANYKEY?", 42) + _keys("PRESS!", 65)
            + flat(slab(0, 86, 92, 10, 5), IVORY, 1.3)
            + line("M-46,-10H46", "#b0182f", 7)
            + mirrored(cel(oval(46, -12, 28), CARBON, line(oval(46, -12, 24), STEEL, 2)))
            + eyes(46, -12, 17, "#ffb13d", 14, lid=0.24, skin=CARBON) + shine("-98,62 -92,34 -86,10", 4))


def _carriage():
    typed = row(enumerate((56, 70, 40, 64)), lambda at: line(f"M-36,{-62 + at[0] * 11}h{at[1]}", CARBON, 2.4, 0.6))
    bell = cel("M-13,0Q-13,-20 0,-20Q13,-20 13,0Z", GOLD, depth=4) + flat(oval(0, -22, 3), GOLD)
    return (cel(outline("-50,0! -50,-50 -42,-76! 58,-76! 50,-50 50,0!"), IVORY, typed, 6) + place(bell, 84, -13)
            + cord("M-92,-4L-110,-32H-124", STEEL, 5)
            + cel(slab(0, 0, 196, 24, 8), CARBON, line("M-90,-6H90", WHITE, 2.5, 0.4))
            + mirrored(cel(slab(106, 0, 15, 32, 5), IVORY, depth=4)))


def parts():
    yield "body", part(_body())
    yield "carriage", part(_carriage(), (-134, -86, 124, 26))
    yield "hand", part(place(glove(), angle=200, scale=1.2), square(58))
    yield "key", part(flat(oval(0, 0, 11), SALMON, 2) + fill(oval(0, 0, 8), WHITE)
                      + lettering("A", 0, 4, 12, CARBON), square(16), edge=None)
