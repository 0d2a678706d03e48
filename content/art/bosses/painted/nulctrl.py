"""A marionette that hangs from a steering wheel with nobody at it."""
from ...cast.pen import INK, WHITE, cel, cord, fill, flat, ink, line, outline, oval, place, star, symmetric
from .kit import GOLD, ROSE, STEEL, blush, bullet, eye, glove, mirrored, part, row, shine, slab

WOOD, SUIT, NEON = "#f0c896", "#7a3fd1", "#3df0e0"


def _string(x, y, top):
    return line(f"M{x},{y}L{top}", NEON, 1.3, 0.8)


def _body():
    checks = row(range(12), lambda i: fill(star((i % 4 - 1.5) * 18, 30 + i // 4 * 26, 12, 2, 0.72), ROSE))
    hair = outline("0,-76 34,-66 48,-36 46,-6! 34,-22! 28,-46! 12,-38! 4,-52! -12,-38! "
                   "-26,-48! -34,-22! -46,-6! -48,-36 -34,-66")
    button = flat(oval(17, -24, 10), NEON, 1.5) + line("M13,-28l8,8M21,-28l-8,8", INK, 2.6)
    head = (cel(oval(0, -28, 39, 38), WOOD, line("M-11,-4V12M11,-4V12", ink(WOOD), 1.6), 7)
            + eye(-17, -24, 10, ROSE, pupil=0.16)
            + button + blush(27, -9, 7) + flat(slab(0, -2, 22, 7, 2), "#5c1236", 1)
            + cel(hair, "#33245c", shine("-34,-50 -22,-64 -4,-69", 4, 0.4)))
    ruff = row(range(-3, 4), lambda i: flat(oval(i * 11, 17 - i * i * 0.7, 8, 9), WHITE, 1.4))
    return (mirrored(_string(92, 22, "62,-104") + _string(30, -50, "24,-100"))
            + cel(symmetric("0,8! 30,16 22,48 38,76! 0,82"), SUIT, checks, 8) + ruff + place(head, 3, 0, 11))


def _limb(bend, end, tip):
    return (cord(f"M0,0L{bend[0]},{bend[1]}", SUIT, 13) + cord(f"M{bend[0]},{bend[1]}L{end[0]},{end[1]}", WOOD, 9)
            + flat(oval(*bend, 7), GOLD, 1.5) + place(tip, *end))


def parts():
    wheel = (cord("M-76,0H76M0,0V22", STEEL, 8) + cord(oval(0, 0, 80, 22), "#d8384f", 10)
             + shine("-70,-11 -40,-20 0,-23", 3) + cel(oval(0, 0, 19, 10), GOLD, depth=4))
    shoe = cel(outline("-8,-4! 8,-4! 26,2 30,-6! 28,12 -8,12!"), ROSE, depth=3)
    yield "body", part(_body())
    yield "wheel", part(wheel, (-94, -36, 94, 36))
    yield "arm", part(_limb((32, 18), (62, -2), place(glove(), angle=140, scale=0.8)), (-14, -20, 104, 42))
    yield "leg", part(_limb((22, 18), (14, 42), shoe), (-14, -14, 54, 62))
    yield "pin", bullet("M19,0L-6,-4V4Z" + oval(-9, 0, 7), NEON, 22, 2.5)
