"""Reads the storyboards of the videos. See docs/video.md."""
import re
import shlex
from xml.sax.saxutils import escape

from . import art
from .film import EASES, Film, Layer, Move, shoot
from .jobs import ContentError, Job

SOURCES = ["video/*.txt", *art.SOURCES]

LANGUAGES = ["en", "ja"]
TEXT_STYLE = {"size": "34", "fill": "#f4f2ff", "stroke": "#090720", "weight": "800", "spacing": "0"}


def numbers(text):
    return tuple(float(word) for word in text.split(","))


def pair(text):
    """Two numbers, or one for both."""
    first, second = numbers(text) if "," in text else numbers(text) * 2
    return first, second


def interval(text):
    start, _, end = text.partition("-")
    return float(start), float(end or start)


SETTINGS = {"length": float, "size": pair, "density": float, "music": str, "background": str}
ANIMATED = {"at": pair, "scale": pair, "rotate": lambda text: (float(text),), "opacity": lambda text: (float(text),)}
FIXED = {"show": interval, "fade": float, "repeat": float, "copies": int, "spread": pair, "stagger": float,
         "pivot": pair}


def inline(name, svg):
    return art.Picture(name, art.parse(svg.replace("<svg", f'<svg xmlns="{art.SVG}"', "xmlns=" not in svg), name))


def lettering(words, style):
    size = float(style["size"])
    width, height = len(words) * (1.1 * size + float(style["spacing"])) + size, 1.6 * size
    return inline(words, f"""<svg width="{width}" height="{height}"><text x="{width / 2}" y="{1.15 * size}"
        text-anchor="middle" font-family="M PLUS 1" font-size="{size}" font-weight="{style['weight']}"
        letter-spacing="{style['spacing']}" fill="{style['fill']}" stroke="{style['stroke']}" stroke-width="{size / 6}"
        stroke-linejoin="round" paint-order="stroke">{escape(words)}</text></svg>""")


class Storyboard:
    """Builds the film of one language, statement by statement."""

    def __init__(self, sprites, language):
        self.sprites, self.language = sprites, language
        self.film, self.pictures, self.groups, self.layer = Film(), {}, {}, None
        self.translated = False

    def read(self, statement):
        if drawing := re.fullmatch(r"svg\s+(\S+)\s+(<svg.*)", statement, re.DOTALL):
            self.pictures[drawing[1]] = inline(*drawing.groups())
            return
        kind, *words = shlex.split(re.sub(r"\s#\s.*", "", statement))
        if kind in SETTINGS:
            (value,) = words
            setattr(self.film, kind, SETTINGS[kind](value))
        elif kind in ("layer", "text", "group"):
            self.add_layer(kind, words[0], dict(word.split("=", 1) for word in words[1:]))
        elif self.layer and kind[0].isdigit():
            self.add_moves(interval(kind), dict(word.split("=", 1) for word in words))
        else:
            raise ValueError(f"cannot understand {kind}")

    def add_layer(self, kind, name, options):
        self.layer = layer = Layer(additive=options.pop("blend", "over") == "add")
        (self.groups[options.pop("in")].layers if "in" in options else self.film.layers).append(layer)
        if kind == "group":
            self.groups[name] = layer
        else:
            picture = self.text(name, options) if kind == "text" else self.picture(name)
            layer.name, layer.svg, layer.size = picture.name, picture.svg, picture.size
        for option in FIXED.keys() & options.keys():
            setattr(layer, option, FIXED[option](options.pop(option)))
        self.add_moves((0, 0), options)

    def add_moves(self, times, options):
        ease = options.pop("ease", "smooth")
        if ease not in EASES:
            raise ValueError(f"no ease is called {ease}")
        for name, value in options.items():
            self.layer.moves.append(Move(name, *times, ANIMATED[name](value), ease))

    def text(self, words, options):
        if "|" in words:
            self.translated = True
            words = words.split("|")[LANGUAGES.index(self.language)]
        return lettering(words, {key: options.pop(key, default) for key, default in TEXT_STYLE.items()})

    def picture(self, name):
        if name in self.pictures:
            return self.pictures[name]
        if (local := f"{name}.{self.language}") in self.sprites:
            self.translated = True
            name = local
        return self.sprites[name]


def statements(path):
    """Yields (line number, statement). A statement is a line, but a drawing runs on to its closing tag."""
    lines = enumerate(path.read_text(encoding="utf-8").splitlines(), 1)
    for number, line in lines:
        while line.startswith("svg ") and "</svg>" not in line:
            line += "\n" + next(lines, (0, "</svg>"))[1]
        if line.strip() and not line.lstrip().startswith("#"):
            yield number, line.strip()


def read_storyboard(path, sprites, language):
    storyboard = Storyboard(sprites, language)
    for number, statement in statements(path):
        try:
            storyboard.read(statement)
        except KeyError as error:
            raise ContentError(f"{path}:{number}: no picture, group or option is called {error}") from None
        except (ContentError, IndexError, ValueError) as error:
            raise ContentError(f"{path}:{number}: {error}") from None
    if storyboard.film.length <= 0:
        raise ContentError(f"{path}: a video needs a length")
    return storyboard


def plan(content):
    sprites = {picture.name: picture for atlas in art.gather(content / "art").values() for picture in atlas}
    for path in sorted(content.glob(SOURCES[0])):
        for language in LANGUAGES:
            storyboard = read_storyboard(path, sprites, language)
            suffix = f".{language}" if storyboard.translated else ""
            yield Job(str(path), shoot, f"video/{path.stem}{suffix}.mp4", storyboard.film)
            if not storyboard.translated:
                break
