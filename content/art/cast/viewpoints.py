"""Whose eyes the story looks through: a badge for the corner of the screen, and a playing card."""
from . import figure
from .emblems import emblem
from .pen import fill, glow, gradient, line, mix, oval, picture, place, star

ORDER = ("Joker", "Grace", "Sera", "Zadadu", "Hakuno", "Hitori")  # by the story variable "viewpoint"
CARD = (260, 390)
BADGE = (112, 56)
GROUND, PAPER, GOLD = "#131040", "#f4f2ff", "#ffd84a"
WINDOW = "M16,48q32,0 32,-32H212q0,32 32,32V342q-32,0 -32,32H48q0,-32 -32,-32Z"


def _eye(colour):
    return line("M-15,0Q0,-16 15,0Q0,16 -15,0Z", colour, 2.4) + fill(star(0, 0, 7, 4, 0.45), colour)


def _card(accent, content, pip):
    definition, paint = gradient(0, CARD[1], mix(accent, GROUND, 0.45), GROUND)
    rays = "".join(place(fill("M0,0L-26,-300H26Z", PAPER, 0.07), 130, 170, turn, 1) for turn in range(0, 360, 24))
    pips = "".join(place(pip, x, y, 0, 0.42) for x in (25, 235) for y in (25, 365))
    return picture(*CARD, f'{definition}<rect x="2" y="2" width="256" height="386" rx="16" fill="{GROUND}" '
                   f'stroke="{accent}" stroke-width="3"/><clipPath id="window"><path d="{WINDOW}"/></clipPath>'
                   f'<g clip-path="url(#window)"><path d="{WINDOW}" fill="{paint}"/>{rays}{content}</g>'
                   f'{line(WINDOW, accent, 2)}{pips}')


def card(person, look):
    drawn = glow(130, 150, 130, person.accent, 0.5) + place(figure.figure(person, look), 130, 140, 0, 0.66)
    return _card(person.accent, drawn, emblem(person.name, person.accent))


def card_back(people):
    ring = "".join(place(place(emblem(name, people[name].accent), 0, -78, -60 * i, 0.62), 130, 190, 60 * i, 1)
                   for i, name in enumerate(ORDER))
    centre = fill(oval(130, 190, 106), GROUND, 0.85) + line(oval(130, 190, 106), GOLD, 2)
    return _card("#b9b4ff", centre + ring + place(_eye(GOLD), 130, 190, 0, 2.4), fill(star(0, 0, 26, 4, 0.35), GOLD))


def badge(person, look):
    upright = look._replace(pose=look.pose._replace(lean=0, left="hang", right="hang"), back=())
    plate = "M13,2H110L99,54H2Z"
    return picture(*BADGE, f'{fill(plate, mix(person.accent, GROUND, 0.8), 0.92)}'
                   f'<clipPath id="plate"><path d="{plate}"/></clipPath>'
                   f'<g clip-path="url(#plate)">{place(figure.figure(person, upright), 76, 28, 0, 0.26)}</g>'
                   f'{place(_eye(person.accent), 28, 28, 0, 0.9)}{line(plate, person.accent, 2)}')
