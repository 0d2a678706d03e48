"""The safety curtain: a serpent of melted mirrors. Its second look is red hot."""
from ...cast.pen import (INK, WHITE, cel, cord, curve, fill, flat, glow, line, outline, oval, place, star, stroke,
                         symmetric)
from .kit import ROYAL, bullet, flame, mirrored, part, row, shine, square, taper


def _serpent(metal, deep, gem):
    def chrome(path, width):
        return (cord(path, deep, width) + place(line(path, metal, width * 0.62), -2, -3)
                + place(line(path, WHITE, width * 0.16), -4, -6))

    hood = symmetric("0,-108 44,-102 84,-68 86,-22 54,22 22,52! 0,52!")
    ribs = mirrored(row(range(4), lambda i: place(
        stroke(f"24,{4 - i * 2} {54 - i * 4},-6 {84 - i * i * 4},0", metal, 8), 0, i * 24 - 60)))
    belly = row(range(-10, 80, 13), lambda y: line(f"M-24,{y}Q0,{y + 10} 24,{y}", deep, 2))
    head = symmetric("0,-100 30,-94 46,-68! 34,-40 18,-14 0,-8")
    socket = outline("11,-56! 24,-71 39,-72! 30,-55")
    return (chrome(curve("40,96 92,88 112,56 100,26 114,4"), 17) + chrome(oval(0, 96, 76, 17), 27)
            + chrome(oval(0, 74, 52, 14), 25)
            + cel(hood, deep, ribs + line(hood, metal, 10), 8)
            + cel(symmetric("0,-30! 24,-30! 20,30 27,72 0,82"), metal, belly, 8)
            + cord("M0,-12V8M0,8l-7,11M0,8l7,11", gem, 3) + mirrored(flat("M9,-20L15,4L20,-24Z", WHITE, 1.3))
            + mirrored(cel(taper("26,-88 46,-104 50,-130", 16), metal, depth=4))
            + cel(head, metal, shine("-34,-76 -22,-90 -4,-94", 6, 0.9)
                  + fill(symmetric("0,-72! 9,-44 0,-22!"), WHITE, 0.6), 9)
            + mirrored(glow(25, -63, 22, gem, 0.6) + flat(socket, gem, 1.6) + fill(oval(25, -63, 2.2, 7), INK)
                       + fill(oval(8, -26, 2, 3), INK))
            + flat(star(0, -82, 9, 4, 0.55), gem, 1.2))


def _bead(metal):
    return cel(outline("0,-24! 14,2 0,16 -14,2"), metal, fill(oval(-5, 0, 3, 5), WHITE), 6)


def parts():
    yield "body", part(_serpent("#dfe6f2", "#6f7aa8", "#3de0ff"))
    yield "molten", part(_serpent("#ffd08a", "#d8452e", "#fff36a"))
    yield "bead", part(_bead("#c4cde6"), square(30))
    yield "flame", part(flame(64), (-42, -72, 42, 16), edge=None)
    yield "drop", bullet(outline("11,0 3,-9 -16,0! 3,9"), ROYAL, 20)
