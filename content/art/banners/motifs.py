"""What backdrops are made of. A motif takes its colour and a source of chance."""
import math

from ..cast.pen import INK, fill, glow, line, oval, place, star

WIDTH, HEIGHT = 320, 200


def _strewn(count, draw):
    """A motif of `draw(colour, opacity)` in many sizes and turns."""
    def motif(colour, chance):
        return "".join(place(draw(colour, chance.uniform(0.25, 0.8)), (i + chance.random()) * WIDTH / count,
                             chance.uniform(0, HEIGHT), chance.uniform(-40, 40), chance.uniform(0.5, 1.3))
                       for i in range(count))
    return motif


def rays(colour, _):
    return "".join(place(fill("M0,0L-30,-240H30Z", colour, 0.17), WIDTH / 2, 88, angle) for angle in range(0, 360, 30))


def spotlights(colour, _):
    return "".join(place(fill("M-3,0L-34,260H34L3,0Z", colour, 0.2), x, -10, angle)
                   for x, angle in ((30, -28), (100, 14), (220, -14), (290, 28)))


def rings(colour, _):
    return "".join(line(oval(WIDTH / 2, 88, radius), colour, radius / 14, 0.22) for radius in range(60, 200, 24))


def skyline(colour, chance):
    drawn = ""
    for x in range(-6, WIDTH, 30):
        top = chance.randrange(50, 130)
        windows = "".join(f"M{x + across},{y}h5v6h-5Z" for y in range(top + 7, HEIGHT, 13) for across in (5, 16)
                          if chance.random() < 0.45)
        drawn += fill(f"M{x},{top}h27V{HEIGHT}h-27Z", INK, 0.75) + fill(windows, colour, 0.7)
    return drawn


def grid(colour, _):
    across = "".join(f"M0,{112 + step * step * 2.4:.0f}H{WIDTH}" for step in range(7))
    away = "".join(f"M{160 + step * 22},112L{160 + step * 70},{HEIGHT}" for step in range(-7, 8))
    return fill(f"M0,112H{WIDTH}V{HEIGHT}H0Z", INK, 0.6) + line(across + away, colour, 1.3, 0.75)


def tiles(colour, chance):
    return "".join(fill(f"M{x + 1},{y + 1}h18v18h-18Z", colour, round(chance.random() ** 3 * 0.5, 2))
                   for x in range(0, WIDTH, 20) for y in range(0, HEIGHT, 20))


def waves(colour, _):
    return "".join(fill(f"M{-14 * i},{96 + 22 * i}" + "q26,4 34,-18q2,18 22,18" * 7 + f"V{HEIGHT}H0Z", colour, 0.24)
                   for i in range(4))


def hills(colour, _):
    return "".join(fill(f"M0,{HEIGHT}" + "".join(f"L{x},{105 + 22 * i + 14 * math.sin(x / 38 + i * 2):.1f}"
                                                 for x in range(0, WIDTH + 1, 8)) + f"V{HEIGHT}Z", paint, 0.35)
                   for i, paint in enumerate((colour, INK, INK)))


def tent(colour, _):
    return "".join(fill(f"M160,-120L{x},{HEIGHT}h44Z", colour, 0.3) for x in range(-214, 520, 88))


def arches(colour, _):
    return "".join(place(fill("M-20,170V62Q-20,34 0,18Q20,34 20,62V170Z", colour, 0.35)
                         + line("M0,18V170M-20,70H20M-20,110H20M-20,70L0,48L20,70", INK, 2.5, 0.7), x)
                   for x in range(10, WIDTH, 60))


def bricks(colour, chance):
    return "".join(fill(f"M{x - y % 36},{y}h34v16h-34Z", colour, round(chance.uniform(0.05, 0.26), 2))
                   for x in range(0, WIDTH + 36, 36) for y in range(0, HEIGHT, 18))


def meters(colour, chance):
    return "".join(fill("".join(f"M{x},{y}h14v6h-14Z" for y in range(HEIGHT, chance.randrange(20, 130), -9)), colour,
                        0.35)
                   for x in range(3, WIDTH, 18))


def shelves(colour, chance):
    return "".join(fill(f"M{x},{y}h10v{-chance.randrange(26, 42)}h-10Z", colour, round(chance.uniform(0.1, 0.4), 2))
                   for x in range(0, WIDTH, 12) for y in range(46, HEIGHT + 46, 48))


def moon(colour, _):
    return glow(254, 50, 56, colour, 0.5) + fill(oval(254, 50, 22), colour, 0.9)


MOTIFS = {motif.__name__: motif for motif in (
    rays, spotlights, rings, skyline, grid, tiles, waves, hills, tent, arches, bricks, meters, shelves, moon)} | {
    "stars": _strewn(30, lambda colour, opacity: fill(star(0, 0, 6, 4, 0.3), colour, opacity)),
    "bubbles": _strewn(20, lambda colour, opacity: line(oval(0, 0, 7), colour, 1.5, opacity)),
    "confetti": _strewn(36, lambda colour, opacity: fill("M-4,-2h8v4h-8Z", colour, opacity)),
    "embers": _strewn(30, lambda colour, opacity: glow(0, 0, 7, colour, 0.6) + fill(oval(0, 0, 1.6), colour, opacity)),
    "leaves": _strewn(24, lambda colour, opacity: fill("M-10,0Q0,-10 10,0Q0,10 -10,0Z", colour, opacity)),
    "notes": _strewn(14, lambda colour, opacity: fill(oval(-4, 8, 5, 4) + "M-1,8V-12L9,-6V-2L1,-6V8Z", colour,
                                                      opacity)),
    "clouds": _strewn(10, lambda colour, opacity: fill(oval(0, 0, 36, 9) + oval(-8, -8, 15, 12) + oval(12, -5, 12, 9),
                                                       colour, opacity / 2)),
}
