"""The song's boss: a capsule machine that runs the fair."""
from .backdrops import rays
from .pen import (CONFETTI, CREAM, GOLD, INK, PINK, RED, WHITE, box, disc, face, flat, limb, line, mirrored, picture,
                  put, ramp, shape, star)
from .sets import bunting


def barker():
    def capsule(i, x, y):
        return put(x, y, disc(0, 0, 14, WHITE), shape("M-14,0a14,14 0 0 1 28,0Z", CONFETTI[i % 6]), turn=i * 47,
                   stroke_width=2.5)

    heap = [(-38, 6), (38, 6), (-13, 16), (13, 16), (-49, -16), (49, -16)]
    return [limb("M44,56Q84,60 92,22", RED, 9), line("M92,40 102,-30", GOLD, 5), put(103, -38, star(5, 16, 8, GOLD)),
            disc(93, 20, 11, WHITE), limb("M-44,56Q-80,52 -94,20", RED, 9), disc(-95, 14, 12, WHITE),
            mirrored(box(14, 96, 34, 16, GOLD, 8)), shape("M-42,26H42L58,100H-58Z", RED),
            shape("M-16,30H16L22,100H-22Z", CREAM), disc(0, 70, 14, GOLD), line("M-8,76 8,64", width=5),
            disc(0, -26, 68, "#cfeaff"), [capsule(i, *at) for i, at in enumerate(heap)],
            line("M-54,-48Q-48,-66 -34,-74", WHITE, 6), put(0, -44, face("open", "grin", 17), scale=1.3),
            mirrored(shape("M0,42 26,31V53Z", PINK)), disc(0, 42, 6, GOLD),
            shape("M-46,-80Q-14,-94 0,-116Q14,-94 46,-80Z", RED),
            shape("M-16,-80 0,-116 16,-80Z", CREAM, stroke_width=3)]


def pictures():
    yield "bosses/nhh/body", picture(250, 244, barker())
    yield "banners/nhh", picture(320, 200, ramp("sky", (0, INK), (1, "#7a2a78")),
                                 flat(box(-160, -100, 320, 200, "url(#sky)")),
                                 rays(0, GOLD, 0.12), put(0, -84, bunting(0), scale=0.62),
                                 put(0, 8, barker(), scale=0.74))
