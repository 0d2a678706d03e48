"""Packs the SVG art into atlas pages and writes the index that the game finds sprites by. See docs/art.md."""
import functools
import importlib
import math
import re
import sys
import types
from collections import defaultdict
from xml.etree import ElementTree

from .jobs import ContentError, Job, write_text
from .raster import BLEED, draw_page

SOURCES = ["art/**/*", "tables/outfits.csv", "templates/bosses/*.yaml"]

PAGE_WIDTH = PAGE_HEIGHT = 2048
OWN_PAGE_AREA = 400_000  # pixels; a larger picture is loaded on its own, when it is first shown
SVG = "http://www.w3.org/2000/svg"
ElementTree.register_namespace("", SVG)


class Picture:
    """One sprite: an <svg> element with a width and a height in canvas pixels."""

    def __init__(self, name, element):
        try:
            self.size = [float(element.get(side)) for side in ("width", "height")]
        except (TypeError, ValueError):
            raise ContentError(f"{name} needs a width and a height") from None
        element.attrib.setdefault("viewBox", "0 0 {} {}".format(*self.size))
        element.set("preserveAspectRatio", "none")
        self.name = name
        self.svg = ElementTree.tostring(element, encoding="unicode")
        self.width, self.height = (math.ceil(side * float(element.get("data-density", 2))) for side in self.size)
        self.repeats = "data-repeat" in element.attrib
        self.details = [*self.size, element.get("data-pivot", "0.5 0.5"), element.get("data-border", "0 0 0 0"),
                        element.get("data-ppu", 100), int(self.repeats)]


def parse(text, origin):
    try:
        return ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise ContentError(f"{origin}: {error}") from None


def read_file(path, name):
    """A file is one picture, or a sheet whose <svg id> children are pictures that share its other children."""
    root = parse(path.read_text(encoding="utf-8"), path)
    if "width" in root.attrib:
        return [Picture(name, root)]
    shared = [child for child in root if child.tag != f"{{{SVG}}}svg"]
    pictures = []
    for child in root.findall(f"{{{SVG}}}svg"):
        child.attrib = {**root.attrib, **child.attrib}
        child[:0] = shared
        pictures.append(Picture(f"{name}/{child.attrib.pop('id')}", child))
    return pictures


def load_painter(art, path):
    """The module of a folder's sprites.py."""
    # The art folder is a package, so that painters can borrow from one another.
    sys.modules.setdefault("painters", types.ModuleType("painters")).__path__ = [str(art)]
    return importlib.import_module(".".join(("painters", *path.relative_to(art).with_suffix("").parts)))


def run_painter(art, path):
    """A folder's sprites.py yields (name, SVG text) for a family of pictures, such as frames or recolourings."""
    return [Picture(name, parse(svg, f"{path}: {name}")) for name, svg in load_painter(art, path).sprites()]


@functools.cache
def gather(art):
    """The pictures by atlas: one atlas for each file, and for each folder of names that a painter fills."""
    atlases = defaultdict(list)
    painters = sorted(art.rglob("sprites.py"))
    for path in sorted(art.rglob("*.svg")):
        if not any(path.is_relative_to(painter.parent) for painter in painters):
            name = path.relative_to(art).with_suffix("").as_posix()
            atlases[name] += read_file(path, name)
    for painter in painters:
        for picture in run_painter(art, painter):
            atlases[picture.name.rpartition("/")[0]].append(picture)
    return atlases


def pack(pictures):
    """Yields pages, each a list of (picture, x, y), filled shelf by shelf from the tallest picture down."""
    page, x, y, shelf = [], 0, 0, 0
    for picture in sorted(pictures, key=lambda picture: -picture.height):
        width, height = (side + side % 2 + 2 * BLEED for side in (picture.width, picture.height))
        if picture.repeats or width * height > OWN_PAGE_AREA or max(width, height) > PAGE_WIDTH:
            yield [(picture, 0, 0)]
            continue
        if x + width > PAGE_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        if y + height > PAGE_HEIGHT:
            yield page
            page, x, y, shelf = [], 0, 0, 0
        page.append((picture, x, y))
        x, shelf = x + width, max(shelf, height)
    if page:
        yield page


def plan(content):
    index = {}
    for atlas, pictures in gather(content / "art").items():
        for number, page in enumerate(pack(pictures)):
            file = f"art/{re.sub(r'[^A-Za-z0-9/._-]', '_', atlas)}.{number}.png"
            size = max(x + p.width for p, x, _ in page), max(y + p.height for p, _, y in page)
            yield Job(atlas, draw_page, file, size, [(p.name, p.svg, x, y, p.width, p.height) for p, x, y in page])
            for picture, x, y in page:
                if picture.name in index:
                    raise ContentError(f"two sprites are named {picture.name}")
                numbers = [*size, x, y, picture.width, picture.height, *picture.details]
                index[picture.name] = f"{picture.name}\t{file}\t{' '.join(map(str, numbers))}\n"
    yield Job("sprite index", write_text, "art/index.tsv", "".join(index[name] for name in sorted(index)))
