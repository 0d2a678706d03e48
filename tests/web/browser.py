"""Headless Chromium driven over its DevTools protocol, on a pipe, as a phone in portrait."""

import base64
import fcntl
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time

CHROMIUM = os.environ.get("VERSEFALL_CHROMIUM", "/usr/bin/chromium")

# A phone held upright: 1080 x 2400 device pixels at a device pixel ratio of 3.
PHONE = {"width": 360, "height": 800, "deviceScaleFactor": 3, "mobile": True,
         "screenOrientation": {"type": "portraitPrimary", "angle": 0}}

# Chromium reads commands from fd 3 and writes its replies to fd 4, each a JSON text ended by NUL.
COMMANDS_FD, REPLIES_FD = 3, 4


def folders_before_tests(*defaults):
    """The folders named on the command line ahead of unittest's own arguments, taken out of them, each in place of
    its default."""
    folders = []
    for default in defaults:
        named = len(sys.argv) > 1 and not sys.argv[1].startswith("-")
        folders.append(pathlib.Path(sys.argv.pop(1)).resolve() if named else default)
    return folders


class Failure(Exception):
    """A step that did not happen: a timed-out wait, a failed command, a page that threw."""


def _high(fd):
    """A copy of fd above the numbers that the child's pipe takes, and the original closed."""
    copy = fcntl.fcntl(fd, fcntl.F_DUPFD, 10)
    os.close(fd)
    return copy


class Chromium:
    """One browser with a fresh profile, gone with everything it wrote when closed."""

    def __init__(self, arguments=()):
        self.profile = tempfile.mkdtemp(prefix="versefall-chromium-")
        commands_read, self._commands = map(_high, os.pipe())
        self._replies, replies_write = map(_high, os.pipe())

        def place_pipes():
            os.dup2(commands_read, COMMANDS_FD)
            os.dup2(replies_write, REPLIES_FD)

        self.process = subprocess.Popen(
            [CHROMIUM, "--headless=new", "--no-sandbox", "--remote-debugging-pipe",
             f"--user-data-dir={self.profile}", "--no-first-run", "--no-default-browser-check",
             # Tests talk only to loopback: no name but localhost is found, so none of the browser's own services
             # reaches out, and they are asked not to try.
             "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE localhost, EXCLUDE 127.0.0.1, EXCLUDE [::1]",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--disable-domain-reliability", "--disable-client-side-phishing-detection", "--no-pings",
             "--mute-audio", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", *arguments],
            pass_fds=(COMMANDS_FD, REPLIES_FD), preexec_fn=place_pipes,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        os.close(commands_read)
        os.close(replies_write)

        self._lock = threading.Lock()
        self._next_id = 0
        self._waiting = {}  # id -> [event, reply]
        self._listeners = []  # (session, method prefix, function)
        self.stderr = []
        self.late_failures = []
        threading.Thread(target=self._read, daemon=True).start()
        threading.Thread(target=self._read_stderr, daemon=True).start()

    def _read(self):
        pending = b""
        while chunk := os.read(self._replies, 1 << 20):
            pending += chunk
            *messages, pending = pending.split(b"\0")
            for message in messages:
                self._dispatch(json.loads(message))
        with self._lock:  # the browser is gone: nobody waits any longer
            for waiting in self._waiting.values():
                waiting[1] = {"error": {"message": "the browser closed"}}
                waiting[0].set()

    def _read_stderr(self):
        for line in self.process.stderr:
            self.stderr.append(line.decode(errors="replace").rstrip())

    def _dispatch(self, message):
        if "id" in message:
            with self._lock:
                waiting = self._waiting.pop(message["id"], None)
            if waiting:
                waiting[1] = message
                waiting[0].set()
            return
        for session, prefix, function in list(self._listeners):
            if message.get("sessionId") == session and message["method"].startswith(prefix):
                function(message["method"], message.get("params", {}))

    def listen(self, session, prefix, function):
        self._listeners.append((session, prefix, function))

    def _write(self, method, params, session):
        with self._lock:
            self._next_id += 1
            ident = self._next_id
            waiting = self._waiting[ident] = [threading.Event(), None]
        message = {"id": ident, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        return ident, waiting

    def post(self, method, params=None, session=None):
        """Sends a command without waiting for its answer; the browser carries out commands in the order sent. A
        failure is kept in `late_failures`."""
        ident, waiting = self._write(method, params, session)

        def check():
            waiting[0].wait()
            if "error" in waiting[1]:
                self.late_failures.append(f"{method}: {waiting[1]['error'].get('message')}")

        threading.Thread(target=check, daemon=True).start()

    def send(self, method, params=None, session=None, timeout=30):
        _, waiting = self._write(method, params, session)
        if not waiting[0].wait(timeout):
            raise Failure(f"{method} had no answer in {timeout} s")
        reply = waiting[1]
        if "error" in reply:
            raise Failure(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    def open_tab(self):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        return Tab(self, session)

    def close(self):
        try:
            self.send("Browser.close", timeout=5)
            self.process.wait(10)
        except (Failure, OSError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()
        for fd in (self._commands, self._replies):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


class Tab:
    """A page as a phone shows it: portrait, touch only, at the phone's pixel ratio. It keeps what the page's console
    said, to print when a step fails."""

    def __init__(self, browser, session):
        self.browser = browser
        self.session = session
        self.console = []
        self._loaded = threading.Event()
        self._fingers = {}  # id -> (x, y) in CSS pixels
        browser.listen(session, "Runtime.", self._on_runtime)
        browser.listen(session, "Log.entryAdded", self._on_log)
        browser.listen(session, "Page.loadEventFired", lambda *_: self._loaded.set())
        for domain in ("Page", "Runtime", "Log"):
            self.send(f"{domain}.enable")
        self.send("Emulation.setDeviceMetricsOverride", PHONE)
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 10})

    def send(self, method, params=None, timeout=30):
        return self.browser.send(method, params, self.session, timeout)

    def _on_runtime(self, method, params):
        if method == "Runtime.consoleAPICalled":
            words = [str(a.get("value", a.get("description", a.get("type")))) for a in params.get("args", [])]
            self.console.append(f"console.{params.get('type')}: {' '.join(words)}")
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            thrown = details.get("exception", {}).get("description") or details.get("text")
            self.console.append(f"uncaught: {thrown}")

    def _on_log(self, _, params):
        entry = params.get("entry", {})
        self.console.append(f"{entry.get('source')} {entry.get('level')}: {entry.get('text')} {entry.get('url', '')}")

    def add_script(self, source):
        """Runs source in every document this tab opens from now on, before the page's own scripts."""
        self.send("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def open(self, url, timeout=30):
        self._loaded.clear()
        self._fingers.clear()
        navigation = self.send("Page.navigate", {"url": url})
        if navigation.get("errorText"):
            raise Failure(f"{url}: {navigation['errorText']}")
        if not self._loaded.wait(timeout):
            raise Failure(f"{url} did not load in {timeout} s")

    def reload(self, timeout=30):
        self._loaded.clear()
        self._fingers.clear()
        self.send("Page.reload", {"ignoreCache": False})
        if not self._loaded.wait(timeout):
            raise Failure(f"the page did not load again in {timeout} s")

    def evaluate(self, expression, timeout=30):
        """The value of a JavaScript expression; a promise is awaited."""
        reply = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True},
                          timeout)
        if "exceptionDetails" in reply:
            details = reply["exceptionDetails"]
            raise Failure(f"{expression[:80]}: {details.get('exception', {}).get('description') or details['text']}")
        return reply["result"].get("value")

    def wait_until(self, condition, timeout, what, interval=0.05):
        """The first true value of condition(), checked every interval, or a Failure naming what after timeout s."""
        end = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > end:
                raise Failure(f"timed out after {timeout} s waiting for {what}")
            time.sleep(interval)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))

    # Fingers, in the page's CSS pixels. Each event carries every finger that is still down, and the browser tells the
    # page which of them changed; one that is gone from the list has been lifted, and the last one leaves none. The
    # browser answers a touch once the page has taken it, after the frame that the page is busy with: a tap waits for
    # that, so that its press and its release come in frames of their own as a finger's do; a finger that plays notes
    # on time does not wait (`wait=False`).
    def _touch(self, kind, wait):
        points = [{"x": x, "y": y, "id": finger, "radiusX": 4, "radiusY": 4, "force": 1}
                  for finger, (x, y) in self._fingers.items()]
        params = {"type": kind, "touchPoints": points}
        if wait:
            self.send("Input.dispatchTouchEvent", params)
        else:
            self.browser.post("Input.dispatchTouchEvent", params, self.session)

    def press(self, finger, x, y, wait=True):
        self._fingers[finger] = (x, y)
        self._touch("touchStart", wait)

    def move(self, finger, x, y, wait=True):
        self._fingers[finger] = (x, y)
        self._touch("touchMove", wait)

    def release(self, finger, wait=True):
        del self._fingers[finger]
        self._touch("touchMove" if self._fingers else "touchEnd", wait)

    def tap(self, x, y, finger=0):
        self.press(finger, x, y)
        self.release(finger)

    # A phone put away: another tab in front hides the page, and a lock then freezes it, running none of its script,
    # until it is woken and shown again.
    def hide(self):
        self._in_front = self.browser.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.browser.send("Target.activateTarget", {"targetId": self._in_front})
        self.wait_until(lambda: self.evaluate("document.visibilityState") == "hidden", 5, "the page to be hidden")

    def freeze(self):
        self.send("Page.setWebLifecycleState", {"state": "frozen"})

    def show(self):
        self.send("Page.setWebLifecycleState", {"state": "active"})
        self.send("Page.bringToFront")
        self.browser.send("Target.closeTarget", {"targetId": self._in_front})
        self.wait_until(lambda: self.evaluate("document.visibilityState") == "visible", 5, "the page to show")

    def report(self):
        """What the page's console said, for a failure's message, and any command that failed unwatched."""
        lines = ["the page's console:", *("    " + line for line in self.console[-200:])]
        if self.browser.late_failures:
            lines += ["commands that failed:", *("    " + line for line in self.browser.late_failures)]
        if self.browser.process.poll() is not None:
            lines += [f"the browser ended ({self.browser.process.returncode}), saying:",
                      *("    " + line for line in self.browser.stderr[-20:])]
        return "\n".join(lines)
