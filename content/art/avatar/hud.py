"""The heart, the two bars, the difficulty icons and the overlays' furniture."""
from .pen import INK, arcs, around, blurred, disc, downward, group, lettering, line, picture, rightward, shape

HEART = "M0,15C-24,0 -16,-19 0,-8C16,-19 24,0 0,15Z"
DIFFICULTIES = (("EZ", "#80f16c"), ("NM", "#8ea0ff"), ("HD", "#f16c80"), ("OV", "#d8d8e4"))
ICONS = {
    "retreat": line("M2,-15H15V15H2M5,0H-16M-8,-8-16,0-8,8", "#fff", 4),
    "restart": line("M12,-8A14.5,14.5 0 1 0 14,5", "#fff", 4) + shape("M17,-17V-3H3Z", "#fff"),
    "resume": shape("M-9,-14V14L15,0Z", "#fff", stroke="#fff", stroke_width=4),
}


def heart():
    """Its rim is the edge of the hit circle."""
    return picture(72, 72, disc(31, INK), disc(26, "#fff"), group(shape(HEART, "#ff3d96"), transform="scale(1.15)"))


def health_frame():
    return picture(420, 28, shape("M-164,-8.5H173.5L190.5,8.5H-147Z", INK, fill_opacity=0.85, stroke="#b9b4ff",
                                  stroke_opacity=0.7),
                   group(shape(HEART, "#ffaaf4", stroke=INK, stroke_width=4), transform="translate(-178 0) scale(.55)"))


def difficulty(level):
    letters, colour = DIFFICULTIES[level]
    pips = [shape(f"M{x + 1},8h5l-1,4h-5z", colour, opacity=1 if i <= level else 0.2)
            for i, x in enumerate((-15, -8, -1, 6))]
    return picture(48, 36, shape("M-16,-16H23L16,16H-23Z", INK, fill_opacity=0.85, stroke=colour, stroke_width=1.5),
                   group(lettering(letters, 16, colour), transform="translate(.5 -4)"), *pips)


def button_disc(top, bottom, rim):
    return picture(104, 104, downward("face", (0, top, 1), (1, bottom, 1)),
                   disc(43, "url(#face)", stroke=rim, stroke_width=2), arcs(49.5, rim, 1.5, 4, 0.8, opacity=0.5))


def band():
    """The slanted strip behind the pause screen's buttons."""
    return picture(600, 400, downward("glass", (0, "#251e6b", 0.96), (1, "#120f3a", 0.96)),
                   shape("M-300,-160 300,-192V160L-300,192Z", "url(#glass)"),
                   line("M-300,-160 300,-192M-300,192 300,160", "#b9b4ff", 1.5),
                   line("M-300,-160-140,-168.5M140,168.5 300,160", "#ff5fa8", 5, stroke_linecap="butt"),
                   line("M-200,-62H200", "#b9b4ff", 1, opacity=0.3))


def sprites():
    yield "heart", heart()
    yield "graze_ring", picture(96, 96, arcs(45, "#fff", 1.5, 4, 0.6),
                                around(4, lambda _: disc(1.6, "#fff", cx=14, cy=-43)))
    yield "health_frame", health_frame()
    yield "health_ticks", picture(420, 28, *(line(f"M{-158 + 33 * i},-5.5l11,11", INK, 1.2, opacity=0.55)
                                             for i in range(1, 10)))
    yield "separator", picture(36, 32, blurred(2.5, line("M-9,-9 9,9", "#fff", 4)), line("M-9,-9 9,9", "#fff", 3))
    yield "timer", picture(128, 20, downward("bar", (0, "#fff", 1), (0.15, "#fff", 0.45), (0.85, "#fff", 0.6),
                                             (1, "#fff", 1)),
                           shape("M-64,0-62,-9H62L64,0 62,9H-62Z", "url(#bar)"))
    yield "burst_glow", picture(260, 26, rightward("glow", (0, "#ff5fa8", 0), (0.3, "#d92f86", 0.8),
                                                   (0.7, "#d92f86", 0.8),
                                                   (1, "#ff5fa8", 0)),
                                shape("M-130,-11H130V11H-130Z", "url(#glow)"), ppu=40)
    yield "bracket", picture(32, 26, line("M-1,-9 8,0-1,9", "#fff", 3), line("M-10,-6-4,0-10,6", "#ff5fa8", 2.5))
    for level in range(len(DIFFICULTIES)):
        yield f"difficulty_{level}", difficulty(level)
    yield "disc", button_disc("#3a3194", "#201a5e", "#b9b4ff")
    yield "disc_primary", button_disc("#ff7dbb", "#d92f86", "#ffd9ec")
    yield "band", band()
    for name, icon in ICONS.items():
        yield f"icon_{name}", picture(44, 44, icon)
