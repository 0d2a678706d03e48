"""Moonlight Mall."""
from . import props
from .canvas import (ACCENTS, AMBER, BLUE, CREAM, CYAN, GOLD, GREEN, INDIGO, INK, LILAC, NIGHT, PINK, RED, VIOLET,
                     WHITE, Canvas, mix)

PIXEL_HEART = [".##..##.", "#.######", "########", ".######.", "..####..", "...##..."]


def _tiles(c, y, far, color, alpha):
    for row in range(int((far - 0.6) / 0.2)):
        for x in range(-500 + row % 2 * 110, 1040, 220):
            c.deck(y, x, x + 110, 0.6 + row * 0.2, 0.8 + row * 0.2, color, alpha)


def _shops(c, x, floor):
    """One storey of shop fronts along the wall at x, with its balcony."""
    for near in (3.1, 2.5, 2, 1.58, 1.22):
        color, far = c.random.choice(ACCENTS), near * 1.19
        c.wall(x, floor - 200, floor - 10, near, far, (mix(color, CREAM, 0.6), mix(color, INDIGO, 0.55)), 0.9)
        c.wall(x, floor - 244, floor - 212, near, far, color)
        for along in (1.04, 1.1, 1.15):
            with c.standing(x, floor - 10, near * along):
                c.path("M-13 0l8-70l-7-34h24l-7 34l8 70zM0-108a8 10 0 1 1 1 0", INDIGO, 0.65)
    if floor < 800:
        edge = x + (70 if x < 270 else -70)
        c.deck(floor, x, edge, 1, 3.8, "#5a4aa0")
        c.wall(edge, floor - 60, floor, 1, 3.8, CYAN, 0.13)
        c.wall(edge, floor, floor + 22, 1, 3.8, "#8a7ad0")
        c.rod((edge, floor - 60, 1), (edge, floor - 60, 3.8), GOLD, 2)


def _fountain(c):
    c.glow(0, -90, 220, CYAN, 0.45)
    c.path("M-170 0v34a170 40 0 0 0 340 0V0z", ("#8a7ad0", INDIGO))
    c.oval(0, 0, 170, 40, ("#2a78b0", "#6ad8e8"), edge=WHITE)
    c.path("M-22 4l12-80h20l12 80zM-74-92a74 26 0 0 0 148 0z", (LILAC, "#4a3c94"))
    c.oval(0, -92, 74, 12, "#9af0f0", edge=WHITE)
    for reach in (-130, -96, -58, -26, 26, 58, 96, 130):
        c.line(f"M0-96Q{reach * 0.6} {-330 + abs(reach) * 0.5} {reach} {0 if abs(reach) > 80 else -92}", WHITE, 2, 0.5)
    c.motes(90, -130, -210, 260, 210, WHITE)


def atrium():
    c = Canvas(10, INK)
    props.sky(c, 620)
    props.moon(c, 300, 130, 38)
    c.rect(0, 540, 540, 420, ("#8a68b8", "#2c2060", NIGHT))
    _tiles(c, 820, 4, WHITE, 0.08)
    for z in (3.8, 3, 2.4, 1.9, 1.5, 1.2):
        with c.standing(270, -80, z):
            c.line("M-340 0a340 260 0 0 1 680 0", "#7a6ac8", 9)
    for x, y in ((270, -340), (130, -317), (410, -317), (10, -248), (530, -248)):
        c.rod((x, y, 1), (x, y, 3.8), "#7a6ac8", 2)
    with c.standing(270, 820, 3.8):
        c.rect(-340, -900, 680, 900, ("#4a3890", "#7a58a8"))
        c.glow(0, -300, 700, AMBER, 0.6)
        c.path("M-170 0V-560a170 170 0 0 1 340 0V0z", (CREAM, AMBER, PINK), 0.85)
        c.line("M-56 0V-720M56 0V-720M-170-280h340M-170-560h340", "#4a3890", 10)
    for x in (-70, 610):
        c.wall(x, -80, 820, 1, 3.8, ("#2a2068", "#3a2878"))
        for floor in (220, 520, 820):
            _shops(c, x, floor)
    for x, y, color in ((180, 230, PINK), (366, 256, GOLD), (250, 290, CYAN)):
        c.line(f"M{x} 60V{y}", LILAC, 0.8, 0.5)
        with c.placed(x, y):
            c.glow(0, 0, 54, color, 0.5)
            c.path(props.star(18), (WHITE, color))
    with c.placed(270, 716, 0.92):
        _fountain(c)
    for x in (40, 500):
        with c.placed(x, 810, 1.3):
            props.plant(c)
    return c


def _paper_lantern(c, color):
    c.line("M0-200V-30", INK, 2)
    c.glow(0, 0, 110, color, 0.65)
    c.oval(0, 0, 26, 33, (mix(color, CREAM, 0.6), color))
    c.line("M-21-18q21 6 42 0M-26 0q26 7 52 0M-21 18q21 6 42 0", "#802030", 1, 0.5)
    c.line("M-11-33h22M-11 33h22M0 36v14", INK, 5)


def _steam(c, x, y, height):
    with c.blurred(4):
        for side in (-18, 0, 18):
            c.line(f"M{x + side} {y}q-20 {-height / 4} 0 {-height / 2}t{side} {-height / 2}", WHITE, 9, 0.26)


def food_court():
    c = Canvas(11, (INK, INDIGO, "#3a2060"))
    with c.blurred(2):
        for point in c.scatter(46, 0, 20, 540, 520):
            c.dot(*point, c.random.uniform(5, 16), c.random.choice(ACCENTS), 0.16)
    c.rect(0, 690, 540, 270, ("#6a3858", NIGHT))
    _tiles(c, 860, 1.7, CREAM, 0.08)
    c.rect(70, 300, 400, 290, ("#a84830", "#ffc878", "#e08850"))
    c.glow(270, 470, 330, AMBER, 0.6)
    for x in range(96, 210, 28):
        c.rect(x, 410, 21, 62, CREAM, 0.9)
        c.line(f"M{x + 10} 420v10m0 8v6m0 8v10", "#802030", 3)
    for y in (440, 490):
        c.rect(350, y, 110, 5, "#602838")
        for x in (370, 404, 438):
            c.path(f"M{x - 14} {y - 14}a14 14 0 0 0 28 0z", c.random.choice([RED, INDIGO, WHITE]))
    c.rect(226, 496, 104, 84, (LILAC, "#3a3470"), radius=10, edge=INK)
    c.line("M226 516h-12v18h12M330 516h12v18h-12M222 497h112", INDIGO, 5)
    _steam(c, 278, 490, 130)
    c.line("M70 290V720M470 290V720", "#40203c", 16)
    for i in range(6):
        c.path(f"M{80 + i * 64} 300h60v80q-30 8-60 0z", ("#1c2468", "#3448a0"))
        c.dot(110 + i * 64, 346, 15, "none", edge=CREAM)
        c.line(f"M{100 + i * 64} 348q5-9 10 0t10-2", CREAM, 2)
    c.path("M84 236h372l66 66H18z", ("#601838", "#c03850"))
    for x in range(0, 13):
        c.line(f"M{84 + x * 31} 236L{18 + x * 42} 302", INK, 2, 0.4)
    c.line("M16 303H524", GOLD, 4)
    c.neon("M206 156h128q-4 48-44 58v10h-40v-10q-40-10-44-58", PINK, 4)
    c.neon("M244 142q-12-16 0-28t0-28M270 142q-12-16 0-28t0-28M300 146l58-52M310 150l58-40", AMBER, 3)
    c.rect(62, 590, 416, 130, ("#6a3440", "#2a1630"))
    c.line("".join(f"M{x} 596v122" for x in range(88, 470, 26)), INK, 2, 0.4)
    c.rect(44, 574, 452, 18, ("#e8a878", "#8a5048"), radius=4)
    for x in (130, 400):
        c.path(f"M{x - 26} 552a26 23 0 0 0 52 0z", (RED, "#702040"))
        c.oval(x, 552, 26, 5, CREAM)
        _steam(c, x, 546, 60)
    for x in (100, 213, 327, 440):
        c.line(f"M{x - 16} 700l-10 100M{x + 16} 700l10 100M{x - 21} 760h42", INK, 6)
        c.oval(x, 696, 36, 13, (RED, "#702040"), edge=INK)
    for x, y, scale, color in ((44, 370, 1.1, RED), (496, 370, 1.1, RED), (90, 120, 0.8, AMBER), (460, 96, 0.7, PINK)):
        with c.placed(x, y, scale):
            _paper_lantern(c, color)
    return c


def _pixel_heart(c, color, size):
    for y, row in enumerate(PIXEL_HEART):
        for x, cell in enumerate(row):
            if cell == "#":
                c.rect((x - 4) * size, (y - 3) * size, size * 0.9, size * 0.9, color)


def _cabinet(c, color):
    """The origin is the middle of its foot."""
    c.glow(0, 10, 190, color, 0.5, 0.3)
    c.path("M-80 0V-170l-8-14l12-36V-420H76V-220l12 36l-8 14V0z", (mix(color, INK, 0.65), INK), edge=color)
    c.rect(-68, -410, 136, 44, (WHITE, color), radius=5)
    c.line("M-46-388h20m12 0h28m12 0h20", INDIGO, 9)
    c.rect(-62, -352, 124, 120, (NIGHT, mix(color, NIGHT, 0.45)), radius=10, edge=color)
    c.glow(0, -292, 170, color, 0.45)
    with c.placed(0, -304):
        _pixel_heart(c, mix(color, WHITE, 0.6), 8)
    c.line("M-30-252h8m6 0h8m6 0h8m6 0h8", WHITE, 4)
    c.path("M-76-220H76l12 36H-88z", mix(color, INK, 0.4))
    c.line("M-44-200v-20", LILAC, 4)
    c.dot(-44, -224, 8, RED)
    for x, button in ((8, GOLD), (32, GREEN), (56, BLUE)):
        c.oval(x, -201, 8, 5, button)
    c.rect(-22, -120, 44, 56, INDIGO, radius=3)
    c.line("M-9-106v14M9-106v14", AMBER, 5)


def arcade():
    c = Canvas(12, (INK, "#2a1060", "#58208a", "#1c0e48", INK))
    c.glow(270, 450, 280, PINK, 0.6)
    for x in range(-700, 1260, 100):
        c.rod((x, 860, 0.7), (x, 860, 4.5), CYAN, 1.2, 0.35)
    for row in range(14):
        c.rod((-1200, 860, 0.8 * 1.14 ** row), (1740, 860, 0.8 * 1.14 ** row), CYAN, 1.2, 0.3)
    for z, color in ((4.2, GOLD), (3, PINK), (2.2, VIOLET), (1.6, CYAN), (1.2, PINK)):
        with c.standing(270, 860, z):
            c.neon("M-380 0V-740L-250-890H250L380-740V0", color, 5)
    for x, y, color in ((150, 168, GREEN), (270, 160, GOLD), (390, 168, BLUE)):
        with c.placed(x, y):
            c.glow(0, 0, 70, color, 0.4)
            _pixel_heart(c, color, 6)
    with c.standing(270, 860, 3.2):
        _cabinet(c, GOLD)
    for z, colors in ((2.7, (BLUE, GREEN)), (1.8, (RED, VIOLET)), (1.15, (CYAN, PINK))):
        for x, color in zip((30, 510), colors):
            with c.standing(x, 860, z):
                _cabinet(c, color)
    c.motes(60, 0, 100, 540, 600, LILAC)
    return c
