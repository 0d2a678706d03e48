"""The player's files in a real browser: saves found again after a reload, never a part of one, links in the page's
address, and a second tab taking the saves over from the first.

Runs the page that storage_page_web.cpp makes in each flavour of the web build, served on loopback: the one with threads
(build-web/threads/) with the headers that let a module share its memory, the single-threaded one (build-web/single/)
without them, as a plain page is. Each load of that page says on the console what it found, then saves the next count.
"""

import functools
import http.server
import pathlib
import re
import threading
import time
import unittest

from browser import Chromium, Failure

BUILDS = pathlib.Path(__file__).resolve().parents[2] / "build-web"
PAGE = "versefall-storage-page.html"
LOADED = r"console\.log: loaded (\w+) (-?\d+) in (\S+) link=(\S*) token=(\S+)$"


class Site(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}
    isolated = True

    def end_headers(self):
        if self.isolated:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *_):
        pass


class Page:
    """A tab on the storage page, reading what each of its loads said in turn."""

    def __init__(self, browser, url, before=None):
        self.tab = browser.open_tab()
        self.read = 0
        if before:
            self.tab.add_script(before)
        self.tab.open(url)

    def next_line(self, pattern, timeout=30):
        def found():
            while self.read < len(self.tab.console):
                self.read += 1
                if match := re.match(pattern, self.tab.console[self.read - 1]):
                    return match
            return None

        try:
            return self.tab.wait_until(found, timeout, pattern)
        except Failure as failure:
            raise Failure(f"{failure}\n{self.tab.report()}") from None

    def loaded(self):
        """What a load found: "none", "whole" or "broken", the count, the folder, the launch link and the account."""
        found, count, folder, link, token = self.next_line(LOADED).groups()
        return found, int(count), folder, link, token

    def reload(self):
        self.tab.reload()
        return self.loaded()

    def settled(self):
        self.tab.evaluate("Module.dataFolderSettled()")


class Storage(unittest.TestCase):
    flavour = "threads"

    @classmethod
    def setUpClass(cls):
        folder = BUILDS / cls.flavour
        if not (folder / PAGE).exists():
            raise unittest.SkipTest(f"the web build has not made {PAGE} in {folder}")
        site = type("FlavouredSite", (Site,), {"isolated": cls.flavour == "threads"})
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(site, directory=folder))
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.url = f"http://127.0.0.1:{cls.server.server_address[1]}/{PAGE}"

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()

    def setUp(self):
        self.browser = Chromium()  # a profile of its own, with nothing stored
        self.addCleanup(self.browser.close)

    def test_a_reload_finds_the_save_and_the_account_as_they_were_left(self):
        page = Page(self.browser, self.url)
        found, count, folder, _, token = page.loaded()
        self.assertEqual(page.tab.evaluate("crossOriginIsolated"), self.flavour == "threads")
        self.assertEqual((found, count, folder), ("none", -1, "/data"))
        self.assertNotEqual(token, "none")
        page.settled()
        self.assertEqual(page.reload(), ("whole", 0, "/data", "", token))
        for how, change in enumerate(["removed", "renamed"]):
            page.settled()
            page.tab.evaluate(f"Module._TakeSaveAway({how})")
            page.settled()
            self.assertEqual(page.reload()[:2], ("none", -1), f"the save was {change} before the reload")

    def test_reloads_before_the_sync_is_done_find_a_whole_save(self):
        page = Page(self.browser, self.url)
        last = page.loaded()[1]
        for _ in range(6):
            found, count, *_ = page.reload()
            self.assertEqual(found, "whole" if count >= 0 else "none")
            self.assertGreaterEqual(count, last)
            last = count

    def test_links_come_from_the_address(self):
        page = Page(self.browser, self.url + "#event:3D37F7")
        self.assertEqual(page.loaded()[3], "versefall://open?event:3D37F7")
        self.assertEqual(page.tab.evaluate("location.hash"), "", "a reload would open the link again")
        for hash, link in [("tambrel-course:%41bc", "versefall://open?tambrel-course:Abc"),
                           ("versefall://open?event:1", "versefall://open?event:1"),
                           ("%E0%A4%A", "versefall://open?%E0%A4%A")]:  # not an escape: taken as it is
            page.tab.evaluate(f"location.hash = {hash!r}")
            self.assertEqual(page.next_line(r"console\.log: link (\S+)$").group(1), link)
        page.settled()
        self.assertEqual(page.reload()[3], "")

    def test_the_tab_opened_last_takes_the_saves_over(self):
        first = Page(self.browser, self.url)
        last = first.loaded()[1] + 1
        first.settled()

        second = Page(self.browser, self.url)
        self.assertEqual(second.loaded()[:2], ("whole", last))
        self.assertIn("open in another tab", first.tab.evaluate("document.body.innerText"))
        # The first tab's copy is older: storing it would put back the save that the second has replaced.
        first.tab.evaluate("Module._WriteStaleSave(), Module.dataFolderSettled()")
        second.settled()
        self.assertEqual(second.reload()[:2], ("whole", last + 1))

        # A reload takes the saves back, and finds the second tab's.
        self.assertEqual(first.reload()[:2], ("whole", last + 2))
        self.assertIn("open in another tab", second.tab.evaluate("document.body.innerText"))

    def test_addresses_and_own_pages_open_in_new_tabs(self):
        opened = []
        self.browser.listen(None, "Target.targetInfoChanged", lambda _, info: opened.append(info["targetInfo"]))
        self.browser.send("Target.setDiscoverTargets", {"discover": True})
        page = Page(self.browser, self.url)
        page.loaded()
        # As a tap's frame does, which the browser lets open one tab.
        for which in range(3):
            page.tab.send("Runtime.evaluate", {"expression": f"Module._OpenPage({which})", "userGesture": True})
        site = self.url.rsplit("/", 1)[0]
        wanted = {"https://example.org/news?a=1", f"{site}/assets/pages/news%20en.html"}
        urls = lambda: {info["url"] for info in opened if info["type"] == "page"}
        page.tab.wait_until(lambda: wanted <= urls(), 10, f"tabs at {wanted}, not only {urls()}")
        self.assertIn("There is no page at", page.next_line(r".*There is no page at.*").group(0))
        self.assertFalse(any("count.save" in url for url in urls()))

    def test_a_tab_taken_over_while_it_reads_the_saves_never_starts(self):
        slow = Page(self.browser, self.url, before=SLOW_STORAGE)
        slow.tab.wait_until(lambda: slow.tab.evaluate("localStorage.getItem('versefall.dataOwner')"), 10,
                            "the slow tab to claim the saves")
        second = Page(self.browser, self.url)
        self.assertEqual(second.loaded()[:2], ("none", -1))
        slow.tab.wait_until(lambda: "open in another tab" in slow.tab.evaluate("document.body.innerText"), 10,
                            "the slow tab to give way")
        time.sleep(1)  # for a game that would start after all
        self.assertFalse(slow.tab.evaluate("Module.calledRun"))
        self.assertFalse([line for line in slow.tab.console if "loaded" in line])


class StorageWithoutThreads(Storage):
    flavour = "single"


# The browser's storage taking 1.5 s to open, as on a slow phone.
SLOW_STORAGE = """(() => {
    const open = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function (...args) {
        const request = open.apply(this, args);
        let handler = null;
        Object.defineProperty(request, "onsuccess", {set: (h) => { handler = h; }, get: () => handler});
        request.addEventListener("success", (event) => setTimeout(() => handler?.call(request, event), 1500));
        return request;
    };
})()"""


if __name__ == "__main__":
    unittest.main()
