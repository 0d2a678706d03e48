"""The bonfire in the square, risen as a dancer with a fan."""
from ...cast.pen import WHITE, cel, cord, curve, fill, flat, line, outline, oval, place, symmetric
from .kit import CORAL, GOLD, around, blush, bullet, eyes, flame, mirrored, part, row, shine

SKIN, DRESS, SOOT = "#ffc46b", "#e02a3c", "#3b1a35"


def _ruffle(reach, y, colour):
    hem = row(range(9), lambda i: oval((i - 4) * reach / 4.4, y - (i - 4) ** 2 * reach / 60, reach / 6.2, 14))
    dots = row(range(-3, 4), lambda i: fill(oval(i * reach / 4.4, y - 3 - i * i * reach / 60, 3.2), WHITE, 0.85))
    return flat(hem, colour) + fill(symmetric(f"0,0! 14,0! {reach * 0.95},{y - reach * 0.34}! 0,{y}"), colour) + dots


def _skirt():
    return _ruffle(108, 76, "#ffb02e") + _ruffle(86, 56, "#ff6a2b") + _ruffle(60, 34, DRESS)


def _body():
    arm = cord(curve("-20,-4 -52,8 -56,16 -22,34"), SKIN, 9) + cord(curve("20,-4 52,-10 70,-40"), SKIN, 9)
    bodice = symmetric("0,6! 12,-4 25,-4! 20,18 14,38! 0,46!")
    fringe = outline("0,-92 32,-80 41,-52 37,-34! 28,-56 6,-74! -14,-58 -30,-52! -37,-34! -41,-54 -30,-80")
    rose = around(5, lambda _: flat(oval(0, -8, 8), DRESS, 1.3)) + flat(oval(0, 0, 6), "#ff7c7c", 1.2)
    return (arm + flat(symmetric("0,-26! 7,-24! 8,-12 26,-6! 0,14!"), SKIN)
            + cel(bodice, SOOT, line("M0,8V44", GOLD, 2), 5)
            + mirrored(cord(oval(37, -26, 8), GOLD, 2.5))
            + cel(symmetric("0,-86 32,-70 34,-42 20,-22 0,-15"), SKIN, depth=5)
            + eyes(15, -46, 8.5, "#e0451f", 8, lid=0.36, skin="#b0386b") + blush(23, -33, 6)
            + flat(outline("-7,-28! 0,-29 8,-30! 1,-23"), DRESS, 1)
            + cel(fringe, SOOT, shine("-28,-70 -16,-81 0,-85", 4, 0.4))
            + place(rose, -32, -76))


def _fan():
    leaf = outline("0,0! -11,-50! 0,-58 11,-50!")
    return (row(range(-2, 4),
                lambda i: place(flat(leaf, DRESS if i % 2 else SOOT, 1.3) + fill(oval(0, -45, 3), GOLD), angle=i * 22))
            + flat(oval(0, 0, 7), SKIN))


def parts():
    hair = place(flame(72), -26, 0, -34) + place(flame(72), 26, 0, 34) + place(flame(84), 0, -2)
    yield "body", part(_body())
    yield "skirt", part(_skirt(), (-128, -12, 128, 98))
    yield "hair", part(hair, (-100, -96, 100, 26), edge=None)
    yield "fan", part(_fan(), (-56, -66, 66, 14))
    yield "spark", bullet(outline("12,0 4,-9 -8,-7 -16,-9! -11,-2! -18,3! -7,7 4,9"), CORAL, 21)
