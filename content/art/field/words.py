"""The judgments as they flash over a column, and the star behind the best of them."""
from .pen import INK, glow, picture, ramp, star, twinkle


def word(text, size, *colours, trim=""):
    letters = (f'<text y="{size * .36:.1f}" transform="skewX(-12)" text-anchor="middle" font-family="M PLUS 1" '
               f'font-weight="900" font-size="{size}"')
    return picture(140, 40, ramp("ink", *colours) + f'{letters} stroke="{INK}" stroke-width="6">{text}</text>'
                   f'{letters} fill="url(#ink)">{text}</text>{trim}')


def pictures():
    glints = twinkle(-56, -10, 8, "#fff") + twinkle(56, 9, 7, "#fff")
    yield "word_s_radiant", word("RADIANT", 22, "#fff", "#ffe98a", "#ff9ad0", trim=glints)
    yield "word_radiant", word("RADIANT", 20, "#e6fbff", "#52b4ff")
    yield "word_spark", word("SPARK", 20, "#e9dcff", "#a070ff")
    yield "word_ok", word("OK", 24, "#fff", "#6cf08a")
    yield "word_miss", word("MISS", 20, "#ffb0b0", "#ff3d55")
    # It is shown at 0.4 of its size.
    yield "star", picture(104, 104, glow(50, 50, "#ffd84a", .5) + f'<path d="{star(5, 44, 21)}" fill="#ffd84a" '
                          'fill-opacity=".3" stroke="#fff3b8" stroke-width="2"/>', 'data-ppu="40"')
