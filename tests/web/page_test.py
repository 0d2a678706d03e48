"""The game's page on a phone, served by versefall-host on loopback: the title comes sharp and soon, a touch starts
the sound and full screen and lands on the button under it, the canvas follows a turn of the phone and a change of its
pixel ratio, sound comes back after the phone wakes, a change of scene waits behind the gates until every file is in,
and a save that the browser's full storage refuses is told to the player.

Usage: page_test.py [BUILD_WEB_FOLDER [BUILD_FOLDER]]. The screenshots go to BUILD_FOLDER/web/page.
"""

import pathlib
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from browser import PHONE, Chromium, Failure, folders_before_tests
import png
from game import SOUND_TAP, Game

ROOT = pathlib.Path(__file__).resolve().parents[2]
FOLDER = ROOT / "build-web"
BUILD = ROOT / "build"
# A file that only a later scene needs, which the test keeps from the page until it lets it through.
HELD = "*/assets/video/ending.en.mp4"

# The page's own account of its loading, in milliseconds since it was asked for, and in bytes.
LOADING = """(({firstPartAt, startedAt, firstPictureAt, firstBytes, contentBytes}) =>
    ({firstPartAt, startedAt, firstPictureAt, firstBytes, contentBytes}))(Module)"""
# A quota, in bytes, that no save fits in (the browser takes 0 for none at all), and what the page logs of a refusal.
FULL = 1
REFUSED = "The saves could not be stored in the browser"
# Long enough for the game to show a notice of what the browser last refused, at its frame rate in a test.
NOTICE_SECONDS = 0.5
AUDIO_STATE = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"


class Held:
    """Requests that the browser has paused for the test, to let through later."""

    def __init__(self, tab, pattern):
        self.tab = tab
        self.paused = []
        self.lock = threading.Lock()
        tab.browser.listen(tab.session, "Fetch.requestPaused", self._paused)
        tab.send("Fetch.enable", {"patterns": [{"urlPattern": pattern}]})

    def _paused(self, _, params):
        with self.lock:
            self.paused.append(params["requestId"])

    def release(self):
        with self.lock:
            paused, self.paused = self.paused, []
        for request in paused:
            self.tab.send("Fetch.continueRequest", {"requestId": request})
        self.tab.send("Fetch.disable")


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.data = tempfile.TemporaryDirectory(prefix="versefall-page-")
        cls.host = subprocess.Popen(
            [BUILD / "versefall-host", "--port", "0", "--database", f"{cls.data.name}/db", "--web", FOLDER / "site",
             "--assets", BUILD / "assets", "--content", ROOT / "content"], stdout=subprocess.PIPE, text=True)
        cls.origin = cls.host.stdout.readline().split()[-1]
        cls.browser = Chromium()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.host.terminate()
        cls.host.wait()
        cls.host.stdout.close()
        cls.data.cleanup()

    def setUp(self):
        self.tab = self.browser.open_tab()
        self.tab.add_script(SOUND_TAP)
        self.game = Game(self.tab, BUILD / "web" / "page")

    def step(self, what, check):
        try:
            return check()
        except Failure as failure:
            raise Failure(f"{what}: {failure}\n{self.tab.report()}") from None

    def test_from_the_first_picture_through_the_title_into_the_story(self):
        held = Held(self.tab, HELD)
        self.tab.open(f"{self.origin}/?test")
        self.step("the first picture", lambda: self.tab.wait_until(
            lambda: self.tab.evaluate("Module.firstPictureAt"), 60, "the game's first picture"))
        loading = self.tab.evaluate(LOADING)
        print(f"first picture after {loading['firstPictureAt']:.0f} ms (its files in at {loading['firstPartAt']:.0f}, "
              f"main at {loading['startedAt']:.0f}); {loading['firstBytes'] / 1e6:.1f} MB of "
              f"{loading['contentBytes'] / 1e6:.1f} MB before it", file=sys.stderr)

        # The canvas fills the page and draws at the device's pixels; the page itself has nothing to scroll.
        self.assertEqual(self.game.box(), [0, 0, 360, 800, 1080, 2400])
        self.assertEqual(self.tab.evaluate("[document.scrollingElement.scrollHeight, innerHeight]"), [800, 800])
        self.assertEqual(self.tab.evaluate(AUDIO_STATE), "suspended", "sound before any touch")

        # The first touch asks for full screen and starts the sound; a later one skips the opening.
        self.step("the first touch", lambda: self.game.tap("Start"))
        self.step("the sound", lambda: self.tab.wait_until(
            lambda: self.tab.evaluate(AUDIO_STATE) == "running", 5, "the sound to start"))
        self.assertTrue(self.tab.evaluate("document.fullscreenElement === document.documentElement"))
        self.step("the opening", lambda: self.game.wait_until(
            lambda: self.game.get("TitleScreen.cursedPreheatCheck") and self.game.get("VideoPlayer.time") > 1.1, 10,
            "the opening's video"))
        self.assertTrue(self.tab.evaluate("Module.screenKeptAwake"), "the opening holds the screen awake")
        self.game.tap("Start")
        self.step("the title", lambda: self.game.wait_until(
            lambda: self.game.get("Artwork/Group.alpha") == 1, 5, "the title"))
        self.game.look("title.en.png")

        # At three device pixels a point, a tap lands on the small language button.
        self.game.tap("Language")
        self.step("Japanese", lambda: self.game.wait_until(lambda: self.game.get("Engine.locale") == "ja", 5,
                                                           "the title in Japanese"))
        self.game.look("title.ja.png")
        # The title takes a second swap only a second after the first.
        self.game.wait_until(lambda: self.game.get("TitleScreen.swapCooldown") >= 1, 5, "the language button to rest")
        self.game.tap("Language")
        self.step("English", lambda: self.game.wait_until(lambda: self.game.get("Engine.locale") == "en", 5,
                                                          "the title in English"))
        self.assertGreater(self.game.sound()["rms"], 0.005, "the title's music is heard")

        # Turned on its side, the canvas follows at the device's pixels, and the picture stays upright between bars.
        self.tab.send("Emulation.setDeviceMetricsOverride",
                      {**PHONE, "width": 800, "height": 360, "screenOrientation": {"type": "landscapePrimary", "angle": 90}})
        self.step("the turn", lambda: self.tab.wait_until(
            lambda: self.game.box() == [0, 0, 800, 360, 2400, 1080], 5, "the canvas to follow the turn"))
        self.game.look("title.turned.png")
        self.tab.send("Emulation.setDeviceMetricsOverride", PHONE)
        self.step("the turn back", lambda: self.tab.wait_until(
            lambda: self.game.box() == [0, 0, 360, 800, 1080, 2400], 5, "the canvas to follow the turn back"))

        # A phone that was locked suspends the sound; when the page shows again, it plays on.
        self.tab.evaluate("Module.SDL2.audioContext.suspend()")
        self.assertEqual(self.tab.evaluate(AUDIO_STATE), "suspended")
        self.tab.evaluate("document.dispatchEvent(new Event('visibilitychange'))")
        self.step("the sound again", lambda: self.tab.wait_until(
            lambda: self.tab.evaluate(AUDIO_STATE) == "running", 5, "the sound to come back"))

        # The press leads to the story, which waits behind the closed gates for the file that is still held.
        self.game.tap("Start")
        self.step("the gates", lambda: self.game.wait_until(lambda: self.game.get("GameState.GatesClosed"), 5,
                                                            "the gates to close"))
        self.tab.evaluate("new Promise(done => setTimeout(done, 2000))")
        self.assertEqual(self.game.scene(), "TitleScreen", "the scene changed before all its files were in")
        self.assertGreater(self.tab.evaluate("Module.filesToCome"), 0)
        held.release()
        self.step("the story", lambda: self.game.arrive("ExampleStorySelect", 60))
        self.assertEqual(self.tab.evaluate("Module.filesToCome"), 0)
        self.game.look("story.png")

    def test_the_canvas_follows_a_change_of_pixel_ratio_alone(self):
        self.tab.open(f"{self.origin}/?test")
        self.step("the first picture", lambda: self.tab.wait_until(
            lambda: self.tab.evaluate("Module.firstPictureAt"), 60, "the game's first picture"))
        # The page dragged to a screen of another density: its size stays, so no resize comes.
        for ratio in (1, 3, 2):
            self.tab.send("Emulation.setDeviceMetricsOverride", {**PHONE, "deviceScaleFactor": ratio})
            self.step(f"the ratio {ratio}", lambda: self.tab.wait_until(
                lambda: self.game.box() == [0, 0, 360, 800, 360 * ratio, 800 * ratio], 5,
                f"the canvas at {ratio} device pixels a point"))

    def test_a_save_that_the_browser_refuses_is_told_once_while_it_goes_on_refusing(self):
        # A phone in Japanese whose storage is full: the game's first save, as the title starts, finds no room.
        self.tab.send("Network.setUserAgentOverride", {"userAgent": self.tab.evaluate("navigator.userAgent"),
                                                       "acceptLanguage": "ja"})
        self.tab.send("Storage.overrideQuotaForOrigin", {"origin": self.origin, "quotaSize": FULL})
        # The other tests start from no save, at the same address.
        self.addCleanup(lambda: self.tab.send("Storage.clearDataForOrigin", {"origin": self.origin,
                                                                             "storageTypes": "indexeddb,local_storage"}))
        self.addCleanup(lambda: self.tab.send("Storage.overrideQuotaForOrigin", {"origin": self.origin}))
        self.tab.open(f"{self.origin}/?test")
        self.step("the notice", lambda: self.game.wait_until(lambda: self.visible("SavePopup/Close"), 60,
                                                             "the save notice"))
        self.assertEqual(self.game.get("Engine.locale"), "ja")
        self.game.look("save_refused.ja.png")
        self.game.tap("SavePopup/Close")
        self.step("the notice closed", lambda: self.game.wait_until(lambda: not self.visible("SavePopup/Close"), 5,
                                                                    "the notice to close"))
        self.step("the opening", lambda: self.game.wait_until(
            lambda: self.game.get("TitleScreen.cursedPreheatCheck") and self.game.get("VideoPlayer.time") > 1.1, 10,
            "the opening's video"))
        self.game.tap("Start")
        self.step("the title", lambda: self.game.wait_until(
            lambda: self.game.get("Artwork/Group.alpha") == 1, 5, "the title"))

        # The language changed on the title is saved: refused while the storage is still full, in the same run of
        # refusals, which is not told again; then stored once there is room, without a word.
        refusals = lambda: sum(REFUSED in line for line in self.tab.console)
        for locale, room in (("en", False), ("ja", True)):
            quota = {} if room else {"quotaSize": FULL}
            self.tab.send("Storage.overrideQuotaForOrigin", {"origin": self.origin, **quota})
            self.game.wait_until(lambda: self.game.get("TitleScreen.swapCooldown") >= 1, 5, "the language button")
            before = refusals()
            self.game.tap("Language")
            self.step(locale, lambda: self.game.wait_until(lambda: self.game.get("Engine.locale") == locale, 5,
                                                           f"the title in {locale}"))
            self.game.settle_saves()
            self.assertEqual(refusals() > before, not room, f"the save in {locale} refused")
            time.sleep(NOTICE_SECONDS)
            self.assertFalse(self.visible("SavePopup/Close"), f"the notice after the change to {locale}")
        self.assertEqual(self.tab.evaluate("Module.storeRefusals"), 1)

    def visible(self, path):
        """Whether a finger could touch the object now."""
        try:
            self.game.ask("place", path)
            return True
        except Failure:
            return False

    def test_the_canvas_keeps_out_of_a_notch_and_the_browser_bars(self):
        self.tab.send("Emulation.setSafeAreaInsetsOverride", {"insets": {"top": 32, "bottom": 24, "left": 0, "right": 0}})
        self.tab.open(f"{self.origin}/?test")
        self.step("the first picture", lambda: self.tab.wait_until(
            lambda: self.tab.evaluate("Module.firstPictureAt"), 60, "the game's first picture"))
        self.assertEqual(self.game.box(), [0, 32, 360, 744, 1080, 2232])
        self.tab.wait_until(lambda: self.tab.evaluate("getComputedStyle(document.getElementById('cover')).opacity") == "0",
                            2, "the loading cover to fade")
        # Only the page's black lies under the insets; the canvas's letterbox begins below the top one.
        picture = png.read(self.game.look("insets.png"))
        for y in (0, 95, 2400 - 72, 2399):
            self.assertEqual({picture.pixel(x, y) for x in range(0, 1080, 60)}, {(0, 0, 0)}, f"row {y}")


if __name__ == "__main__":
    FOLDER, BUILD = folders_before_tests(FOLDER, BUILD)
    unittest.main()
