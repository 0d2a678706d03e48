"""The reading room's owl, on a stack of overdue books."""
from ...cast.pen import cel, cord, fill, flat, line, outline, oval, place, shade, stroke, symmetric
from .kit import GOLD, STEEL, bullet, eyes, mirrored, part, row, slab, square

PLUME, DOWN, PAGE = "#9a6b4a", "#f7e3bf", "#fff6e0"


def _book(x, y, width, colour):
    bands = (mirrored(line(f"M{width / 2 - 14},-12v24M{width / 2 - 21},-12v24", GOLD, 2.5))
             + fill(slab(0, 0, 40, 10, 2), PAGE))
    return place(cel(slab(0, 0, width, 21, 5), colour, bands, 5), x, y)


def _body():
    bib = fill(oval(0, 30, 44, 50), DOWN) + row(((-20, 22), (0, 26), (20, 22), (-11, 42), (11, 42)),
                                                lambda at: line(f"M{at[0] - 6},{at[1]}q6,9 12,0", PLUME, 2.4))
    head = symmetric("0,-96 34,-98 72,-124! 68,-88 74,-52 56,-14 0,-2")
    disc = fill(symmetric("0,-66! 26,-86 58,-74 62,-40 34,-16 0,-14"), DOWN)
    tie = mirrored(flat(outline("0,0! 20,-9! 20,9!"), "#2f9a78", 1.6)) + flat(oval(0, 0, 5), GOLD, 1.4)
    return (_book(0, 116, 172, "#3f6fc4") + _book(8, 94, 150, "#c9485a") + _book(-5, 73, 134, "#2f9a78")
            + cel(symmetric("0,-40! 54,-24 62,22 40,58 0,64"), PLUME, bib, 11)
            + mirrored(cord("M14,58v9M22,57v11M30,56v9", "#ffb13d", 5))
            + cel(head, PLUME, disc + mirrored(stroke("20,-88 44,-96 66,-116", DOWN, 6)), 9)
            + eyes(30, -52, 18, "#ffa92e", 6, lid=0.42, skin=PLUME)
            + mirrored(cord(oval(30, -50, 25), GOLD, 2.6) + line("M55,-46Q72,-14 44,2", GOLD, 1.6))
            + cel(symmetric("0,-42 9,-34 0,-14!"), "#ffb13d", depth=4) + place(tie, 0, 4))


def _flying_book():
    text = row((-8, -2, 4), lambda y: line(f"M6,{y + 2}Q16,{y - 4} 27,{y - 3}", STEEL, 1.6))
    return mirrored(flat("M0,18L36,12V-14H0Z", "#c9485a") + flat("M0,13Q14,5 32,7V-19Q14,-21 0,-11Z", PAGE, 1.2) + text)


def parts():
    wing = outline("-4,-8 26,-6 56,18 66,52! 50,42! 46,62! 32,46! 22,60! 6,34")
    yield "body", part(_body())
    yield "wing", part(cel(wing, shade(PLUME), line("M20,14L32,46M34,12L50,42", DOWN, 2)), (-14, -20, 76, 72))
    yield "book", part(_flying_book(), square(44))
    yield "page", bullet("M-11,-9H6L11,-4V9H-11Z", "#ffe2a0", 16)
