"""A looking-glass that looks back, between two swans, or one swan twice."""
from ...cast.pen import INK, WHITE, cel, cord, curve, fill, flat, glow, line, outline, oval, place, star
from .kit import AQUA, STEEL, bullet, eye, mirrored, part, polar, row, square

FRAME, GLASS = "#c3b8ee", "#3f6fc4"


def _swan():
    wing = outline("34,58 52,24 92,-8! 88,12! 106,8! 94,32! 108,34! 88,56! 96,64! 62,80")
    return (cel(outline("14,72 40,54 84,62 70,94 30,96"), WHITE)
            + cord(curve("26,72 28,40 58,-10 56,-48 34,-58"), WHITE, 14)
            + flat(outline("20,-60! 2,-40! 27,-47!"), "#ff9a3d", 1.5) + flat(oval(31, -57, 12, 10), WHITE)
            + line(curve("58,-30 54,-50 34,-58"), WHITE, 13)
            + fill(oval(27, -57, 2.6), INK) + cel(wing, WHITE, line("M54,56L86,14M60,64L92,34", STEEL, 2), 6))


def _body():
    beads = row(range(0, 360, 15), lambda angle: flat(oval(polar(77, angle)[0], polar(97, angle)[1], 3.2), WHITE, 0.8))
    crest = (mirrored(cord(curve("6,-104 26,-120 46,-110 38,-100 32,-108"), FRAME, 6))
             + cel(star(0, -112, 19, 4, 0.55), "#7df5e8", depth=4))
    streaks = line("M-70,0L30,-100M-70,26L50,-94", WHITE, 9, 0.22) + glow(0, 0, 70, "#9fe4ff", 0.7)
    return (cel(oval(0, 0, 86, 106), FRAME) + beads + cel(oval(0, 0, 68, 88), GLASS, streaks) + crest
            + place(crest, angle=180)
            + eye(0, -6, 20, "#b488ff", 0.3, skin=GLASS) + mirrored(place(_swan(), 6, 6)))


def parts():
    shard = cel(outline("0,-30! 13,-4! 4,28! -12,6!"), "#9fe4ff", fill("M0,-30L4,28L-12,6Z", WHITE, 0.6), 3)
    yield "body", part(_body())
    yield "shard", part(shard, square(36))
    yield "sliver", bullet("M17,0L0,-8L-17,0L0,8Z", AQUA, 21)
