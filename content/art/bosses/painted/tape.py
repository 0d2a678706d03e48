"""A cassette that has played its first side eleven thousand times. Its second look is the other side."""
from ...cast.pen import INK, WHITE, cel, cord, curve, fill, flat, line, oval, shade, symmetric
from .kit import SALMON, STEEL, around, bullet, grin, lettering, mirrored, part, row, shine, slab, square

RIBBON = "#8a5238"


def _cassette(shell, paper, side, mouth):
    stripes = "".join(fill(f"M-100,{10 + i * 9}h200v9h-200Z", colour)
                      for i, colour in enumerate(("#ffc93a", "#ff7a3d", "#e8386d")))
    scrawl = line(curve("-44,-52 -34,-60 -28,-50 -16,-59 -8,-51 6,-58 16,-51 34,-58 46,-52 70,-56"), "#3a56b8", 2.4)
    screw = row((-68, 68), lambda y: flat(oval(100, y, 4), STEEL, 1) + line(f"M98,{y - 2}l4,4", INK, 1.4))
    return (cel(slab(0, 0, 222, 156, 12), shell, depth=10) + cel(slab(0, -15, 188, 104, 8), paper, stripes + scrawl, 4)
            + flat(slab(-72, -54, 22, 20, 4), INK, 1) + lettering(side, -72, -47, 19, WHITE) + mirrored(screw)
            + flat(slab(0, -10, 146, 58, 29), "#241a3d") + fill(oval(-44, -10, 28) + oval(44, -10, 26), RIBBON)
            + cel(symmetric("0,42! 62,42! 76,78! 0,78!"), shade(shell), depth=4) + mouth
            + mirrored(fill(oval(54, 66, 5), INK)) + shine("-105,30 -106,-10 -105,-52", 4, 0.6))


def _reel():
    return (flat(oval(0, 0, 21), WHITE, 1.4) + fill(oval(0, 0, 13), INK)
            + around(6, lambda _: fill(slab(0, -12, 4, 8, 1), WHITE)) + fill(oval(0, 0, 4), "#52e0ff"))


def parts():
    tangle = curve("0,0 14,34 52,44 70,16 50,4 42,34 70,60 98,34 104,-16 90,-44 104,-64")
    brows = mirrored(cord("M20,-34L68,-44", INK, 5))
    yield "body", part(_cassette("#35b5b0", "#fff3d8", "A", line("M-30,62Q-15,52 0,62T30,60", INK, 5)))
    yield "flipped", part(_cassette("#8c3fd1", "#ffd9ec", "B", grin(0, 49, 72, 24) + brows))
    yield "reel", part(_reel(), square(26), edge=None)
    yield "ribbon", part(cord(tangle, RIBBON, 7) + line(tangle, "#d99a6c", 1.6), (-10, -74, 116, 72))
    yield "cue", bullet("M-14,-10L0,-2V-10L16,0L0,10V2L-14,10Z", SALMON, 20, 3)
