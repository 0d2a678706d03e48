"""No bullet takes the colour of a note: every bullet that a boss or a pattern can throw is told from every note and
cue of the field by its colour as well as its shape. Both are measured on the pictures as the build draws them."""
import collections
import ctypes
import re
import sys
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from pipeline.art import gather, load_painter
from pipeline.raster import call, render

CONTENT = PROJECT / "content"
# CIE76 distances in CIELAB. Colours nearer than this are hard to tell apart at a glance in the heat of a battle.
LEAST_DISTANCE = 30
# What is not a colour of the body: the white cores and highlights, and the dark rims, which every bullet and every
# note has alike. Lightness L* and chroma, from 0 to 100.
HIGHLIGHT_LIGHTNESS, HIGHLIGHT_CHROMA, RIM_LIGHTNESS = 85, 16, 40
# A colour of the body is one that covers this share of it, in bins of this many CIELAB units; the largest always is.
MAIN_SHARE, BIN = 0.2, 8
# A note's body is a gradient from its palette's middle tone down to its dark one, sampled at these points.
RAMP = (0, 0.25, 0.5, 0.75, 1)
# Harmless kinds that are not bullets but look like what they stand for: a tap note, and a warning in the warning amber.
NOT_BULLETS = {"fake_note", "warning_bullet"}
# Of the field's pictures, the notes and the cues. Red is the colour of harm, which the mine shares with the red bullets
# by design, so it is left out.
NOTES = re.compile(r"field/(tap|hold_bound|hold_vert|slide|up_slide|green_slide|green_up_slide)(_burst|_grace)?$")
CUES = re.compile(r"field/(slash(_burst|_grace)?|dash_wait00|pump)$")


def to_lab(rgb):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4

    r, g, b = map(linear, rgb)
    x, y, z = ((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, 0.2126 * r + 0.7152 * g + 0.0722 * b,
               (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883)
    f = [t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116 for t in (x, y, z)]
    return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])


def distance(one, other):
    return sum((a - b) ** 2 for a, b in zip(one, other)) ** 0.5


def opaque_pixels(picture, tint=(255, 255, 255)):
    """The colours of the pixels that the picture covers wholly, as the build draws it and the game tints it."""
    surface = render(picture.name, picture.svg, picture.width, picture.height)
    call("cairo_surface_flush", surface)
    stride = call("cairo_image_surface_get_stride", surface, result=ctypes.c_int)
    data = ctypes.string_at(call("cairo_image_surface_get_data", surface), stride * picture.height)
    call("cairo_surface_destroy", surface)
    for row in range(picture.height):
        for b, g, r, a in zip(*[iter(data[row * stride:row * stride + picture.width * 4])] * 4):
            if a == 255:
                yield tuple(channel * by // 255 for channel, by in zip((r, g, b), tint))


def body_colours(picture, share, tint=(255, 255, 255)):
    """The mean colours, in CIELAB, of the bins that cover at least `share` of the body, the largest first."""
    bins = collections.defaultdict(list)
    for rgb, count in collections.Counter(opaque_pixels(picture, tint)).items():
        lab = to_lab(rgb)
        chroma = (lab[1] ** 2 + lab[2] ** 2) ** 0.5
        if lab[0] >= RIM_LIGHTNESS and not (lab[0] >= HIGHLIGHT_LIGHTNESS and chroma < HIGHLIGHT_CHROMA):
            bins[tuple(round(value / BIN) for value in lab)].append((lab, count))
    body = sum(count for members in bins.values() for _, count in members)
    ranked = sorted(bins.values(), key=lambda members: -sum(count for _, count in members))
    return [tuple(sum(lab[i] * count for lab, count in members) / sum(count for _, count in members) for i in range(3))
            for rank, members in enumerate(ranked) if rank == 0 or sum(count for _, count in members) >= share * body]


def note_tones(pictures):
    """The colours of the notes and cues, by what shows them: the gradients of the notes' palettes, and the main
    colours of each note and cue as drawn."""
    palettes = load_painter(CONTENT / "art", CONTENT / "art/field/notes.py")
    tones = {}
    for palette in ("ICE", "MINT", "AMBER", "PEARL", "LIME"):
        _, middle, dark = (tuple(int(tone[i:i + 2], 16) for i in (1, 3, 5)) for tone in getattr(palettes, palette))
        for at in RAMP:
            tones[f"{palette} at {at}"] = to_lab([m + (d - m) * at for m, d in zip(middle, dark)])
    for name, picture in pictures.items():
        if NOTES.match(name) or CUES.match(name):
            for number, lab in enumerate(body_colours(picture, MAIN_SHARE)):
                tones[f"{name} {number}"] = lab
    return tones


def bullet_sprites():
    """Each sprite that a kind of bullet is drawn with, and its tint, from the table that every boss has and from each
    boss's own, with the kinds that use it."""
    sprites = collections.defaultdict(list)
    for path in [CONTENT / "tables/arsenal.yaml", *sorted((CONTENT / "templates/bosses").glob("*.yaml"))]:
        kinds = re.search(r"^( *)bullets: *(\{.*\}|\n(?:\1 +.*\n)*)", path.read_text(encoding="utf-8"), re.M)
        for kind in re.finditer(r"(\w+): \{([^{}]*)\}", kinds[2] if kinds else ""):
            sprite = re.search(r"sprite: ([\w/]+)", kind[2])
            tint = re.search(r"color: *\"?([^,}\"]*)", kind[2])
            if tint:
                assert re.fullmatch(r"#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?", tint[1]), f"{path.name}: {kind[1]}: {tint[1]}"
            rgb = tuple(int(tint[1][i:i + 2], 16) for i in (1, 3, 5)) if tint else (255, 255, 255)
            if sprite and kind[1] not in NOT_BULLETS:
                sprites[sprite[1], rgb].append(f"{path.name}: {kind[1]}")
    return sprites


class BulletColours(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures = {picture.name: picture for pictures in gather(CONTENT / "art").values() for picture in pictures}

    def test_the_field_has_the_notes_and_cues_that_are_measured(self):
        names = [name for name in self.pictures if NOTES.match(name) or CUES.match(name)]
        self.assertEqual(len(names), 7 * 3 + 5, sorted(names))

    def test_every_bullet_stands_apart_from_every_note_and_cue(self):
        tones = note_tones(self.pictures)
        sprites = bullet_sprites()
        self.assertGreater(len(sprites), 40, "the bosses' own bullets are found")
        for (sprite, tint), kinds in sorted(sprites.items()):
            self.assertIn(sprite, self.pictures, kinds)
            for colour in body_colours(self.pictures[sprite], MAIN_SHARE, tint):
                tone = min(tones, key=lambda name: distance(colour, tones[name]))
                with self.subTest(sprite, used_by=kinds[0]):
                    self.assertGreater(distance(colour, tones[tone]), LEAST_DISTANCE,
                                       f"L*a*b* {', '.join(f'{v:.0f}' for v in colour)} is near {tone}")

if __name__ == "__main__":
    unittest.main()
