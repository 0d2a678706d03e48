"""The journeys' driver against a page of its own: a phone's geometry, touches at canvas points, screenshots, and
failures that tell what the page said."""

import os
import pathlib
import shutil
import tempfile
import unittest

import png
from browser import Chromium, Failure
from game import SOUND_TAP, Game, letterbox, loudness

FIXTURE = (pathlib.Path(__file__).parent / "fixture" / "letterbox.html").as_uri()


class Letterbox(unittest.TestCase):
    def test_margins_as_the_game_computes_them(self):
        # A drawable, and the picture's left and top margins and its size inside it.
        for drawable, picture in [((540, 960), (0, 0, 540, 960)),
                                  ((1080, 2400), (0, 240, 1080, 1920)),  # a tall phone: bars above and below
                                  ((1080, 2310), (0, 195, 1080, 1920)),
                                  ((2400, 1080), (896, 0, 608, 1080)),  # turned: bars at the sides
                                  ((1080, 2401), (0, 241, 1080, 1920))]:  # the spare pixel goes above
            self.assertEqual(letterbox(*drawable), picture, drawable)


class Phone(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Chromium()
        cls.output = tempfile.mkdtemp(prefix="versefall-driver-")

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        shutil.rmtree(cls.output)

    def setUp(self):
        self.tab = self.browser.open_tab()
        self.tab.add_script(SOUND_TAP)
        self.tab.open(FIXTURE)
        self.game = Game(self.tab, self.output)

    def test_a_portrait_phone_at_three_device_pixels_a_point(self):
        self.assertEqual(self.tab.evaluate("[innerWidth, innerHeight, devicePixelRatio, navigator.maxTouchPoints > 0]"),
                         [360, 800, 3, True])
        self.assertEqual(self.game.box()[2:], [360, 770, 1080, 2310])
        picture = png.read(self.game.screenshot("fixture.png"))
        self.assertEqual((picture.width, picture.height), (1080, 2400))
        # The mark at (100, 800) of the canvas, y up, where the letterbox puts it on the screen.
        x, y = self.game.place((100, 800))
        self.assertEqual(picture.pixel(round(x * 3), round(y * 3)), (255, 0, 0))
        self.assertNotEqual(picture.pixel(round(x * 3) + 60, round(y * 3)), (255, 0, 0))

    def test_touches_land_on_canvas_points_with_their_own_fingers(self):
        self.game.press(0, (20, 350))
        self.game.press(5, (500, 900))
        self.game.move(5, (270, 480))
        self.game.release(0)
        self.game.release(5)
        self.tab.wait_until(lambda: len(self.tab.evaluate("touches")) == 5, 5, "the touches")
        touches = self.tab.evaluate("touches")
        expected = [("touchstart", 0, 20, 350), ("touchstart", 5, 500, 900), ("touchmove", 5, 270, 480),
                    ("touchend", 0, 20, 350), ("touchend", 5, 270, 480)]
        for (kind, finger, x, y), touch in zip(expected, touches):
            self.assertEqual(touch[:2], [kind, finger])
            # A touch arrives in whole CSS pixels: three of the device's, under two of the canvas's.
            self.assertAlmostEqual(touch[2], x, delta=1.5)
            self.assertAlmostEqual(touch[3], y, delta=1.5)

    def test_the_sound_that_goes_to_the_speakers_is_recorded(self):
        self.assertEqual(self.game.sound()["frames"], 0)  # nothing plays before a touch
        self.game.tab.tap(*self.game.place((270, 480)))
        self.tab.wait_until(lambda: self.game.sound()["frames"] > 48000, 10, "a second of the tone")
        heard = self.game.sound()
        self.assertAlmostEqual(heard["peak"], 0.25, delta=0.01)
        self.assertAlmostEqual(heard["rms"], 0.25 / 2 ** 0.5, delta=0.02)  # the first block may start in silence
        self.assertGreater(loudness(self.game.save_sound("tone.wav")), 0.9)

    def test_a_failed_wait_tells_what_the_page_said(self):
        self.tab.evaluate("console.error('the fixture broke'); setTimeout(() => { throw new Error('late'); })")
        with self.assertRaisesRegex(Failure, "timed out after 0.2 s waiting for nothing"):
            self.tab.wait_until(lambda: False, 0.2, "nothing")
        self.tab.wait_until(lambda: any("late" in line for line in self.tab.console), 5, "the uncaught error")
        report = self.tab.report()
        for said in ("fixture ready at 1080 x 2310", "console.error: the fixture broke", "uncaught: Error: late"):
            self.assertIn(said, report)
        with self.assertRaisesRegex(Failure, "no_such_name"):
            self.tab.evaluate("no_such_name")


if __name__ == "__main__":
    unittest.main()
