"""The songs' banners: each boss, posed as in its template, before a backdrop of its own."""
import random
import re
from pathlib import Path
from xml.etree import ElementTree

from ..bosses.painted import sprites as painted
from ..cast.pen import fill, glow, gradient, picture, place
from .motifs import HEIGHT, MOTIFS, WIDTH
from .table import BANNERS

CONTENT = Path(__file__).parents[2]
PIXELS_PER_UNIT = 100
BOSS_HEIGHT = 88  # above the middle, since a plate covers the banner's foot


def _boss_pictures():
    """Every boss's sprites by name, as <svg> elements."""
    pictures = {name: ElementTree.fromstring(svg) for name, svg in painted.sprites()}
    for path in (CONTENT / "art/bosses").glob("*.svg"):
        sheet = ElementTree.parse(path).getroot()
        for sprite in sheet.findall("{*}svg"):
            sprite.attrib = {**sheet.attrib, **sprite.attrib}
            sprite[:0] = sheet.findall("{*}defs")
            pictures[f"bosses/{path.stem}/{sprite.get('id')}"] = sprite
    return pictures


def _first_look(code):
    """Yields the depth, the sprite and the placement of the body and of each piece."""
    template = (CONTENT / f"templates/bosses/{code}.yaml").read_text(encoding="utf-8").split("\n  Looks:")[0]
    yield 0, re.search(r"sprite: (bosses/\w+/body)", template)[1], (0, 0)
    for piece in re.findall(r"use: bosses/cutout.*", template):
        def value(key, default):
            found = re.search(rf"\b{key}: (\[.*?\]|[^,}}]+)", piece)
            return found[1].strip("[]") if found else default

        x, y, z = map(float, value("at", "0, 0, 0").split(","))
        yield z, value("sprite", ""), (x * PIXELS_PER_UNIT, -y * PIXELS_PER_UNIT, -float(value("rotation", 0)),
                                       float(value("scale", 1)), -1 if value("flipX", False) else 1)


def _on_pivot(sprite):
    across, up = map(float, sprite.get("data-pivot", "0.5 0.5").split())
    width, height = float(sprite.get("width")), float(sprite.get("height"))
    return place(ElementTree.tostring(sprite, encoding="unicode"), -across * width, (up - 1) * height)


def _backdrop(code, banner):
    definition, sky = gradient(0, HEIGHT, banner.top, banner.bottom)
    chance = random.Random(code)
    return (definition + fill(f"M0,0H{WIDTH}V{HEIGHT}H0Z", sky)
            + "".join(MOTIFS[motif](banner.accent, chance) for motif in banner.motifs.split())
            + glow(WIDTH / 2, BOSS_HEIGHT, 110, banner.accent, 0.45))


def sprites():
    pictures = _boss_pictures()
    for code, banner in BANNERS.items():
        pieces = sorted(_first_look(code), key=lambda piece: -piece[0])
        boss = "".join(place(_on_pivot(pictures[name]), *placement) for _, name, placement in pieces)
        posed = place(boss, WIDTH / 2, BOSS_HEIGHT + banner.drop, scale=banner.zoom)
        yield f"banners/{code}", picture(WIDTH, HEIGHT, _backdrop(code, banner) + posed)
