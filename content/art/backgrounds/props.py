"""Things that several backgrounds share. Those without a position are drawn around the origin."""
import math

from .canvas import ACCENTS, AMBER, CREAM, GOLD, INDIGO, INK, LILAC, NIGHT, PINK, WHITE, mix

NIGHT_SKY = ("#0a0828", "#1d1660", "#4a2a86", "#b04a96")
MORNING_SKY = ("#4f7fd8", "#9fb0ec", "#ffb9b0", "#ffe2a0")


def sky(c, horizon, morning=False):
    c.rect(0, 0, 540, horizon, MORNING_SKY if morning else NIGHT_SKY)
    if not morning:
        c.motes(170, 0, 0, 540, horizon * 0.8, WHITE)
    with c.blurred(4):
        for x, y in c.scatter(9, 0, horizon * 0.25, 540, horizon * 0.55):
            for _ in range(3):
                c.oval(x + c.random.uniform(-50, 50), y + c.random.uniform(-9, 9), c.random.uniform(40, 90), 7,
                       "#fff0e6" if morning else "#8f62c8", 0.45 if morning else 0.16)


def moon(c, x, y, radius):
    c.glow(x, y, radius * 4, LILAC, 0.6)
    c.dot(x, y, radius, (CREAM, "#d8ccf8"))
    for across, down, size in ((-0.35, -0.2, 0.2), (0.3, 0.3, 0.26), (0.25, -0.45, 0.11), (-0.3, 0.5, 0.1)):
        c.dot(x + across * radius, y + down * radius, size * radius, "#a898e0", 0.3)


def note(c, color, alpha=1):
    c.path("M0 0c2 7-12 12-14 5s9-11 12-7v-28c2 7 14 8 10 20c0-8-4-9-8-11z", color, alpha)


def falling_verse(c, x, y, scale, color=PINK):
    """A comet whose tail is a stave."""
    with c.placed(x, y, scale, 28):
        for line in range(-2, 3):
            c.haze(f"M{line} 0L{line * 7 - 0.7} -190h1.4L{line + 1} 0Z", color, 0, 0.9)
        c.bulb(0, 0, 5, color)


def skyline(c, base, tallest, color, lit):
    """A row of roofs; `lit` is the share of windows with a light on."""
    x = -c.random.uniform(0, 20)
    while x < 540:
        width, height = c.random.uniform(30, 62), c.random.uniform(0.4, 1) * tallest
        top = base - height
        c.rect(x, top, width + 0.5, height + 80, color)
        c.path(c.random.choice([f"M{x} {top + 1}l{width / 2} -22l{width / 2} 22z",
                                f"M{x + 5} {top + 1}a{width / 2 - 5} 18 0 0 1 {width - 10} 0z",
                                f"M{x + 6} {top + 1}v-12h7v12zm16 0v-26h1.5v26z"]), color)
        for column in range(int(width / 10) - 1):
            for row in range(int(height / 14) + 2):
                if c.random.random() < lit:
                    c.rect(x + 8 + column * 10, top + 9 + row * 14, 4, 6, AMBER, c.random.uniform(0.35, 0.95))
        x += width


def clock_tower(c, color, hour=11, minute=55):
    """The origin is the middle of the face."""
    c.path("M-38 420V56h-8V-44h8L-26-62h8L0-140L18-62h8L38-44h8V56h-8V420z", (mix(color, LILAC, 0.12), color))
    c.line("M0-140v-22M-46 56h92M-46-44h92M-38 150h76M-38 240h76", mix(color, LILAC, 0.35), 2)
    for x in (-22, 10):
        for y in (90, 180):
            c.path(f"M{x} {y + 40}v-34a6 6 0 0 1 12 0v34z", AMBER, 0.5)
    c.glow(0, 4, 120, AMBER, 0.6)
    c.dot(0, 4, 33, (CREAM, "#ffcf80"), edge=INK)
    for mark in range(12):
        with c.placed(0, 4, turn=mark * 30):
            c.line("M0-25v-4", INDIGO, 2)
    for turn, length in ((hour * 30 + minute / 2, 16), (minute * 6, 25)):
        with c.placed(0, 4, turn=turn):
            c.line(f"M0 3V{-length}", INK, 2.6)


def street_lamp(c):
    """The origin is its foot."""
    c.glow(0, 0, 150, AMBER, 0.4, 0.25)
    c.path("M-13 0l5-60h3V-470h10V-60h3l5 60z", INK)
    c.line("M-26-440h52M0-400q-26-6-24-38M0-400q26-6 24-38", INK, 4)
    c.glow(0, -500, 170, AMBER, 0.75)
    c.path("M-13-470l-10-54h46l-10 54z", (WHITE, "#ffcf80"), edge=INK)
    c.path("M-29-522L0-546l29 24zM-2-544v-14h4v14z", INK)


def garland(c, left, right, y, sag, colors=(AMBER,), count=11):
    """A string of bulbs."""
    c.line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", INK, 1.5)
    for i in range(count):
        along = (i + 0.5) / count
        c.bulb(left + (right - left) * along, y + 4 * sag * along * (1 - along) + 4, 3, colors[i % len(colors)])


def room(c, wall, floor, back=1.6):
    """A box with floorboards, whose back wall is at depth `back`. Its walls are at -110 and 650, its floor at 860."""
    c.deck(-130, -110, 650, 0.6, back, (INK, mix(wall, INK, 0.6)))
    c.deck(860, -110, 650, 0.6, back, (floor, mix(floor, INK, 0.7)))
    for x in range(-110, 650, 48):
        c.rod((x, 860, 0.6), (x, 860, back), INK, 1.2, 0.4)
    for x in (-110, 650):
        c.wall(x, -130, 860, 0.6, back, mix(wall, INK, 0.45))
    with c.standing(-110, -130, back):
        c.rect(0, 0, 760, 990, (mix(wall, INK, 0.4), wall, mix(wall, INK, 0.2)))
        for x in range(10, 760, 38):
            c.rect(x, 0, 14, 740, WHITE, 0.03)
        c.rect(0, 740, 760, 250, mix(wall, INK, 0.4))
        for x in range(14, 740, 124):
            c.rect(x, 770, 110, 180, INK, 0.25, edge=LILAC)
        c.line("M0 740h760M0 30h760M0 984h760", mix(wall, LILAC, 0.25), 8)


def books(c, x, y, width, height, shade=0.45):
    """A shelf whose board is at y."""
    end = x + width
    c.rect(x, y, width, height * 0.12, "#5a3a52")
    while x < end - height * 0.25:
        thick, tall = c.random.uniform(0.12, 0.25) * height, c.random.uniform(0.65, 1) * height
        c.rect(x, y - tall, thick - 0.7, tall, mix(c.random.choice(ACCENTS), NIGHT, shade + c.random.random() * 0.25))
        c.rect(x, y - tall * 0.8, thick - 0.7, height * 0.04, GOLD, 0.4)
        x += thick


def poster(c, color, motif):
    c.rect(-33, -45, 72, 98, INK, 0.35)
    c.rect(-36, -49, 72, 98, (mix(color, NIGHT, 0.35), mix(color, NIGHT, 0.8)), edge=mix(color, WHITE, 0.3))
    c.dot(0, -14, 25, color, 0.45)
    with c.placed(0, -14):
        c.path(motif, CREAM, 0.9)
    c.line("M-24 24h48", CREAM, 5, 0.75)
    c.line("M-17 34h34M-11 40h22", CREAM, 1.6, 0.5)


def star(radius):
    points = ((math.sin(i * math.pi / 5), -math.cos(i * math.pi / 5), radius * (0.45 if i % 2 else 1))
              for i in range(10))
    return "M" + "L".join(f"{x * reach:.1f} {y * reach:.1f}" for x, y, reach in points) + "Z"


def paper_bird(c):
    c.path("M0 0L-26-20L-6 8Z", "#c4bfe8")
    c.path("M-20 10L2-2L20-6l7 4l-8 1L6 10Z", WHITE)
    c.path("M-4 4L6-28L10 2Z", CREAM)


def plant(c):
    """The origin is the foot of its pot."""
    for turn in (-62, 58, -38, 34, -14, 12):
        with c.placed(0, -40, 1.15 - abs(turn) / 160, turn):
            c.path("M0 0Q-24-70 0-120Q24-70 0 0", ("#4fc08a", "#15484e"))
            c.line("M0 0V-104", "#0e3040", 1, 0.6)
    c.path("M-24-46h48l-8 46h-32z", ("#b8607a", "#502850"))
