"""A pumpkin count in a domino mask, with his late guests."""
from ...cast.pen import INK, WHITE, cel, fill, flat, glow, ink, line, outline, oval, place, symmetric
from .kit import CORAL, GOLD, blush, bullet, mirrored, part, row, slab, square

RIND, VELVET, CANDLE = "#ff8a24", "#5b2a8c", "#ffe98a"


def _head():
    ribs = row((62, 40, 15), lambda reach: line(oval(0, -2, reach, 62), "#c9520f", 3))
    smile = symmetric("0,28! 9,20! 19,28! 30,17! 39,22! 56,6! 46,32 32,43! 25,36! 15,49! 7,41! 0,50!")
    mask = symmetric("0,-24 24,-36 56,-38 80,-52! 70,-18 46,0 18,-4 0,-12!")
    hole = outline("15,-14! 32,-27 56,-28! 42,-10")
    return (cel(symmetric("0,-52! 30,-62 68,-48 84,-6 68,42 32,60 0,57!"), RIND, ribs, 14)
            + glow(0, 32, 56, CANDLE, 0.5, 0.5) + flat(smile, CANDLE)
            + cel(mask, VELVET, line(mask, GOLD, 6), 4)
            + mirrored(flat(hole, CANDLE, 1.2) + fill(oval(35, -18, 4, 7), INK))
            + flat(outline("0,-4! 7,9! -7,9!"), CANDLE, 1.4))


def _body():
    collar = symmetric("0,20! 104,-14! 92,22! 104,44! 78,56! 46,84! 0,84!")
    hat = (cel(outline("-28,0! -35,-54! 0,-59 35,-54! 28,0!"), "#33245c", fill(slab(0, -12, 80, 14, 1), "#7de06a"))
           + cel(oval(0, 2, 50, 9), "#33245c", depth=3) + flat(slab(0, -13, 15, 15, 2), GOLD, 1.2))
    cravat = row((104, 90, 76), lambda y: cel(symmetric(f"0,{y - 22}! {(126 - y) * 0.6},{y}! 9,{y + 2}! 0,{y + 11}!"),
                                              WHITE, depth=4))
    return (cel(collar, "#c22a55") + cel(symmetric("0,50! 50,58 72,104! 46,100! 30,122! 0,110!"), "#33245c") + cravat
            + _head() + flat(oval(0, 66, 8), "#7de06a") + place(hat, 14, -62, 12))


def _ghost():
    sheet = outline("0,-28 20,-14 23,10 30,30! 14,24! 6,34! -4,24! -16,32! -20,8 -19,-14")
    return (cel(sheet, "#dff6ee", depth=6) + mirrored(fill(oval(8, -8, 3.5, 5.5), INK)) + fill(oval(0, 5, 4, 5), INK)
            + blush(14, 1, 4))


def parts():
    wing = outline("0,0! 34,-44 84,-52! 74,-26 88,-4! 64,4 62,30! 40,24 24,46! 14,26")
    yield "body", part(_body())
    yield "wing", part(cel(wing, VELVET, line("M84,-52L20,-4L88,-4M20,-4L62,30", ink(VELVET), 2)), (-8, -62, 98, 56))
    yield "guest", part(_ghost(), square(40))
    yield "bat", bullet(outline("9,0 4,-6! 8,-17! -5,-14! -3,-8! -10,0! -3,8! -5,14! 8,17! 4,6!"), CORAL, 21)
