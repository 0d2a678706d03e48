"""A very large, very good dog, who has caught the sun."""
from ...cast.pen import INK, WHITE, cel, fill, flat, glow, ink, line, outline, oval, shade, star, symmetric
from .kit import PEACH, blush, bullet, eyes, grin, lettering, mirrored, part, row, slab, square

FUR, CREAM, SUN = "#e8a04c", "#fff1d6", "#ffd23d"


def _dog(face):
    chest = fill(symmetric("0,0! 30,20 26,60! 14,56! 12,84! 0,98!"), CREAM)
    paw = cel(outline("16,50! 46,44! 44,96 52,116 32,124 14,116 18,96"), FUR, fill(oval(32, 120, 26, 17), CREAM), 6)
    mask = (fill(symmetric("0,-104! 7,-70 16,-46 52,-36 60,-10 0,20"), CREAM)
            + mirrored(fill(oval(28, -82, 8, 5), CREAM)))
    scarf = row((-24, 0, 24), lambda x: fill(star(x, 32 - abs(x) * 0.4, 6), WHITE))
    return (mirrored(cel(oval(56, 90, 28, 30), shade(FUR)) + flat(oval(70, 116, 20, 9), CREAM))
            + cel(symmetric("0,-10! 44,0 56,56 44,110 0,114"), FUR, chest, 12)
            + mirrored(paw + line("M27,114v9M38,114v9", ink(FUR), 2))
            + cel(symmetric("0,-4! 50,-6! 48,14 0,58!"), "#3f8fe0", scarf)
            + cel(symmetric("0,-108 42,-98 60,-64 70,-34! 61,-32! 64,-16! 36,6 0,12"), FUR, mask, 9) + face
            + flat(symmetric("0,-48 13,-44 8,-33 0,-30"), "#38223a", 1.2) + fill(oval(-4, -43, 4, 2), WHITE, 0.8)
            + blush(46, -38))


def parts():
    awake = eyes(29, -62, 12, "#8a4a1c") + grin(0, -22, 52, 26, False) + flat(slab(3, 2, 22, 30, 10), "#ff7f96", 1.4)
    asleep = (mirrored(line("M17,-60Q29,-50 41,-60M0,-30Q4,-16 20,-22", INK, 3.5))
              + lettering("z", 86, -96, 26, WHITE) + lettering("Z", 110, -108, 32, WHITE))
    sun = (glow(0, 0, 56, SUN, 0.6) + flat(star(0, 0, 42, 12, 0.7), "#ff9a2e")
           + cel(oval(0, 0, 26), SUN, mirrored(line("M22,-18Q4,0 22,18", WHITE, 3)), 5))
    yield "body", part(_dog(awake))
    yield "asleep", part(_dog(asleep))
    yield "ear", part(cel(outline("-8,-6 18,-8 40,20 42,56 24,68 8,44"), "#a9622c"), (-18, -20, 54, 78))
    yield "tail", part(cel(outline("0,8! 0,-12! 24,-30 30,-72! 50,-50 56,-24! 50,-24! 44,-2 24,10"), FUR,
                           fill(oval(38, -68, 26), CREAM)), (-8, -82, 66, 22))
    yield "sun", part(sun, square(58), edge=None)
    yield "bone", bullet(slab(0, 0, 22, 8, 2) + row((-11, 11), lambda x: oval(x, -4, 5) + oval(x, 4, 5)), PEACH, 20, 2)
