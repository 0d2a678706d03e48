"""How far from its true moment the game judges a touch in the page, when the page is busy and takes its touches
late: judged at the touch's own moment (`event.timeStamp`), as the game does, and at the moment that the page took it
(SDL's event), as it did before.

    python3 bench/web_press_timing.py [--song CODE]

It uses the desktop build in build/ (its web host and assets) and the web build's site in build-web/site. The page is
opened as a phone in headless Chromium on loopback (so with the module with threads), and a battle is started through
the game's calls, its notes played by autoplay. The page is then kept busy, with stretches of 50 to 200 ms of work on
its thread, so that it takes a touch late, as a slow phone does, and 300 touches are dispatched through DevTools, one
finger at a time on the highway, each stamped with the moment that it is sent. The page lists each press as the game
takes it: the browser's moment of the touch, the moment of SDL's event and the last frame's moment. The game
takes the first, never later than the second, and counts back through its frames of the last second to the song time
of that moment (`PressClock`); each error is the distance from there to the moment sent. It is also given for a press
put no earlier than the frame before the one that takes it, as a window's presses come, and for SDL's moment alone.
"""

import argparse
import math
import os
import pathlib
import random
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "web"))
from browser import Chromium, Failure  # noqa: E402
from game import Game  # noqa: E402
from host import serving  # noqa: E402
from journeys import HIGHWAY_Y, boot, highway_x  # noqa: E402

BATTLE = "RhythmGame"
PRESSES = 300
# Seconds between one touch and the next, and how long each finger stays down.
APART = (0.08, 0.22)
HELD = 0.04
# How far back the game counts through its frames for a press, in ms (`PressClock`).
KEPT_MS = 1000
# The page's work between its frames, in ms, and the pause between stretches of it.
BUSY = """(() => {
    let busy = true;
    globalThis.stopBusy = () => { busy = false; };
    const work = () => {
        if (!busy) return;
        const end = performance.now() + 50 + Math.random() * 150;
        while (performance.now() < end);
        setTimeout(work, Math.random() * 40);
    };
    setTimeout(work, 0);
})()"""
# The page's clock against the wall clock that DevTools' stamps are on: ms to take from a wall moment, read as the wall
# clock's millisecond turns.
CLOCKS = """(() => {
    const from = Date.now();
    let now;
    while ((now = Date.now()) === from);
    return now - performance.now();
})()"""


def percentile(values, share):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(len(ordered) * share) - 1)]


def figures(errors):
    return (f"median_error_ms={percentile(errors, 0.5):.2f} p99_error_ms={percentile(errors, 0.99):.2f} "
            f"max_error_ms={max(errors):.2f}")


def start_battle(game, song):
    game.wait_until(lambda: game.tab.evaluate("Module.filesToCome === 0"), 120, "the rest of the content")
    game.set("SaveManager.save.Username", "Bench")
    game.call("SaveManager.SaveData")
    for name, value in (("GameState.Folder", "Grace"), ("GameState.autoplay", True), ("GameState.invuln", True)):
        game.set(name, value)
    game.wait_until(lambda: game.get("GameState.assetsLoaded"), 60, "the assets")
    game.call("GameState.Reset")
    game.set("GameState.CurrentSongData", song)
    game.set("GameState.CurrentDifficulty", "NORMAL")
    game.call("Engine.LoadScene", BATTLE)
    game.arrive(BATTLE, 60)
    game.wait_until(lambda: game.get("GameState.CurrentTime") > 1, 30, "the song to start")


def touch(tab, kind, finger, point, moment):
    points = [{"x": point[0], "y": point[1], "id": finger, "radiusX": 4, "radiusY": 4, "force": 1}] if point else []
    tab.browser.post("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points, "timestamp": moment},
                     tab.session)


def dispatch(game, rng):
    """Touches the highway PRESSES times, and gives the wall moment of each."""
    places = [game.place((highway_x(column), HIGHWAY_Y)) for column in range(4)]
    sent = []
    for press in range(PRESSES):
        finger, place = press % 10, places[press % 4]
        moment = time.time()
        touch(game.tab, "touchStart", finger, place, moment)
        sent.append(moment)
        time.sleep(HELD)
        touch(game.tab, "touchEnd", finger, None, time.time())
        time.sleep(rng.uniform(*APART))
    return sent


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--song", default="diagram")
    arguments = parser.parse_args()
    build, site = ROOT / "build", ROOT / "build-web" / "site"
    if not (site / "threads" / "versefall.js").exists():
        sys.exit(f"No web build with threads in {site}: tools/web/build.sh makes it")

    print(f"Load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores at the start")
    with serving(build, site, ROOT / "content", os.devnull) as origin, Chromium() as browser:
        tab = browser.open_tab()
        game = Game(tab, str(build / "web-bench"), f"{origin}/?test")
        boot(game)
        start_battle(game, arguments.song)
        tab.evaluate("Module.pressesTaken.length = 0")
        before = tab.evaluate(CLOCKS)
        tab.evaluate(BUSY)
        sent = dispatch(game, random.Random(26))
        time.sleep(1)
        tab.evaluate("stopBusy()")
        after = tab.evaluate(CLOCKS)
        taken = [press for press in tab.evaluate("Module.pressesTaken") if press["press"].startswith("finger ")]
        scene = game.scene()
    if len(taken) != len(sent):
        raise Failure(f"the game took {len(taken)} presses of the {len(sent)} sent (the battle ended in {scene})")

    stamped, by_frame, unstamped, late, against, floored = [], [], [], [], [], 0
    for index, (moment, press) in enumerate(zip(sent, taken)):
        # The two clocks may drift apart a little over the run.
        offset = before + (after - before) * index / len(sent)
        true = moment * 1000 - offset
        frame = press["frame"] if press["frame"] is not None else -math.inf
        own = min(press["taken"], press["stamped"] if press["stamped"] is not None else press["taken"])
        stamped.append(abs(max(press["taken"] - KEPT_MS, own) - true))
        by_frame.append(abs(max(frame, own) - true))
        unstamped.append(abs(max(frame, press["taken"]) - true))
        late.append(press["taken"] - true)
        floored += frame > own
        if press["stamped"] is not None:
            against.append(press["stamped"] - true)
    print(f"{len(sent)} touches in a battle of {arguments.song}, taken by the page "
          f"{percentile(late, 0.5):.0f} ms late in the middle, {percentile(late, 0.99):.0f} ms at 99%, "
          f"{max(late):.0f} ms at most, {floored} of them after a frame that came after them; "
          f"{len(against)} with the browser's moment, which is the one sent "
          f"{percentile(against, 0.5) if against else math.nan:+.2f} ms in the middle")
    print(f"stamped, counted back through the frames: {figures(stamped)}")
    print(f"stamped, but never before the frame before: {figures(by_frame)}")
    print(f"unstamped: {figures(unstamped)}")
    print(f"Load average {os.getloadavg()[0]:.1f} at the end")


if __name__ == "__main__":
    main()
