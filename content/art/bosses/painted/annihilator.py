"""A wrecking ball in a hard hat. It weeps through the ballad, and then goes to work."""
from ...cast.pen import INK, WHITE, cel, cord, curve, fill, flat, glow, light, line, outline, oval, place, symmetric
from .kit import CORAL, GOLD, STEEL, around, blush, bullet, eyes, mirrored, part, polar, row, shine, slab, square

IRON, HAT = "#565a80", "#ffc226"


def _ball(face):
    spikes = row((-12, 22, 56, 90, 124, 158, 192), lambda a: place(
        place(cel(outline("0,-13! 28,0! 0,13!"), STEEL, depth=3), 82), 0, 14, a))
    wear = (shine("-72,16 -68,-10 -54,-30", 7, 0.5) + line("M60,44l-14,8l4,10l-12,10M-62,50l12,4l2,12", INK, 2)
            + row(range(30, 151, 20), lambda a: fill(oval(polar(76, a)[0], 14 + polar(76, a)[1], 3), STEEL)))
    stripes = line("".join(f"M{x},-26l14,-22" for x in range(-100, 100, 26)), INK, 10)
    hat = (cord(oval(0, -104, 9, 13), STEEL, 6) + cord("M0,-132V-114", STEEL, 7)
           + cel(symmetric("0,-94 48,-82 74,-40! 0,-40!"), HAT, shine("-58,-52 -46,-72 -22,-84"), 11)
           + cel(slab(0, -70, 22, 54, 7), light(HAT, 0.25), depth=4) + cel(slab(0, -37, 180, 16, 7), HAT, stripes, 2))
    return spikes + cel(oval(0, 14, 86), IRON, wear, 18) + face + hat


def _furious():
    socket = (flat(outline("10,10! 60,-18! 56,12 32,20"), "#ffe27a") + glow(36, 6, 30, "#ff4a2a", 0.7)
              + fill(oval(32, 8, 5, 7), INK))
    teeth = line("M-50,54L-33,63L-17,53L0,64L17,53L33,63L50,54", INK, 3) + glow(0, 60, 50, "#ff6a2a", 0.45)
    return (mirrored(socket + cord("M8,4L64,-24", "#2a2848", 7))
            + cel(symmetric("0,42 52,34! 42,72 0,82"), "#f0ecf8", teeth, 4))


def _tender():
    tear = flat(outline("52,26! 59,44 52,51 45,44"), "#7fe2ff", 1.3)
    daisy = (cord("M0,0Q-6,20 -26,24", "#4fcf6a", 3) + around(7, lambda _: flat(oval(0, -11, 4.5, 8), WHITE, 1))
             + flat(oval(0, 0, 6), GOLD, 1))
    return (eyes(32, 6, 19, "#52b4ff", lid=0.3, tilt=-20, skin=IRON) + blush(54, 36, 11) + tear
            + line(curve("-18,60 -8,53 2,57 14,53"), INK, 4) + place(daisy, -42, 52, flip=-1))


def parts():
    yield "body", part(_ball(_furious()), square(140))
    yield "tender", part(_ball(_tender()), square(140))
    brick = cel(slab(0, 0, 34, 18, 2), "#d8603a", row((-9, 0, 9), lambda x: fill(oval(x, 0, 2.6), "#7a2a20")), 3)
    yield "rubble", part(place(brick, 0, -30, 24) + place(brick, 14, 14, -35, 0.8) + place(brick, -12, 44, 60, 0.55),
                         (-32, -54, 38, 64))
    yield "brick", bullet(slab(0, 0, 26, 15, 2), CORAL)
