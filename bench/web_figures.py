"""The web build's figures, in one run against the web host on loopback, with headless Chromium as a phone in portrait
(1080 x 2400 at a device pixel ratio of 3):

- what the page downloads: the module raw and as the host sends it, the page, and the content before and after the
  game starts;
- the time to the first picture, cold (a fresh profile) and warm (a reload, from the HTTP cache), with where it goes;
- the frame work of one battle in the browser beside the same battle on the desktop (build/playtest, every frame
  drawn), one after the other, and the samples of its music that the mixer came to before they were decoded;

each in the page that is cross-origin isolated (on loopback), which loads the module with threads, and in one that is
not (as a phone on the same network opens it), which loads the one without.

    python3 bench/web_figures.py [--runs N] [--song CODE] [--skip-frames]

It uses the desktop build in build/ (its web host, playtest and assets) and the web build's site in build-web/site.
"""

import argparse
import contextlib
import gzip
import json
import math
import os
import pathlib
import re
import statistics
import subprocess
import sys
import time
import urllib.request

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "web"))
from browser import Chromium, Failure  # noqa: E402
from host import serving  # noqa: E402

BATTLE = "RhythmGame"
LOAD_SECONDS = 120
# The page writes the time of its first picture here once the game has drawn it.
FIRST_PICTURE = "window.Module && Module.firstPictureAt"
# Marks of the page's start, in ms after it was asked for: when the saves' storage opened, when the module was
# compiled and instantiated, when the last of the threads that the module starts ahead had loaded it, each change of
# the number of things that the runtime waits for before it starts, when it is ready, and when the console first
# spoke, which the game's log does from its main function on.
MARKS = """(() => {
    const marks = globalThis.startMarks = {storage: [], instantiated: 0, threadsLoaded: 0, waits: [], runtimeReady: 0,
                                           firstLog: 0};
    const open = indexedDB.open.bind(indexedDB);
    indexedDB.open = (...given) => {
        const request = open(...given);
        const start = Math.round(performance.now());
        request.addEventListener("success", () => marks.storage.push([start, Math.round(performance.now())]));
        return request;
    };
    const instantiate = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = (...given) => instantiate(...given).then(result => {
        marks.instantiated = performance.now();
        return result;
    });
    const Made = Worker;
    globalThis.Worker = function (...given) {
        const worker = new Made(...given);
        worker.addEventListener("message", () => { marks.threadsLoaded = performance.now(); }, {once: true});
        return worker;
    };
    // The page's settings for the module, to see what the runtime waits for and when it is ready, which is just
    // before the game's main function.
    let settings;
    Object.defineProperty(globalThis, "Module", {configurable: true, get: () => settings, set: given => {
        settings = given;
        const ready = given.onRuntimeInitialized;
        given.onRuntimeInitialized = (...words) => {
            marks.runtimeReady = performance.now();
            return ready && ready(...words);
        };
        given.monitorRunDependencies = left => marks.waits.push([Math.round(performance.now()), left]);
    }});
    const log = console.log;
    console.log = (...words) => {
        marks.firstLog ||= performance.now();
        log(...words);
    };
})()"""
RENDERER = """(() => {
    const gl = document.createElement("canvas").getContext("webgl2");
    const info = gl.getExtension("WEBGL_debug_renderer_info");
    return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER);
})()"""
COMPILE = """(async () => {
    const bytes = await (await fetch("threads/versefall.wasm", {cache: "no-store"})).arrayBuffer();
    const start = performance.now();
    await WebAssembly.compile(bytes);
    return performance.now() - start;
})()"""


# A phone that opens the host by its address on the network gets a page that is not isolated, which loads the module
# without threads. The same comes on loopback by a name that the browser does not count as this machine.
PHONE_NAME = "phone.invalid"


@contextlib.contextmanager
def page(origin, flavour, arguments=()):
    """A fresh browser, and the address that gives the flavour of the module."""
    if flavour == "threads":
        with Chromium(arguments) as browser:
            yield browser, origin
        return
    port = origin.rsplit(":", 1)[1]
    # The browser's own rules find no name but loopback's; this one comes first, and the others after it, since the
    # last such switch is the one that counts.
    rules = f"MAP {PHONE_NAME} 127.0.0.1, MAP * ~NOTFOUND, EXCLUDE localhost, EXCLUDE 127.0.0.1, EXCLUDE [::1]"
    with Chromium([*arguments, f"--host-resolver-rules={rules}"]) as browser:
        yield browser, f"http://{PHONE_NAME}:{port}"


def load_average():
    return os.getloadavg()[0]


def fetch(url, compressed=False):
    """The body as sent, and its length once decoded."""
    request = urllib.request.Request(url, headers={"Accept-Encoding": "gzip"} if compressed else {})
    with urllib.request.urlopen(request) as reply:
        sent = reply.read()
        gzipped = reply.headers.get("Content-Encoding") == "gzip"
    return len(sent), len(gzip.decompress(sent)) if gzipped else len(sent)


def megabytes(count):
    return f"{count / 1e6:.1f} MB" if count >= 1e5 else f"{count / 1e3:.1f} kB"


def first_part_prefixes(site):
    """The paths that the page downloads before the game starts, from the page's own list."""
    script = (site / "page.js").read_text()
    listing = re.search(r"const FIRST = \[(.*?)\];", script, re.S)
    if not listing:
        raise Failure("page.js names no first part")
    return re.findall(r"'([^']*)'", listing.group(1))


def sizes(origin, site):
    print("## Download\n")
    flavours = [folder.name for folder in (site / "threads", site / "single") if folder.is_dir()]
    parts = {f"module, {flavour}": [f"{flavour}/versefall.wasm", f"{flavour}/versefall.js"] for flavour in flavours}
    parts["page"] = ["index.html", "page.js", "page.css"]
    for name, paths in parts.items():
        found = {path: fetch(f"{origin}/{path}", compressed=True) for path in paths}
        print(f"{name}: {megabytes(sum(raw for _, raw in found.values()))} raw, "
              f"{megabytes(sum(sent for sent, _ in found.values()))} sent; " +
              ", ".join(f"{path} {raw:,} / {sent:,}" for path, (sent, raw) in found.items()))

    files = [*json.loads(urllib.request.urlopen(f"{origin}/fonts.json").read())["files"],
             *json.loads(urllib.request.urlopen(f"{origin}/files.json").read())["files"]]
    prefixes = first_part_prefixes(site)
    parts = {"before the game starts": [], "while it runs": []}
    for file in files:
        first = any(file["path"].startswith(prefix) for prefix in prefixes)
        parts["before the game starts" if first else "while it runs"].append(file)
    for name, part in parts.items():
        listed = sum(f["size"] for f in part)
        sent = sum(fetch(f"{origin}/{urllib.request.quote(f['path'])}", compressed=True)[0] for f in part)
        print(f"content {name}: {len(part)} files, {megabytes(listed)} listed, {megabytes(sent)} sent")
    print()


# What the marks come to once the game shows: each stage of the start, in ms after the page was asked for.
STAGES = """(() => {
    const ends = (test) => Math.max(0, ...performance.getEntriesByType("resource")
        .filter(entry => test(new URL(entry.name).pathname)).map(entry => entry.responseEnd));
    const marks = globalThis.startMarks;
    return {
        "the module downloaded": ends(path => path.endsWith(".wasm")),
        "compiled and instantiated": marks.instantiated,
        "its threads loaded": marks.threadsLoaded,
        "the saves' storage opened": Math.max(0, ...marks.storage.map(([, end]) => end)),
        "the content's first part downloaded": ends(path => FIRST.some(start => path.startsWith(start))),
        "the runtime's last wait ended": marks.waits.filter(([, left]) => left === 0).pop()[0],
        "the game's main function called": marks.runtimeReady,
        "its first log line": marks.firstLog,
        "the first picture": Module.firstPictureAt,
    };
})()"""


def first_pictures(origin, site, runs, flavours):
    """Loads the page in a fresh browser each run, then again from its cache, and times the stages of its start."""
    stages = STAGES.replace("FIRST", json.dumps(["/" + prefix for prefix in first_part_prefixes(site)]))
    found = {(flavour, kind): [] for flavour in flavours for kind in ("cold", "warm")}
    compile_times = []
    for _ in range(runs):
        for flavour in flavours:
            with page(origin, flavour) as (browser, address):
                tab = browser.open_tab()
                tab.add_script(MARKS)
                for kind in ("cold", "warm"):
                    if kind == "cold":
                        tab.open(f"{address}/")
                    else:
                        tab.reload()
                    tab.wait_until(lambda: tab.evaluate(FIRST_PICTURE), LOAD_SECONDS, "the first picture")
                    found[flavour, kind].append(tab.evaluate(stages))
                if flavour == "threads":
                    compile_times.append(tab.evaluate(COMPILE, timeout=60))

    print(f"## First picture: ms after the page was asked for, median of {runs}\n")
    print("| Stage | " + " | ".join(f"{flavour}, {kind}" for flavour, kind in found) + " |")
    print("|---|" + "---|" * len(found))
    for stage in next(iter(found.values()))[0]:
        print(f"| {stage} | " + " | ".join(f"{statistics.median(run[stage] for run in loads):.0f}"
                                             for loads in found.values()) + " |")
    for (flavour, kind), loads in found.items():
        print(f"{flavour}, {kind}, each load: {[round(load['the first picture']) for load in loads]}")
    print(f"compiling the wasm with threads on its own, in a page that has it: {statistics.median(compile_times):.0f} "
          f"median of {[round(t) for t in compile_times]}\n")


def percentile(samples, share):
    """As bench/frames.lua counts it."""
    ordered = sorted(samples)
    return ordered[max(0, math.ceil(len(ordered) * share) - 1)]


def spread(samples):
    return f"{percentile(samples, 0.5):.2f} / {percentile(samples, 0.99):.2f}"


def desktop_frames(build, song):
    environment = {**os.environ, "SONG": song, "SDL_VIDEODRIVER": "offscreen"}
    output = subprocess.run([build / "playtest", ROOT / "bench" / "battle_frames.lua"], env=environment,
                            capture_output=True, text=True, check=True).stdout
    frames = [line.split()[1:] for line in output.splitlines() if line.startswith("frame ")]
    return {"work": [float(f[0]) for f in frames], "cpu": [float(f[1]) for f in frames],
            "drawing": [float(f[2]) for f in frames]}


# The page's sound starts without a touch, as it does after a player's first one, so that the battle is mixed as it
# is heard.
SOUND_ON = "--autoplay-policy=no-user-gesture-required"
# Seconds of the song by which the count of late samples is also given: where its stream began.
EARLY_SONG = 8


def browser_frames(origin, flavour, song):
    """The same battle in the page, whose frames the browser calls when it likes, each stepping the game by the time
    since the last: the probe times them. The song keeps to the sound's clock, as it plays; what the mixer found not
    yet decoded is counted as it goes."""
    with page(origin, flavour, [SOUND_ON]) as (browser, address):
        tab = browser.open_tab()
        ask = lambda *request: tab.evaluate(f"versefallProbe(...{json.dumps(list(request))})")  # noqa: E731
        tab.open(f"{address}/?test")
        tab.wait_until(lambda: tab.evaluate(FIRST_PICTURE), LOAD_SECONDS, "the first picture")
        tab.wait_until(lambda: tab.evaluate("Module.filesToCome === 0"), LOAD_SECONDS, "the rest of the content")
        renderer = tab.evaluate(RENDERER)
        version = browser.send("Browser.getVersion")["product"]
        for name, value in (("Engine.decodeVideosAhead", True), ("Engine.decodeSoundAhead", True),
                            ("SaveManager.save.Username", "Bench")):
            ask("set", name, value)
        ask("call", "SaveManager.SaveData")
        for name, value in (("GameState.Folder", "Grace"), ("GameState.autoplay", True), ("GameState.invuln", True)):
            ask("set", name, value)
        tab.wait_until(lambda: ask("get", "GameState.assetsLoaded"), LOAD_SECONDS, "the assets")
        ask("call", "GameState.Reset")
        ask("set", "GameState.CurrentSongData", song)
        ask("set", "GameState.CurrentDifficulty", "OVERLOAD")
        late = lambda: ask("get", "Engine.lateSoundSamples")  # noqa: E731
        late_before = late()
        ask("call", "Engine.LoadScene", BATTLE)
        tab.wait_until(lambda: ask("scene") == BATTLE, LOAD_SECONDS, "the battle")
        ask("time frames")
        frames, start, late_in_all, late_early = [], time.monotonic(), 0, None
        while ask("scene") == BATTLE:
            # At the page's frame rate autoplay misses notes, whose damage would end the battle early, and a hit's
            # blink ends the invulnerability: the avatar is kept alive so that the whole song is played.
            ask("set", "Player.invincible", True)
            ask("set", "Player.life", ask("get", "Player.maxLife"))
            frames += ask("frames")
            # Read while the battle lasts: the results' own music follows it.
            late_in_all = late() - late_before
            if late_early is None and ask("get", "GameState.CurrentTime") >= EARLY_SONG:
                late_early = late() - late_before
            time.sleep(1)
        frames += ask("frames")
        seconds = time.monotonic() - start
        after = ask("scene")
    return {"work": [f["work"] for f in frames], "drawing": [f["drawing"] for f in frames],
            "interval": [f["seconds"] * 1000 for f in frames], "rate": len(frames) / seconds, "after": after,
            "renderer": renderer, "browser": version, "late": late_in_all, "late early": late_early}


def frames(origin, build, song, flavours):
    print(f"## Frames of `{song}` on OVERLOAD (ms, median / 99%)\n")
    desktop = desktop_frames(build, song)
    print(f"desktop, load {load_average():.1f}: {len(desktop['work'])} frames of 1/60 s; work {spread(desktop['work'])}, "
          f"CPU {spread(desktop['cpu'])}, drawing {spread(desktop['drawing'])}")
    for flavour in flavours:
        web = browser_frames(origin, flavour, song)
        print(f"browser, {flavour}, load {load_average():.1f}: {len(web['work'])} frames, {web['rate']:.1f} a second, "
              f"{sum(web['interval']) / 1000:.1f} s in all, then {web['after']}; work {spread(web['work'])}, "
              f"drawing {spread(web['drawing'])} (handing the commands to the browser, which draws them after), "
              f"from one frame to the next {spread(web['interval'])}")
        early = web["late early"]
        early = f", {early:,} of them by {EARLY_SONG} s into the song" if early is not None else ""
        print(f"    sound: {web['late']:,} samples of the mix late in all{early}")
    print(f"    the browser: {web['browser']}; WebGL by {web['renderer']}")
    print()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=5, help="loads of the page for the first picture")
    parser.add_argument("--song", default="diagram")
    parser.add_argument("--skip-frames", action="store_true")
    arguments = parser.parse_args()
    build, site = ROOT / "build", ROOT / "build-web" / "site"
    if not (site / "index.html").exists():
        sys.exit(f"No web build in {site}: tools/web/build.sh makes it")

    print(f"Load average {load_average():.1f} on {os.cpu_count()} cores at the start\n")
    with serving(build, site, ROOT / "content", os.devnull) as origin:
        sizes(origin, site)
        flavours = [flavour for flavour in ("threads", "single") if (site / flavour / "versefall.js").exists()]
        first_pictures(origin, site, arguments.runs, flavours)
        if not arguments.skip_frames:
            frames(origin, build, arguments.song, flavours)
    print(f"Load average {load_average():.1f} at the end")


if __name__ == "__main__":
    main()
