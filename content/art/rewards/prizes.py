"""Verse stars, crowns and coins."""

from .drawing import BRONZE, GOLD, INK, SILVER, glint, picture, polygon, ramp, star_points

CLEAR = ("#d6fbff", "#62d6ff", "#3466e8")
CROWN = "M10 48 5 19 20 31 32 11 44 31 59 19 54 48z"
NOTE = "M29 19 43 16V38a5.5 4.6 0 1 1-3.4-4.2V24L29 26.4V41.5a5.5 4.6 0 1 1-3.4-4.2V19.7z"


def star(colours):
    """A star cut in facets."""
    light, middle, dark = colours
    points = star_points(24, 25.5, 21, 10)
    facets = "".join(polygon([(24, 25.5), points[i - 1], points[i]], f'fill="{dark if i % 2 else light}" opacity=".6"')
                     for i in range(10))
    return picture(48, 48, polygon(points, f'fill="{middle}" stroke="{INK}" stroke-width="5"')
                   + polygon(points, f'fill="{middle}"') + facets
                   + polygon(points, f'fill="none" stroke="{light}" stroke-width="1.4"'))


def empty_star():
    """The socket of a star that is not won."""
    return picture(48, 48, polygon(star_points(24, 25.5, 19, 9),
                                   f'fill="{INK}" fill-opacity=".7" stroke="#6a64a8" stroke-width="2"'))


def crown():
    """The prize of a crown event."""
    pearls = "".join(f'<circle cx="{x}" cy="{y}" r="3.6" fill="#fff" stroke="{INK}" stroke-width="1.5"/>'
                     for x, y in ((5.5, 17), (32, 9), (58.5, 17)))
    return picture(64, 64, f'{ramp("g", GOLD)}<g fill="url(#g)" stroke="{INK}" stroke-width="2"><path d="{CROWN}"/>'
                   f'<rect x="8" y="47" width="48" height="9" rx="3"/></g>{pearls}'
                   f'<path d="M32 29l6 7.5-6 7.5-6-7.5z" fill="#ff5fa8" stroke="#fff" stroke-width="1.2"/>'
                   '<circle cx="18" cy="41" r="2.6" fill="#52b4ff"/><circle cx="46" cy="41" r="2.6" fill="#52b4ff"/>')


def coin(colours):
    """A coin stamped with a pair of notes."""
    light, middle, dark = colours
    return picture(64, 64, ramp("g", colours, 'x2="1" y2="1"') + ramp("h", (dark, middle, middle), 'x2="1" y2="1"')
                   + f'<circle cx="32" cy="32" r="29.5" fill="url(#g)" stroke="{INK}" stroke-width="2"/>'
                   f'<circle cx="32" cy="32" r="22.5" fill="url(#h)" stroke="{light}" stroke-width="1.2"/>'
                   f'<path d="{NOTE}" transform="translate(.2 1.5)" fill="{dark}"/>'
                   f'<path d="{NOTE}" transform="translate(-1)" fill="{light}"/>' + glint(14, 14, 7))


def sprites():
    """Stars go by the names of the `Star` values."""
    for name, colours in (("GOLD", GOLD), ("SILVER", SILVER), ("CLEAR", CLEAR)):
        yield f"loot/star_{name}", star(colours)
    yield "loot/star_NONE", empty_star()
    yield "loot/crown", crown()
    for name, colours in (("gold", GOLD), ("silver", SILVER), ("bronze", BRONZE)):
        yield f"loot/coin_{name}", coin(colours)
