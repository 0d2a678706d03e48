"""A 540 x 960 drawing surface with one-point perspective and soft light."""
import random
from contextlib import contextmanager

WIDTH, HEIGHT = 540, 960
EYE_X, EYE_Y = 270, 450  # the vanishing point

INK, NIGHT, INDIGO, LILAC, WHITE = "#090720", "#131040", "#201a5e", "#b9b4ff", "#f4f2ff"
PINK, AMBER, CREAM, CYAN = "#ff5fa8", "#ffb84a", "#fff0c8", "#5ff0e8"
GREEN, BLUE, RED, VIOLET, GOLD = "#6cf08a", "#52b4ff", "#ff5d5d", "#b488ff", "#ffd84a"
ACCENTS = [PINK, AMBER, CYAN, GREEN, BLUE, RED, VIOLET]


def mix(first, second, amount):
    """The colour that lies `amount` of the way from `first` to `second`."""
    pairs = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def project(x, y, z):
    """Where a point appears at depth z; depth 1 is the picture's own plane."""
    return EYE_X + (x - EYE_X) / z, EYE_Y + (y - EYE_Y) / z


def outline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


class Canvas:
    """Shapes are drawn in order. A fill is a colour, or a tuple of colours that blend from the top down."""

    def __init__(self, seed, ground):
        self.random = random.Random(seed)
        self.gradients = {}
        self.shapes = []
        self.rect(0, 0, WIDTH, HEIGHT, ground)

    def _gradient(self, kind, attributes, stops):
        body = "".join(f'<stop offset="{at:.2f}" stop-color="{color}" stop-opacity="{alpha}"/>'
                       for at, color, alpha in stops)
        return f"url(#g{self.gradients.setdefault((kind, attributes, body), len(self.gradients))})"

    def _blend(self, fill):
        if isinstance(fill, str):
            return fill
        stops = [(i / (len(fill) - 1), color, 1) for i, color in enumerate(fill)]
        return self._gradient("linearGradient", 'x2="0" y2="1"', stops)

    def _add(self, shape, fill, alpha, edge=None, width=1.2):
        stroke = f' stroke="{edge}" stroke-width="{width:.2f}"' if edge else ""
        self.shapes.append(f'<{shape} fill="{self._blend(fill)}" opacity="{alpha:.2f}"{stroke}/>')

    def rect(self, x, y, width, height, fill, alpha=1, radius=0, edge=None):
        self._add(f'rect x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}" rx="{radius}"',
                  fill, alpha, edge)

    def oval(self, x, y, rx, ry, fill, alpha=1, edge=None):
        self._add(f'ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"', fill, alpha, edge)

    def dot(self, x, y, radius, fill, alpha=1, edge=None):
        self.oval(x, y, radius, radius, fill, alpha, edge)

    def path(self, data, fill, alpha=1, edge=None):
        self._add(f'path d="{data}"', fill, alpha, edge)

    def line(self, data, color, width=1, alpha=1):
        self._add(f'path d="{data}"', "none", alpha, color, width)

    def solid(self, corners, fill, alpha=1, edge=None):
        """A polygon of (x, y, z) corners."""
        self.path(outline(project(*corner) for corner in corners) + "Z", fill, alpha, edge)

    def rod(self, start, end, color, width=1, alpha=1):
        """A line between two (x, y, z) points."""
        self.line(outline([project(*start), project(*end)]), color, width, alpha)

    def wall(self, x, top, bottom, near, far, fill, alpha=1, edge=None):
        """An upright panel that runs away from the viewer."""
        self.solid([(x, top, near), (x, top, far), (x, bottom, far), (x, bottom, near)], fill, alpha, edge)

    def deck(self, y, left, right, near, far, fill, alpha=1, edge=None):
        """A level panel that runs away from the viewer."""
        self.solid([(left, y, near), (right, y, near), (right, y, far), (left, y, far)], fill, alpha, edge)

    def glow(self, x, y, radius, color, alpha=0.6, flatten=1):
        stops = [(0, color, 1), (0.2, color, 0.55), (0.5, color, 0.18), (1, color, 0)]
        self.oval(x, y, radius, radius * flatten, self._gradient("radialGradient", "", stops), alpha)

    def haze(self, data, color, top, bottom):
        """Fills a path with a colour whose opacity runs from `top` to `bottom`."""
        self.path(data, self._gradient("linearGradient", 'x2="0" y2="1"', [(0, color, top), (1, color, bottom)]))

    def beam(self, x, y, to_x, to_y, spread, color, alpha=0.3):
        """A cone of light that shines downward."""
        with self.blurred(4):
            self.haze(f"M{x - 8} {y}h16L{to_x + spread} {to_y}h{-2 * spread}Z", color, alpha, 0)

    def bulb(self, x, y, radius, color):
        self.glow(x, y, radius * 6, color, 0.6)
        self.dot(x, y, radius, mix(color, "#ffffff", 0.7))

    def neon(self, data, color, width=3):
        for scale, alpha in ((6, 0.08), (3, 0.2), (1.3, 1)):
            self.line(data, color, width * scale, alpha)
        self.line(data, WHITE, width * 0.4, 0.9)

    def scatter(self, count, x, y, width, height):
        """Random points in a rectangle."""
        return [(x + self.random.random() * width, y + self.random.random() * height) for _ in range(count)]

    def motes(self, count, x, y, width, height, color):
        for point in self.scatter(count, x, y, width, height):
            self.dot(*point, self.random.uniform(0.4, 1.4), color, self.random.uniform(0.2, 0.9))

    @contextmanager
    def _group(self, attributes):
        self.shapes.append(f"<g {attributes}>")
        yield
        self.shapes.append("</g>")

    def placed(self, x, y, scale=1, turn=0):
        return self._group(f'transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({scale:.3f})"')

    def standing(self, x, y, z):
        """Draws around the origin a flat thing that stands at (x, y, z)."""
        return self.placed(*project(x, y, z), 1 / z)

    def blurred(self, radius):
        """The radius is 2, 4 or 10."""
        return self._group(f'filter="url(#blur{radius})"')

    @contextmanager
    def clipped(self, data):
        name = f"clip{len(self.shapes)}"
        self.shapes.append(f'<clipPath id="{name}"><path d="{data}"/></clipPath>')
        with self._group(f'clip-path="url(#{name})"'):
            yield

    def svg(self):
        """The finished picture, darkened toward its corners."""
        self.rect(0, 0, WIDTH, HEIGHT, self._gradient("radialGradient", 'cy="0.42" r="0.8"',
                                                      [(0.45, INK, 0), (1, INK, 0.5)]))
        gradients = "".join(f'<{kind} id="g{number}" {attributes}>{body}</{kind}>'
                            for (kind, attributes, body), number in self.gradients.items())
        blurs = "".join(f'<filter id="blur{radius}" x="-30%" y="-30%" width="160%" height="160%">'
                        f'<feGaussianBlur stdDeviation="{radius}"/></filter>' for radius in (2, 4, 10))
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" data-density="1.5" '
                f'stroke-linecap="round" stroke-linejoin="round"><defs>{gradients}{blurs}</defs>'
                f'{"".join(self.shapes)}</svg>')
