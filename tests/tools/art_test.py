"""The painters' handling of the templates that they read."""
import csv
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from pipeline.art import load_painter
from pipeline.jobs import ContentError

ART = PROJECT / "content/art"
BOSS = """use: bosses/base
with: {script: test, sprite: bosses/test/body}
parts:
  Looks/Look/Body:
    children:
      - {use: bosses/cutout, at: [0.5, 0, -0.1], with: {sprite: bosses/test/tail, turn: 12}}
  Looks:
    children:
      - {use: bosses/look, name: Angry, active: false, with: {sprite: bosses/test/angry}}
"""


class Banners(unittest.TestCase):
    def setUp(self):
        self.banners = load_painter(ART, ART / "banners/sprites.py")
        self.template = Path(self.enterContext(tempfile.TemporaryDirectory())) / "test.yaml"
        self.template.write_text(BOSS, encoding="utf-8")

    def test_the_first_look_is_posed_from_its_pieces(self):
        pictures = {name: ElementTree.fromstring(f'<svg width="10" height="20" id="{name}"/>')
                    for name in ("bosses/test/body", "bosses/test/tail")}
        posed = self.banners.posed(self.template, pictures)
        # The tail lies in front, so it is drawn last; a later look is not part of the banner.
        self.assertLess(posed.index("bosses/test/body"), posed.index("bosses/test/tail"))
        self.assertNotIn("angry", posed)

    def test_a_missing_picture_is_named_by_the_template_line_that_wants_it(self):
        for present, line, missing in [(["bosses/test/tail"], 2, "bosses/test/body"),
                                       (["bosses/test/body"], 6, "bosses/test/tail")]:
            pictures = {name: ElementTree.fromstring('<svg width="10" height="20"/>') for name in present}
            with self.subTest(missing), self.assertRaises(ContentError) as caught:
                self.banners.posed(self.template, pictures)
            self.assertEqual(str(caught.exception), f"{self.template}:{line}: there is no sprite '{missing}'")


class Logos(unittest.TestCase):
    def test_each_outfits_logo_reads_its_name(self):
        logos = load_painter(ART, ART / "cast/logos.py").LOGOS
        with open(PROJECT / "content/tables/outfits.csv", encoding="utf-8") as table:
            names = {row["name"] for row in csv.DictReader(table)}
        for name in names:
            # Every ordinal of the troupe's first stage outfit shares one logo.
            logo = "Stage" if name[4:] == "RTORVE Stage" else name
            small, large, _, _ = logos[logo]
            with self.subTest(name):
                self.assertEqual(f"{small} {large}".strip().casefold(), name.casefold())


if __name__ == "__main__":
    unittest.main()
