"""Things to collect, dodge, kick and press, and the effects that go with them."""
import math

from .pen import (BROWN, CREAM, GOLD, GREEN, GREY, INK, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, WHITE, around, box,
                  disc, flat, glow, heart, limb, line, oval, picture, puffs, put, ramp, scatter, shape, star, tag)

ARROW = shape("M-26,0 -2,-24V-10H24V10H-2V24Z", WHITE)


def coin(frame):
    width = max(abs(math.cos(math.pi * frame / 6)), 0.3)
    note = flat(oval(-4, 8, 7, 5.5, "#c97a1e")) + line("M2,8V-13l9,5", "#c97a1e")
    return picture(68, 68, oval(0, 0, 28 * width + 1, 29, GOLD),
                   tag("g", disc(0, 0, 21, "#ffe98a", stroke=ORANGE, stroke_width=2) + note,
                       transform=f"scale({width:.2f} 1)"))


def tile(emblem):
    """Coloured so that shifting its hue shows."""
    return picture(128, 70, box(-60, -22, 120, 50, "#238a5a", 12), box(-60, -30, 120, 44, GREEN, 12),
                   put(0, -8, flat(emblem), scale=0.6))


def rock(frame):
    """Pale, to be tinted. It is whole in frame 0 and in scattering pieces after that."""
    if frame == 0:
        return picture(130, 130, shape("M-30,-12 -14,-31 14,-30 32,-8 26,22 0,33 -26,22Z", WHITE),
                       flat(disc(-9, -9, 7, GREY), disc(13, 8, 5, GREY), disc(-8, 17, 4, GREY)))
    piece = put(0, -10 - frame * 11, shape("M-12,-8 4,-13 13,2 -2,12Z", WHITE), scale=1.15 - frame * 0.22,
                turn=frame * 30)
    return picture(130, 130, around(6, piece) if frame < 5 else "")


def beam(width, length, *colours, **data):
    """Hangs down from its pivot, with `colours` from its edge to its middle."""
    both_sides = [(at / 2, *rest) for at, *rest in colours] + [(1 - at / 2, *rest) for at, *rest in colours[::-1]]
    return picture(width, length, ramp("b", *both_sides, across=True),
                   flat(box(-width / 2, -length / 2, width, length + width, "url(#b)", width / 2)), pivot="0.5 1",
                   density=0.5 if width > 40 else 1, **data)


def goal():
    net = "".join(f"M{x},-56V50" for x in range(-120, 121, 24)) + "".join(f"M-140,{y}H140" for y in range(-36, 50, 22))
    return picture(310, 150, flat(box(-140, -58, 280, 110, INK), opacity=0.55), line(net, GREY, 2),
                   limb("M-140,62V-58H140V62", WHITE, 11), line("M-140,50V-58H140V50", RED, 11,
                                                                stroke_dasharray="20 24",
                                                                stroke_linecap="butt"))


def castle():
    def tower(x, top, width):
        return [box(x - width / 2, top, width, 84 - top, "#d8d2f0"),
                shape(f"M{x - width / 2 - 7},{top} {x},{top - 42} {x + width / 2 + 7},{top}Z", PINK),
                box(x - 6, top + 14, 12, 20, GOLD, 6, stroke_width=3)]

    return picture(200, 190, shape("M-50,84V4h16v10h14V4h13v10h14V4h13v10h14V4h16V84Z", GREY),
                   tower(-64, -8, 36), tower(64, -8, 36), shape("M-20,84V58a20,20 0 0 1 40,0V84Z", BROWN),
                   line("M0,40V84M-40,32h10M28,40h12", width=3), box(-92, 80, 184, 11, "#3fae6a", 5))


def fog():
    """A ring of mist around a clear eye."""
    return picture(340, 340, glow("f", (0, WHITE, 0.24), (0.55, WHITE, 0.18), (1, WHITE, 0)),
                   flat(around(7, disc(0, -92, 74, "url(#f)"))), density=0.5)


def controls():
    yield "arrow", picture(84, 84, disc(0, 4, 36, "#1f7f8a"), disc(0, 0, 36, TEAL), put(0, 0, ARROW, scale=0.9))
    yield "action", picture(84, 84, disc(0, 4, 36, "#b03a78"), disc(0, 0, 36, PINK), star(5, 26, 13, WHITE))
    yield "marker", picture(64, 64, disc(0, 0, 27, "#2c2470", stroke=WHITE, stroke_width=3),
                            put(0, 0, ARROW, scale=0.75))
    yield "timer", picture(480, 22, box(-237, -8, 474, 16, GOLD, 8),
                           line("M-228,0H228", ORANGE, 8, stroke_dasharray="10 18"), repeat="")
    yield "correct", picture(260, 260, disc(0, 0, 92, "none", stroke_width=56),
                             disc(0, 0, 92, "none", stroke=GREEN, stroke_width=42),
                             line("M-80,-44A92,92 0 0 1 -30,-87", WHITE, 9))
    yield "wrong", picture(260, 260, line("M-84,-84 84,84M84,-84 -84,84", INK, 60),
                           line("M-84,-84 84,84M84,-84 -84,84", RED, 46), line("M-88,-88 -58,-58", WHITE, 9))
    yield "warning", picture(70, 64, shape("M0,-27 31,26H-31Z", GOLD), line("M0,-8V8M0,17v.1", width=6))


def interludes():
    for name, colour in [("off", RED), ("on", GREEN)]:
        yield f"light_{name}", picture(110, 130, box(-14, -56, 28, 16, STEEL, 4), oval(0, 0, 46, 44, colour),
                                       line("M0,-42V42M-14,-41Q-40,0 -14,41M14,-41Q40,0 14,41", WHITE, 3, opacity=0.55),
                                       box(-14, 40, 28, 10, STEEL, 4), line("M0,52V61", GOLD, 5))
    for frame, emblem in enumerate([star(5, 22, 10, WHITE), heart(WHITE), disc(0, 0, 16, WHITE),
                                    star(4, 24, 9, WHITE)]):
        yield f"tile_{frame}", tile(emblem)
    yield "sign", picture(130, 190, box(-7, -20, 14, 110, GREY, 4), disc(0, -32, 57, RED), disc(0, -32, 44, WHITE))
    yield "chevron", picture(460, 90, [shape(f"M{x},-38h36l34,38 -34,38h-36l34,-38Z", WHITE, opacity=0.75)
                                       for x in range(-222, 160, 62)])


def effects():
    yield "shadow", picture(70, 22, flat(oval(0, 0, 33, 9, "#090720"), opacity=0.45))
    yield "plate", picture(500, 56, flat(box(-250, -28, 500, 56, WHITE, 28)))
    yield "sparkle", picture(120, 120, flat(star(4, 58, 13, WHITE)))
    yield "ember", picture(32, 32, glow("e", (0.3, WHITE), (1, WHITE, 0)), flat(disc(0, 0, 16, "url(#e)")))
    yield "blast", picture(70, 70, star(9, 32, 19, ORANGE, stroke_width=2), flat(star(7, 19, 11, CREAM)), density=4)
    yield "bullet", picture(44, 44, disc(0, 0, 17, VIOLET), flat(star(4, 13, 6, WHITE)))
    yield "heart", picture(70, 60, heart(RED), line("M-15,-8q2,-6 7,-5", WHITE, 3))
    yield "aim", beam(8, 900, (0, RED, 0.3), (1, "#ffb0b8"))
    yield "sight", beam(14, 560, (0, RED, 0.6), (1, "#ffb0b8"), repeat="")
    yield "laser", beam(100, 900, (0, RED, 0), (0.25, RED), (0.5, GOLD), (0.8, WHITE))
    yield "eyebeam", picture(600, 118, ramp("s", (0, CREAM, 0.85), (1, GOLD, 0.4), across=True),
                             flat(shape("M-300,0Q-290,-58 -250,-58H300V58H-250Q-290,58 -300,0Z", "url(#s)")),
                             pivot="0 0.5", density=1)
    yield "halo", picture(160, 160, glow("h", (0.4, WHITE), (1, WHITE, 0)), flat(disc(0, 0, 80, "url(#h)")),
                          density=0.5)
    yield "fog", fog()
    yield "starburst", picture(460, 460, glow("r", (0, CREAM), (1, GOLD, 0)), flat(star(16, 230, 110, "url(#r)")),
                               density=1)
    yield "raincloud", picture(220, 170, [line(f"M{x},{10 + x % 3 * 9}l-6,44", "#7fb8ff") for x in range(-70, 80, 23)],
                               puffs([(-64, -22, 30), (-22, -40, 36), (26, -36, 34), (66, -20, 28), (0, -16, 28)],
                                     STEEL))
    yield "cloud", picture(220, 120, puffs([(-66, 14, 30), (-24, -10, 40), (28, -4, 36), (68, 16, 28), (0, 20, 28)],
                                           "#e8c8f4"))
    yield "confetti", picture(540, 540, flat(
        put(x, y, [star(5, 22, 10, GOLD), heart(PINK), disc(0, 0, 12, TEAL), box(-18, -6, 36, 12, VIOLET, 6)][i % 4],
            turn=size * 360, scale=0.6 + size * 0.6) for i, x, y, size in scatter(3, 22, 490, -240, 240)), repeat="",
        density=1)


def pictures():
    yield from controls()
    yield from interludes()
    yield from effects()
    for frame in range(6):
        yield f"coin_{frame}", coin(frame)
        yield f"rock_{frame}", rock(frame)
    yield "platform", picture(100, 26, box(-60, -11, 120, 22, "#8560d8"), flat(box(-60, -9, 120, 8, TEAL)),
                              flat(disc(x, 4, 3, GOLD) for x in (-25, 25)), repeat="", pivot="0.5 0.95")
    yield "ball", picture(110, 110, disc(0, 0, 50, WHITE), flat(star(5, 19, 15, INK)),
                          around(5, line("M0,-18V-36", width=3), flat(shape("M0,-34 15,-46Q0,-52 -15,-46Z", INK))))
    yield "goal", goal()
    yield "reel", picture(84, 84, disc(0, 0, 32, RED), disc(0, 0, 22, CREAM), around(6, line("M0,-8V-20", GREY, 3)),
                          limb("M0,0 22,-18", STEEL, 4), disc(24, -20, 9, GOLD), disc(0, 0, 6, GOLD))
    yield "gear", picture(150, 150, around(12, box(-10, -70, 20, 24, STEEL, 4)), disc(0, 0, 55, STEEL),
                          around(6, disc(0, -32, 9, "#201a5e")), disc(0, 0, 12, GOLD))
    yield "castle", castle()
    yield "ring", picture(290, 290, disc(0, 0, 131, "none", stroke=TEAL, stroke_width=5, stroke_dasharray="26 25.4"),
                          disc(0, 0, 122, "none", stroke=TEAL, stroke_width=1.5, opacity=0.6))
    yield "slate", picture(140, 140, box(-67, -67, 134, 134, BROWN, 10), box(-61, -61, 122, 122, "#17423f", 5))
