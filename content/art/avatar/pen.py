"""SVG helpers. Pictures are drawn around their middle, with y down."""
import math

INK = "#090720"


def picture(width, height, *parts, **data):
    """A whole sprite; `data` gives its data- attributes."""
    extra = "".join(f' data-{key}="{value}"' for key, value in data.items())
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{extra}>'
            f'<g transform="translate({width / 2} {height / 2})" stroke-linejoin="round" stroke-linecap="round">'
            f'{"".join(parts)}</g></svg>')


def attributes(style):
    return "".join(f' {key.replace("_", "-")}="{value}"' for key, value in style.items())


def shape(path, fill, **style):
    return f'<path d="{path}" fill="{fill}"{attributes(style)}/>'


def line(path, colour, width, **style):
    return shape(path, "none", stroke=colour, stroke_width=width, **style)


def disc(radius, fill, **style):
    return f'<circle r="{radius}" fill="{fill}"{attributes(style)}/>'


def ring(radius, colour, width, **style):
    return disc(radius, "none", stroke=colour, stroke_width=width, **style)


def arcs(radius, colour, width, count, share, **style):
    """A ring of `count` dashes, each filling that share of its place."""
    step = 2 * math.pi * radius / count
    return ring(radius, colour, width, stroke_dasharray=f"{step * share:.2f} {step * (1 - share):.2f}",
                stroke_linecap="butt", **style)


def group(*parts, **style):
    return f'<g{attributes(style)}>{"".join(parts)}</g>'


def around(count, draw):
    """`draw(i)` at each of `count` turns about the middle."""
    return "".join(group(draw(i), transform=f"rotate({360 * i / count})") for i in range(count))


def polyline(points):
    return "M" + "L".join(f"{x:.1f},{y:.1f}" for x, y in points)


def stops(entries):
    return "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>'
                   for at, colour, alpha in entries)


def radial(name, *entries):
    """A gradient of (offset, colour, opacity) stops from the middle outwards."""
    return f'<radialGradient id="{name}">{stops(entries)}</radialGradient>'


def downward(name, *entries):
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops(entries)}</linearGradient>'


def rightward(name, *entries):
    return f'<linearGradient id="{name}">{stops(entries)}</linearGradient>'


def blurred(amount, *parts):
    name = f"blur{amount}".replace(".", "_")
    return (f'<filter id="{name}" filterUnits="userSpaceOnUse" x="-600" y="-600" width="1200" height="1200">'
            f'<feGaussianBlur stdDeviation="{amount}"/></filter>' + group(*parts, filter=f"url(#{name})"))


def glowing(amount, *parts):
    return blurred(amount, *parts) + "".join(parts)


def lettering(text, size, fill, rim=0, x=0, spacing=0):
    """Heavy slanted letters, centred, with a dark rim."""
    def layer(**style):
        return (f'<text x="{x}" y="{size * 0.37:.1f}" font-family="M PLUS 1" font-weight="900" font-size="{size}" '
                f'letter-spacing="{spacing}" text-anchor="middle"{attributes(style)}>{text}</text>')
    return group(layer(fill=INK, stroke=INK, stroke_width=rim * 2) if rim else "", layer(fill=fill),
                 transform="skewX(-12)")
