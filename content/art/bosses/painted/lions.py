"""A ringmaster lion whose mane is the whole brass section."""
from ...cast.pen import WHITE, cel, cord, fill, flat, line, outline, oval, place, star, stroke, symmetric
from .kit import GOLD, SALMON, around, bullet, eyes, flame, grin, mirrored, part, row, square

FUR, MANE, MUZZLE, COAT = "#ffbe5a", "#c8502a", "#fff0d4", "#e0304a"


def _mane():
    horn = (cel(outline("-4,-60! -6,-88 -19,-112! 19,-112! 6,-88 4,-60!"), GOLD,
                line("M-3,-70Q-3,-96 -11,-110", WHITE, 2, 0.8), 4)
            + flat(oval(0, -113, 19, 6), "#ffe9a0", 1.6) + fill(oval(0, -113, 13, 3.4), "#8a4a10"))
    return (around(12, lambda _: cel(outline("-28,-50! -22,-86 4,-112! 24,-80 28,-50!"), MANE, depth=6), 15)
            + around(12, lambda _: horn))


def _body():
    coat = (cel(symmetric("0,50! 48,62 62,100 54,128! 0,132"), COAT, line("M-22,96H22M-20,108H20M-18,120H18", GOLD, 4))
            + mirrored(cord("M48,84V98M57,84V99M66,84V97", GOLD, 3) + cel(oval(56, 80, 18, 8), GOLD, depth=2)))
    ears = mirrored(cel(oval(48, -52, 17), FUR, fill(oval(47, -50, 9), MANE), 4))
    head = cel(symmetric("0,-64 42,-54 62,-12 56,30 30,66 0,76"), FUR,
               fill(symmetric("0,-30! 10,-22 18,6! 0,6!"), "#f09a3a"), 10)
    cheek = cel(oval(17, 20, 21, 15), MUZZLE,
                row(((16, 18), (25, 16), (23, 24)), lambda at: fill(oval(*at, 1.4), MANE)), 3)
    fangs = mirrored(flat("M14,32l6,16l6,-17Z", WHITE, 1.1))
    hat = (cel(symmetric("0,-48! 29,-48! 23,0! 0,0!"), "#2c2858", fill("M-30,-16H30V-4H-30Z", COAT))
           + cel(oval(0, 0, 42, 8), "#2c2858") + flat(star(0, -28, 9), GOLD, 1))
    return (coat + ears + head + eyes(26, -18, 13, "#4ad86a", lid=0.24, tilt=18, skin="#e88a30")
            + mirrored(stroke("10,-32 28,-42 46,-40", "#7a2a14", 8)) + grin(0, 26, 60, 40, teeth=False) + fangs
            + mirrored(cheek) + cel(symmetric("0,-2 15,0! 0,16!"), "#7a2a34", depth=2) + place(hat, 6, -62, 8))


def parts():
    yield "body", part(_body(), square(140))
    yield "mane", part(_mane(), square(128))
    yield "hoop", part(around(8, lambda _: place(flame(24), 0, -27)) + cord(oval(0, 0, 27), COAT, 5), square(58),
                       edge=None)
    yield "pin", bullet(outline("-16,-3! -2,-3 8,-8 16,0 8,8 -2,3 -16,3!"), SALMON, 20)
