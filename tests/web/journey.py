"""Plays one web journey: the web host serves the web build on loopback, and headless Chromium plays it as a phone.

    journey.py NAME BUILD SITE CONTENT

BUILD is the desktop build (its web host and assets), SITE the web build's site folder, CONTENT the checkout's content
folder. Screenshots, the sound recorded and the logs go to BUILD/web-journeys/NAME. Without a site the journey is
skipped (exit 77), but where VERSEFALL_WEB_REQUIRED is set (ctest --preset web, which ./check runs after building
the site), when it fails.
"""

import argparse
import contextlib
import os
import shutil
import sys
import traceback

from browser import Chromium, Failure
from game import SOUND_TAP, Game
from host import serving
import journeys
import phone

SKIPPED = 77
JOURNEYS = {**journeys.ALL, **phone.ALL}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("name", choices=sorted(JOURNEYS))
    parser.add_argument("build")
    parser.add_argument("site")
    parser.add_argument("content")
    arguments = parser.parse_args()

    if not os.path.isfile(os.path.join(arguments.site, "index.html")):
        print(f"No web build in {arguments.site}: tools/web/build.sh makes it", flush=True)
        return 1 if os.environ.get("VERSEFALL_WEB_REQUIRED") else SKIPPED

    output = os.path.join(arguments.build, "web-journeys", arguments.name)
    shutil.rmtree(output, ignore_errors=True)
    os.makedirs(output)
    host_log = os.path.join(output, "host.log")
    try:
        with serving(arguments.build, arguments.site, arguments.content, host_log) as address, Chromium() as browser:
            tab = browser.open_tab()
            tab.add_script(SOUND_TAP)
            try:
                JOURNEYS[arguments.name](Game(tab, output, f"{address}/?test"))
            except Exception:
                with contextlib.suppress(Exception):
                    tab.screenshot(os.path.join(output, "failure.png"))
                print(tab.report(), file=sys.stderr)
                raise
            finally:
                with open(os.path.join(output, "console.log"), "w") as file:
                    file.write("\n".join(tab.console) + "\n")
    except Exception as error:  # whatever raised it, a failure is told with what the page and the host said
        print(f"The journey {arguments.name} failed: {error}", file=sys.stderr)
        if not isinstance(error, (Failure, AssertionError)):
            traceback.print_exc()
        with contextlib.suppress(OSError), open(host_log) as log:
            print("the web host's log:", *("    " + line for line in log.read().splitlines()[-40:]), sep="\n",
                  file=sys.stderr)
        return 1
    print(f"The journey {arguments.name} passed; its screenshots are in {output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
