"""What the field's pictures are drawn with. Each is drawn about its own centre, with y down."""
import math

INK = "#090720"


def picture(width, height, body, attributes=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes} '
            f'stroke-linejoin="round" stroke-linecap="round">'
            f'<g transform="translate({width / 2} {height / 2})">{body}</g></svg>')


def ramp(name, *colours):
    """A gradient from top to bottom."""
    stops = "".join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


def glow(rx, ry, colour, opacity):
    """A soft ellipse of light with a white heart."""
    return (f'<radialGradient id="glow"><stop stop-color="#fff"/><stop offset=".3" stop-color="{colour}" '
            f'stop-opacity=".7"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            f'<ellipse rx="{rx:.1f}" ry="{ry:.1f}" fill="url(#glow)" opacity="{opacity:.2f}"/>')


def polar(degrees, radius):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def star(points, outer, inner):
    """The path of a star with a point straight up."""
    corners = (polar(180 * i / points - 90, inner if i % 2 else outer) for i in range(2 * points))
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in corners) + "z"


def twinkle(x, y, size, colour):
    return f'<path transform="translate({x:.1f} {y:.1f})" d="{star(4, size, size * .3)}" fill="{colour}"/>'


def frames(name, count, draw):
    """Numbered pictures of `draw(t)`, with t from 0 up to 1."""
    for index in range(count):
        yield f"{name}{index:02}", draw(index / count)


def ease_out(t):
    return 1 - (1 - t) ** 3
