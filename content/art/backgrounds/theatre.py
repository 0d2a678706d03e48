"""Inside the theatre."""
from . import props
from .canvas import (ACCENTS, AMBER, BLUE, CREAM, GOLD, GREEN, INDIGO, INK, LILAC, NIGHT, PINK, RED, VIOLET, WHITE,
                     Canvas, mix)

WOOD = ("#8a5458", "#3a2040")
MOON_MOTIF = "M6-19a19 19 0 1 0 12 28a16 16 0 0 1-12-28"
BOLT_MOTIF = "M5-21L-12 4h10l-4 18L12-5H2z"


def _rug(c, color):
    c.oval(270, 810, 250, 74, mix(color, INK, 0.6))
    for radius in (232, 190, 110):
        c.oval(270, 810, radius, radius * 0.28, "none", 0.3, edge=GOLD)


def _arched_window(c):
    arch = "M150 520V250a120 120 0 0 1 240 0V520Z"
    with c.clipped(arch):
        props.sky(c, 520)
        props.moon(c, 215, 215, 26)
        props.falling_verse(c, 345, 225, 0.5)
        props.skyline(c, 480, 90, "#3a2878", 0.15)
        with c.placed(318, 335, 0.55):
            props.clock_tower(c, NIGHT)
        props.skyline(c, 530, 80, NIGHT, 0.35)
    c.line("M270 130V520M150 270h240M150 400h240M270 270L186 166M270 270l84-104", "#241640", 4)
    c.line(arch, "#241640", 14)
    c.line(arch, "#8a68a8", 3)
    c.rect(134, 520, 272, 12, WOOD)


def _desk(c):
    c.glow(270, 790, 260, INK, 0.9, 0.2)
    c.path("M110 590h320l46 44H64z", ("#6a4058", "#b87868"))
    c.rect(64, 634, 412, 12, "#5a3048")
    c.rect(78, 646, 384, 140, ("#42243e", "#20122c"))
    for x in (92, 218, 344):
        c.rect(x, 662, 104, 108, INK, 0.3, 3, edge=AMBER)
    c.rect(244, 522, 56, 50, (CREAM, "#d8c8c8"))
    c.line("M252 533h38M252 540h30M252 547h36", INDIGO, 1, 0.6)
    c.path("M232 566h80l16 50H216z", ("#3a4a78", "#161a3c"), edge="#7a88c0")
    c.rect(222, 560, 100, 11, INK, radius=5)
    for row in range(3):
        for key in range(9):
            c.dot(272 + (key - 4) * (8.6 + row), 588 + row * 9, 2.8, CREAM, 0.85)
    for sheet in range(6):
        c.rect(366 + c.random.uniform(-4, 4), 612 - sheet * 4, 62, 3, CREAM, 0.85)
    c.beam(146, 530, 150, 640, 90, AMBER, 0.7)
    c.glow(146, 540, 190, AMBER, 0.55)
    c.line("M146 526v84M128 612h36", GOLD, 5)
    c.path("M106 536q4-30 40-30t40 30z", ("#6ce0a0", "#1c7a5c"), edge=GOLD)


def office():
    c = Canvas(1, INK)
    props.room(c, "#3a2a72", "#4a2c58")
    _arched_window(c)
    for y in (230, 300, 370, 440):
        props.books(c, 38, y, 92, 46)
    for y, color, motif in ((235, PINK, props.star(19)), (355, BLUE, MOON_MOTIF)):
        with c.placed(455, y, 0.95, 2 if color == PINK else -3):
            props.poster(c, color, motif)
    c.rect(420, 470, 80, 240, ("#4a5a90", "#20244c"), radius=3)
    for y in (480, 536, 592, 648):
        c.rect(427, y, 66, 48, INK, 0.3, 2, edge=WHITE)
        c.line(f"M450 {y + 24}h20", GOLD, 3, 0.7)
    c.rect(428, 448, 64, 22, (PINK, "#8a3070"), radius=10)
    with c.placed(62, 720):
        props.plant(c)
    _rug(c, PINK)
    c.haze("M150 532h240l130 380H20z", LILAC, 0.14, 0)
    _desk(c)
    props.garland(c, 0, 540, 50, 46, count=13)
    c.motes(50, 80, 380, 380, 300, CREAM)
    return c


def _sofa(c):
    velvet = ("#3aa088", "#16485a")
    c.glow(270, 730, 240, INK, 0.9, 0.2)
    for x in (112, 218, 324):
        c.rect(x, 526, 104, 120, velvet, radius=22, edge="#12384c")
        for button in (30, 74):
            c.dot(x + button, 566, 2.5, "#12384c")
        c.rect(x, 628, 104, 46, velvet, radius=14, edge="#12384c")
    c.rect(100, 670, 340, 46, "#143c50", radius=6)
    for x in (80, 420):
        c.rect(x, 592, 42, 124, velvet, radius=19, edge="#12384c")
    for x, turn, color in ((156, -14, AMBER), (386, 12, PINK)):
        with c.placed(x, 602, turn=turn):
            c.rect(-28, -28, 56, 56, (color, mix(color, INK, 0.5)), radius=12)
            c.path(props.star(15), CREAM, 0.6)


def green_room():
    c = Canvas(2, INK)
    props.room(c, "#2c4468", "#54344e")
    c.glow(270, 230, 240, PINK, 0.35)
    c.neon("M236 256c0 18-34 22-34 4s34-20 34-4V176l76-16v80c0 18-34 22-34 4s34-20 34-4M236 198l76-16", PINK, 4)
    for x, y, turn, color, motif in ((100, 250, -4, GREEN, props.star(19)), (440, 236, 5, RED, BOLT_MOTIF)):
        with c.placed(x, y, 1.15, turn):
            props.poster(c, color, motif)
    c.line("M150 328Q270 366 390 322", CREAM, 1, 0.6)
    for i, color in enumerate((GREEN, BLUE, RED, WHITE, GOLD)):
        with c.placed(178 + i * 46, 360 - (i - 2) ** 2 * 3.5, turn=c.random.uniform(-9, 9)):
            c.rect(-16, -14, 32, 38, CREAM)
            c.rect(-13, -11, 26, 26, INDIGO)
            c.path("M-9 15q0-11 6-12a6 6 0 1 1 6 0q6 1 6 12z", color, 0.85)
    props.books(c, 160, 470, 130, 44)
    c.rect(290, 470, 110, 5.3, "#5a3a52")
    c.path("M306 470q-4-32 20-32q14 0 18 14l12-10l-8 28z", (LILAC, "#5a58a0"))
    c.line("M312 442q14-22 28 2", INK, 3)
    for x, color in ((362, GREEN), (381, BLUE)):
        c.rect(x, 454, 14, 16, color, 0.8, 3)
    c.glow(66, 430, 230, AMBER, 0.65)
    c.line("M66 450v280M42 732h48", INK, 6)
    c.path("M42 390h48l20 66H22z", (CREAM, AMBER))
    with c.placed(486, 736, 1.35):
        props.plant(c)
    _rug(c, VIOLET)
    _sofa(c)
    c.line("M190 800l-14 56M350 800l14 56", INK, 8)
    c.oval(270, 790, 130, 28, WOOD, edge="#b87868")
    for x in (226, 306):
        c.path(f"M{x - 22} 770a22 20 0 0 0 44 0z", (RED, "#702040"))
        c.oval(x, 770, 22, 5, CREAM)
    props.garland(c, 0, 300, 84, 34, ACCENTS, 8)
    props.garland(c, 240, 540, 76, 40, ACCENTS, 8)
    return c


def _lockers(c, x, colors):
    for i, color in enumerate(colors):
        near, far = 1 + i * 0.2, 1.185 + i * 0.2
        c.wall(x, 130, 860, near, far, (mix(color, INDIGO, 0.62), mix(color, INK, 0.88)), edge=INK)
        c.wall(x, 290, 322, near + 0.05, far - 0.05, color, 0.85)
        c.wall(x, 480, 540, far - 0.035, far - 0.02, CREAM, 0.6)
        for y in (180, 198, 216, 234, 740, 758, 776):
            c.rod((x, y, near + 0.04), (x, y, far - 0.04), INK, 2.4, 0.7)


def locker_room():
    c = Canvas(3, INK)
    props.room(c, "#54306c", "#3c3068", 1.9)
    for x, colors in ((0, (GREEN, GREEN, BLUE, WHITE)), (540, (RED, VIOLET, GOLD, LILAC))):
        c.wall(x, 112, 860, 1, 1.8, NIGHT)
        _lockers(c, x, colors)
    c.glow(270, 390, 260, AMBER, 0.45)
    c.rect(176, 262, 188, 250, WOOD, radius=12)
    c.rect(198, 284, 144, 206, ("#9a9ae0", "#3a3884", "#5a4898"), radius=5)
    c.path("M198 400L300 284h26L198 432zM198 450L342 286v12L198 462z", WHITE, 0.16)
    c.line("M292 452c-22-16-8-30 0-18c8-12 22 2 0 18", PINK, 2.5)
    for y in range(273, 505, 38):
        for x in (187, 353) if y > 273 else (187, 228, 270, 312, 353):
            c.bulb(x, y, 6, AMBER)
    c.rect(150, 540, 240, 12, WOOD)
    c.rect(160, 552, 220, 110, ("#3a2040", NIGHT))
    for x in range(172, 372, 17):
        tall = c.random.uniform(10, 28)
        c.rect(x, 540 - tall, 10, tall, c.random.choice(ACCENTS), 0.75, 3)
    for z in (1.7, 1.3, 1):
        with c.standing(270, -20, z):
            c.line("M0-120V60", INK, 3)
            c.glow(0, 96, 150, AMBER, 0.4)
            c.dot(0, 94, 12, CREAM)
            c.path("M-44 92q4-34 44-36q40 2 44 36z", ("#5a58a0", INDIGO), edge=INK)
    c.glow(270, 720, 200, AMBER, 0.25, 0.35)
    c.line("M200 830v80M340 830v80", INK, 12)
    c.deck(780, 196, 344, 0.86, 1.3, ("#a86a60", "#5a3048"), edge=INK)
    c.motes(40, 140, 200, 260, 360, CREAM)
    return c


def _curtain(c, edge, inward):
    """A drape tied back at the side of the picture; `inward` is 1 on the left and -1 on the right."""
    for fold in range(7, -1, -1):
        top, waist, foot = (edge + inward * (fold + 1) * step for step in (21, 6, 11))
        color = mix("#c82c5c", "#40102e", 0.2 + 0.35 * (fold % 2) + (7 - fold) * 0.04)
        c.path(f"M{edge} 0H{top}Q{top} 330 {waist} 500Q{foot} 600 {foot} 760H{edge}Z",
               (mix(color, INK, 0.4), color, mix(color, INK, 0.5)))
    c.line(f"M{edge} 486q{inward * 30} 26 {inward * 52} 10v50", GOLD, 5, 0.85)


def _drums(c):
    for x, y in ((-84, -104), (86, -116)):
        c.line(f"M{x} {y}V0m-16 8l16-20l16 20", LILAC, 2, 0.6)
        c.oval(x, y, 30, 4.5, GOLD)
    for x, y in ((-44, -96), (6, -96), (-84, -56), (44, -56)):
        c.rect(x, y, 40, 30, (RED, "#601838"), radius=4, edge=LILAC)
    c.dot(0, -32, 40, (CREAM, "#9a88b8"), edge=RED)
    with c.placed(0, -32):
        c.path(props.star(22), RED)


def stage():
    c = Canvas(4, (INK, "#2a1c68", "#4a2480", INK))
    hole = "M204 150l44-8l-4-14l62-4l-2 14l48-4l-14 20l34 6l-22 16l14 16l-52 2l4 14l-62-2l6-14l-46-4l18-16l-30-8z"
    c.line("M0 150H540M0 196H540M60 150l46 46l46-46l46 46M380 196l46-46l46 46", "#332a78", 5)
    with c.clipped(hole):
        c.rect(200, 110, 200, 140, ("#1c2888", "#5a58c8"))
        c.motes(40, 200, 110, 200, 140, WHITE)
        props.moon(c, 296, 150, 15)
    c.line(hole, INK, 3)
    for x, y in c.scatter(12, 130, 270, 280, 170):
        c.line(f"M{x:.0f} 240V{y:.0f}", LILAC, 0.6, 0.3)
        with c.placed(x, y):
            c.glow(0, 0, 26, GOLD, 0.3)
            c.path(props.star(c.random.uniform(5, 11)), GOLD, 0.8)
    c.rect(0, 620, 540, 340, ("#6a3c5c", "#2a1634"))
    for x in range(-400, 940, 56):
        c.rod((x, 790, 0.6), (x, 790, 2), INK, 1.2, 0.45)
    for x in (84, 396):
        c.rect(x, 500, 60, 132, (INDIGO, INK), radius=4, edge="#4a44a0")
        for y, radius in ((532, 15), (590, 23)):
            c.dot(x + 30, y, radius, INK, edge="#6a64c0")
            c.dot(x + 30, y, radius / 3, "#4a44a0")
    with c.placed(270, 632, 0.95):
        _drums(c)
    c.beam(110, 130, 380, 760, 110, PINK, 0.4)
    c.beam(440, 130, 150, 760, 110, BLUE, 0.4)
    with c.blurred(4):
        c.haze("M232 190h110l64 590H130z", "#d8d8ff", 0.36, 0.04)
    c.glow(268, 760, 220, CREAM, 0.65, 0.26)
    c.line("M268 760V580l14-14M246 768l22-12l22 12", INK, 4)
    c.oval(286, 562, 7, 7, LILAC, edge=INK)
    c.motes(110, 170, 240, 200, 500, WHITE)
    _curtain(c, 0, 1)
    _curtain(c, 540, -1)
    for x in range(-54, 540, 108):
        c.path(f"M{x} 0h108v70q-54 62-108 0z", ("#40102e", "#b02854"))
        c.line(f"M{x} 70q54 62 108 0", GOLD, 3, 0.8)
        c.line(f"M{x} 36q54 54 108 0M{x} 6q54 46 108 0", INK, 3, 0.3)
    c.path("M0 880Q270 930 540 880V960H0z", INK)
    for x in range(30, 540, 60):
        c.bulb(x, 900 - (x - 270) ** 2 / 2900, 6, AMBER)
    return c


def archive():
    c = Canvas(5, (INK, "#2c2468", "#6a5a98", "#2c2050", INK))
    c.glow(270, 440, 300, CREAM, 0.95)
    for x in range(-200, 760, 94):
        c.rod((x, 900, 0.7), (x, 900, 9), LILAC, 1, 0.16)
    c.deck(900, 170, 370, 0.7, 9, ("#d08a90", "#501c48"), 0.8, edge=GOLD)
    for z in (7, 5.2, 3.9, 2.9, 2.15, 1.6, 1.2):
        distance = min(0.8, (z - 1.2) / 5.5)
        wood = mix("#24142e", "#b8a0c0", distance)
        with c.standing(270, 900, z):
            for left in (-420, 190):
                c.rect(left, -1000, 230, 1000, wood)
                for y in range(-900, 0, 88):
                    props.books(c, left + 14, y, 204, 66, 0.4)
                c.rect(left, -1000, 230, 1000, "#b8a0c0", distance)
            c.path("M-420-1300V-960h230V0h12V-760a178 190 0 0 1 356 0V0h12V-960h230V-1300z", wood)
            c.line("M-178 0V-760a178 190 0 0 1 356 0V0", AMBER, 2.5, 0.5)
            for x in (-160, 160):
                c.line(f"M{x * 1.12} -640H{x}v18", wood, 4)
                c.bulb(x, -610, 11, AMBER)
    c.line("M24 850L84 250M66 850L118 250", "#a86a60", 6)
    for rung in range(12):
        c.line(f"M{27 + rung * 4.8} {820 - rung * 48}h{41 - rung * 0.6}", "#a86a60", 4)
    for i, (x, y) in enumerate(c.scatter(18, 130, 110, 300, 380)):
        with c.placed(x, y, 0.3 + i * 0.045, c.random.uniform(-35, 25)):
            c.glow(0, 0, 50, WHITE, 0.2)
            props.paper_bird(c)
    c.motes(120, 120, 150, 300, 600, CREAM)
    return c
