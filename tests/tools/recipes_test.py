"""The recipes of sound effects and the storyboards of videos."""
import sys
import tempfile
import unittest
import wave
from array import array
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from pipeline import sounds, video
from pipeline.film import Camera
from pipeline.jobs import ContentError


class RecipesTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def source(self, text):
        (self.folder / "source.txt").write_text(text, encoding="utf-8")
        return self.folder / "source.txt"

    def test_a_sound_has_its_pitch_length_and_peak(self):
        recipe = sounds.read_sheet(self.source("beep 0.5: sine -,A4 0.5 decay=0  # after a rest"))["beep"]
        sounds.synthesise(self.folder, "beep.wav", *recipe)
        with wave.open(str(self.folder / "beep.wav")) as sound:
            samples = array("h", sound.readframes(sound.getnframes()))
        self.assertEqual(len(samples), sounds.RATE)
        self.assertAlmostEqual(max(map(abs, samples)), 16384, delta=1)
        self.assertAlmostEqual(sum(a <= 0 < b for a, b in zip(samples, samples[1:])), 220, delta=1)

    def test_a_layer_moves_with_its_group_and_y_points_up(self):
        film = video.read_storyboard(self.source("""length 2\nsize 10\nbackground #000000
svg dot <svg width="2" height="2">
  <rect width="2" height="2" fill="#fff"/></svg>
group pair at=-4,0
  1-2 at=4,0 ease=linear
layer dot in=pair at=0,4 show=0-1.75"""), {}, "en").film
        camera = Camera(film)
        for time, lit in [(0.5, [0, 1, 10, 11]), (1.5, [4, 5, 14, 15]), (1.8, [])]:
            self.assertEqual([i for i, blue in enumerate(camera.frame(time).raw[::4]) if blue], lit, time)

    def test_a_fault_names_its_line(self):
        for fault in ["b: organ 440 1", "b: sine H4 1", "b: sine 440", "b: noise 1 echo=1:1", "a: noise 1", "noise 1"]:
            with self.subTest(fault), self.assertRaisesRegex(ContentError, "source.txt:2: "):
                sounds.read_sheet(self.source(f"a: noise 1\n{fault}"))
        for fault in ["layer nothing", "text a in=nothing", "text a spin=1", "0-1 at=0,0", "svg a <svg <", "layer"]:
            with self.subTest(fault), self.assertRaisesRegex(ContentError, "source.txt:2: "):
                video.read_storyboard(self.source(f"length 1\n{fault}"), {}, "en")


if __name__ == "__main__":
    unittest.main()
