"""The single-threaded game on a page that is not cross-origin isolated, as a phone sees the page that it opens by the
host's address on its network: the page takes the module built without threads, the title shows with its video, and
its music plays on: the frames decode it ahead of the mixer, which hears no gap in it.

Runs versefall-host on loopback behind a relay that leaves the isolation headers out of every reply.
Usage: single_test.py [SITE_FOLDER [BUILD_FOLDER]].
"""

import http.client
import http.server
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
import wave

from browser import Chromium, folders_before_tests
from game import SOUND_TAP, Game

ROOT = pathlib.Path(__file__).resolve().parents[2]
SITE = ROOT / "build-web" / "site"
BUILD = ROOT / "build"
ISOLATION = {"cross-origin-opener-policy", "cross-origin-embedder-policy", "cross-origin-resource-policy"}
# Set per reply by the relay itself.
HOP = {"connection", "keep-alive", "transfer-encoding", "content-length"}
LISTENED = 20  # seconds of the title
# The share of the mix that the mixer may decode itself, after frames that took long on a busy machine: the rest the
# frames decode ahead.
MOST_LATE = 0.05
# The title's first sound is its opening film's, which ends in a second and a half of silence before the title's own
# music, 9.5 s after it began: the mix is searched for gaps from a little later on.
MUSIC_FROM = 11


class Relay(http.server.BaseHTTPRequestHandler):
    """Passes each request to the host and its reply back, less the isolation headers."""

    upstream = None  # (host, port)

    def relay(self):
        length = int(self.headers.get("Content-Length", 0))
        body = self.rfile.read(length) if length else None
        connection = http.client.HTTPConnection(*self.upstream, timeout=30)
        headers = {k: v for k, v in self.headers.items() if k.lower() not in HOP | {"host"}}
        connection.request(self.command, self.path, body, headers)
        reply = connection.getresponse()
        data = reply.read()
        connection.close()
        self.send_response(reply.status, reply.reason)
        for name, value in reply.getheaders():
            if name.lower() not in ISOLATION | HOP:
                self.send_header(name, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)

    do_GET = do_POST = do_HEAD = relay

    def log_message(self, *_):
        pass


def longest_silence(path, after):
    """Seconds: the longest run of samples at zero in a mono 16-bit WAV, from `after` seconds past its first sound on,
    and how many seconds that searched."""
    with wave.open(path, "rb") as file:
        rate = file.getframerate()
        data = memoryview(file.readframes(file.getnframes())).cast("h")
    first = next((i for i, sample in enumerate(data) if sample), len(data))
    searched = data[first + int(after * rate):]
    longest = run = 0
    for sample in searched:
        run = run + 1 if sample == 0 else 0
        longest = max(longest, run)
    return longest / rate, len(searched) / rate


class SingleThreaded(unittest.TestCase):
    def test_plays_the_title_and_its_music_unbroken_where_the_page_cannot_share_memory(self):
        if not (SITE / "single" / "versefall.js").exists():
            missing = f"the web build has not made single/versefall.js in {SITE}"
            if os.environ.get("VERSEFALL_WEB_REQUIRED"):
                self.fail(missing)
            raise unittest.SkipTest(missing)
        data = tempfile.mkdtemp(prefix="versefall-single-")
        host = subprocess.Popen([BUILD / "versefall-host", "--port", "0", "--database", f"{data}/db", "--web", SITE,
                                 "--assets", BUILD / "assets", "--content", ROOT / "content"],
                                stdout=subprocess.PIPE, text=True)
        self.addCleanup(host.stdout.close)
        self.addCleanup(host.wait)
        self.addCleanup(host.terminate)
        origin = urllib.parse.urlsplit(host.stdout.readline().split()[-1])
        Relay.upstream = (origin.hostname, origin.port)
        relay = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Relay)
        threading.Thread(target=relay.serve_forever, daemon=True).start()
        self.addCleanup(relay.server_close)
        self.addCleanup(relay.shutdown)

        with Chromium(["--autoplay-policy=no-user-gesture-required"]) as browser:
            tab = browser.open_tab()
            tab.add_script(SOUND_TAP)
            tab.open(f"http://127.0.0.1:{relay.server_port}/?test")
            game = Game(tab, data)
            self.assertFalse(tab.evaluate("crossOriginIsolated"))
            game.wait_until(game.running, 60, "the game")
            modules = tab.evaluate("performance.getEntriesByType('resource').map(e => new URL(e.name).pathname)"
                                   ".filter(p => p.endsWith('/versefall.js'))")
            self.assertEqual(modules, ["/single/versefall.js"])
            game.arrive("TitleScreen", 60)

            late = game.get("Engine.lateSoundSamples")
            start = time.monotonic()
            while time.monotonic() - start < LISTENED:
                self.assertEqual(game.scene(), "TitleScreen")
                time.sleep(0.5)
            late = game.get("Engine.lateSoundSamples") - late
            sound = game.sound()
            game.look("single-title.png")
            heard = game.save_sound("single-title.wav")

        # The browser asked for as much sound as the time gone, and the mix had it: a gap of silence shows in it.
        self.assertGreater(sound["frames"], 0.9 * LISTENED * sound["rate"])
        self.assertGreater(sound["rms"], 0.01)
        silence, searched = longest_silence(heard, after=MUSIC_FROM)
        print(f"{sound['frames'] / sound['rate']:.1f} s heard, rms {sound['rms']:.3f}, {late} samples late, longest "
              f"silence {silence * 1000:.0f} ms in {searched:.1f} s of music; kept in {data}", file=sys.stderr)
        self.assertLess(late, MOST_LATE * LISTENED * 44100)
        self.assertGreater(searched, 5)
        self.assertLess(silence, 0.05)


if __name__ == "__main__":
    SITE, BUILD = folders_before_tests(SITE, BUILD)
    unittest.main()
