"""A sloth at the mixing desk, who will get to your channel shortly."""
from ...cast.pen import INK, WHITE, cel, cord, curve, fill, flat, line, outline, oval, symmetric
from .kit import GOLD, ROSE, SALMON, blush, bullet, lettering, mirrored, part, row, slab, square

FUR, MASK, FACE, DESK, HOODIE = "#a8825e", "#5a3c30", "#f5e2c0", "#3a4070", "#e8a03a"


def _sloth():
    patch = fill(outline("12,-52 28,-58 54,-38! 46,-26 18,-34"), MASK) + line(curve("19,-45 28,-39 38,-43"), FACE, 3)
    face = fill(symmetric("0,-66! 24,-74 50,-50 44,-14 0,-2"), FACE) + mirrored(patch)
    tuft = flat(outline("-16,-86! -12,-106! -2,-94! 8,-108! 14,-86!"), FUR)
    cup = cel(slab(66, -40, 26, 52, 12), "#2fb8c8", depth=5) + cel(slab(55, -40, 10, 56, 5), "#2a2848", depth=2)
    return (cel(symmetric("0,-24! 56,-14 84,20 88,50! 0,50!"), HOODIE, line("M-14,0V26M14,0V22", WHITE, 3)) + tuft
            + cel(oval(0, -42, 60, 50), FUR, face) + cord("M-64,-60C-60,-116 60,-116 64,-60", "#2a2848", 8)
            + mirrored(cup) + flat(oval(0, -33, 9, 6), INK, 0.5) + line(curve("-18,-21 0,-14 18,-21"), INK, 2.6)
            + blush(34, -20, 7))


def _desk():
    def channel(x):
        return (line(f"M{x},72L{x * 1.08:.0f},104", INK, 4)
                + flat(oval(x * 0.94, 57, 5), (ROSE, GOLD, "#52e0ff")[x // 26 % 3], 1.2)
                + line(f"M{x * 0.94:.0f},57l2,-4", INK, 1.5))

    arm = cord(curve("74,14 88,34 62,44"), HOODIE, 22) + cord("M50,40l-12,10M52,46l-10,11M56,50l-8,11", FACE, 3.5)
    return (cel(slab(0, 114, 246, 18, 5), "#8a5634", depth=3) + cel(symmetric("0,40! 102,40! 122,110! 0,110!"), DESK)
            + row(range(-91, 92, 26), channel) + mirrored(arm))


def parts():
    yield "body", part(_sloth() + _desk())
    yield "faders", part(row((-95, -41, 14, 68),
                             lambda x: flat(slab(x, 0, 16, 9, 2), WHITE, 1.3) + line(f"M{x - 6},0h12", ROSE, 1.6)),
                         (-110, -10, 110, 10), edge=None)
    cones = row(((-22, 10), (14, 19)),
                lambda cone: flat(oval(0, cone[0], cone[1]), "#f0d890", 1.6)
                + flat(oval(0, cone[0], cone[1] * 0.4), INK, 1))
    yield "monitor", part(cel(slab(0, 0, 52, 84, 7), "#2c2c54") + cones, (-32, -48, 32, 48))
    yield "snore", part(lettering("z", -12, 14, 20, "#b9e8ff") + lettering("Z", 8, -2, 30, "#b9e8ff"), square(30),
                        edge=None)
    yield "knob", bullet(slab(0, 0, 24, 14, 4), SALMON)
