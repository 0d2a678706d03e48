"""A mirror ball in star glasses, pointing at the ceiling."""
from ...cast.pen import WHITE, cel, cord, curve, fill, flat, glow, line, outline, oval, place, polygon, star, symmetric
from .kit import GOLD, PEACH, ROSE, STEEL, around, bullet, grin, mirrored, part, polar, row, shine, slab, square

SUIT, SILVER = "#f6f0ff", "#9fb4ee"
TINTS = ("#eef4ff", "#b9caf7", "#8497dc", "#d7c2ff", "#a9ecff", "#ffc4e8", "#96a8e8")


def _mirrors(radius):
    def corner(across, down):
        (ring, y), (_, x) = polar(radius, down), polar(1, across)
        return complex(x * ring, y)

    return "".join(flat(polygon(corner(a + da, d + dd) for da, dd in ((0, 0), (18, 0), (18, 18), (0, 18))),
                        TINTS[(a * a // 36 + d * 5 // 18 + a * d // 108) % len(TINTS)], 0.4)
                   for a in range(-90, 90, 18) for d in range(-90, 90, 18))


def _body():
    chain = row((-122, -106), lambda y: cord(oval(0, y, 5, 9), GOLD, 3)) + cel(slab(0, -93, 30, 14, 4), GOLD)
    suit = (cel(symmetric("0,40! 44,50 56,78! 36,116! 0,124"), SUIT) + flat(symmetric("0,50! 24,54! 0,112!"), "#5a2a9a")
            + mirrored(cel(outline("14,56! 72,52! 34,78! 44,88! 4,114!"), ROSE, depth=4))
            + line(curve("-12,66 0,84 12,66"), GOLD, 2.5) + flat(star(0, 90, 9), GOLD, 1.2))
    ball = cel(oval(0, -14, 76), SILVER, place(_mirrors(76), 0, -14) + glow(-30, -50, 44, WHITE, 0.8), 16)
    lens = cord(star(0, 0, 33, 5, 0.58), GOLD, 5) + fill(star(0, 0, 30, 5, 0.58), "#3a1260") + fill(
        outline("-15,6! 15,6! 16,22! 0,15! -16,22!"), ROSE, 0.8) + shine("-12,2 -5,-6 1,-17", 4)
    lips = cel(symmetric("0,20! 9,15 32,18! 20,42 0,48"), "#f0307a", depth=3) + grin(0, 24, 42, 13)
    return chain + suit + ball + cord("M-8,-26H8", GOLD, 4) + mirrored(place(lens, 35, -22, 8)) + lips


def _arm():
    hand = (cord("M-8,-14L-10,-40M-10,-8L-23,-15", WHITE, 8) + cel(oval(0, -10, 13, 12), WHITE, depth=4)
            + line("M-2,-21V-13M4,-20V-13M9,-17V-11", STEEL, 1.5))
    return (place(hand, 52, -72, 18) + cel(outline("-8,-10! 24,-26 28,-76! 74,-62! 46,-8 0,14!"), SUIT, depth=7)
            + cord("M28,-76L74,-62", ROSE, 6))


def parts():
    yield "body", part(_body())
    yield "arm", part(_arm(), (-16, -122, 86, 22))
    beams = around(6,
                   lambda i: fill("M0,0L-15,-150H15Z", (ROSE, "#52e0ff", GOLD)[i % 3], 0.2)
                   + glow(0, -146, 17, WHITE, 0.7))
    yield "beams", part(beams, square(165), edge=None)
    yield "glint", part(glow(0, 0, 22, WHITE, 0.7) + fill(star(0, 0, 24, 4, 0.16), WHITE), square(26), edge=None)
    yield "sequin", bullet(star(0, 0, 14, 4, 0.5), PEACH)
