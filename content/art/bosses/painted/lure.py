"""An anglerfish whose light is a tiny perfect singer. Its second look has opened its jaws."""
from ...cast.pen import WHITE, cel, cord, curve, fill, flat, glow, ink, light, line, outline, oval, place, symmetric
from .kit import bullet, eyes, mirrored, part, row

HIDE, FIN, LIGHT = "#2c5a7c", "#3fa0a8", "#d2ffb0"


def _fish(gape):
    mouth = symmetric(f"0,{22 - gape * 0.5} 52,{18 - gape * 0.4} 90,6! 74,{50 + gape * 0.5} 0,{70 + gape}")
    upper = row(range(-3, 4), lambda i: place(flat(f"M-7,0L0,{20 + i % 2 * 10}L7,0Z", WHITE, 1.2), i * 22,
                                              19 - gape * 0.5 + i * i * (gape * 0.035 - 0.7)))
    lower = row(range(-3, 3),
                lambda i: place(flat(f"M-8,0Q-5,-22 0,{-28 - abs(i + 0.5) * 6}Q5,-22 8,0Z", "#fff3c8", 1.2), i * 25
                                + 12.5, 72 + gape - (i + 0.5) ** 2 * (2.4 + gape * 0.06), i * 3))
    spots = mirrored(row(((22, -62, 4), (36, -66, 3), (84, -22, 4), (92, -8, 3), (12, -50, 2.5)),
                         lambda at: fill(oval(*at), "#7df5e8", 0.8)))
    spines = row((-52, -30, 30, 52), lambda angle: place(cel("M-15,-64L0,-112L15,-64Z", FIN, depth=5), 0, 0, angle))
    return (spines + cel(symmetric(f"0,-80 58,-68 98,-18 102,36 68,{84 + gape * 0.6} 0,{96 + gape}"), HIDE, spots, 15)
            + line(mouth, light(HIDE, 0.25), 13) + flat(mouth, "#2a0b2c") + glow(0, 48, 52, "#ff3d6e", 0.5, 0.5)
            + upper + lower
            + eyes(50, -32 - gape * 0.2, 17, "#ff5f6e" if gape else "#c8f0e8", 18, lid=0.2 if gape else 0.4, skin=HIDE,
                   pupil=0.14))


def _light():
    singer = oval(0, -9, 6) + "M0,-5L9,13H-9Z"
    return (cord(curve("0,0 4,-34 34,-52 68,-42 78,-28"), FIN, 5)
            + place(glow(0, 0, 52, LIGHT, 0.8) + flat(oval(0, 0, 21), LIGHT, 1.2) + fill(singer, "#2f9a58")
                    + line("M3,0L12,-8M-3,0L-11,5", "#2f9a58", 2.4), 82, -10))


def parts():
    fin = outline("0,-12! 30,-36 54,-34! 44,-16! 60,-2! 44,8! 52,28! 24,26 0,12!")
    yield "body", part(_fish(0))
    yield "jaws", part(_fish(32))
    yield "light", part(_light(), (-10, -66, 136, 44))
    yield "fin", part(cel(fin, FIN, line("M0,0L54,-34M0,0L60,-2M0,0L52,28", ink(FIN), 1.6), 5), (-8, -46, 70, 38))
    yield "tooth", bullet(outline("17,0! -10,-8! -13,0 -10,8!"), "#fff0b0", 21, 3)
