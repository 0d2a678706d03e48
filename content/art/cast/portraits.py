"""Still pictures of the cast: portraits, face icons, half figures and the group."""
from . import figure
from .emblems import emblem
from .pen import fade, fill, glow, gradient, light, line, mix, oval, picture, place, rim, star
from .people import PEOPLE

FRAME = 1000  # the screens measure face and body points in a square of this size
ICON = 128
HALF_FIGURE = (420, 760)
HALF_FIGURE_FACE = (210, 196)
HALF_FIGURE_SCALE = 1.06
GROUP = (540, 520)
# From the back row to the front: who, where the face is, the scale and the slant.
LINE_UP = (("Joker", 270, 84, 0.47, 0), ("Hakuno", 104, 138, 0.47, -7), ("Hitori", 440, 134, 0.47, 7),
           ("Sera", 118, 282, 0.55, -7), ("Zadadu", 422, 292, 0.55, 7), ("Grace", 268, 270, 0.66, 0))
SPARKS = ((-250, 10, 16), (-214, 66, 8), (236, -50, 12), (262, 300, 17), (-244, 420, 11), (222, 520, 9))


def rim_light(person, content):
    return rim(content, light(person.accent, 0.55), 2.4)


def _lit(person, look):
    drawn = figure.figure(person, look)
    return rim_light(person, drawn) + drawn


def portrait(person, look, face, scale):
    sparks = "".join(fill(star(x, y, size, 4, 0.28), light(look.trim), 0.9) for x, y, size in SPARKS)
    backdrop = (glow(0, 270, 290, person.accent, 0.3, 1.5) + fill(oval(0, 752, 170, 20), person.accent, 0.2)
                + line(oval(0, 752, 200, 26), person.accent, 2, 0.5) + sparks)
    if scale > 1:  # a close-up, which leaves the frame at the hips
        content = fade(place(_lit(person, look), *face, 0, scale), FRAME, 860, FRAME)
    else:
        content = place(backdrop + _lit(person, look), *face, 0, scale)
    return picture(FRAME, FRAME, content, density=1.25)


def icon(person, look):
    upright = look._replace(pose=look.pose._replace(lean=0, left="hang", right="hang"), back=())
    definition, paint = gradient(0, ICON, mix(person.accent, "#201a5e", 0.7), mix(person.accent, "#201a5e", 0.2))
    tile = f'<rect x="1.5" y="1.5" width="{ICON - 3}" height="{ICON - 3}" rx="18"'
    return picture(ICON, ICON, f'{definition}{tile} fill="{paint}"/><clipPath id="tile">{tile}/></clipPath>'
                   f'<g clip-path="url(#tile)">{place(figure.figure(person, upright), 62, 70, 0, 0.52)}</g>'
                   f'{tile} fill="none" stroke="{person.accent}" stroke-width="3"/>')


def half_figure(person, look):
    width, height = HALF_FIGURE
    content = place(_lit(person, look), *HALF_FIGURE_FACE, 0, HALF_FIGURE_SCALE)
    return picture(width, height, fade(content, width, height - 70, height))


def badge(person):
    return picture(64, 64, fill(oval(32, 32, 30), "#131040") + line(oval(32, 32, 30), person.accent, 2.5)
                   + place(emblem(person.name, person.accent), 32, 32, 0, 0.76))


def group(looks):
    content = "".join(glow(x, y + 30, 96, PEOPLE[name].accent, 0.4)
                      + place(_lit(PEOPLE[name], looks[name, "Stage"]._replace(back=())), x, y, slant, scale)
                      for name, x, y, scale, slant in LINE_UP)
    return picture(*GROUP, fade(content, GROUP[0], GROUP[1] - 110, GROUP[1]))
