"""The content streaming into the page over a slow network that goes away: the game plays on with what it has, says
what is missing, waits behind the gates only for a scene that needs what has not come, and goes on by itself once the
host answers again on the same port. The loading cover says how much is left, in English and in Japanese.

Usage: streaming_test.py [BUILD_WEB_FOLDER [BUILD_FOLDER]]. The screenshots go to BUILD_FOLDER/web/streaming.
"""

import pathlib
import re
import subprocess
import tempfile
import time
import unittest

from browser import Chromium, Failure, folders_before_tests
from game import Game

ROOT = pathlib.Path(__file__).resolve().parents[2]
FOLDER = ROOT / "build-web"
BUILD = ROOT / "build"
# A phone's slow Wi-Fi, in bytes a second and milliseconds, which makes the content stream for more than a minute.
SLOW = {"offline": False, "latency": 20, "downloadThroughput": 20e6 / 8, "uploadThroughput": 20e6 / 8}
FAST = {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}
# How long the host stays away once the game shows: past several of the page's tries, in seconds.
AWAY_SECONDS = 8
# The page's longest wait between tries, and some, in seconds.
BACK_SECONDS = 30

STATUS = "document.getElementById('status').textContent"
NOTE = "[...document.getElementById('note').classList].includes('shown') && document.getElementById('note').textContent"
COVER_GONE = "document.getElementById('cover').classList.contains('gone')"


class Host:
    """versefall-host on a loopback port, stopped and started again on the same one."""

    def __init__(self):
        self.data = tempfile.TemporaryDirectory(prefix="versefall-streaming-")
        self.port = 0
        self.process = None

    def start(self):
        self.process = subprocess.Popen(
            [BUILD / "versefall-host", "--port", str(self.port), "--database", f"{self.data.name}/db", "--web",
             FOLDER / "site", "--assets", BUILD / "assets", "--content", ROOT / "content"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        origin = self.process.stdout.readline().split()[-1]
        self.port = int(origin.rsplit(":", 1)[1])
        return origin

    def stop(self):
        # At once, as a network cut off would: a host told to stop would first finish what it was sending.
        self.process.kill()
        self.process.wait(10)
        self.process.stdout.close()

    def close(self):
        if self.process.poll() is None:
            self.stop()
        self.data.cleanup()


class Streaming(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Chromium()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.host = Host()
        self.origin = self.host.start()
        self.tab = self.browser.open_tab()
        self.tab.send("Network.enable")
        self.tab.send("Network.emulateNetworkConditions", SLOW)
        self.game = Game(self.tab, BUILD / "web" / "streaming")

    def tearDown(self):
        self.host.close()

    def step(self, what, check):
        try:
            return check()
        except Failure as failure:
            raise Failure(f"{what}: {failure}\n{self.tab.report()}") from None

    def megabytes_left(self, pattern):
        """The megabytes that the cover's line says are left, once it says so in the pattern's words."""
        said = self.tab.wait_until(lambda: re.fullmatch(pattern, self.tab.evaluate(STATUS) or ""), 30,
                                   f"the cover to say {pattern}")
        return float(said.group(1))

    def test_the_game_plays_on_while_the_host_is_away_and_goes_on_when_it_is_back(self):
        self.tab.open(f"{self.origin}/?test")
        left = self.step("the cover", lambda: self.megabytes_left(r"Loading: (\d+\.\d)\sMB\sto\sgo"))
        self.assertGreater(left, 1)
        self.game.look("cover.en.png")
        self.step("the first picture", lambda: self.tab.wait_until(
            lambda: self.tab.evaluate("Module.firstPictureAt"), 120, "the game's first picture"))
        # The game's own icon, where a browser looks for it.
        self.assertEqual(self.tab.evaluate(
            "fetch('/favicon.ico').then(async r => [r.status, [...new Uint8Array(await r.arrayBuffer())].slice(0, 4)])"),
            [200, [0, 0, 1, 0]])
        time.sleep(3)
        coming = self.tab.evaluate("Module.filesToCome")
        self.assertGreater(coming, 0, "the content was in before the host went away")
        self.host.stop()

        # The game plays on, and says what it is waiting for; nothing covers it.
        said = self.step("the note", lambda: self.tab.wait_until(lambda: self.tab.evaluate(NOTE), 30, "the note"))
        self.assertRegex(said, r"^Waiting for the network: \d+\.\d\sMB\sto\sgo$")
        self.game.tap("Start")
        self.step("the opening", lambda: self.game.wait_until(
            lambda: self.game.get("TitleScreen.cursedPreheatCheck") and self.game.get("VideoPlayer.time") > 1.1, 10,
            "the opening's video"))
        self.game.tap("Start")
        self.step("the title", lambda: self.game.wait_until(
            lambda: self.game.get("Artwork/Group.alpha") == 1, 10, "the title"))
        self.game.look("note.en.png")

        # A scene that needs what has not come waits behind the closed gates for it.
        self.game.tap("Start")
        self.step("the gates", lambda: self.game.wait_until(lambda: self.game.get("GameState.GatesClosed"), 5,
                                                            "the gates to close"))
        time.sleep(AWAY_SECONDS)
        self.assertEqual(self.game.scene(), "TitleScreen")
        self.assertTrue(self.tab.evaluate(COVER_GONE), "the loading cover came back over the game")
        self.assertGreater(self.tab.evaluate("Module.filesToCome"), 0)

        # The host answers again on the same port: the rest comes by itself, the note goes, and so does the scene.
        self.assertEqual(self.host.start(), self.origin)
        self.tab.send("Network.emulateNetworkConditions", FAST)
        self.step("the note gone", lambda: self.tab.wait_until(lambda: not self.tab.evaluate(NOTE), BACK_SECONDS,
                                                               "the note to go"))
        self.step("the story", lambda: self.game.arrive("ExampleStorySelect", 120))
        self.assertEqual(self.tab.evaluate("Module.filesToCome"), 0)
        self.assertTrue(self.tab.evaluate(COVER_GONE))
        self.game.look("story.png")

    def test_the_cover_says_how_much_is_left_in_japanese(self):
        self.tab.send("Network.setUserAgentOverride", {"userAgent": self.tab.evaluate("navigator.userAgent"),
                                                       "acceptLanguage": "ja"})
        self.tab.open(f"{self.origin}/?test")
        left = self.step("the cover", lambda: self.megabytes_left(r"読み込み中（残り\s(\d+\.\d)\sMB）"))
        self.assertGreater(left, 1)
        self.game.look("cover.ja.png")


if __name__ == "__main__":
    FOLDER, BUILD = folders_before_tests(FOLDER, BUILD)
    unittest.main()
