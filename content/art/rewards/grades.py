"""Grades of a play, which also serve as the ranks of an outfit's stats."""

from .drawing import GOLD, INK, glint, picture, ramp

PRISM = ("#fff3a8", "#ff9ad5", "#b79bff", "#7fe9ff")

# Lettering, colours from top to bottom, and how many sparkles.
GRADES = {
    "SS_PLUS": ("SS+", PRISM, 4),
    "SS": ("SS", ("#ffffff", "#ffe27a", "#ff7dbb"), 3),
    "S_PLUS": ("S+", GOLD, 2),
    "S": ("S", GOLD, 1),
    "AA": ("AA", ("#ffe3f1", "#ff7dbb", "#d92f86"), 0),
    "A": ("A", ("#ffe0d6", "#ff8a7a", "#e0405a"), 0),
    "B": ("B", ("#dcf3ff", "#62c0ff", "#3466e8"), 0),
    "C": ("C", ("#e0ffe8", "#72e8a0", "#219e78"), 0),
    "D": ("D", ("#ece2ff", "#b488ff", "#6f4ad0"), 0),
    "F": ("F", ("#cfcce8", "#8f8ab8", "#57527f"), 0),
}
PLUS = "M-6-17H6V-6H17V6H6V17H-6V6H-17V-6H-6z"
SPARKLES = ((166, 112, 13), (34, 34, 11), (22, 104, 7), (120, 14, 7))


def lettering(text, colours):
    """Slanted, outlined letters about the origin, some 90 high."""
    letters = text.rstrip("+")
    size = 124 if len(letters) == 1 else 104
    shift = -14 if text != letters else 0
    shapes = f'<text x="{shift}" y="{size * .365}" font-size="{size}" letter-spacing="-7">{letters}</text>'
    if text != letters:
        shapes += f'<path transform="translate({46 if len(letters) == 1 else 67} -27)" d="{PLUS}"/>'
    fill = ramp("fill", colours, 'gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="-44" y2="44"')
    return (f'{fill}<g transform="skewX(-12)" font-family="M PLUS 1" font-weight="900" text-anchor="middle">'
            f'<g transform="translate(4 5)" fill="{colours[-1]}" stroke="{colours[-1]}" stroke-width="13">{shapes}</g>'
            f'<g stroke="{INK}" stroke-width="13">{shapes}</g><g stroke="#fff" stroke-width="4">{shapes}</g>'
            f'<g fill="url(#fill)">{shapes}</g></g>')


def sprites():
    """Each grade, large and small."""
    for name, (text, colours, sparkles) in GRADES.items():
        letters = lettering(text, colours)
        glints = "".join(glint(*sparkle) for sparkle in SPARKLES[:sparkles])
        yield f"grade/{name}", picture(210, 140, f'<g transform="translate(103 68)">{letters}</g>{glints}')
        yield f"grade/small/{name}", picture(60, 40, f'<g transform="translate(29 19.5) scale(.29)">{letters}</g>')
