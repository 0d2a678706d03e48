"""What the pictures of rewards share."""

import math

INK = "#0d0a2e"

# Light, middle and dark.
GOLD = ("#fff7c2", "#ffd84a", "#e8891c")
SILVER = ("#ffffff", "#d5ddf0", "#7f8cb8")
BRONZE = ("#ffd9b0", "#e0935a", "#96502c")
CHARACTERS = {
    "Grace": ("#dcffe0", "#6cf08a", "#1e9e5c"),
    "Sera": ("#d6efff", "#52b4ff", "#2558d6"),
    "Zadadu": ("#ffd6cc", "#ff5d5d", "#b81f48"),
    "Hakuno": ("#ffffff", "#dfe6f2", "#8490b4"),
    "Joker": GOLD,
}


def picture(width, height, body, attributes=""):
    """A whole sprite."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes} '
            f'stroke-linejoin="round" stroke-linecap="round">{body}</svg>')


def ramp(name, colours, direction='x2="0" y2="1"'):
    """A gradient through evenly spaced colours."""
    last = len(colours) - 1
    stops = "".join(f'<stop offset="{i / last:.2f}" stop-color="{colour}"/>' for i, colour in enumerate(colours))
    return f'<linearGradient id="{name}" {direction}>{stops}</linearGradient>'


def polygon(points, attributes):
    """A closed shape through `points`."""
    return f'<polygon points="{" ".join(f"{x:.2f},{y:.2f}" for x, y in points)}" {attributes}/>'


def star_points(x, y, outer, inner, tips=5):
    """The corners of a star, clockwise from its top."""
    angles = [math.pi * i / tips for i in range(2 * tips)]
    return [(x + math.sin(a) * (inner if i % 2 else outer), y - math.cos(a) * (inner if i % 2 else outer))
            for i, a in enumerate(angles)]


def glint(x, y, size, colour="#fff"):
    """A four-pointed sparkle."""
    return (f'<path transform="translate({x} {y}) scale({size / 10})" fill="{colour}" '
            'd="M0-10Q1-1 10 0 1 1 0 10-1 1-10 0-1-1 0-10z"/>')
