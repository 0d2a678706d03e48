"""The web game's requests in a real browser: the limits and errors of the desktop's, forms posted as the desktop posts
them, the time from the host that served the page, and the real host serving the page isolated.

Runs the page that net_page_web.cpp makes, which the web build with threads leaves in build-web/threads/: first from a
scripted server on loopback that answers each request in its own way, then from versefall-host itself.
Usage: net_test.py [BUILD_WEB_FOLDER [BUILD_FOLDER]].
"""

import functools
import http.server
import pathlib
import re
import subprocess
import tempfile
import threading
import time
import unittest

from browser import Chromium, Failure, folders_before_tests

ROOT = pathlib.Path(__file__).resolve().parents[2]
FOLDER = ROOT / "build-web" / "threads"
BUILD = ROOT / "build"
PAGE = "versefall-net-page.html"
REQUEST = r"console\.log: request (\w+)\|([^|]*)\|(.*)$"
TIME = r"console\.log: time (\d+) local (\d+) reach (\d)$"
# The scripted server's clock runs an hour ahead, so that a page that took its own could not pass.
AHEAD_MS = 3_600_000
FROM_1900_MS = 2_208_988_800_000


class Scripted(http.server.SimpleHTTPRequestHandler):
    """The page's files, with the isolation headers, and the requests that the page sends."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}
    protocol_version = "HTTP/1.1"
    posted = []  # (Content-Type, body) of each POST

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def reply(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        routes = {
            "/ok": lambda: self.reply(200, b"success"),
            "/long": lambda: self.reply(200, b"success!"),
            "/oops": lambda: self.reply(500, b"oops"),
            "/moved": lambda: self.reply(302, b"", [("Location", "/ok")]),
            "/hang": lambda: time.sleep(3),
            "/time": lambda: self.reply(200, str(int(time.time() * 1000) + FROM_1900_MS + AHEAD_MS).encode()),
        }
        route = routes.get(self.path)
        return route() if route else super().do_GET()

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        Scripted.posted.append((self.headers.get("Content-Type"), body))
        self.reply(200, b"received")

    def log_message(self, *_):
        pass


class Page:
    def __init__(self, browser, url):
        self.tab = browser.open_tab()
        self.tab.open(url)

    def lines(self, pattern, count, timeout=20):
        """The matches of the first count lines of the console that match pattern."""
        def found():
            matches = [m for line in self.tab.console if (m := re.match(pattern, line))]
            return matches if len(matches) >= count else None

        try:
            return self.tab.wait_until(found, timeout, f"{count} lines like {pattern}")
        except Failure as failure:
            raise Failure(f"{failure}\n{self.tab.report()}") from None


class Requests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not (FOLDER / PAGE).exists():
            raise unittest.SkipTest(f"the web build has not made {PAGE} in {FOLDER}")
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Scripted, directory=FOLDER))
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.browser = Chromium()
        cls.page = Page(cls.browser, f"http://127.0.0.1:{cls.server.server_address[1]}/{PAGE}")
        cls.replies = {m[1]: (m[2], m[3]) for m in cls.page.lines(REQUEST, 13)}

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.shutdown()

    def test_ends_as_the_desktop_does(self):
        cases = {
            "ok": ("", "success"),
            "absolute": ("", "success"),
            "exact": ("", "success"),
            "long": ("The reply is too long", ""),
            "status": ("HTTP status 500", "oops"),
            "redirect": ("The reply is a redirection, which is not followed", ""),
            "hang": ("Timeout was reached", ""),
            "elsewhere": ("Only https is spoken, and http to the page's own host or this machine", ""),
            "malformed": ("The address is malformed", ""),
            "unreachable": ("Could not reach the host", ""),
            "off": ("The network is turned off", ""),
        }
        for name, ending in cases.items():
            self.assertEqual(self.replies.get(name), ending, name)

    def test_posts_forms_byte_for_byte(self):
        self.assertEqual(self.replies["form"], ("", "received"))
        self.assertEqual(self.replies["empty"], ("", "received"))
        forms = [(kind, body) for kind, body in Scripted.posted if kind and kind.startswith("multipart/form-data")]
        self.assertEqual(len(forms), 1, Scripted.posted)
        kind, body = forms[0]
        boundary = kind.split("boundary=")[1].encode()
        self.assertEqual(body, b"--" + boundary + b'\r\nContent-Disposition: form-data; name="q"\r\n\r\nSGVs+/8=\r\n'
                         + b"--" + boundary + b'\r\nContent-Disposition: form-data; name="lines"\r\n\r\na\r\n--b\n\r\n'
                         + b"--" + boundary + b"--\r\n")
        self.assertIn(b"", [body for kind, body in Scripted.posted if not kind])

    def test_abandoned_requests_leave_nothing_behind(self):
        self.assertEqual(self.page.tab.evaluate("globalThis.vfHttp.requests.size"), 0)

    def test_takes_the_time_from_its_host(self):
        host, local, reach = map(int, self.page.lines(TIME, 1)[0].groups())
        # Give or take the round trip to loopback and the frame that read it.
        self.assertAlmostEqual(host - local, AHEAD_MS, delta=200)
        self.assertEqual(reach, 1)


class Host(unittest.TestCase):
    def test_serves_the_page_isolated_and_keeps_its_cloud_copies(self):
        if not (FOLDER / PAGE).exists():
            raise unittest.SkipTest(f"the web build has not made {PAGE} in {FOLDER}")
        with tempfile.TemporaryDirectory() as data:
            folders = ["--web", FOLDER, "--assets", data, "--content", data]
            host = subprocess.Popen([BUILD / "versefall-host", "--port", "0", "--database", f"{data}/db", *folders],
                                    stdout=subprocess.PIPE, text=True)
            self.addCleanup(host.stdout.close)
            self.addCleanup(host.wait)
            self.addCleanup(host.terminate)
            origin = host.stdout.readline().split()[-1]
            with Chromium() as browser:
                page = Page(browser, f"{origin}/{PAGE}?host")
                self.assertTrue(page.tab.evaluate("crossOriginIsolated"))
                replies = {m[1]: (m[2], m[3]) for m in page.lines(REQUEST, 2)}
                self.assertEqual(replies, {"save": ("", "success"), "load": ("", "blob")})
                host_time, local, _ = map(int, page.lines(TIME, 1)[0].groups())
                self.assertAlmostEqual(host_time, local, delta=1000)


if __name__ == "__main__":
    FOLDER, BUILD = folders_before_tests(FOLDER, BUILD)
    unittest.main()
