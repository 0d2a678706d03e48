"""What the bosses add to the cast's pen. A part is drawn about its pivot, with y down."""
import cmath
import math

from ...cast.pen import (INK, WHITE, arc, band, both, cel, clip, cord, curve, fill, flat, glow, ink, light, line, mix,
                         outline, oval, picture, place, polygon, rim, shade, star, stroke, symmetric)

GOLD, STEEL, ROSE = "#ffc93a", "#aab4d4", "#ff5fa8"

# The colours of the bosses' own bullets. No bullet wears a note's colour: the notes are cyan, green, amber, pale
# lavender and lime, so a golden thing is thrown in peach or salmon, an orange one in coral or scarlet, a green one in
# leaf green, and a cyan or blue one in aqua or royal blue. tests/tools/bullet_colours_test.py measures it.
PEACH, SALMON, CORAL, SCARLET = "#ffb4a0", "#ff9a8a", "#ff8080", "#ff3a48"
GREEN, AQUA, ROYAL = "#50ff40", "#14fff5", "#4050ff"


def part(content, box=(-135, -135, 135, 135), edge="#cfcaff"):
    """A sprite that reaches to the left, top, right and bottom of `box`, with a bright `edge` against the stage."""
    left, top, right, bottom = box
    width, height = right - left, bottom - top
    drawn = (rim(content, edge, 1.4) if edge else "") + content
    return picture(width, height, place(drawn, -left, -top), pivot=f"{-left / width:.4f} {bottom / height:.4f}")


def square(reach):
    return -reach, -reach, reach, reach


def bullet(path, colour, reach=18, core=4):
    """A shape that points right, with the dark rim and the bright core of every bullet."""
    return part(flat(path, colour, 2) + fill(oval(0, 0, core), WHITE), square(reach), edge=None)


def slab(x, y, width, height, radius=6):
    """A rounded rectangle about its middle."""
    across, down, corner = width - 2 * radius, height - 2 * radius, f"a{radius},{radius} 0 0 1"
    return (f"M{x - across / 2:.1f},{y - height / 2:.1f}h{across}{corner} {radius},{radius}v{down}"
            f"{corner} {-radius},{radius}h{-across}{corner} {-radius},{-radius}v{-down}{corner} {radius},{-radius}Z")


def around(count, draw, start=0):
    """`draw(i)`, turned to each of `count` headings."""
    return "".join(place(draw(i), angle=start + i * 360 / count) for i in range(count))


def row(values, draw):
    return "".join(map(draw, values))


def mirrored(content):
    return content + place(content, flip=-1)


def polar(radius, degrees):
    point = cmath.rect(radius, math.radians(degrees))
    return point.real, point.imag


def taper(text, start, end=0):
    """The path of a limb through three points that narrows from one width to another."""
    def half(t):
        return (start + (end - start) * t) / 2
    return band(arc(text), half, lambda t: -half(t))


def shine(text, width=5, opacity=0.7):
    return stroke(text, WHITE, width, opacity=opacity)


def eye(x, y, size, iris, lid=0, tilt=0, skin=INK, look=0, pupil=0.3):
    """An open eye. Its `lid` covers a share of it and slopes by `tilt` degrees; `look` runs from -1 to 1 across."""
    ball, at, height = oval(0, 0, size, size * 1.15), look * size * 0.3, size * (2.3 * lid - 1.15)
    inside = (fill(oval(at, size * 0.12, size * 0.7, size * 0.86), mix(iris, INK, 0.3))
              + fill(oval(at, size * 0.42, size * 0.54, size * 0.5), iris)
              + fill(oval(at, size * 0.1, size * pupil, size * 0.48), INK)
              + fill(oval(at - size * 0.28, max(height, -size * 0.6) + size * 0.32, size * 0.22), WHITE))
    if lid:
        inside += place(fill(f"M-60,-60H60V{height:.1f}H-60Z", skin) + line(f"M-60,{height:.1f}H60", INK, 3.5),
                        angle=tilt)
    return place(flat(ball, WHITE, 1.8) + clip(ball, inside), x, y)


def eyes(x, y, size, iris, tilt=0, **style):
    """A pair, `x` to either side. A positive `tilt` scowls."""
    return both(lambda side: eye(side * x, y, size, iris, tilt=-side * tilt, **style))


def grin(x, y, width, depth, teeth=True):
    """An open mouth that hangs from the line between its corners."""
    half = width / 2
    path = f"M{-half},0Q0,{depth * 0.2:.1f} {half},0C{half},{depth * 1.3:.1f} {-half},{depth * 1.3:.1f} {-half},0Z"
    inside = fill(oval(0, depth, half * 0.65, depth * 0.42), "#ff7f96")
    if teeth:
        inside += fill(slab(0, 0, width, depth * 0.66, 1), WHITE)
    return place(flat(path, "#5c1236", 1.8) + clip(path, inside), x, y)


def blush(x, y, size=9):
    return both(lambda side: fill(oval(side * x, y, size, size * 0.55), "#ff6f91", 0.55))


def glove(colour=WHITE):
    """An open hand, with its wrist at the origin and its fingers up."""
    fingers = "M-8,-20L-13,-37M0,-22V-42M8,-20L13,-37M-9,-11L-22,-19"
    return (cord(fingers, colour, 8) + flat(oval(0, -15, 13), colour) + line(fingers, colour, 8)
            + flat(slab(0, 0, 22, 8, 3), shade(colour)))


def flame(size, outer="#ff7a2e", inner="#ffe27a"):
    """It stands on the origin, `size` tall."""
    tongue = outline("4,-100! 16,-68 32,-36 24,-8 0,0 -24,-8 -31,-34 -22,-62! -13,-50! -9,-76")
    return place(glow(0, -42, 62, outer, 0.5) + fill(tongue, outer) + place(fill(tongue, inner), 0, -3, 0, 0.66)
                 + fill(oval(0, -17, 9, 13), WHITE), scale=size / 100)


def lettering(text, x, y, size, colour):
    return (f'<text x="{x}" y="{y}" font-family="M PLUS 1" font-weight="900" font-size="{size}" text-anchor="middle" '
            f'fill="{colour}">{text}</text>')
