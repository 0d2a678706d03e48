"""A fountain pen in a boater, who has second thoughts about everything."""
from ...cast.pen import INK, WHITE, cel, cord, curve, fill, flat, ink, light, line, outline, oval, place, symmetric
from .kit import GOLD, ROYAL, STEEL, bullet, eyes, glove, mirrored, part, row, shine, slab

BARREL, BLOT, STRAW = "#1f7a6a", "#4a5ae8", "#f5dc9a"


def _body():
    nib = symmetric("0,-52! 40,-52! 44,-28 60,6! 30,52 9,96 0,116!")
    tooling = (fill(symmetric("0,-30 26,-30! 42,6! 18,48 0,92!"), "#fff0c0") + line("M0,44V116", ink(GOLD), 2.4)
               + mirrored(line(curve("50,6 30,40 20,52 24,40"), "#b87a1c", 2)))
    hat = (cel(slab(0, -17, 84, 34, 5), STRAW, fill(slab(0, -8, 90, 13, 1), "#d8384f") + line("M-44,-8h88", WHITE, 3))
           + cel(oval(0, 2, 68, 10), STRAW, depth=3))
    whisker = cel(outline("0,20! 14,14 32,24 48,12! 42,32 20,34 0,28!"), "#3a2a5c", depth=3)
    return (mirrored(cord("M40,-18Q78,-8 88,-38", BARREL, 8)) + place(glove(), -89, -40, -14, flip=-1)
            + cel(nib, GOLD, tooling, 9)
            + cel(slab(0, -64, 84, 40, 6), BARREL, line("M-44,-51h88", GOLD, 5) + shine("-28,-84 -29,-70 -28,-56"))
            + place(hat, -4, -86, -9) + eyes(21, -10, 12, BLOT, -6, lid=0.2, skin=GOLD)
            + cord(oval(21, -10, 18), WHITE, 2)
            + line("M-34,-30q12,-8 24,-2M10,-36q12,-8 24,0", INK, 3.5) + mirrored(whisker)
            + flat(oval(0, 44, 6, 7), "#5c1236", 1.2))


def _flourish():
    path = curve("0,0 -44,4 -100,-8 -116,-36 -92,-44 -78,-18 -30,8 50,6 104,-12 112,-40 90,-40 92,-16 126,0")
    return (cord(path, BLOT, 6) + line(path, light(BLOT), 1.5)
            + row(((-60, -34, 6), (62, -28, 7), (74, -48, 4)), lambda at: flat(oval(*at), BLOT)))


def parts():
    cane = (cord("M4,40L-4,-44q-2,-18 14,-18q12,0 12,14", "#d8384f", 6) + flat(oval(0, 0, 11), WHITE)
            + line("M-2,-4h11M-2,3h11", STEEL, 1.5))
    yield "body", part(_body())
    yield "flourish", part(_flourish(), (-130, -60, 138, 22))
    yield "cane", part(cane, (-20, -74, 36, 50))
    yield "drop", bullet(outline("11,0 3,-9 -16,0! 3,9"), ROYAL, 20)
