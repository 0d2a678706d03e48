"""The wardrobe's pictures: the stats' labels, the rungs of their ladders, the polygon's grid and the incinerator."""

from .drawing import INK, picture, polygon, ramp

STATS = {"HP": "#6cf08a", "ATK": "#ff6f6f", "SPC": "#c49bff", "TEC": "#52b4ff", "PW": "#ffd84a"}
OFF = "#6a64a8"
REACH_PER_RANK = 13
FLAME = "M15 1q1 6 6 10.5 4 4 3 8.5a10 8.5 0 0 1-20-.5Q4 15 8.5 11 9 15 11.5 15.5 10 7 15 1z"


def diamond(centre, reach):
    """The corners of a square that stands on its tip."""
    return [(centre - reach, centre), (centre, centre - reach), (centre + reach, centre), (centre, centre + reach)]


def label(stat, colour):
    """A stat's name on a slanted chip."""
    return picture(72, 28, f'<path d="M7 1H71L65 27H1z" fill="{colour}"/><text x="39" y="21" transform="skewX(-12)" '
                   f'font-family="M PLUS 1" font-weight="900" font-size="20" text-anchor="middle" fill="{INK}">'
                   f'{stat}</text>')


def big_node(colour, lit):
    """A rung that brings a perk."""
    halo = polygon(diamond(28, 26), f'fill="{colour}" opacity=".25"') if lit else ""
    return picture(56, 56, halo + polygon(diamond(28, 20), f'fill="{INK}" stroke="{colour}" stroke-width="3"')
                   + polygon(diamond(28, 11 if lit else 5), f'fill="{colour}"')
                   + (polygon(diamond(28, 4), 'fill="#fff"') if lit else ""))


def small_node(colour, lit):
    """Any other rung."""
    return picture(24, 24, f'<circle cx="12" cy="12" r="9" fill="{colour if lit else INK}" stroke="{colour}" '
                   'stroke-width="2.5"/>')


def grid():
    """What the stat polygon is drawn on. The ranks with perks have brighter lines."""
    rings = "".join(polygon(diamond(96, rank * REACH_PER_RANK),
                            f'fill="none" stroke="#b9b4ff" opacity="{0.7 if rank in (3, 5, 7) else 0.2}"')
                    for rank in range(1, 8))
    return picture(192, 192, polygon(diamond(96, 7 * REACH_PER_RANK), f'fill="{INK}" opacity=".8"') + rings
                   + '<path d="M5 96H187M96 5V187" stroke="#b9b4ff" opacity=".4"/>')


def furnace():
    """The inventory's panel while the incinerator is lit."""
    return picture(128, 128, ramp("g", ("#240a1e", "#54142a"))
                   + '<path d="M24 2H122q4 0 4 4V104L104 126H6q-4 0-4-4V24z" '
                   'fill="url(#g)" stroke="#ff7a45" stroke-width="3"/>', 'data-border="48 48 48 48"')


def hanger():
    """Stands for an outfit, as a face does for a character."""
    return picture(48, 48, '<rect x="1" y="1" width="46" height="46" rx="7" fill="#3a3194" stroke="#b9b4ff"/>'
                   '<path d="M20 15a4 4 0 1 1 6 3.5Q24 20 24 23L39 33q1 3-2 3H11q-3 0-2-3L24 23" fill="none" '
                   'stroke="#fff" stroke-width="2.5"/>')


def next_icon(shapes):
    """A figure on the left, and a chevron that asks for the next of its kind."""
    return picture(34, 32, f'<g fill="#fff">{shapes}</g>'
                   '<path d="M27 11l5 5-5 5" fill="none" stroke="#fff" stroke-width="2.5"/>')


def sprites():
    """Every sprite below wardrobe/."""
    for stat, colour in STATS.items():
        yield f"wardrobe/{stat}Label", label(stat, colour)
    for stat in ("HP", "ATK", "SPC", "TEC", "off"):
        yield f"wardrobe/{stat}BigNode", big_node(STATS.get(stat, OFF), stat in STATS)
        yield f"wardrobe/{stat}SmallNode", small_node(STATS.get(stat, OFF), stat in STATS)
    yield "wardrobe/grid", grid()
    yield "wardrobe/furnace", furnace()
    yield "wardrobe/hanger", hanger()
    yield "wardrobe/flame", picture(28, 28, f'<path d="{FLAME}" fill="#fff"/>')
    # The badge on a button that leads to the wardrobe while something waits there; the help marks' twin in accent.
    yield "wardrobe/notice", picture(28, 28, f'<circle cx="14" cy="14" r="12.5" fill="#ff5fa8" stroke="{INK}" '
                                     'stroke-width="2"/><path d="M14 7.5V15.5M14 20.2v.1" stroke="#fff" '
                                     'stroke-width="3.2" stroke-linecap="round"/>')
    yield "wardrobe/marker", picture(14, 16, '<path d="M2 8 12 2V14z" fill="#fff" stroke="#fff" stroke-width="2"/>')
    yield "wardrobe/tail", picture(28, 28, '<path d="M0 28 8 0H28z" fill="#fff"/>', 'data-pivot="0 0"')
    yield "wardrobe/icon_next_character", next_icon('<circle cx="12" cy="10" r="4.5"/><path d="M3 26q0-8 9-8t9 8z"/>')
    yield "wardrobe/icon_next_outfit", next_icon('<path d="M8 7q4 4 8 0l7 4-2 5-3-1V26H6V15L3 16 1 11z"/>')
    yield "wardrobe/icon_swap", picture(28, 28, '<path d="M5 10H22L17 5M23 18H6l5 5" fill="none" stroke="#fff" '
                                        'stroke-width="3"/>')
