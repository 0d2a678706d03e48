"""Fermata, the other half of the mask, with its arm still up. In its second look the morning has come."""
from ...cast.pen import INK, WHITE, cel, cord, fill, flat, glow, line, outline, oval, place, star, stroke, symmetric
from .kit import GOLD, PEACH, around, bullet, glove, mirrored, part, row, slab, square

STARLIGHT = "#e6e0ff"


def _conductor(coat, lining, face):
    stars = row(range(16),
                lambda i: fill(star(i * 9 - 68, 50 + i * i * 17 % 53, 2.5 + i % 3, 4, 0.35), STARLIGHT, 0.85))
    tails = symmetric("0,-8! 44,-2 52,40 92,118! 50,102 22,126! 0,84!")
    hair = outline("0,-96 34,-86 46,-54 54,-14! 36,-26! 0,-40! -36,-26! -54,-14! -46,-54 -34,-86")
    mask = outline("0,-80! -24,-80 -46,-94! -40,-50 -28,-26 0,-30!")
    hat = (cel(outline("-25,0! -31,-40! 31,-40! 25,0!"), coat, fill(slab(0, -8, 70, 10, 1), lining))
           + cel(oval(0, 1, 46, 8), coat, depth=3))
    return (cel(symmetric("0,-4! 62,-34! 54,4! 84,60 112,108! 0,96"), lining) + cel(tails, coat, stars, 12)
            + cord("M-40,8L-70,38L-92,26", coat, 16) + place(glove(), -96, 24, -62, 0.85)
            + cel(symmetric("0,-12! 18,-8! 13,44! 0,58!"), WHITE,
                  row((20, 32, 44), lambda y: fill(oval(0, y, 2.4), GOLD)), 4)
            + mirrored(flat(outline("18,-10! 36,0! 26,14! 31,22! 12,48!"), GOLD, 1.4)
                       + flat(outline("0,0! 15,-7! 15,7!"), lining, 1.2))
            + cel(hair, STARLIGHT) + cel(symmetric("0,-84 32,-70 34,-42 20,-18 0,-10"), "#171240", depth=4)
            + cel(mask, GOLD, stroke("-36,-70 -22,-72 -6,-64", WHITE, 4), 4) + face + place(hat, 6, -88, 7))


def _arm(coat):
    return (cord("M0,0L38,-18L48,-62", coat, 16) + flat(slab(49, -66, 22, 9, 3), GOLD)
            + cord("M48,-80L78,-122", WHITE, 3)
            + flat(oval(50, -79, 11), WHITE) + glow(79, -123, 20, GOLD, 0.9) + fill(star(79, -123, 11, 4, 0.3), WHITE))


def _clock():
    """It shows five to midnight, under the arch of the sign for a held note."""
    hours = around(12, lambda _: line("M0,-92v-12", GOLD, 4)) + around(60, lambda _: line("M0,-100v-4", GOLD, 1.2))
    return (fill(oval(0, 0, 108), "#241c66", 0.85) + line(oval(0, 0, 108), GOLD, 2.5) + hours
            + place(cord("M0,0V-98", WHITE, 3), angle=-30)
            + cel("M-132,8A132,132 0 0 1 132,8H124A124,116 0 0 0 -124,8Z", GOLD, depth=3))


def parts():
    weary = (flat(outline("-30,-54! -19,-60 -7,-52! -18,-46"), INK, 1) + fill(oval(-18, -53, 3.5), "#ff5f6e")
             + glow(17, -52, 18, STARLIGHT, 0.7)
             + fill(outline("7,-53! 29,-56! 19,-46"), WHITE)
             + line("M10,-41Q19,-37 28,-43M-8,-21Q0,-25 9,-21", "#8f8ac8", 2))
    rested = line("M-29,-54Q-18,-44 -7,-54", INK, 3) + line("M8,-54Q18,-44 28,-54M-9,-24Q0,-15 10,-24", WHITE, 2.6)
    sun = (glow(0, 0, 150, "#ffb84a", 0.7) + fill(star(0, 0, 138, 16, 0.74), "#ff9a5c", 0.85)
           + fill(oval(0, 0, 96), "#ffe08a"))
    yield "body", part(_conductor("#2f2a86", "#b0286a", weary))
    yield "morning", part(_conductor("#5a62c8", "#ff7a6b", rested))
    yield "arm", part(_arm("#2f2a86"), (-16, -146, 102, 16))
    yield "clock", part(_clock(), square(140), edge=None)
    yield "sun", part(sun, square(150), edge=None)
    yield "star", bullet(star(0, 0, 14, 4, 0.48), PEACH)
