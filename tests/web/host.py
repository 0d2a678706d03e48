"""The game's web host on a free loopback port, serving the web build, for a test or a measurement in a browser."""

import contextlib
import os
import subprocess
import tempfile
import threading

from browser import Failure

HOST_START_SECONDS = 20


@contextlib.contextmanager
def serving(build, site, content, log):
    """Runs the web host with the web build on a free loopback port, and yields its address."""
    with tempfile.TemporaryDirectory(prefix="versefall-web-") as scratch:
        command = [os.path.join(build, "versefall-host"), "--port", "0", "--database", os.path.join(scratch, "db"),
                   "--web", site, "--assets", os.path.join(build, "assets"), "--content", content]
        with open(log, "w") as output, subprocess.Popen(command, stdout=subprocess.PIPE, stderr=output,
                                                         text=True) as host:
            greeting = []
            reader = threading.Thread(target=lambda: greeting.append(host.stdout.readline()), daemon=True)
            reader.start()
            reader.join(HOST_START_SECONDS)
            try:
                if not greeting or "listening on" not in greeting[0]:
                    raise Failure(f"the web host did not start: {' '.join(command)}")
                yield greeting[0].split("listening on", 1)[1].strip()
            finally:
                host.terminate()
                host.wait(10)
