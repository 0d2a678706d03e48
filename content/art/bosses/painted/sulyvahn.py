"""A cathedral organ with a face of run wax, and keys for teeth."""
from ...cast.pen import (INK, WHITE, cel, cord, curve, fill, flat, glow, line, outline, oval, place, star, stroke,
                         symmetric)
from .kit import GOLD, PEACH, bullet, flame, mirrored, part, row, shine, slab, square

PIPE, OAK, WAX, GHOST = "#c9b06a", "#4a2440", "#f4e6cf", "#5ad8ff"


def _pipe(x):
    top = -126 + abs(x) * 0.62 if abs(x) < 70 else -104 + (98 - abs(x))
    return (cel(slab(x, (top + 60) / 2, 17, 60 - top, 3), PIPE, line(f"M{x - 4},{top}V60", WHITE, 2, 0.6), 5)
            + fill(oval(x, top + 2, 7, 2.5), INK) + fill(f"M{x - 5},{top + 36}q5,-16 10,0Z", INK))


def _body():
    tracery = mirrored(line("M66,100V56Q66,42 78,34Q90,42 90,56V100", GOLD, 2) + glow(78, 70, 18, "#ff4a6a", 0.9))
    case = cel(symmetric("0,-20! 60,20! 104,6! 100,104! 70,108! 40,122 0,132!"), OAK, tracery)
    face = cel(symmetric("0,-84! 34,-62 56,-24 58,26 54,56 46,54 42,34 0,30"), WAX,
               shine("-46,-10 -40,-40 -16,-66") + line(curve("8,-74 14,-58! 6,-50! 11,-40"), "#b89a80", 1.6), 10)
    socket = (flat(outline("8,-8! 46,-32! 44,-6 26,4"), INK, 1) + glow(28, -10, 20, GHOST, 0.9)
              + fill(oval(28, -10, 4, 7), WHITE) + stroke("32,4 33,16 32,28", "#c9ae90", 5))
    keys = line("".join(f"M{x},38V64" for x in range(-36, 37, 12)), INK, 1.4) + line(
        "".join(f"M{x},38V50" for x in (-36, -24, 0, 12, 24)), INK, 5.5)
    maw = flat(slab(0, 66, 92, 56, 12), "#2a0618") + glow(0, 76, 40, "#ff5a3a", 0.9, 0.5)
    return (row((-98, 98, -79, 79, -57, 57, -38, 38, -19, 19, 0), _pipe) + case + maw + face + mirrored(socket)
            + fill("M0,4L-7,21L0,18L7,21Z", INK) + cel(slab(0, 49, 94, 26, 3), WHITE, keys, 2)
            + cel(slab(0, 96, 80, 18, 3), WHITE, line("".join(f"M{x},86V106" for x in range(-30, 31, 12)), INK, 1.4),
                  2))


def _candle(x, y):
    drips = fill(outline("-9,-32! 9,-32! 8,-16 3,-22 -2,-10 -6,-22"), WHITE)
    return place(cel(slab(0, -15, 14, 32, 3), WAX, drips, 4) + cel(slab(0, 2, 26, 7, 3), GOLD, depth=2), x, y)


def parts():
    yield "body", part(_body(), square(138))
    branch = cord("M0,40V0M-26,8Q-26,30 0,28Q26,30 26,8", GOLD, 4) + flat(star(0, 44, 11, 4), GOLD)
    yield "candles", part(branch + _candle(-26, 8) + _candle(26, 8) + _candle(0, -8), square(62))
    yield "flames", part(place(flame(28), -26, -24) + place(flame(28), 26, -24) + place(flame(32), 0, -40),
                         (-50, -80, 50, 0), edge=None)
    yield "wax", bullet(outline("-16,0! 4,-8 13,0 4,8"), PEACH)
