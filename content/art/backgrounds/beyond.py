"""The places that are on no map."""
import math

from . import props
from .canvas import AMBER, BLUE, CREAM, CYAN, GOLD, INDIGO, INK, LILAC, NIGHT, PINK, VIOLET, Canvas, mix, outline

FIST = (281, 318)  # every rope in the sky ends here


def _hung_stars(c, count, size, color):
    for x, y in c.scatter(count, 0, 120, 540, 520):
        if abs(x - 270) > 70:
            c.line(f"M{x:.0f} 0V{y:.0f}", LILAC, 0.7, 0.3)
            with c.placed(x, y, turn=c.random.uniform(-20, 20)):
                c.glow(0, 0, size * 3.5, GOLD, 0.35)
                c.path(props.star(size), color)


def _moon_from_behind(c):
    c.line("M60 0V190M130 0V190", LILAC, 1.5, 0.6)
    c.glow(92, 260, 210, CREAM, 0.7)
    c.dot(92, 260, 88, ("#6a4c70", "#3a2850"), edge=CREAM)
    c.line("M16 220H168M16 300H168M52 184V336M132 184V336M52 220l80 80", "#a87868", 7)
    c.line("M92 372v-24", INK, 2)
    c.rect(80, 372, 24, 36, "#6a4c70", radius=9)


def flies():
    """The rigging above the sky."""
    c = Canvas(13, (INK, INDIGO, "#4a3494", "#2a1c68", "#a04890"))
    c.glow(*FIST, 320, AMBER, 0.6)
    for z in (4, 3, 2.2, 1.6, 1.2):
        with c.standing(270, -20, z):
            lattice = "".join(f"M{x} 0l30 44l30-44" for x in range(-1080, 1080, 60))
            c.line(f"M-1100 0H1100M-1100 44H1100{lattice}", mix(INK, "#6a50a0", z / 4.5), 6)
    for turn in range(-100, 101, 8):
        x, y = FIST[0] + 620 * math.sin(math.radians(turn)), FIST[1] - 620 * math.cos(math.radians(turn))
        c.line(f"M{FIST[0]} {FIST[1]}Q{(x + FIST[0]) / 2:.0f} {(y + FIST[1]) / 2 + 30:.0f} {x:.0f} {y:.0f}",
               GOLD, 0.9, 0.45)
    _hung_stars(c, 46, 5, "#c8a878")
    _moon_from_behind(c)
    c.motes(260, 0, 720, 540, 240, AMBER)
    with c.blurred(10):
        for x, y in c.scatter(26, 0, 600, 540, 260):
            c.oval(x, y, 100, 22, c.random.choice([LILAC, VIOLET, "#5a48a8"]), 0.35)
    _hung_stars(c, 14, 14, (CREAM, GOLD))
    c.deck(800, 130, 410, 0.6, 14, ("#c88868", "#3a2040", NIGHT))
    for plank in range(34):
        c.rod((130, 800, 0.68 * 1.09 ** plank), (410, 800, 0.68 * 1.09 ** plank), INK, 1.5, 0.5)
    for x in (130, 410):
        c.rod((x, 620, 0.6), (x, 620, 14), INK, 3)
        for z in (9, 5.5, 3.5, 2.3, 1.5, 1, 0.7):
            with c.standing(x, 800, z):
                c.line("M0 0V-184", INK, 7)
                c.bulb(0, -192, 7, AMBER)
    c.path("M262 478l2-52l-12 26l4-62q0-10 10-12a9 10 0 1 1 8-1l5-56h5l-1 66l5 65l-10-24l0 50h-6l-2-44l-2 44z", INK)
    c.bulb(*FIST, 5, GOLD)
    return c


def void():
    """The dark between scenes, where loose staves drift."""
    c = Canvas(14, (INK, NIGHT, INK))
    for x, y, color in ((120, 220, VIOLET), (440, 520, BLUE), (200, 760, PINK)):
        c.glow(x, y, 380, color, 0.2)
    c.motes(240, 0, 0, 540, 960, LILAC)
    for height, color in ((170, VIOLET), (470, CYAN), (790, PINK)):
        def stave(x, line):
            return height - x * 0.25 + 60 * math.sin(x / 110 + height) + line * (7 + 4 * math.sin(x / 80))

        for line in range(-2, 3):
            c.line(outline((x, stave(x, line)) for x in range(-10, 560, 10)), color, 1, 0.22)
        for x in range(30, 540, 66):
            with c.placed(x, stave(x, c.random.randint(-2, 2)), c.random.uniform(0.5, 0.9), -10):
                c.glow(-4, -4, 36, color, 0.25)
                props.note(c, color, 0.45)
    return c
