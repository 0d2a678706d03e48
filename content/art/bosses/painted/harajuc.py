"""A parfait on point duty, with lollipops for signals."""
from ...cast.pen import WHITE, cel, cord, fill, flat, line, outline, oval, place, shade, symmetric
from .kit import GOLD, blush, bullet, eyes, grin, mirrored, part, polar, row, shine, slab

BERRY, MINT, CUSTARD, CHOC = "#ff8fc0", "#8ff0cf", "#ffe9a0", "#7a4434"
SPRINKLES = ("#ff4f7e", "#4fc3ff", "#ffe23d", WHITE)


def _scoop(x, y, size, colour):
    drips = row(range(-2, 3), lambda i: oval(i * size * 0.4, size * 0.55, size * 0.27))
    sprinkles = row(range(7), lambda i: place(line("M-3,0h6", SPRINKLES[i % 4], 3),
                                              *polar(size * (0.45 + i % 2 * 0.25), 170 + i * 32), i * 50))
    return place(flat(drips, shade(colour)) + cel(oval(0, 0, size, size * 0.82), colour, sprinkles, 7), x, y)


def _body():
    glass = symmetric("0,-14! 66,-14! 60,34 34,74 9,88! 8,106 40,120! 0,124")
    layers = (fill(slab(0, 20, 150, 76, 1), "#fff6ea") + fill("M-70,54" + "q12,12 24,0" * 6 + "V74H-70Z", BERRY)
              + fill(slab(0, 79, 90, 14, 1), CHOC))
    wafer = cel(slab(0, 0, 15, 84, 4), CUSTARD, row(range(-40, 44, 14), lambda y: line(f"M-9,{y}l18,9", CHOC, 4)), 4)
    cream = outline("6,-108! 12,-94 28,-84! 24,-78! 38,-64 0,-54 -38,-64 -24,-78! -26,-85! -8,-96")
    bow = mirrored(cel(outline("0,0! 26,-13 28,12"), "#4fc3ff", depth=3)) + flat(oval(0, 0, 6), GOLD)
    return (place(wafer, 54, -76, 26) + place(cel(outline("0,30! -24,-34! 0,-42 24,-34!"), "#f0b866",
                                                  line("M0,30L-8,-40M0,30L8,-40", CHOC, 1.5)), -56, -74, -30)
            + _scoop(0, -56, 36, CUSTARD) + cel(cream, WHITE, line("M-24,-78Q0,-70 24,-78", shade(WHITE), 2), 6)
            + _scoop(-35, -34, 35, BERRY) + _scoop(35, -34, 35, MINT)
            + line("M-8,-116Q-6,-130 8,-131", "#5fc06a", 3)
            + cel(oval(-9, -108, 12), "#f0284f", fill(oval(-13, -112, 3), WHITE), 4)
            + cel(glass, "#bfe6ff", layers, 10) + cel(slab(0, -10, 140, 11, 5), "#dff3ff", depth=3)
            + shine("-56,6 -50,34 -34,60")
            + eyes(26, 20, 13, "#ff4f9e") + blush(44, 38) + grin(0, 36, 24, 15, False) + place(bow, 0, 94))


def _lollipop(colour):
    swirl = line("M0,0a4,4 0 0 1 8,0a9,9 0 0 1 -18,0a14,14 0 0 1 28,0a20,20 0 0 1 -40,0a26,26 0 0 1 52,0", WHITE, 5)
    return (cord("M0,0Q24,14 44,0", "#fff6ea", 7) + cord("M42,14L54,-40", WHITE, 4) + flat(oval(45, 0, 9), WHITE)
            + place(cel(oval(0, 0, 27), colour, swirl, 5), 58, -58))


def parts():
    yield "body", part(_body())
    yield "stop", part(_lollipop("#ff4f6e"), (-8, -94, 94, 24))
    yield "go", part(_lollipop("#3fd98a"), (-8, -94, 94, 24))
    yield "sweet", bullet(oval(0, 0, 9, 8) + "M7,0L17,-8V8ZM-7,0L-17,8V-8Z", BERRY, 21)
