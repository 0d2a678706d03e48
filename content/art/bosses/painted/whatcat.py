"""An alley cat in a dustbin, who was nowhere near the fish."""
from ...cast.pen import (INK, WHITE, cel, cord, curve, fill, flat, light, line, outline, oval, place, shade, stroke,
                         symmetric)
from .kit import AQUA, GOLD, bullet, eyes, mirrored, part, shine, slab, square

FUR, STRIPE, BIB, TIN = "#f5a04a", "#c8622a", "#fff0dc", "#8f9cc0"


def _head():
    ear = cel(outline("22,-62! 64,-100! 68,-36!"), FUR, fill(outline("38,-60! 59,-84! 60,-48!"), "#ff9aa8"), 4)
    marks = (mirrored(stroke("76,-26 62,-24 50,-19", STRIPE, 8) + stroke("78,-8 66,-9 54,-7", STRIPE, 7))
             + fill(symmetric("0,-22! 14,-4 40,10 30,34 0,40"), BIB))
    skull = cel(symmetric("0,-72 46,-62 68,-30 84,-6! 72,-2! 78,12! 44,28 0,34"), FUR, marks)
    muzzle = (flat(symmetric("0,-6! 7,-5 0,4!"), "#ff7f96", 1.2) + line(curve("-17,9 -8,14 0,5! 10,13 22,4"), INK, 2.6)
              + flat("M9,14l4,8l4,-11Z", WHITE, 1) + mirrored(line("M36,4L92,-4M36,10L94,12", WHITE, 1.5)))
    hat = (cel(symmetric("0,-36! 20,-42 33,-34 38,0! 0,2"), "#3a3f78", fill("M-40,-14H40V0H-40Z", "#e8405a"))
           + cel(outline("-60,0! 0,-5 62,-6! 36,10 -24,12"), "#3a3f78", depth=3))
    return (mirrored(ear) + skull + eyes(29, -24, 16, "#9be84a", lid=0.42, tilt=5, skin=STRIPE, look=1, pupil=0.16)
            + muzzle + place(hat, -4, -66, -11))


def _body():
    ribs = line("".join(f"M{x},62L{x * 0.88:.0f},124" for x in range(-48, 49, 24)), shade(shade(TIN)), 5)
    can = cel(symmetric("0,52! 68,52! 58,122! 0,128"), TIN, ribs + shine("-56,66 -54,90 -50,116"), 14)
    paw = cel(oval(38, 52, 17, 14), BIB, line("M33,55V66M43,55V66", STRIPE, 1.8), 4)
    bones = (cord("M-20,0H16M-9,-8V8M0,-10V10M8,-8V8", WHITE, 2.5)
             + flat("M14,-10Q36,0 14,10ZM-18,0L-30,-9V9Z", WHITE, 1.4) + fill(oval(19, -2, 1.8), INK))
    return (cel(oval(0, 44, 50, 34), FUR) + can + cel(slab(0, 54, 148, 15, 7), light(TIN, 0.3), depth=3)
            + _head() + mirrored(paw) + place(bones, 4, 92, -14))


def parts():
    yield "body", part(_body())
    sweep = curve("0,0 34,-12 44,-52 38,-84 58,-102")
    rings = f'<g stroke-dasharray="8 17" stroke-linecap="butt">{line(sweep, STRIPE, 17)}</g>'
    yield "tail", part(cord(sweep, FUR, 17) + rings + fill(oval(58, -102, 8.5), BIB), (-16, -120, 76, 16))
    horn = (cord(slab(-6, 12, 46, 16, 8), GOLD, 4) + cord("M-12,0V-11M-4,0V-11M4,0V-11", GOLD, 3)
            + cel(outline("-42,-3! 18,-4 46,-20! 46,20! 18,4 -42,3!"), GOLD, depth=3)
            + cel(oval(47, 0, 6, 20), "#b8721c"))
    yield "trumpet", part(place(horn, angle=-62), square(66))
    yield "fish", bullet(outline("16,0! 4,-8 -7,-2! -15,-8! -15,8! -7,2! 4,8"), AQUA, 20)
