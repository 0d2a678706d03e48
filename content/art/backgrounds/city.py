"""Out of doors in Vesper."""
from . import props
from .canvas import (ACCENTS, AMBER, BLUE, CREAM, CYAN, GOLD, GREEN, INDIGO, INK, LILAC, NIGHT, PINK, WHITE, Canvas,
                     mix, project)

SIGN = ["OUR STORY", "ISN'T", "OVER"]
WORKING_LETTERS = {(0, 2), (0, 5), (0, 6), (0, 7), (2, 1), (2, 2)}  # row and column of R, T, O, R, V and E
BULB_LETTERS = {  # seven rows of five bulbs, as bits
    "O": [14, 17, 17, 17, 17, 17, 14], "U": [17, 17, 17, 17, 17, 17, 14], "R": [30, 17, 17, 30, 20, 18, 17],
    "S": [15, 16, 16, 14, 1, 1, 30], "T": [31, 4, 4, 4, 4, 4, 4], "Y": [17, 17, 10, 4, 4, 4, 4],
    "I": [14, 4, 4, 4, 4, 4, 14], "N": [17, 25, 25, 21, 19, 19, 17], "V": [17, 17, 17, 17, 10, 10, 4],
    "E": [31, 16, 16, 30, 16, 16, 31], "'": [4, 4, 8, 0, 0, 0, 0], " ": [0] * 7,
}


def _reflection(c, x, top, bottom, width, color, alpha=0.5):
    """A light broken up by water."""
    for y in range(int(top), int(bottom), 6):
        along = (y - top) / (bottom - top)
        reach = width * (0.4 + along) * c.random.uniform(0.3, 1)
        c.oval(x + c.random.uniform(-0.4, 0.4) * reach, y, reach, 1.3, color, alpha * (1 - along))


def _house(c, x, near, far):
    top = c.random.uniform(-330, -40)
    color = mix(c.random.choice(["#2a1a58", "#1a2058", "#381a50"]), "#6a3c94", min(1, (near - 1) / 4.5))
    c.solid([(x, top, near), (x, 800, near), (2 * x - 270, 800, near), (2 * x - 270, top, near)], mix(color, INK, 0.3))
    c.wall(x, top, 800, near, far, color)
    c.rod((x, top, near), (x, top, far), LILAC, 2, 0.4)
    step = (far - near) / 7
    for y in range(int(top) + 60, 430, 130):
        for bay in (1, 3, 5):
            glass = (CREAM, AMBER) if c.random.random() < 0.45 else INK
            c.wall(x, y, y + 72, near + bay * step, near + (bay + 1) * step, glass, 0.75)
    accent = c.random.choice(ACCENTS)
    c.wall(x, 590, 770, near + step, far - step, (mix(accent, CREAM, 0.4), mix(accent, INK, 0.6)), 0.7)
    out = x + (50 if x < 270 else -50)
    c.solid([(x, 540, near), (x, 540, far), (out, 596, far), (out, 596, near)], mix(accent, INK, 0.5))
    with c.standing(out, 330, near):
        c.rect(-22, -60, 44, 120, INK, 0.9, 8)
        c.neon("M-16-54h32v108h-32zM-6-30l12 14l-12 14l12 14l-12 14", accent, 2.2)


def street():
    c = Canvas(6, INK)
    props.sky(c, 520)
    props.moon(c, 190, 110, 30)
    props.falling_verse(c, 366, 130, 0.7)
    props.skyline(c, 490, 110, "#5a3490", 0.15)
    with c.placed(272, 262, 0.85):
        props.clock_tower(c, NIGHT)
    c.rect(0, 500, 540, 460, ("#6a3c8c", "#241850", INK))
    c.glow(270, 505, 200, PINK, 0.6, 0.4)
    for row in range(34):
        z = 0.7 * 1.065 ** row
        for x in range(-60 + row % 2 * 22, 600, 44):
            c.deck(800, x, x + 39, z, z * 1.05, LILAC, c.random.uniform(0.02, 0.11))
    for x in (190, 350):
        c.rod((x, 800, 0.6), (x, 800, 7), LILAC, 2.5, 0.55)
    for near, far in ((4.6, 6.6), (3.3, 4.6), (2.4, 3.3), (1.7, 2.4), (1.1, 1.7)):
        for x in (-50, 590):
            _house(c, x, near, far)
    _reflection(c, 272, 540, 800, 26, AMBER, 0.4)
    for z in (4, 2.6, 1.7, 1.1):
        for x in (50, 490):
            with c.standing(x, 800, z):
                _reflection(c, 0, 6, 240, 30, AMBER)
                props.street_lamp(c)
    props.garland(c, 90, 450, 356, 24, ACCENTS, 13)
    return c


def _sign(c, morning):
    c.path("M30 232h480l12 16v216l-12 16H30l-12-16V248z", ("#b02854", "#601838"), edge=GOLD)
    c.rect(40, 254, 460, 204, (INK, "#1c1238"), radius=6, edge=GOLD)
    for x in range(40, 505, 20):
        for y in (243, 469):
            if morning or c.random.random() < 0.3:
                c.bulb(x, y, 3, AMBER)
            else:
                c.dot(x, y, 3, "#40203c")
    for y in range(268, 452, 8):
        c.path("".join(f"M{x} {y - 2}a2 2 0 1 0 .1 0" for x in range(54, 490, 8)), LILAC, 0.13)
    for row, text in enumerate(SIGN):
        for column, letter in enumerate(text):
            lit = morning or (row, column) in WORKING_LETTERS
            left, top = 279 + (column - len(text) / 2) * 50, 268 + row * 64
            if lit and letter != " ":
                c.glow(left + 16, top + 24, 62, AMBER, 0.5)
            for y, bits in enumerate(BULB_LETTERS[letter]):
                for x in range(5):
                    if lit and bits >> (4 - x) & 1:
                        c.dot(left + x * 8, top + y * 8, 5.4, AMBER, 0.55)
                        c.dot(left + x * 8, top + y * 8, 3.3, "#fffbe8")


def marquee(morning):
    c = Canvas(7, INK)
    props.sky(c, 420, morning)
    stone = ("#f0b8a8", "#a86890", "#6a4078") if morning else ("#3e2e7c", "#2a1c58", "#1c1240")
    if morning:
        c.glow(470, 130, 330, CREAM, 1)
    else:
        props.moon(c, 462, 76, 26)
        props.falling_verse(c, 70, 96, 0.55, CYAN)
    c.path("M0 190h60v-30h70v-28h64a76 76 0 0 1 152 0h64v28h70v30h60V760H0z", stone, edge=mix(stone[0], WHITE, 0.3))
    for turn in range(-75, 90, 15):
        with c.placed(270, 150, turn=turn):
            c.line("M0-34V-76", GOLD, 2, 0.6)
    with c.placed(270, 146):
        c.glow(0, 0, 70, GOLD, 0.5)
        c.path(props.star(24), (CREAM, GOLD))
    for x in (76, 104, 146, 174, 356, 384, 426, 454):
        c.rect(x, 176, 10, 44, CREAM if morning else INK, 0.5, 5)
    c.rect(0, 760, 540, 200, ("#d898a0", "#4a3068") if morning else ("#3a2460", INK))
    for x in (150, 232, 314):
        c.path(f"M{x} 760V580a38 38 0 0 1 76 0V760z", (CREAM, AMBER, "#b85050"), 0.9, edge=GOLD)
        c.line(f"M{x + 38} 544V760M{x} 590h76M{x} 700h76M{x + 31} 640v24M{x + 45} 640v24", "#501c38", 3.5)
        _reflection(c, x + 38, 766, 930, 40, AMBER, 0.4)
    for x, color in ((72, GREEN), (468, BLUE)):
        with c.placed(x, 630, 1.25):
            c.glow(0, 0, 100, color, 0.25)
            props.poster(c, color, props.star(19))
    c.path("M222 760h96l80 200H142z", ("#c82c5c", "#501030"), edge=GOLD)
    c.haze("M24 480h492l24 200H0z", AMBER, 0.4, 0)
    _sign(c, morning)
    for point in c.scatter(9 if morning else 0, 20, 30, 500, 130):
        with c.placed(*point, c.random.uniform(0.35, 0.7), -15):
            props.paper_bird(c)
    return c


def _water_tank(c, color):
    c.line("M40 480L26 700M124 480l14 220M38 520l94 90M126 520L32 610h100", color, 6)
    c.path("M24 490V380l58-44l58 44V490z", (mix(color, PINK, 0.2), color))
    c.line("M18 382h128M24 416h116M24 456h116", mix(color, LILAC, 0.35), 2.5)


def rooftop(morning):
    c = Canvas(8, INK)
    props.sky(c, 560, morning)
    if morning:
        with c.blurred(10):
            for turn in range(105, 270, 25):
                with c.placed(250, 430, turn=turn):
                    c.haze("M0 0L34 520h-68z", CREAM, 0.55, 0)
        c.glow(250, 430, 420, "#fff0b0", 1)
        c.dot(250, 430, 62, "#fffdf0")
    else:
        props.moon(c, 200, 200, 74)
        for x, y, scale, color in ((420, 150, 0.9, PINK), (60, 270, 0.5, CYAN), (330, 330, 0.4, GOLD)):
            props.falling_verse(c, x, y, scale, color)
    far, middle, near = ("#e8a0a8", "#a870a0", "#5a4080") if morning else ("#6a3c98", "#38246e", NIGHT)
    props.skyline(c, 520, 90, far, 0 if morning else 0.12)
    with c.placed(420, 372, 0.68):
        props.clock_tower(c, mix(middle, near, 0.6), *((6, 0) if morning else (11, 55)))
    props.skyline(c, 580, 100, middle, 0.03 if morning else 0.3)
    c.glow(270, 620, 380, AMBER if morning else PINK, 0.45, 0.3)
    props.skyline(c, 660, 90, near, 0.05 if morning else 0.35)
    roof = "#38285c" if morning else INK
    c.rect(0, 690, 540, 270, (mix(near, far, 0.45), roof))
    for x in range(-300, 860, 90):
        c.rod((x, 760, 0.5), (x, 760, 1.3), roof, 1.5, 0.5)
    c.line("M0 620H540M0 640H540" + "".join(f"M{x} 620v66" for x in range(12, 540, 26)), roof, 3.5)
    c.rect(0, 680, 540, 18, (far, roof))
    _water_tank(c, roof)
    c.line("M510 700V440M488 462h44M494 480h32", roof, 4)
    props.garland(c, 138, 510, 490, 38, count=12)
    hole = "M300 790l50-14l30 10l60-4l20 26l-40 22l-70 4l-56-16z"
    c.glow(376, 790, 170, AMBER, 0.45, 0.6)
    c.path(hole, (AMBER, CREAM), edge=INK)
    with c.clipped(hole):
        c.line("M350 770l-14 70M400 770l6 70M300 790l50-14l30 10l60-4l20 26", "#5a3048", 9)
    with c.blurred(4):
        c.haze("M304 800L270 620H490L456 806z", AMBER, 0, 0.25)
    return c


def _boat(c):
    c.line("M0-10V-190M0-186L-74-14M0-186L66-14M-44-40H6", INK, 2.5)
    c.path("M4-170L54-30H4z", ("#8a78c8", "#3a2c78"))
    c.path("M-84-18H78L56 12H-62zM-50-18v-18h36v18z", INK)
    c.bulb(-32, -27, 3, AMBER)
    _reflection(c, -32, 18, 110, 14, AMBER)


def harbor():
    c = Canvas(9, INK)
    props.sky(c, 440)
    props.moon(c, 350, 170, 44)
    props.falling_verse(c, 130, 170, 0.6, CYAN)
    props.skyline(c, 425, 62, "#3a2470", 0.3)
    with c.placed(140, 326, 0.36):
        props.clock_tower(c, INDIGO)
    c.rect(0, 436, 540, 524, ("#4a3088", "#14285c", "#082038", INK))
    c.line("M220 410H540M220 408Q300 400 340 330Q420 430 500 330Q520 370 540 380", NIGHT, 3)
    c.line("M340 436V322M500 436V322", NIGHT, 7)
    props.garland(c, 340, 500, 330, 50, count=9)
    for x in range(10, 540, 24):
        _reflection(c, x, 440, c.random.uniform(470, 540), 7, c.random.choice([AMBER, AMBER, PINK]))
    _reflection(c, 350, 440, 720, 60, CREAM, 0.7)
    c.glow(250, 620, 240, CYAN, 0.6, 0.45)
    for radius in (30, 64, 110, 168):
        c.oval(250, 620, radius, radius * 0.2, "none", 0.6 - radius / 380, edge=CYAN)
    c.bulb(250, 622, 4, CYAN)
    for x, y, scale in ((190, 478, 0.55), (470, 560, 1.05)):
        with c.placed(x, y, scale):
            _boat(c)
    with c.blurred(10):
        for x, y in c.scatter(7, 0, 440, 540, 130):
            c.oval(x, y, 130, 9, LILAC, 0.16)
    c.deck(860, -200, 400, 0.7, 1.5, ("#4a3458", "#160e28"))
    for plank in range(13):
        c.rod((-200, 860, 1.5 / 1.06 ** plank), (400, 860, 1.5 / 1.06 ** plank), INK, 2, 0.6)
    for z in (1.48, 1.15, 0.9):
        with c.standing(392, 860, z):
            c.rect(-15, -84, 30, 96, ("#6a4c70", INK), radius=8)
            c.line("M-15-56h30M-15-48h30", "#c8a088", 4)
    with c.placed(*project(-20, 860, 1.35), 0.9):
        props.street_lamp(c)
    return c
