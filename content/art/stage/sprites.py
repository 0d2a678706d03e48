"""The battle's backdrop: the city as a stage, kept dim, with the lanes drawn in so that it is a single layer."""
import random

HORIZON = 560
LANE_EDGES = (6, 138, 270, 402, 534)

DEFS = """<defs>
<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#070519"/><stop offset=".3" stop-color="#120e3c"/>
  <stop offset=".58" stop-color="#281660"/><stop offset=".585" stop-color="#0d0a2c"/><stop offset="1" stop-color="#090720"/>
</linearGradient>
<radialGradient id="moon"><stop stop-color="#7a5cf0" stop-opacity=".34"/><stop offset=".55" stop-color="#5a3cc8" stop-opacity=".14"/>
  <stop offset="1" stop-color="#5a3cc8" stop-opacity="0"/></radialGradient>
<linearGradient id="beam" y1="1" x2="0" y2="0"><stop stop-color="#ff8cc6" stop-opacity=".13"/>
  <stop offset="1" stop-color="#8c7cff" stop-opacity="0"/></linearGradient>
<linearGradient id="sheen" x2="0" y2="1"><stop stop-color="#6a3cc8" stop-opacity=".2"/>
  <stop offset="1" stop-color="#6a3cc8" stop-opacity="0"/></linearGradient>
<linearGradient id="edge" x2="0" y2="1"><stop stop-color="#b9b4ff" stop-opacity=".04"/>
  <stop offset="1" stop-color="#b9b4ff" stop-opacity=".42"/></linearGradient>
</defs>"""


def stars(dice):
    return "".join(f'<circle cx="{dice.uniform(0, 540):.0f}" cy="{dice.uniform(0, 430):.0f}" '
                   f'r="{dice.uniform(.5, 1.2):.1f}" fill="#d8d4ff" opacity="{dice.uniform(.1, .4):.2f}"/>'
                   for _ in range(110))


def skyline(dice, tallest, colour, lit):
    """Towers that rise towards the sides, like the wings of a stage."""
    towers, x = [], -10
    while x < 540:
        width = dice.randint(22, 46)
        height = dice.uniform(.55, 1) * tallest * (.25 + .75 * (abs(x + width / 2 - 270) / 270) ** 1.6)
        top = HORIZON - height
        spire = f"M{x + width / 2 - 4} {top:.0f}l4-24 4 24z" if dice.random() < .3 else ""
        towers.append(f'<path d="M{x} {HORIZON}V{top:.0f}h{width}V{HORIZON}z{spire}" fill="{colour}"/>')
        towers += [f'<rect x="{wx}" y="{wy}" width="2.5" height="4" opacity="{lit}" '
                   f'fill="{dice.choice(["#ffcf8a", "#b9b4ff", "#ff8cc6"])}"/>'
                   for wx in range(x + 5, x + width - 4, 7) for wy in range(int(top) + 8, HORIZON - 6, 11)
                   if dice.random() < .2]
        x += width + dice.randint(-3, 4)
    return "".join(towers)


def backdrop():
    dice = random.Random(7)
    rings = "".join(f'<circle cx="270" cy="175" r="{r}" fill="none" stroke="#b9b4ff" opacity="{o}"/>'
                    for r, o in [(132, .13), (140, .07), (196, .05), (262, .035)])
    beams = "".join(f'<path d="M{foot} {HORIZON}L{top - 55} 0h110z" fill="url(#beam)"/>'
                    for foot, top in [(70, 215), (470, 325), (170, -20), (370, 560)])
    boards = "".join(f'<rect y="{HORIZON + y}" width="540" height="1" fill="#b9b4ff" opacity=".05"/>'
                     for y in (0, 10, 26, 50, 86, 136))
    lanes = "".join(f'<rect x="{x - .75}" width="1.5" height="775" fill="url(#edge)"/>' for x in LANE_EDGES)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="540" height="960" data-density="1.5">{DEFS}'
            f'<rect width="540" height="960" fill="url(#sky)"/>{stars(dice)}'
            f'<circle cx="270" cy="175" r="230" fill="url(#moon)"/>{rings}{beams}'
            f'{skyline(dice, 290, "#17114a", .13)}{skyline(dice, 180, "#0c092a", .24)}'
            f'<rect y="{HORIZON}" width="540" height="130" fill="url(#sheen)"/>{boards}{lanes}</svg>')


def sprites():
    yield "stage/backdrop", backdrop()
