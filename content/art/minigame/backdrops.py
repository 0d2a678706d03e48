"""Full-height pictures behind the note field, one for each section that bends the notes."""
from .pen import (BLUE, CONFETTI, GOLD, GREEN, INK, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, around, box, disc, flat,
                  glow, line, mirrored, oval, picture, put, ramp, scatter, shape, words)
from .sets import bunting, skyline, stars, waves


def backdrop(top, bottom, *parts):
    return picture(540, 780, ramp("sky", (0, top), (1, bottom)), flat(box(-270, -390, 540, 780, "url(#sky)")), parts,
                   density=1)


def rays(y, colour, opacity):
    return put(0, y, flat(around(12, shape("M0,0 -110,-820H110Z", colour)), opacity=opacity))


def triangles(seed):
    return [put(x, y, shape("M0,-50 44,26H-44Z", "none", stroke=CONFETTI[i % 6], stroke_width=6), turn=size * 120,
                scale=0.5 + size, opacity=0.25) for i, x, y, size in scatter(seed, 26, 540, -380, 380)]


def fruit(kind):
    leaf = shape("M0,-26Q8,-46 26,-40Q18,-24 0,-26Z", GREEN)
    return [[shape("M0,-22C44,-44 44,38 0,30C-44,38 -44,-44 0,-22Z", RED), leaf], [disc(0, 2, 29, ORANGE), leaf],
            [shape("M-30,-26Q-16,14 36,10Q20,40 -14,26Q-40,10 -30,-26Z", GOLD)],
            [[disc(x, y, 11, VIOLET) for x, y in [(0, 24), (-10, 6), (10, 6), (-19, -12), (19, -12), (0, -12)]],
             leaf]][kind]


def classroom(top, bottom, seed):
    grid = "".join(f"M{x},-390V390" for x in range(-240, 270, 60)) + "".join(f"M-270,{y}H270"
                                                                             for y in range(-360, 390, 60))
    cells = [(-200 + 133 * (i % 4) + x, -300 + 150 * (i // 4) + y, i + i // 4, size)
             for i, x, y, size in scatter(seed, 20, 40, -20, 20)]
    return backdrop(top, bottom, line(grid, WHITE, 1, opacity=0.1),
                    [put(x, y, words("+−×="[i // 2 % 4], 56, WHITE) if i % 2 else fruit((i // 2 + seed) % 4),
                         turn=size * 50 - 25, opacity=0.2) for x, y, i, size in cells])


def minefield():
    tape = [flat(box(-330, -16, 660, 32, GOLD), [shape(f"M{x},-16h22l-16,32h-22Z", INK) for x in range(-320, 330, 44)])]
    return backdrop("#200818", "#4a1024", rays(330, RED, 0.07), put(0, -230, tape, turn=-9, opacity=0.3),
                    put(0, 60, tape, turn=7, opacity=0.16), flat(oval(0, 420, 420, 120, "#180614")))


def spotlights():
    cone = shape("M0,0 -90,800H90Z", "url(#cone)")
    return backdrop("#1c1050", "#3a1c6a", ramp("cone", (0, WHITE, 0.25), (1, WHITE, 0)),
                    flat(mirrored(put(250, -390, cone, turn=26), put(110, -400, cone, turn=-4))), bunting(-290))


def racetrack():
    checks = [box(-270 + 30 * x, -110 + 30 * y, 30, 30, WHITE) for x in range(18) for y in range(2) if (x + y) % 2]
    return backdrop("#1a1458", "#40206a", rays(-60, GOLD, 0.07), flat(shape("M-50,-50H50L330,390H-330Z", "#15103c")),
                    line("M0,-40V390", GOLD, 6, stroke_dasharray="30 36", opacity=0.3), flat(checks, opacity=0.14),
                    bunting(-300))


def pictures():
    yield "fair", backdrop("#0c0930", "#20165a", stars(11, 50, -380, 200),
                           put(150, 150, around(12, line("M0,0V-150", VIOLET, 2),
                                                disc(0, -150, 12, PINK, stroke="none")),
                               disc(0, 0, 150, "none", stroke=VIOLET), line("M-70,240 0,0 70,240", VIOLET, 6),
                               opacity=0.16),
                           skyline(12, 420, "#130e40"))
    yield "warm_up", backdrop("#3a1650", "#7a3040", rays(300, ORANGE, 0.12), flat(disc(0, 400, 170, GOLD), opacity=0.2),
                              bunting(-290))
    yield "triangles_1", backdrop("#0c2a44", "#1c1460", triangles(1))
    yield "triangles_2", backdrop("#341050", "#101c54", triangles(2))
    yield "math_1", classroom("#0e2c30", "#123a38", 0)
    yield "math_2", classroom("#101c48", "#162a58", 1)
    yield "minefield", minefield()
    yield "sea", backdrop("#0c1848", "#14407a", stars(13, 24, -380, -120),
                          [flat(waves(-90 + 80 * i, 34, BLUE, shift=45 * (i % 2)), opacity=0.09) for i in range(6)])
    yield "tipsy", backdrop("#38145a", "#6a2458", [line(f"M{x},-400" + "q50,65 0,130t0,130" * 3, PINK, 26, opacity=0.07)
                                                   for x in range(-240, 270, 96)],
                            [disc(x, y, 6 + 18 * size, "none", stroke=GOLD, stroke_width=2, opacity=0.25)
                             for _, x, y, size in scatter(14, 22, 520, -380, 380)])
    yield "spiral", backdrop("#14082c", "#0c0c38", [put(0, -40,
                                                        box(-r, -r, 2 * r, 2 * r, "none", r / 4, stroke=CONFETTI[i % 6],
                                                                    stroke_width=4 + i), turn=i * 11, opacity=0.2)
                                                    for i, r in enumerate(range(24, 460, 34))])
    yield "parlour", backdrop("#1c0c40", "#2c1458", stars(15, 40, -380, 380), mirrored(
        shape("M270,-390H130Q150,-120 250,40Q220,220 230,390H270Z", "#5a1c58"),
        line("M180,-390Q190,-160 254,20M226,-390Q226,-200 260,0", INK, 3, opacity=0.5), line("M246,40H270", GOLD, 8)))
    yield "spotlights", spotlights()
    yield "racetrack", racetrack()
    yield "moor", backdrop("#242c50", "#3c4868", flat(disc(-150, -230, 44, WHITE), opacity=0.3),
                           flat(put(x, 250 + y,
                                    shape("M0,-190 40,-110H22L60,-40H34L78,40H8V200H-8V40H-78L-34,-40H-60L-22,-110"
                                                      "H-40Z", "#1a2040"), scale=0.7 + size * 0.6, opacity=0.7)
                                for _, x, y, size in scatter(16, 9, 560, -30, 60)))
    yield "mist", picture(540, 780, glow("m", (0.55, WHITE, 0), (1, "#dfe6f2", 0.7)),
                          flat(oval(0, 130, 460, 640, "url(#m)")), density=0.5)
    yield "siege", backdrop("#1c0c38", "#502048", stars(17, 40, -380, 200), glow("g", (0, TEAL, 0.12), (1, TEAL, 0)),
                            flat(disc(0, 100, 300, "url(#g)"),
                                 shape("M-270,390V300L-170,230 -80,310 40,250 130,320 210,240 "
                                                                    "270,290V390Z", "#221040")))
