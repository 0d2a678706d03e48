"""Drawing tools: colours, outlines through points, cel-shaded shapes and tapered strokes. Y runs down.

Points are written "x,y x,y! ...". An outline passes smoothly through each, and turns a corner at one marked "!".
"""
import functools
import math
import re
import zlib

INK = "#1c1233"
WHITE = "#fbf8ff"
LINE = 2.2  # the width of a shape's outline


@functools.cache
def mix(first, second, amount):
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def shade(colour):
    """Shadows lean to violet, as the stage's ambient light does."""
    return mix(colour, "#3a2480", 0.24)


def light(colour, amount=0.45):
    return mix(colour, "#ffffff", amount)


def ink(colour):
    return mix(colour, INK, 0.78)


def points(text):
    """The (point, is a corner) pairs of a text; a point is a complex number."""
    return [(complex(*map(float, word.rstrip("!").split(","))), word.endswith("!")) for word in text.split()]


def xy(point):
    return f"{point.real:.1f},{point.imag:.1f}"


def unit(vector):
    return vector / abs(vector) if vector else 0j


def _through(knots, closed):
    def handle(index, towards):
        point, corner = knots[index % len(knots)]
        if corner or not closed and index in (0, len(knots) - 1):
            return None
        ahead, behind = (knots[(index + step) % len(knots)][0] for step in (towards, -towards))
        return point + unit(unit(ahead - point) + unit(point - behind)) * abs(ahead - point) * 0.36

    path = f"M{xy(knots[0][0])}"
    for index in range(len(knots) - (not closed)):
        start, end = knots[index][0], knots[(index + 1) % len(knots)][0]
        first, second = handle(index, 1), handle(index + 1, -1)
        if first is None and second is None:
            path += f"L{xy(end)}"
        else:
            first = (start + second) / 2 if first is None else first
            second = (end + first) / 2 if second is None else second
            path += f"C{xy(first)} {xy(second)} {xy(end)}"
    return path + "Z" * closed


@functools.cache
def outline(text, side=1):
    """A closed path; side -1 is its mirror image."""
    return _through([(complex(point.real * side, point.imag), corner) for point, corner in points(text)], True)


@functools.cache
def symmetric(text):
    """A closed path from its right half, listed from top to bottom."""
    half = points(text)
    return _through(half + [(-point.conjugate(), corner) for point, corner in reversed(half) if point.real], True)


@functools.cache
def curve(text, side=1):
    return _through([(complex(point.real * side, point.imag), corner) for point, corner in points(text)], False)


def polygon(corners):
    return "M" + " ".join(map(xy, corners)) + "Z"


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:.1f},{y:.1f}a{rx:.1f},{ry:.1f} 0 1 1 {2 * rx:.1f},0a{rx:.1f},{ry:.1f} 0 1 1 {-2 * rx:.1f},0Z"


def star(x, y, radius, tips=5, waist=0.46):
    turn = math.pi / tips
    return polygon(complex(x + math.sin(i * turn) * reach, y - math.cos(i * turn) * reach)
                   for i, reach in enumerate([radius, radius * waist] * tips))


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}"' + (f' opacity="{opacity}"/>' if opacity < 1 else "/>")


def line(path, colour, width=LINE, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"/>'


def cord(path, colour, width):
    """An outlined line: a strap, a wire, a finger."""
    return line(path, ink(colour), width + 1.7 * LINE) + line(path, colour, width)


def flat(path, colour, width=LINE):
    """An outlined shape of one colour. The outline lies outside, so overlapping sub-paths merge."""
    return f'<path d="{path}" fill="{colour}" stroke="{ink(colour)}" stroke-width="{2 * width}" paint-order="stroke"/>'


def _id(*parts):
    return f"i{zlib.crc32(repr(parts).encode()):x}"


def clip(path, content):
    """`content` within a path. Clips do not nest, and the comment tells `rim` where one ends."""
    name = _id(path)
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{content}</g><!--/clip-->'


def cel(path, colour, inside="", depth=9):
    """An outlined shape lit from the top left, with `inside` painted on it."""
    lit = f"M-900,-900h1800v2400h-1800Z{path}"
    shadow = f'<path d="{lit}" fill="#3a2480" opacity=".24" fill-rule="evenodd" ' \
             f'transform="translate({-depth},{-depth * 0.45:.1f})"/>'
    return flat(path, colour) + clip(path, inside + shadow)


def gradient(top, bottom, *colours):
    """A vertical gradient, as its definition and the paint that names it."""
    name = _id(top, bottom, colours)
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{top}" y2="{bottom}">'
            f"{stops}</linearGradient>", f"url(#{name})")


def glow(x, y, radius, colour, opacity, squash=1):
    name = _id(colour, opacity)
    return (f'<radialGradient id="{name}"><stop stop-color="{colour}" stop-opacity="{opacity}"/><stop offset="1" '
            f'stop-color="{colour}" stop-opacity="0"/></radialGradient>'
            + fill(oval(x, y, radius, radius * squash), f"url(#{name})"))


def place(content, x=0, y=0, angle=0, scale=1, flip=1):
    return (f'<g transform="translate({x:.1f},{y:.1f}) rotate({angle:.1f}) scale({scale * flip:.3f},{scale:.3f})">'
            f"{content}</g>")


def turn(content, angle, x, y):
    return f'<g transform="rotate({angle:.1f} {x} {y})">{content}</g>'


def both(draw):
    """What `draw(side)` gives for the left side, -1, and the right, 1."""
    return draw(-1) + draw(1)


def arc(text, side=1):
    """The parabola through three points, as a function from 0..1 to a point."""
    start, middle, end = (complex(point.real * side, point.imag) for point, _ in points(text))
    control = 2 * middle - (start + end) / 2
    return lambda t: (1 - t) ** 2 * start + 2 * t * (1 - t) * control + t * t * end


def edge(spine, offset, start=0, end=1, steps=14):
    """Points at the distance `offset(t)` beside a spine."""
    times = (start + (end - start) * step / steps for step in range(steps + 1))
    return [spine(t) + unit(spine(t + 0.06) - spine(t - 0.06)) * -1j * offset(t) for t in times]


def band(spine, one, other, start=0, end=1, steps=14):
    """The path between two offsets from a spine."""
    return polygon(edge(spine, one, start, end, steps) + edge(spine, other, start, end, steps)[::-1])


@functools.cache
def stroke(text, colour, width, side=1, opacity=1):
    """A brush stroke through three points that tapers to both ends."""
    def half(t):
        return width / 2 * max(0, math.sin(math.pi * t)) ** 0.6
    return fill(band(arc(text, side), half, lambda t: -half(t), steps=12), colour, opacity)


@functools.cache
def rim(content, colour, width):
    """What to draw under `content` for a bright line around it, against the dark stage: its outlines, wider."""
    outlined = re.sub(r"<clipPath.*?<!--/clip-->|<path(?![^>]* stroke=)[^>]*>|<(\w+Gradient).*?</\1>", "", content)
    return re.sub(r'stroke="[^"]*" stroke-width="([^"]*)"',
                  lambda found: f'stroke="{colour}" stroke-width="{float(found[1]) + 2 * width:.1f}"', outlined)


def fade(content, width, top, bottom):
    """Lets a picture fade out between two heights."""
    definition, paint = gradient(top, bottom, "#ffffff", "#000000")
    return (f'{definition}<mask id="fade" maskUnits="userSpaceOnUse" x="0" y="0" width="{width}" height="{bottom}">'
            f'<rect width="{width}" height="{bottom}" fill="{paint}"/></mask><g mask="url(#fade)">{content}</g>')


def picture(width, height, content, **data):
    """A whole sprite; `data` gives its data- attributes."""
    attributes = "".join(f' data-{name}="{value}"' for name, value in data.items())
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{attributes} '
            f'stroke-linejoin="round" stroke-linecap="round">{content}</svg>')
