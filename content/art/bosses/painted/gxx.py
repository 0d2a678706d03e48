"""Professor Comet, quizmaster, with the one question that is left."""
from ...cast.pen import WHITE, cel, cord, fill, flat, glow, light, line, outline, oval, place, star, symmetric
from .kit import GOLD, PEACH, bullet, eye, glove, grin, lettering, mirrored, part, row, slab, square

ICE, GOWN = "#8fe0ff", "#3a2c8a"


def _body():
    gown = (cel(symmetric("0,40! 44,52 66,92 70,122! 0,128"), GOWN,
                row(((-46, 100), (40, 84), (52, 110)), lambda at: fill(star(*at, 6), GOLD)))
            + flat(symmetric("0,50! 22,54! 0,120!"), WHITE)
            + mirrored(cel(outline("0,72! 28,58! 28,88!"), "#ff4a6a", depth=3)) + flat(oval(0, 72, 6), GOLD, 1.4))
    craters = row(((-44, 22, 8), (48, 14, 6), (38, -50, 9), (-50, -36, 5)), lambda at: fill(oval(*at), "#4aa8e0", 0.6))
    head = cel(oval(0, -8, 66, 64), ICE, craters + glow(-24, -36, 44, WHITE, 0.7), 12)
    glasses = (eye(-24, -18, 14, "#ff9a2e", look=0.4) + eye(26, -20, 18, "#ff9a2e", look=-0.4)
               + cord(oval(-24, -18, 19) + oval(26, -20, 23), GOLD, 3))
    whisker = cel(outline("0,8! 20,6 42,16 58,2! 52,26 26,30 0,20!"), WHITE, depth=4)
    cap = (cel(slab(0, 4, 76, 24, 6), GOWN) + cel(outline("0,-28! 76,-10! 0,8! -76,-10!"), light(GOWN, 0.15), depth=3)
           + line("M0,-11L-58,-4V20", GOLD, 2.5) + flat("M-58,16l-6,22h12Z", GOLD, 1.3))
    return (gown + head + glasses + grin(0, 25, 40, 23) + mirrored(whisker) + cel(oval(0, 6, 10, 8), "#6ac0f5", depth=3)
            + place(cap, -8, -72, -10))


def parts():
    yield "body", part(_body())
    blaze = outline("-50,-36! 10,-92 88,-118! 66,-90! 146,-104! 110,-62! 156,-56! 104,-16! 130,-4! 40,50!")
    yield "tail", part(fill(blaze, "#ff5fa8", 0.85) + place(fill(blaze, "#ffb84a"), scale=0.84)
                       + place(fill(blaze, "#fff6d0"), scale=0.68), (-60, -125, 162, 56), edge=None)
    card = cel(slab(0, -56, 50, 62, 7), "#ffe65a", depth=5) + lettering("?", 0, -38, 50, "#d8306a")
    yield "card", part(card + glove(), (-34, -96, 34, 12))
    planet = (cel(oval(0, 0, 19), "#ff8a5a", line("M-20,-7H20M-20,5H20", "#ffd0a0", 4), 6)
              + cord("M-19,-5C-58,12 58,12 19,-5", "#ffe9a8", 3))
    yield "planet", part(place(planet, angle=-18), square(42))
    yield "star", bullet(star(0, 0, 14, 5, 0.55), PEACH)
