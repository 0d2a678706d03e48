"""A robot that has built itself a heart, and is not sure what it is for."""
from ...cast.pen import (INK, WHITE, cel, clip, cord, curve, fill, flat, glow, gradient, line, outline, oval, place,
                         symmetric)
from .kit import GOLD, ROSE, STEEL, blush, glove, mirrored, part, shine, slab, square

SHELL, JOINT, NEON = "#e4e8fa", "#4a4684", "#5af0ff"
HEART = symmetric("0,-8! 10,-18 22,-10 18,6 0,22!")


def _body():
    hatch = flat(oval(0, 80, 31), "#231a4a") + line(oval(0, 80, 31), GOLD, 3)
    chest = (cel(slab(0, 32, 30, 30, 4), JOINT, line("M-16,28H16M-16,36H16", STEEL, 2))
             + mirrored(cel(oval(62, 62, 21), "#ff8ac0", depth=6))
             + cel(symmetric("0,40! 44,42 56,66 42,116 0,126"), SHELL, mirrored(line("M36,50L46,66L38,96", STEEL, 2)))
             + hatch)
    aerial = (cord("M22,-88L30,-104L24,-112L32,-120", STEEL, 3) + glow(33, -121, 14, ROSE, 0.9)
              + flat(oval(33, -121, 5), ROSE, 1.3))
    ears = mirrored(cel(slab(68, -32, 20, 44, 8), "#ff8ac0", depth=4))
    head = cel(symmetric("0,-92 48,-80 66,-36 54,10 0,24"), SHELL,
               shine("-54,-56 -42,-76 -14,-85", 6, 1) + line("M0,-92V-70", STEEL, 2), 11)
    scan = line("".join(f"M-60,{y}H60" for y in range(-64, 10, 5)), INK, 1.2, 0.45)
    sad = (glow(24, -32, 24, NEON, 0.6) + fill(outline("12,-48! 36,-38! 35,-22 24,-17 13,-23"), NEON)
           + fill(oval(20, -34, 3.5), WHITE))
    screen = cel(symmetric("0,-66 40,-60 53,-32 42,0 0,8"), "#231a4a", mirrored(sad) + scan + blush(38, -10, 7), 0)
    plaster = place(flat(slab(0, 0, 30, 11, 4), "#ffd8a0", 1.1) + fill(slab(0, 0, 10, 9, 1), "#e8a868"), 36, -72, 28)
    return (chest + aerial + ears + head + screen + line(curve("-8,-5 0,-1 8,-5"), NEON, 2.6)
            + fill(slab(-34, -10, 5, 8, 2), NEON) + plaster)


def parts():
    yield "body", part(_body(), square(138))
    yield "heart", part(glow(0, 0, 44, ROSE, 0.9) + cel(HEART, "#ff4a8a", shine("-17,-4 -15,-12 -7,-13", 3), 4),
                        square(46), edge=None)
    arm = cord(curve("0,0 30,26 52,10"), JOINT, 12) + flat(oval(29, 26, 9), SHELL) + place(glove(SHELL), 54, 8, 30)
    yield "arm", part(arm, (-12, -42, 98, 44))
    definition, paint = gradient(-112, 70, "#ffe65a", "#ff7a5a", "#c82a9a")
    slats = ("M-120,-120H120V-20H-120Z"
             + "".join(f"M-120,{y}H120v{12 - (y + 14) // 12}H-120Z" for y in range(-14, 76, 17)))
    yield "sun", part(definition + clip(slats, fill(oval(0, 0, 112), paint, 0.85)), square(116), edge=None)
    yield "beat", part(flat(symmetric("0,-5! 6,-11 13,-6 11,4 0,13!"), "#ff6aa8", 2) + fill(oval(0, 0, 4), WHITE),
                       square(18), edge=None)
