"""The last tram, half asleep, with its bell and its lanterns."""
from ...cast.pen import INK, WHITE, cel, cord, curve, fill, flat, glow, line, oval, star, symmetric
from .kit import GOLD, ROSE, SALMON, STEEL, blush, bullet, eyes, lettering, mirrored, part, shine, slab, square

PAINT, CREAM, GLASS = "#1fb5a8", "#fff0d0", "#ffd98a"


def _body():
    pantograph = cord("M0,-92L-34,-108L0,-124L34,-108Z", STEEL, 3) + cord(curve("-36,-122 0,-127 36,-122"), STEEL, 4)
    wheels = mirrored(cel(slab(52, 100, 24, 34, 8), "#4a4680"))
    livery = fill("M-90,22H90V110H-90Z", PAINT) + fill("M-90,22H90V40Q30,40 0,70Q-30,40 -90,40Z", ROSE)
    car = cel(symmetric("0,-78! 66,-74 78,-40 82,60 76,92! 0,96"), CREAM, livery, 13)
    roof = cel(symmetric("0,-96 54,-90 84,-64! 0,-68"), "#2c3f8f", shine("-66,-74 -46,-86 -14,-90", 4, 0.5))
    sign = flat(slab(0, -76, 76, 26, 7), INK) + lettering("23:55", 0, -69, 19, "#ffb84a")
    window = cel(slab(36, -20, 62, 66, 14), GLASS, fill("M44,-56h14L24,16H10Z", WHITE, 0.45), 6)
    lamp = glow(0, 52, 44, "#fff3b0", 0.8) + cord(oval(0, 50, 13), GOLD, 5) + fill(oval(0, 50, 11), WHITE)
    guard = cel(symmetric("0,88! 76,86! 62,112! 0,122!"), "#3a3570",
                line("M0,90V124M-22,90L-18,120M22,90L18,120M-44,90L-37,116M44,90L37,116", STEEL, 3))
    return (pantograph + wheels + car + roof + sign + mirrored(window)
            + eyes(36, -16, 21, "#3a7ae0", lid=0.48, tilt=-9, skin="#f0b860") + blush(58, 30, 11) + lamp + guard
            + line(curve("-22,73 0,80 22,73"), INK, 3.5) + mirrored(flat(oval(60, 66, 7), "#ff6a4a", 1.6)))


def parts():
    yield "body", part(_body())
    ribs = line("M-20,36Q0,42 20,36M-20,48Q0,54 20,48M-20,60Q0,66 20,60", "#a82a3a", 1.5) + glow(0, 48, 20, GLASS, 0.9)
    lantern = (glow(0, 48, 40, "#ff7a4a", 0.5) + cord("M0,0V24", STEEL, 2) + flat(slab(0, 48, 18, 56, 3), INK)
               + cel(oval(0, 48, 20, 24), "#ff5d4a", ribs, 5))
    yield "lantern", part(cord("M-22,0H2", STEEL, 3) + lantern, (-42, -8, 42, 90))
    yield "spark", part(glow(0, 0, 26, "#7fe2ff", 0.9) + fill(star(0, 0, 20, 6, 0.25), WHITE), square(28), edge=None)
    yield "ticket", bullet("M-14,-8H14V-3A3,3 0 0 0 14,3V8H-14V3A3,3 0 0 0 -14,-3Z", SALMON)
