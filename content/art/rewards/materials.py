"""Each character's four materials, the box that holds them, and ashes."""

from .drawing import CHARACTERS, INK, glint, picture, polygon, ramp

HEAP = "M7 52Q16 47 23 34 28 25 32 25T41 34Q48 47 57 52 32 60 7 52z"
BOX = "M16 2H82q4 0 4 4V72L72 86H6q-4 0-4-4V16z"


def cut(outline, facets, colours):
    """A stone of that outline, whose facets are pairs of corners and a colour."""
    light, middle, _ = colours
    return (polygon(outline, f'fill="{middle}" stroke="{INK}" stroke-width="5"') + polygon(outline, f'fill="{middle}"')
            + "".join(polygon(corners, f'fill="{colour}"') for corners, colour in facets)
            + polygon(outline, f'fill="none" stroke="{light}" stroke-width="1.3"'))


def dust(colours):
    """A glittering heap."""
    light = colours[0]
    grains = "".join(f'<circle cx="{x}" cy="{y}" r="1.3" fill="{light}"/>'
                     for x, y in ((27, 40), (36, 45), (21, 49), (43, 50), (31, 51), (22, 22), (42, 26)))
    return (f'{ramp("g", colours)}<path d="{HEAP}" fill="url(#g)" stroke="{INK}" stroke-width="2"/>{grains}'
            + glint(33, 13, 7, light) + glint(13, 32, 5, light) + glint(52, 33, 4, light))


def bit(colours):
    """A little cube."""
    top, left, right, middle = (32, 13), (15, 22), (49, 22), (32, 31)
    outline = [top, right, (49, 42), (32, 52), (15, 42), left]
    return cut(outline, [([top, right, middle, left], colours[0]), ([middle, right, (49, 42), (32, 52)], colours[2])],
               colours)


def chip(colours):
    """A long shard, with a splinter at its foot."""
    light, _, dark = colours
    splinter = cut([(10, 30), (21, 36), (25, 53), (13, 46)], [([(10, 30), (21, 36), (25, 53)], light)], colours)
    outline = [(46, 5), (52, 24), (38, 54), (27, 58), (23, 46), (30, 16)]
    facets = [([(46, 5), (38, 23), (30, 16)], light), ([(46, 5), (52, 24), (38, 54), (27, 58), (38, 23)], dark)]
    return splinter + cut(outline, facets, colours)


def gem(colours):
    """A cut jewel."""
    light, _, dark = colours
    tip = (32, 58)
    facets = [([(17, 11), (32, 11), (21, 26)], light), ([(32, 11), (47, 11), (43, 26)], light),
              ([(47, 11), (59, 26), (43, 26)], dark), ([(43, 26), (59, 26), tip], dark),
              ([(5, 26), (21, 26), tip], light)]
    girdle = '<path d="M5 26H59M21 26 32 58 43 26" fill="none" stroke="#fff" stroke-opacity=".7"/>'
    return cut([(17, 11), (47, 11), (59, 26), tip, (5, 26)], facets, colours) + girdle + glint(50, 11, 9)


def ashes():
    """A grey heap that still smoulders."""
    embers = "".join(f'<circle cx="{x}" cy="{y}" r="1.7" fill="#ffb84a"/>'
                     for x, y in ((28, 42), (38, 48), (22, 50)))
    return (f'{ramp("g", ("#b8b4cc", "#6e6a88", "#3b3752"))}<path d="{HEAP}" fill="url(#g)" stroke="{INK}" '
            f'stroke-width="2"/>{embers}<path d="M33 4q9 9 6 16a7.5 7.5 0 0 1-14-2q0-4 4-7 0 4 3 4 3-5 1-11z" '
            'fill="#ff7a45" stroke="#ffd84a"/>')


def border(colours):
    """The box in which a material is shown."""
    _, middle, dark = colours
    return picture(88, 88, f'<radialGradient id="g"><stop stop-color="{dark}" stop-opacity=".6"/>'
                   f'<stop offset="1" stop-color="{dark}" stop-opacity=".08"/></radialGradient>'
                   f'<path d="{BOX}" fill="{INK}"/>'
                   f'<path d="{BOX}" fill="url(#g)" stroke="{middle}" stroke-width="1.5"/>'
                   f'<path d="M2 28V16L16 2H28M86 60V72L72 86H60" fill="none" stroke="{middle}" stroke-width="3.5"/>')


def sprites():
    """A material's sprite goes by its name in the inventory."""
    for character, colours in CHARACTERS.items():
        for kind, draw in (("Dust", dust), ("Bit", bit), ("Chip", chip), ("Gem", gem)):
            yield f"loot/{character}{kind}", picture(64, 64, draw(colours))
        yield f"loot/border_{character}", border(colours)
    yield "loot/Ashes", picture(64, 64, ashes())
