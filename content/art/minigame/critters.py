"""The small residents of the fair: cats, rabbits, goats, heavenly bodies and the like."""
from .pen import (BLUE, CREAM, EYES, GOLD, GREY, INK, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, WHITE, around, box, disc,
                  face, flat, limb, line, mirrored, oval, picture, puffs, put, ramp, scatter, shape, star)


def cat(eyes, mouth, mane=False):
    """Walks to the right."""
    fur = GOLD if mane else ORANGE
    return [limb("M-38,14Q-64,8 -56,-24", fur, 9), disc(-56, -26, 9, "#d9642e" if mane else CREAM),
            [limb(f"M{x},26V44", fur, 9) for x in (-30, -14, 8, 22)], oval(-6, 16, 38, 22, fur),
            line("M-26,-1v10M-15,-4v11", "#d9642e"),
            put(22, -10, star(11, 50, 38, "#d9642e") if mane else "",
                mirrored(shape("M8,-22 28,-40 31,-8Z", fur), flat(shape("M17,-21 25,-30 27,-16Z", PINK))),
                oval(0, 0, 33, 27, fur), line("M-7,-24v7M0,-26v9M7,-24v7", "#d9642e", 3),
                put(2, -1, face(eyes, mouth, 14), scale=0.9))]


def rabbit(hopping):
    rise, spread = (-12, 26) if hopping else (6, 6)
    return put(0, rise, mirrored(put(10, -26, oval(0, -18, 8, 22, WHITE), flat(oval(0, -16, 3, 14, PINK)), turn=spread),
                                 limb("M14,12 30,-2" if hopping else "M14,10 22,22", WHITE, 7),
                                 oval(14, 42 if hopping else 38, 11, 7, WHITE)),
               oval(0, 22, 19, 19, WHITE), oval(0, -10, 27, 22, WHITE), limb("M-20,-24Q0,-30 20,-24", TEAL, 2),
               put(0, -10, face("glad" if hopping else "open", "cat", 15), scale=0.7))


def fish(eyes):
    """Swims to the left, with its mouth at the hook."""
    return [shape("M26,0 56,-24Q48,0 56,24Z", RED), shape("M-16,-22Q4,-44 20,-14Z", RED), oval(-6, 0, 40, 26, GOLD),
            line("M8,-16q8,16 0,32M20,-11q6,11 0,22", ORANGE), shape("M-8,6 8,4 4,18Z", RED, stroke_width=3),
            put(-26, -6, EYES[eyes]), oval(-45, 4, 5, 7, PINK, stroke_width=3)]


def goat_head():
    """A guard in profile, looking right."""
    return [shape("M-6,-26C-20,-58 -58,-48 -52,-18C-42,-36 -28,-34 -24,-18Z", GOLD),
            shape("M-34,14Q-46,40 -30,46H6L10,22Z", "#3d4fb0"), shape("M22,24 26,48 38,24Z", GREY),
            shape("M-32,0C-32,-34 10,-34 22,-14Q52,-6 50,12Q48,28 18,27Q-32,34 -32,0Z", WHITE),
            shape("M-20,-6Q-48,-10 -52,8Q-30,14 -20,-6Z", PINK), line("M30,17H46M42,3h1", width=3),
            shape("M-22,-22Q-16,-46 12,-38L16,-24 32,-18Z", "#3d4fb0"), flat(disc(4, -31, 4, GOLD)),
            oval(12, -2, 10, 8, GOLD, stroke_width=3), line("M8,-2h8"),
            put(-12, 37, star(5, 6, 3, GOLD, stroke="none"))]


def big_goat():
    """Looks up over the bottom of the level from a bank of wool, whose top is the picture's pivot."""
    return [puffs([(x, -10 + x % 3 * 8, 56) for x in range(-280, 281, 80)], "#9a92cc"),
            flat(box(-280, 0, 560, 310, "#9a92cc")),
            [line(f"M{x},{y}q14,22 34,6", STEEL) for _, x, y, _ in scatter(1, 24, 540, 20, 290)],
            mirrored(shape("M22,-50C40,-130 150,-124 150,-50C120,-92 76,-84 62,-30Z", GOLD),
                     line("M52,-92 72,-62M92,-106 96,-80", ORANGE),
                     shape("M64,-10Q130,-24 152,18Q100,36 64,14Z", PINK)),
            shape("M-24,110 0,170 24,110Z", GREY), shape("M-76,-6C-76,-84 76,-84 76,-6Q60,126 0,126T-76,-6Z", WHITE),
            mirrored(oval(36, 0, 20, 15, GOLD), line("M26,0h20M12,-14 58,-26", width=6), line("M8,58l7,-6")),
            shape("M-28,78H28Q26,110 0,110T-28,78Z", RED), box(-12, 78, 24, 12, WHITE, 3)]


def planet(colour, shade):
    return [disc(0, 0, 34, colour), flat(shape("M30,-10A32,32 0 0 1 -22,23Q20,24 30,-10Z", shade),
                                         disc(-15, -18, 6, WHITE, opacity=0.6), disc(12, -20, 4, shade))]


def pig():
    return [mirrored(shape("M30,-26Q66,-76 92,-52Q88,-22 44,-8Z", WHITE), limb("M26,36V58", PINK, 14),
                     shape("M16,-42 42,-60 46,-26Z", "#ff6fa8")), oval(0, 0, 58, 50, PINK),
            put(0, -12, face("shut", "none", 26)), oval(0, 8, 20, 14, "#ff6fa8"), line("M-7,5v6M7,5v6"),
            put(-8, -46, shape("M-16,0 0,-36 16,0Z", TEAL), disc(0, -38, 6, GOLD), turn=-14)]


def rat():
    return [limb("M30,30Q72,36 60,-4", PINK, 3), mirrored(disc(28, -38, 19, GREY), flat(disc(28, -38, 10, PINK))),
            oval(0, 24, 30, 26, GREY), oval(0, -12, 32, 27, GREY), put(0, -14, face("glad", "none", 13)),
            disc(0, -4, 4, PINK, stroke_width=3), shape("M0,8 30,52H-30Z", GOLD),
            flat(disc(-8, 42, 5, ORANGE), disc(4, 28, 4, ORANGE), disc(14, 44, 3, ORANGE)),
            mirrored(disc(20, 30, 7, PINK))]


def whale():
    return [line("M30,-74q-4,-34 -28,-30M30,-74q6,-38 32,-32", TEAL, 7),
            shape("M-96,10Q-130,-4 -128,-44Q-106,-40 -102,-24Q-92,-44 -70,-44Q-72,-14 -50,-18C-30,-86 120,-92 122,10"
                  "Q120,66 20,66Q-70,66 -96,10Z", VIOLET),
            shape("M-40,52Q40,20 119,26Q106,66 20,66Q-16,66 -40,52Z", "#e4d6ff"),
            shape("M-6,26Q-40,44 -34,72Q4,64 14,32",
                                                                                        VIOLET),
            put(62, -8, face("glad", "smile", 24))]


def mascot():
    """The snail who cheers the last lap on."""
    return [shape("M-96,56Q-70,30 30,30Q30,-36 64,-36T98,10Q98,58 50,58Z", CREAM), line("M52,-34 44,-62M76,-34 86,-62"),
            disc(44, -64, 7, PINK), disc(86, -64, 7, PINK), disc(-20, -4, 54, TEAL),
            line("M-20,-4q12,0 10,12t-24,8t-14,-30t40,-20t32,36", "#1f9a9a", 6), put(65, -4, face("glad", "grin", 13)),
            line("M-30,-56V-104"), box(-30, -104, 48, 32, WHITE),
            flat(box(-30 + 16 * (i % 3), -104 + 16 * (i // 3), 16, 16, INK) for i in (0, 2, 4))]


def pictures():
    yield "cat", picture(150, 130, cat("open", "cat"))
    yield "lion", picture(150, 130, cat("cross", "grin", mane=True))
    yield "cat_struck", picture(150, 130, cat("dazed", "gasp"))
    for frame in range(2):
        yield f"rabbit_{frame}", picture(96, 164, rabbit(frame), pivot="0.5 0.21")
    yield "fish", picture(124, 80, put(0, 0, fish("wide"), scale=0.8))
    yield "goat", picture(120, 110, goat_head())
    yield "big_goat", picture(560, 620, big_goat(), pivot="0.5 0.6", density=1.5)
    yield "sun", picture(150, 150, star(12, 70, 52, ORANGE), disc(0, 0, 46, GOLD), put(0, -4, face("cross", "grin")))
    yield "moon", picture(130, 140, disc(0, 8, 46, "#dcd8ff"), flat(disc(26, 28, 8, GREY), disc(-30, 30, 5, GREY)),
                          put(-4, 10, face("shut", "gasp")), shape("M-42,-16Q-16,-72 50,-46L42,-12Z", "#5a5fe0"),
                          limb("M-42,-14Q0,-30 42,-12", WHITE, 7), disc(52, -44, 9, GOLD))
    for name, colour, shade in [("red", RED, "#d03a62"), ("blue", BLUE, "#3a78e0")]:
        yield f"planet_{name}", picture(76, 76, planet(colour, shade))
        # The pivot is the planet, which rides clockwise on a circle of radius 100 from that circle's left end.
        yield f"trail_{name}", picture(120, 140, ramp("t", (0, colour, 0.8), (1, colour, 0)),
                                       flat(shape("M-52,-50Q-46,30 40,62Q-2,10 4,-50Z", "url(#t)")), pivot="0.3 0.857")
    moods = [("open", "smile"), ("glad", "grin"), ("cross", "frown"), ("wide", "gasp"), ("shut", "cat")]
    for frame, mood in enumerate(moods):
        yield f"face_{frame}", picture(76, 60, put(0, -3, face(*mood, 13)))
    yield "spike", picture(92, 92, star(10, 42, 26, GREY), disc(0, 0, 27, "#5a3a9a"),
                           put(0, -1, mirrored(oval(11, 0, 6, 7, WHITE, stroke="none"), put(10, 1, EYES["cross"])),
                               line("M-6,15H6", WHITE, 3)))
    yield "mine", picture(100, 100, around(8, box(-5, -44, 10, 16, RED, 4)), disc(0, 0, 33, STEEL),
                          flat(disc(-14, -18, 6, WHITE, opacity=0.5)), put(0, 0, face("cross", "frown", 13)))
    yield "pig", picture(196, 190, pig())
    yield "rat", picture(150, 124, rat())
    yield "whale", picture(270, 230, whale())
    yield "snail", picture(210, 220, mascot())
    for name, colour, mood in [("pink", PINK, ("glad", "grin")), ("teal", TEAL, ("wide", "gasp"))]:
        yield f"triangle_{name}", picture(150, 150, mirrored(limb("M18,40 22,62", WHITE, 4),
                                                             limb("M34,8 60,-12", WHITE, 4)),
                                          shape("M0,-60 58,42H-58Z", colour), put(0, 6, face(*mood, 14)))
