"""The floors and scenery that the minigames are played on."""
from .pen import (BROWN, CONFETTI, CREAM, GOLD, INK, PINK, STEEL, TEAL, WHITE, box, disc, flat, limb, line, mirrored,
                  oval, picture, put, ramp, scatter, shape, star)


def stars(seed, count, top, bottom):
    return flat(put(x, y, star(4, 3 + 5 * size, 1 + size, WHITE), opacity=0.3 + 0.5 * size)
                for _, x, y, size in scatter(seed, count, 530, top, bottom))


def skyline(seed, base, colour):
    """Rooftops across the whole width, with a few lit windows."""
    houses = []
    for i, _, top, size in scatter(seed, 10, 0, base - 150, base - 50):
        x = -280 + 56 * i
        houses += [box(x, top, 58, 500, colour), shape(f"M{x},{top + 1}l29,{-34 * size:.0f} 29,{34 * size:.0f}Z",
                                                       colour),
                   [box(x + 12 + 22 * (k % 2), top + 16 + 26 * (k // 2), 9, 12, GOLD, 2, opacity=0.35)
                    for k in range(6) if (k * 7 + i * 3) % 5 < 2]]
    return flat(houses)


def bunting(y):
    flags = [put(x, y + 34 - 34 * (x / 270) ** 2, shape("M-13,0H13L0,26Z", CONFETTI[i % 6], stroke_width=2),
                 turn=-x / 20)
             for i, x in enumerate(range(-252, 253, 42))]
    return [line(f"M-270,{y}Q0,{y + 68} 270,{y}", STEEL, 3), flags]


def booth(top, bottom, *parts):
    """A booth that slides up from behind the buttons: 540 by 680, under a striped awning."""
    awning = [shape(f"M{x},-338h45v24a22.5,16 0 0 1 -45,0Z", [PINK, CREAM][i % 2], stroke_width=3)
              for i, x in enumerate(range(-270, 270, 45))]
    return picture(540, 680, ramp("sky", (0, top), (1, bottom)), flat(box(-270, -336, 540, 680, "url(#sky)")), parts,
                   awning, density=1.5)


def board(light, dark, cells, size, rim):
    half = cells * size / 2
    return [box(-half - 14, -half - 14, 2 * half + 28, 2 * half + 28, rim, 18),
            box(-half, -half, 2 * half, 2 * half, dark),
            flat(box(-half + size * x + 2, -half + size * y + 2, size - 4, size - 4, light, 6)
                 for x in range(cells) for y in range(cells) if (x + y) % 2 == 0)]


def waves(y, height, fill, shift=0, **style):
    return shape(f"M{-360 + shift},{y}" + f"q22,{-height} 45,0t45,0" * 8 + "V600H-360Z", fill, **style)


def pitch():
    return booth("#14503f", "#1c6a48", flat((box(-270, y, 540, 56, WHITE) for y in range(-280, 340, 112)),
                                            opacity=0.05),
                 line("M-250,340V-210H250V340M-190,-210V-60H190V-210M-70,-60a80,70 0 0 0 140,0M-250,290H250"
                      "M-90,290a90,90 0 0 1 180,0", WHITE, 4, opacity=0.4))


def pond():
    weeds = [limb(f"M{x},290q-18,-30 0,-{40 + 30 * size:.0f}t0,-40", "#2a9a7a", 6) for _, x, _,
             size in scatter(5, 7, 520, 0, 0)]
    bubbles = [disc(x, y, 3 + 6 * size, "none", stroke=TEAL, stroke_width=2, opacity=0.4)
               for _, x, y, size in scatter(8, 18, 520, -180, 220)]
    return picture(540, 560, ramp("w", (0, "#2a78c8", 0.85), (0.6, "#16286a", 0.95)),
                   waves(-236, 16, "url(#w)", stroke=TEAL),
                   bubbles, weeds, shape("M-280,290V250Q-140,220 0,252T280,244V290Z", "#5a4a8a"), density=1.5)


def pier():
    """The rod's tip is 60 right of the middle and 42 above it."""
    return picture(200, 150, [box(x, 30, 14, 50, "#7a482c") for x in (-84, -26)], box(-110, 20, 116, 16, BROWN, 4),
                   limb("M-66,18Q-20,-60 60,-42", CREAM, 3), limb("M-66,18 -52,-4", PINK, 6))


def pictures():
    yield "rooftops", booth("#141050", "#46287a", skyline(1, 330, "#221a5c"))
    yield "stars", picture(540, 420, stars(2, 46, -200, 200), density=1.5)
    yield "pitch", pitch()
    yield "garden", picture(540, 540, board("#3a3a9a", "#2c2a7c", 6, 82, "#8560d8"), density=1.5)
    yield "pond", pond()
    yield "pier", pier()
    yield "vault", picture(540, 540, board("#3c4470", "#2c3258", 5, 76, "#1f2246"),
                           box(-197, -197, 394, 394, "none", 10, stroke=GOLD, stroke_width=6, stroke_dasharray="18 18",
                               stroke_linecap="butt"), density=1.5)
    yield "vault_dark", picture(410, 410, flat(box(-204, -204, 408, 408, INK, 18), opacity=0.45), density=0.5)
    yield "works", booth("#191540", "#241c50", mirrored(limb("M250,-300V300", "#33307a", 12)))
    yield "island", picture(300, 170, shape("M-118,-52Q-90,10 -40,22L0,76 34,26Q96,12 118,-52Z", "#5a4a8a"),
                            oval(0, -54, 120, 22, "#2a8a5a"))
    yield "dusk", booth("#2a1050", "#8a2a5a", stars(6, 26, -290, 40), skyline(7, 360, "#2a1450"))
    yield "boulevard", booth("#101048", "#1c2a70", stars(9, 40, -290, 300), bunting(-290),
                             flat(box(-46, -240, 92, 600, WHITE, 46), opacity=0.08),
                             line("M-270,-110H270M-270,20H270M-270,150H270", TEAL, 2, stroke_dasharray="4 16",
                                  opacity=0.5))
