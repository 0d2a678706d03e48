"""Hair styles, in the face's coordinates. A style is a mass behind the head and a crown, each covered with locks."""
import functools
import math
from typing import NamedTuple

from .pen import (arc, band, clip, curve, fill, flat, gradient, ink, light, line, outline, oval, shade, stroke,
                  symmetric)


class Style(NamedTuple):
    """Locks are "root middle tip: half width", one to a line, from the lowest layer up."""
    mass: str
    rear: str
    crown: str
    locks: str
    length: int  # the y at which the colour has become that of the tips


def _puffs(text):
    return "".join(oval(*map(float, puff.split(","))) for puff in text.split())


DOME = symmetric("0,-112 52,-101 83,-62 89,-10! 70,-30! 40,-52 0,-58")
STYLES = {
    "bob": Style(
        symmetric("0,-108 62,-92 92,-34 99,30 84,78 52,92! 0,80"),
        """70,-50 98,14 122,52: 17; -70,-50 -97,16 -118,60: 17; 72,-30 96,42 72,98: 19; -72,-30 -97,42 -74,98: 19""",
        DOME,
        """52,-84 84,-14 64,70: 15; -52,-84 -84,-12 -62,72: 16; 34,-94 62,-52 72,2: 17; 28,-96 42,-56 43,-16: 14;
           10,-98 -48,-62 -76,2: 20; 20,-98 -22,-58 -48,-10: 18; 26,-98 6,-52 -12,4: 16; 30,-98 22,-62 22,-26: 9""",
        100),
    "long": Style(
        symmetric("0,-108 62,-92 90,-30 96,90 110,230 100,320! 0,300"),
        """70,-20 108,170 140,320: 20; -70,-20 -106,170 -128,335: 20; 66,0 94,190 104,356: 20;
           -66,0 -90,190 -92,360: 20""",
        DOME,
        """60,-76 82,50 66,190: 13; -60,-76 -82,50 -68,184: 13; 50,-86 77,-20 70,52: 13; -50,-86 -77,-20 -70,52: 13;
           18,-100 52,-58 63,-4: 17; -18,-100 -52,-58 -63,-4: 17; 6,-102 28,-58 34,-10: 16;
           -8,-102 -30,-58 -37,-12: 15; -2,-102 -4,-52 5,2: 16""",
        340),
    "spiky": Style(
        symmetric("0,-106 62,-90 90,-30 92,30 70,76! 0,70"),
        """56,-70 98,-58 134,-66: 21; -56,-70 -98,-54 -132,-58: 21; 60,-40 100,-8 142,-4: 22;
           -60,-40 -100,-4 -140,4: 22; 60,-10 96,36 130,52: 21; -60,-10 -94,40 -126,60: 21; 58,20 78,70 102,98: 18;
           -58,20 -76,70 -96,102: 18""",
        DOME,
        """56,-80 82,-14 70,58: 14; -56,-80 -82,-14 -70,58: 14; 36,-90 68,-44 98,-10: 16; -36,-90 -68,-44 -100,-14: 16;
           16,-98 44,-56 56,-6: 17; -16,-98 -44,-56 -58,-8: 17; -4,-100 -22,-58 -26,-16: 15; 6,-100 14,-50 -2,8: 17""",
        100),
    "veil": Style(
        symmetric("0,-106 60,-90 86,-30 88,40 70,90! 0,84"),
        """66,-20 84,50 70,112: 17; -66,-20 -84,50 -70,112: 17""",
        DOME,
        """56,-78 78,30 52,142: 15; -56,-78 -78,30 -54,136: 15; -30,-94 -60,-50 -68,6: 16; -16,-98 -36,-58 -40,-12: 15;
           20,-98 62,-36 62,44: 19; -12,-100 -12,-54 -14,-2: 13; 4,-100 38,-40 40,26: 21; -6,-100 12,-46 12,18: 15""",
        140),
    "cloud": Style(
        _puffs("0,-76,48 -52,-70,44 52,-70,44 -88,-28,36 88,-28,36 -102,20,32 102,20,32 -96,64,31 96,64,31 "
               "-66,92,28 66,92,28 0,20,80"),
        "",
        _puffs("0,-84,36 -42,-74,35 42,-74,35 -70,-44,24 70,-44,24"),
        """62,-64 86,4 62,66: 16; -62,-64 -86,4 -62,66: 16; 26,-92 62,-54 60,-6: 20; -26,-92 -62,-54 -60,-6: 20;
           8,-96 34,-58 26,-16: 19; -8,-96 -34,-58 -28,-16: 19; 2,-100 -6,-56 6,-8: 17""",
        120),
    "swept": Style(
        symmetric("0,-106 60,-90 88,-30 86,30 62,70! 0,66"),
        """50,50 104,110 96,230: 20; 46,50 84,120 122,190: 14; 66,-40 90,14 112,34: 16; -66,-40 -90,14 -112,38: 16;
           -60,0 -76,50 -94,74: 15""",
        DOME,
        """56,-78 80,-16 70,48: 13; -56,-78 -80,-16 -70,48: 13; -32,-92 -62,-54 -74,0: 16; -28,-94 -44,-60 -42,-20: 12;
           -14,-98 56,-72 104,-34: 19; -22,-96 40,-58 72,-4: 20; -26,-96 12,-58 28,-14: 17; -28,-96 -14,-52 -4,0: 11""",
        200),
}


def _lock(text, person, paint):
    course, width = text.split(":")
    spine, width = arc(course), float(width)

    def half(t):
        return width * (1 - t ** 2.7) * min(1, 0.5 + 1.4 * t)

    def pen(t):
        return 1.9 * min(1, (t - 0.22) * 2.6)

    edges = "".join(band(spine, lambda t: side * half(t), lambda t: side * (half(t) + pen(t)), 0.22, steps=12)
                    for side in (-1, 1))
    shadow = band(spine, half, lambda t: half(t) * (1.15 - 1.1 * t), 0.14, steps=10)
    return (fill(band(spine, half, lambda t: -half(t)), paint) + fill(shadow, shade(shade(person.hair)), 0.42)
            + flat(edges, ink(person.hair), 0.1))


def _layer(person, base, locks, colours):
    definition, paint = gradient(-90, STYLES[person.style].length, *colours)
    return (definition + line(base, ink(person.hair), 4.4) + fill(base, paint)
            + "".join(_lock(lock, person, paint) for lock in locks.split(";") if lock))


def _shine(colour):
    """The ring of light on the crown, as short dashes that follow the strands."""
    dashes = ""
    for index, x in enumerate(range(-63, 64, 9)):
        y, reach = -58 - 16 * math.cos(x / 44), (13, 6, 10, 7)[index % 4]
        lean = x / 110 * reach
        dashes += stroke(f"{x - lean},{y - reach} {x},{y} {x + lean * 0.8},{y + reach}", colour, 6.5 - abs(x) / 22)
    return f'<g opacity=".72">{dashes}{stroke("-70,-55 0,-74 70,-55", colour, 6)}</g>'


@functools.cache
def behind(person):
    style = STYLES[person.style]
    dark = shade(person.hair)
    nape = clip(style.mass, fill(oval(0, style.length / 2 + 20, 66, style.length / 2 + 30), shade(shade(dark)), 0.8))
    curls = "".join(line(curve(curl, side), shade(dark), 2.2) for side in (-1, 1) for curl in (
        "96,-40 110,-26 102,-10", "108,6 122,22 110,38", "104,54 114,72 96,82", "74,96 70,108 56,106"))
    if person.style == "cloud":
        return _layer(person, style.mass, "", (person.hair, person.tips)) + nape + curls
    return _layer(person, style.mass, style.rear, (dark, dark, person.tips)) + nape


@functools.cache
def front(person):
    style = STYLES[person.style]
    colours = (light(person.hair, 0.12), person.hair, person.tips)
    return _layer(person, style.crown, style.locks, colours) + _shine(light(person.hair, 0.66))


def sprig(person):
    """Grace's leaf-like tuft."""
    leaf = outline("14,-108! 16,-136 40,-158 72,-160! 62,-134 38,-120")
    bud = outline("12,-108! -2,-126 -24,-132! -16,-115")
    return (line(leaf + bud, ink(person.hair), 4.4) + fill(leaf + bud, light(person.hair, 0.2))
            + stroke("15,-108 32,-136 62,-154", shade(shade(person.hair)), 2.6))
