"""The songs' banners: each boss, posed as in its template, before a backdrop of its own."""
import random
import re
from pathlib import Path
from xml.etree import ElementTree

from pipeline.jobs import ContentError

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


def _first_look(path):
    """Yields the depth, the sprite, the placement and the template's line of the body and of each piece."""
    template = path.read_text(encoding="utf-8").split("\n  Looks:")[0]

    def line(match):
        return template.count("\n", 0, match.start()) + 1

    body = re.search(r"sprite: (bosses/\w+/body)", template)
    if not body:
        raise ContentError(f"{path}: the first look's sprite is not named bosses/<sheet>/body")
    yield 0, body[1], (0, 0), line(body)
    for piece in re.finditer(r"use: bosses/cutout.*", template):
        def value(key, default):
            found = re.search(rf"\b{key}: (\[.*?\]|[^,}}]+)", piece[0])
            return found[1].strip("[]") if found else default

        x, y, z = map(float, value("at", "0, 0, 0").split(","))
        yield z, value("sprite", ""), (x * PIXELS_PER_UNIT, -y * PIXELS_PER_UNIT, -float(value("rotation", 0)),
                                       float(value("scale", 1)), -1 if value("flipX", False) else 1), line(piece)


def posed(path, pictures):
    """The first look of the boss in that template, with its pieces where the template puts them."""
    boss = ""
    for _, name, placement, line in sorted(_first_look(path), key=lambda piece: -piece[0]):
        if name not in pictures:
            raise ContentError(f"{path}:{line}: there is no sprite '{name}'")
        boss += place(_on_pivot(pictures[name]), *placement)
    return boss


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
        boss = place(posed(CONTENT / f"templates/bosses/{code}.yaml", pictures), WIDTH / 2, BOSS_HEIGHT + banner.drop,
                     scale=banner.zoom)
        yield f"banners/{code}", picture(WIDTH, HEIGHT, _backdrop(code, banner) + boss)
