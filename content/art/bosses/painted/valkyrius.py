"""The winged knight who keeps the gallery."""
from ...cast.pen import WHITE, cel, cord, fill, flat, glow, line, outline, oval, place, shade, star, symmetric
from .kit import GOLD, GREEN, STEEL, bullet, mirrored, part, row

PLATE, CAPE, AURORA = "#cdd8f2", "#2f56c4", "#6dffd2"


def _feather(length, colour):
    return cel(outline(f"0,0! {length * 0.5},-12 {length},-3! {length * 0.6},11"), colour,
               line(f"M0,0L{length * 0.8},-1", shade(colour), 1.6), 3)


def _wing():
    tiers = ((124, "#7fb4f5"), (94, "#bfe9f7"), (60, WHITE))
    return row(tiers, lambda tier: row(range(6), lambda i: place(_feather(tier[0] * (0.64 + i * 0.07), tier[1]), i * 3,
                                                                 -i * 6, 44 - i * 17)))


def _body():
    helm = symmetric("0,-98 26,-88 35,-60 32,-30! 14,-10! 0,-4!")
    visor = flat(symmetric("0,-54! 29,-64! 27,-48! 6,-41! 5,-18! 0,-16!"), "#10183c", 1)
    stare = glow(16, -52, 15, AURORA, 0.8) + fill(outline("8,-50! 25,-57! 21,-49!"), WHITE)
    spear = (cord("M74,122V-74", GOLD, 5)
             + place(cel(symmetric("0,-56! 13,-14! 5,-6! 15,2! 0,8!"), AURORA, depth=7), 74, -72))
    shield = symmetric("0,-34! 14,-28 29,-29! 26,14 0,42!")
    return (cel(symmetric("0,-10! 48,-6 66,108! 36,98! 22,122! 0,110!"), CAPE)
            + row((78, 62, 46),
                  lambda y: cel(symmetric(f"0,{y - 20}! 24,{y - 20}! {y * 0.36 + 14},{y + 8}! 0,{y + 24}!"), PLATE,
                                depth=7))
            + cel(symmetric("0,-14! 38,-8 34,24 20,46! 0,54!"), PLATE, line("M0,-10V54M-36,8L0,30L36,8", GOLD, 3.5))
            + flat(star(0, 22, 11, 4, 0.6), AURORA, 1.5) + spear + cord("M48,14L56,36L72,30", STEEL, 12)
            + flat(oval(74, 29, 10), PLATE)
            + mirrored(cel(outline("24,-14 48,-24 72,-18! 62,8! 38,10"), PLATE, line("M34,8L64,5", GOLD, 6), 5))
            + mirrored(row(range(3), lambda i: place(_feather(40 + i * 8, WHITE), 28, -64, -14 - i * 22)))
            + cel(symmetric("0,-132! 11,-112 7,-90! 0,-88!"), "#ff5f7e", depth=5)
            + cel(helm, PLATE, line("M0,-98V-58M-36,-72L0,-60L36,-72", GOLD, 5)) + visor + mirrored(stare)
            + place(cel(shield, CAPE, line(shield, GOLD, 9) + fill(star(0, 0, 17, 8), WHITE)), -56, 48, 8))


def parts():
    yield "body", part(_body())
    yield "wing", part(_wing(), (-10, -124, 134, 70))
    yield "feather", bullet(outline("18,0! 2,-7 -12,-5! -9,-1! -18,0! -9,2! -12,6! 2,7"), GREEN, 22, 3)
