"""The profile's pictures: a plate for each tier of title, the header banners and the icons of the two ratings."""
import math
import random

SLANT = "M11 4H166q2 0 1.5 2L160 38q-.5 2-2.5 2H4q-2 0-1.5-2L9 6q.4-2 2-2z"
SPARK = "M0-6Q.6-.6 6 0 .6.6 0 6-.6.6-6 0-.6-.6 0-6z"

# By tier: the colours from left to right, the rim, and the ornament at each end.
PLATES = [
    ("#5fdc80 #b6ffc6 #5fdc80", "#e4ffea", "stripes"),
    ("#52b4ff #b4e0ff #52b4ff", "#e2f3ff", "stripes"),
    ("#ff6b6b #ffb9ad #ff6b6b", "#ffe4e0", "stripes"),
    ("#dfe6f2 #ffffff #dfe6f2", "#ffffff", "stripes"),
    ("#b8703a #f3bf8c #d6935a #f3bf8c #b8703a", "#ffe0bd", "studs"),
    ("#94a0bd #f6f9ff #c2cbe0 #f6f9ff #94a0bd", "#ffffff", "studs"),
    ("#e0a416 #fff3b0 #ffd84a #fff3b0 #e0a416", "#fffbe0", "sparks"),
    ("#05030f #322e4a #05030f", "#ffd84a", "sparks"),
    ("#b39a76 #d9c5a3 #b39a76", "#6f5a3c", "tape"),
    ("#6cf08a #c8f7ee #52b4ff", "#ffffff", "studs"),
    ("#3b1a8a #7a3fe0 #3b1a8a", "#d9c2ff", "sparks"),
    ("#5bcefa #f5a9b8 #ffffff #f5a9b8 #5bcefa", "#ffffff", "sparks"),
    ("#f07a12 #ffc05a #f07a12", "#8a4be0", "teeth"),
]
ORNAMENTS = {
    "stripes": '<path d="M15 9h3l-5.5 26h-3zM20 9h1.5L16 35h-1.5z" fill="#090720" opacity=".22"/>',
    "studs": '<g fill="#090720" opacity=".35"><circle cx="15" cy="11" r="1.8"/><circle cx="10" cy="33" r="1.8"/></g>',
    "sparks": f'<g fill="#fff"><path transform="translate(14 14)" d="{SPARK}"/>'
              f'<path transform="translate(12 30) scale(.55)" d="{SPARK}"/></g>',
    "tape": '<path d="M2 15 20 1l6 8L8 23z" fill="#fff8dc" opacity=".75"/>',
    "teeth": '<path d="m9 6 11 5-13 5 11 6-14 5 11 6-12 5z" fill="#3b1a6a"/>',
}


def picture(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


def gradient(colours):
    stops = colours.split()
    marks = "".join(f'<stop offset="{i / (len(stops) - 1):.2f}" stop-color="{stop}"/>' for i, stop in enumerate(stops))
    return f'<linearGradient id="paint">{marks}</linearGradient>'


def plate(colours, rim, ornament):
    ends = f'{ORNAMENTS[ornament]}<g transform="rotate(180 85 22)">{ORNAMENTS[ornament]}</g>'
    return picture(170, 44, f'{gradient(colours)}<path d="{SLANT}" fill="url(#paint)" stroke="{rim}" stroke-width="2"/>'
                            f'<path d="M11 6H165l-3.2 14H8z" fill="#fff" opacity=".16"/>{ends}')


def scatter(dice, count, shape, colour):
    return "".join(f'<g transform="translate({dice.uniform(0, 540):.0f} {dice.uniform(4, 68):.0f}) '
                   f'rotate({dice.uniform(-50, 50):.0f}) scale({dice.uniform(0.5, 1.4):.2f})" fill="{colour}" '
                   f'opacity="{dice.uniform(0.12, 0.4):.2f}"><path d="{shape}"/></g>' for _ in range(count))


def skyline(dice):
    roofs = "".join(f"V{dice.randint(34, 62)}h{dice.randint(12, 24)}" for _ in range(34))
    return scatter(dice, 26, SPARK, "#f4f2ff") + f'<path d="M0 72{roofs}V72z" fill="#090720" opacity=".5"/>'


def leaves(dice):
    return scatter(dice, 34, "M-13 0Q-2-11 13 0-2 11-13 0z", "#6cf08a")


def levels(dice):
    bars = "".join(f"M{x} 72v-{12 + 26 * abs(math.sin(x / 47)) + dice.randint(0, 22):.0f}" for x in range(6, 540, 12))
    return f'<path d="{bars}" stroke="#52b4ff" stroke-width="8" stroke-dasharray="4 2" opacity=".3"/>'


def flames(dice):
    def row(height, colour):
        tongues = "".join(f"q16-6 14-{rise}q18 {rise // 2} 16 {rise}" for rise in dice.choices(range(14, height), k=18))
        return f'<path d="M0 72{tongues}z" fill="{colour}" opacity=".3"/>'
    return row(60, "#ff5d5d") + row(30, "#ffb84a") + scatter(dice, 16, SPARK, "#d9c2ff")


def paper_birds(dice):
    return scatter(dice, 26, "M-12-2-3 1-5-13 3-1 12-3 6 7H-5z", "#ffffff")


# By header id.
HEADERS = [
    ("#171349 #33207a #6a2a86", "#ff5fa8", skyline),
    ("#0b2230 #0f4a44 #17694c", "#6cf08a", leaves),
    ("#0b1440 #123479 #14509c", "#52b4ff", levels),
    ("#2a1250 #5c1747 #8a2036", "#ff5d5d", flames),
    ("#1d2140 #3b4468 #5c6890", "#dfe6f2", paper_birds),
]


def header(colours, accent, pattern):
    return picture(540, 72, f'{gradient(colours)}<rect width="540" height="72" fill="url(#paint)"/>'
                            f'{pattern(random.Random(colours))}<path d="M0 71h540" stroke="{accent}" stroke-width="2"/>')


def rating(face, ink, wave):
    return picture(24, 24, f'<circle cx="12" cy="12" r="11" fill="{face}" stroke="{ink}" stroke-width="1.5"/>'
                           f'<path d="{wave}" fill="none" stroke="{ink}" stroke-width="2.2" stroke-linecap="round" '
                           'stroke-linejoin="round"/>')


def sprites():
    for tier, look in enumerate(PLATES):
        yield f"profile/plate_{tier}", plate(*look)
    for number, look in enumerate(HEADERS):
        yield f"profile/header_{number}", header(*look)
    yield "profile/hz", rating("#d92f86", "#ffffff", "M5 12q3.5-11 7 0t7 0")
    yield "profile/ura", rating("#090720", "#ffd84a", "M5 12l3.5 6 7-12 3.5 6")
