"""Drawing shorthand. The origin is the middle of the picture, y runs down, and shapes are outlined in ink."""
import math
import random

INK, WHITE, CREAM, SKIN = "#1b1446", "#f8f6ff", "#fff0d4", "#ffe0c8"
PINK, RED, ORANGE, GOLD = "#ff8fc0", "#ff5d6c", "#ffa34d", "#ffd84a"
GREEN, TEAL, BLUE, VIOLET = "#6cf08a", "#4fe0d0", "#52b4ff", "#b488ff"
BROWN, GREY, STEEL = "#a9683f", "#b9b4d8", "#6c66a8"
CONFETTI = [PINK, GOLD, TEAL, VIOLET, ORANGE, BLUE]


def tag(name, body="", **attributes):
    """An element. Underscores in attribute names stand for hyphens, and numbers are rounded."""
    text = " ".join(f'{key.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
                    for key, value in attributes.items())
    return f"<{name} {text}>{body}</{name}>"


def join(parts):
    return "".join(part if isinstance(part, str) else join(part) for part in parts)


def picture(width, height, *parts, **data):
    """A whole sprite; `data` holds its data- attributes."""
    return tag("svg", join(parts), xmlns="http://www.w3.org/2000/svg", width=width, height=height,
               viewBox=f"{-width / 2} {-height / 2} {width} {height}", stroke=INK, stroke_width=4,
               stroke_linejoin="round", stroke_linecap="round", **{f"data_{key}": data[key] for key in data})


def put(x, y, *parts, scale=1, turn=0, flip=False, **style):
    transform = f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({-scale if flip else scale:.3f} {scale:.3f})"
    return tag("g", join(parts), transform=transform, **style)


def flat(*parts, opacity=1):
    """Shapes without outlines."""
    return tag("g", join(parts), stroke="none", opacity=opacity)


def mirrored(*parts):
    """The parts and their mirror image about the middle."""
    drawn = join(parts)
    return drawn + put(0, 0, drawn, flip=True)


def around(count, *parts):
    drawn = join(parts)
    return join(put(0, 0, drawn, turn=360 * i / count) for i in range(count))


def shape(path, fill, **style):
    return tag("path", d=path, fill=fill, **style)


def line(path, colour=INK, width=4, **style):
    return tag("path", d=path, fill="none", stroke=colour, stroke_width=width, **style)


def limb(path, colour, width):
    """A thick stroke with an outline."""
    return line(path, INK, width + 8) + line(path, colour, width)


def disc(x, y, radius, fill, **style):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def oval(x, y, rx, ry, fill, **style):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def box(x, y, width, height, fill, radius=0, **style):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def star(points, outer, inner, fill, **style):
    corners = [(inner if i % 2 else outer, math.pi * i / points) for i in range(2 * points)]
    return shape("M" + " ".join(f"{r * math.sin(a):.1f},{-r * math.cos(a):.1f}" for r, a in corners) + "Z", fill,
                 **style)


def puffs(circles, fill):
    """Circles merged into one outlined cloud."""
    return join(disc(*c, fill, stroke_width=8) for c in circles) + flat(disc(*c, fill) for c in circles)


def heart(fill, **style):
    return shape("M0,22C-38,-4 -22,-32 0,-13C22,-32 38,-4 0,22Z", fill, **style)


def stops(colours):
    """Each stop is (offset, colour) or (offset, colour, opacity)."""
    return join(tag("stop", offset=stop[0], stop_color=stop[1], stop_opacity=(*stop, 1)[2]) for stop in colours)


def ramp(name, *colours, across=False):
    return tag("linearGradient", stops(colours), id=name, x2=int(across), y2=int(not across))


def glow(name, *colours):
    return tag("radialGradient", stops(colours), id=name)


def words(text, size, fill, y=0, outline=INK, **style):
    """Centred display lettering; `y` is the middle of the line."""
    common = dict(y=y + size * 0.37, font_family="'M PLUS 1'", font_weight=900, font_size=size, text_anchor="middle")
    return (tag("text", text, fill=outline, stroke=outline, stroke_width=size * 0.24, **common, **style)
            + tag("text", text, fill=fill, stroke="none", **common, **style))


def scatter(seed, count, width, top, bottom):
    """Yields (index, x, y, a number from 0 to 1): evenly spread, and the same on every build."""
    dice = random.Random(seed)
    for i in range(count):
        across, down = (i + dice.random()) / count, (i * 0.618 + seed * 0.3 + dice.random() * 0.1) % 1
        yield i, (across - 0.5) * width, top + down * (bottom - top), dice.random()


EYES = {
    "open": flat(oval(0, 0, 5, 7.5, INK), disc(-1.5, -3, 2.1, WHITE)),
    "glad": line("M-6,2Q0,-8 6,2", width=3.5),
    "shut": line("M-6,0Q0,6 6,0", width=3.5),
    "dazed": line("M-5,-5 5,5M5,-5 -5,5", width=3.5),
    "cross": flat(oval(0, 1, 5, 6, INK), disc(-1.5, -1, 1.8, WHITE)) + line("M-8,-5 7,-10", width=3.5),
    "sad": flat(oval(0, 1, 5, 6, INK), shape("M4,8q6,9 0,12q-6,-3 0,-12", BLUE)) + line("M-7,-11 7,-7", width=3),
    "wide": disc(0, 0, 8, WHITE, stroke_width=2.5) + flat(disc(0, 0, 3, INK)),
}
MOUTHS = {
    "smile": line("M-6,0Q0,7 6,0", width=3),
    "grin": shape("M-8,-1H8Q8,12 0,12T-8,-1Z", RED, stroke_width=3),
    "cat": line("M-10,0q5,8 10,0q5,8 10,0", width=3),
    "frown": line("M-6,5Q0,-2 6,5", width=3),
    "gasp": oval(0, 4, 4.5, 6, RED, stroke_width=3),
    "none": "",
}


def face(eyes="open", mouth="smile", gap=17):
    """Eyes on the origin's line, with cheeks and a mouth below them."""
    return (mirrored(flat(oval(gap + 9, 11, 7, 4, "#ff6f9f"), opacity=0.5), put(gap, 0, EYES[eyes]))
            + put(0, 11, MOUTHS[mouth]))
