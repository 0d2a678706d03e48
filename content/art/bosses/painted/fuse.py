"""Three sticks of dynamite, and the bomb they have asked to dance."""
from ...cast.pen import INK, WHITE, cel, cord, curve, fill, flat, glow, line, outline, oval, place, star, symmetric
from .kit import GOLD, SCARLET, STEEL, bullet, eyes, glove, grin, mirrored, part, polar, row, shine, slab, square

RED, BLACK = "#e83a3a", "#34305a"


def _rose(x, y):
    return place(cel(oval(0, 0, 11), "#ff2a5a", line(curve("0,0 3,-3 -2,-6 -6,1 2,6 8,0"), "#8a0a30", 1.6), 3), x, y)


def _gentleman():
    def stick(x, top, width):
        return cel(slab(x, (top + 74) / 2, width, 74 - top, 9), RED,
                   line(f"M{x - width / 2 + 7},{top}V74", WHITE, 3, 0.4), 8)

    legs = (cord("M-14,70L-40,96L-72,116M14,70L26,96L16,118", BLACK, 9)
            + row(((-80, 120), (24, 123)), lambda at: cel(oval(*at, 16, 7), WHITE, depth=3)))
    sash = cel(slab(0, 46, 100, 18, 4), BLACK) + flat(slab(0, 46, 20, 22, 4), GOLD, 1.5)
    hat = (cel(slab(0, -16, 66, 30, 5), BLACK, fill("M-40,-12H40V-3H-40Z", GOLD))
           + cel(oval(0, 0, 64, 9), BLACK, depth=2))
    moustache = mirrored(flat(outline("0,-12! 16,-14 30,-8 40,-22! 34,0 16,0 0,-5!"), INK, 0.8))
    arms = (cord(curve("-44,4 -76,-8 -74,-44"), BLACK, 8) + place(glove(), -74, -44, 8, 0.8)
            + cord(curve("44,6 66,4 80,-16"), BLACK, 8))
    return (cord(curve("0,-92 4,-110 22,-114 34,-104"), "#e8d0a0", 4) + legs + arms + stick(-32, -58, 32)
            + stick(32, -58, 32) + stick(0, -70, 46) + sash
            + eyes(17, -36, 12, "#ffb02e", lid=0.42, tilt=12, skin="#b82430", look=1) + grin(0, 2, 28, 12)
            + cord("M-34,12L24,6", "#3fae5a", 2.5) + _rose(-38, 12) + moustache + place(hat, 0, -64, -8))


def _lady():
    def flounce(reach, colour):
        hem = " ".join("{:.0f},{:.0f}".format(*polar(reach + 6 * (i % 2), 28 + i * 10)) for i in range(13))
        return place(cel(outline(f"0,-14! {hem}"), colour, depth=5), 0, 30)

    lashes = mirrored(line("M22,-12l8,-4M20,-16l6,-7", WHITE, 1.6))
    return (cord("M-8,80L-14,104M12,80L34,98", BLACK, 6) + flounce(56, "#ff8a2e") + flounce(42, GOLD)
            + flounce(28, "#ff8a2e") + cord(curve("0,-42 6,-56 18,-58"), "#e8d0a0", 3)
            + cel(slab(0, -38, 20, 14, 3), STEEL) + cel(oval(0, 0, 37), "#4a4680", shine("-29,-6 -24,-22 -10,-30"), 9)
            + lashes + eyes(13, -5, 9.5, "#5af0c8", lid=0.36, skin="#b06ad8", look=-1)
            + flat(symmetric("0,14! 4,11 10,16! 0,22"), "#ff3a6a", 1) + _rose(27, -26))


def parts():
    yield "body", part(place(_gentleman(), -28, 0, 0), (-135, -128, 80, 138))
    yield "lady", part(_lady(), (-66, -68, 66, 114))
    yield "spark", part(glow(0, 0, 26, "#ff9a2e", 0.9) + fill(star(0, 0, 20, 8, 0.35), "#ffe65a")
                        + fill(oval(0, 0, 5), WHITE), square(28), edge=None)
    yield "stick", bullet(slab(0, 0, 30, 12, 4), SCARLET, 20)
