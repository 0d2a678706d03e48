"""Figures with several frames: the stage magician, the princess, the high-five hands and their crowd."""
from .pen import (CONFETTI, CREAM, GOLD, INK, PINK, SKIN, TEAL, VIOLET, WHITE, around, box, disc, face, flat, glow,
                  limb, line, mirrored, oval, picture, puffs, put, shape, star, tag)


def magician(depth):
    """An owl in a top hat, sunk by `depth` below the rim of its portal."""
    owl = [oval(0, 40, 62, 74, "#8560d8"), flat(oval(0, 66, 40, 44, CREAM)),
           line("M-20,56l7,7 7,-7M6,56l7,7 7,-7M-7,74l7,7 7,-7", VIOLET, 3),
           mirrored(shape("M34,-18 66,-40 58,6Z", VIOLET)),
           mirrored(disc(25, 10, 23, WHITE), flat(disc(22, 10, 10, INK), disc(19, 6, 3.5, WHITE))),
           shape("M-8,24H8L0,40Z", GOLD), box(-30, -86, 60, 60, "#2c2470", 6), box(-30, -44, 60, 14, PINK),
           box(-46, -32, 92, 11, "#2c2470", 5)]
    return picture(150, 190, tag("clipPath", box(-75, -95, 150, 186, WHITE), id="rim"),
                   tag("g", put(0, depth, owl), clip_path="url(#rim)"), pivot="0.5 0.02", density=1.5)


def princess(frame):
    """Frames 0 to 3 wave for help; frame 4 is saved."""
    saved, wave = frame == 4, [0, 7, 12, 7, -4][frame]
    return picture(84, 110, puffs([(-20, -4, 12), (20, -4, 12), (0, -18, 20)], GOLD),
                   mirrored(limb(f"M10,18 {26 + wave / 2},{4 + wave}", SKIN, 4)), shape("M-9,10H9L24,50H-24Z", PINK),
                   disc(0, -6, 20, SKIN), put(0, -5, face(*(("glad", "grin") if saved else ("sad", "gasp")), 14),
                                              scale=0.6),
                   shape("M-13,-24 -16,-44 -7,-35 0,-47 7,-35 16,-44 13,-24Z", TEAL, stroke_width=3))


def hand(eyes, mouth, spread):
    """White, to be tinted. The fingers point up and the palm is the middle."""
    fingers = [f"M{x},-6 {x * spread:.0f},{-length}" for x, length in [(-14, 30), (-5, 37), (5, 37), (14, 32)]]
    fingers.append("M14,4 31,-6")
    return picture(90, 100, [line(f, INK, 14) for f in fingers], disc(0, 2, 21, WHITE, stroke_width=5),
                   [line(f, WHITE, 9) for f in fingers], flat(disc(0, 2, 21, WHITE)),
                   box(-17, 19, 34, 11, WHITE, 5, stroke_width=2.5), put(0, -2, face(eyes, mouth, 15), scale=0.55),
                   density=3)


def crowd():
    def fan(i):
        colour = CONFETTI[i % 6]
        ears = [mirrored(disc(22, -24, 11, colour)), mirrored(shape("M8,-24 28,-44 29,-8Z", colour)),
                mirrored(oval(13, -40, 8, 22, colour))][i % 3]
        return [mirrored(limb("M22,40 42,4", colour, 8)), oval(0, 70, 32, 56, colour), ears, disc(0, 0, 30, colour),
                put(0, -2, face(["glad", "open"][i % 2], "grin", 14), scale=0.85)]

    return picture(560, 230, [put(-225 + 90 * i, -40, fan(i * 5 + 1), scale=0.85) for i in range(6)],
                   [put(-270 + 90 * i, 14, fan(i)) for i in range(7)], density=1.5)


def pictures():
    rise = [186, 140, 92, 48, 16, -4, -6, 0]
    for frame, depth in enumerate(rise):
        yield f"magician_{frame}", magician(depth)
    yield "magician_hands", picture(200, 100, disc(0, 0, 34, CREAM), around(12, line("M0,-29v4", VIOLET, 2)),
                                    box(-6, -44, 12, 9, GOLD, 3), disc(0, 0, 34, "none", stroke=GOLD),
                                    mirrored(shape("M30,4Q60,-26 76,-6Q70,30 34,24L42,16Z", VIOLET)))
    yield "portal", picture(220, 90, glow("g", (0, "#090720"), (0.7, "#3a1f8a"), (1, PINK)),
                            oval(0, 0, 96, 30, "url(#g)", stroke=TEAL),
                            flat(put(x, y, star(4, 9, 3, WHITE)) for x, y in [(-96, -26), (92, 28), (70, -34)]))
    for frame in range(5):
        yield f"princess_{frame}", princess(frame)
    for name, look in [("waiting", ("open", "smile", 1.25)), ("happy", ("glad", "grin", 1.7)),
                       ("sad", ("sad", "frown", 0.9))]:
        yield f"hand_{name}", hand(*look)
    yield "arm", picture(34, 420, box(-12, -220, 24, 440, WHITE, stroke_width=2.5),
                         flat(box(-10.5, y, 21, 12, "#d0cce8") for y in range(-200, 200, 32)), pivot="0.5 1")
    yield "crowd", crowd()
