"""The game in a phone's page: where its canvas lies, what it says of itself, and touches on its objects."""

import base64
import json
import math
import os
import struct
import wave

import png
from browser import Failure

# The game's canvas, in its own pixels, y up.
CANVAS = (540, 960)

# Where the page puts the canvas: its box in CSS pixels, and its drawable size in device pixels.
CANVAS_BOX = """(() => {
    const canvas = document.querySelector("canvas");
    if (!canvas) return null;
    const box = canvas.getBoundingClientRect();
    return [box.left, box.top, box.width, box.height, canvas.width, canvas.height];
})()"""

# Taps the sound that the page sends to its speakers: every node that connects to an AudioContext's destination is
# connected to a recorder as well, which keeps the mix as 16-bit mono and counts its loudness.
SOUND_TAP = r"""(() => {
    const kept = 48000 * 60 * 10;
    const sound = {rate: 0, frames: 0, squares: 0, peak: 0, samples: new Int16Array(kept), length: 0};
    sound.take = (start, count) => {
        const part = new Uint8Array(sound.samples.buffer, start * 2, Math.min(count, sound.length - start) * 2);
        let text = "";
        for (let i = 0; i < part.length; i += 0x8000) text += String.fromCharCode(...part.subarray(i, i + 0x8000));
        return btoa(text);
    };
    const recorders = new WeakMap();
    const connect = AudioNode.prototype.connect;
    function recorderOf(context) {
        let recorder = recorders.get(context);
        if (recorder) return recorder;
        recorder = context.createScriptProcessor(4096, 2, 2);
        sound.rate = context.sampleRate;
        recorder.onaudioprocess = (event) => {
            const input = event.inputBuffer;
            const left = input.getChannelData(0), right = input.getChannelData(input.numberOfChannels > 1 ? 1 : 0);
            for (let i = 0; i < left.length; ++i) {
                const mono = (left[i] + right[i]) / 2;
                sound.squares += mono * mono;
                sound.peak = Math.max(sound.peak, Math.abs(mono));
                if (sound.length < kept) sound.samples[sound.length++] = Math.max(-1, Math.min(1, mono)) * 32767;
            }
            sound.frames += left.length;
            for (let c = 0; c < event.outputBuffer.numberOfChannels; ++c) event.outputBuffer.getChannelData(c).fill(0);
        };
        // A processor runs only while it leads to the destination; it adds silence there.
        connect.call(recorder, context.destination);
        recorders.set(context, recorder);
        return recorder;
    }
    AudioNode.prototype.connect = function (target, ...rest) {
        const result = connect.call(this, target, ...rest);
        if (target instanceof AudioDestinationNode && recorders.get(target.context) !== this)
            connect.call(this, recorderOf(target.context));
        return result;
    };
    globalThis.versefallSound = sound;
})()"""


def _round(value):
    """Halves away from zero, as the game rounds its letterbox."""
    return math.floor(value + 0.5)


def letterbox(width, height):
    """The canvas's picture inside a drawable of width x height: its left and top margins and its size, as the
    game's window letterboxes it (margins are counted from the bottom left there; they are even, but for a pixel)."""
    fit = min(width / CANVAS[0], height / CANVAS[1])
    size = (_round(CANVAS[0] * fit), _round(CANVAS[1] * fit))
    margin = (math.floor((width - size[0]) / 2), math.floor((height - size[1]) / 2))
    return margin[0], height - margin[1] - size[1], size[0], size[1]


def to_page(box, point):
    """A point of the game's canvas (pixels, y up) in the page's CSS pixels."""
    left, top, css_width, css_height, width, height = box
    x0, y0, w, h = letterbox(width, height)
    device = (x0 + point[0] / CANVAS[0] * w, y0 + (1 - point[1] / CANVAS[1]) * h)
    return left + device[0] * css_width / width, top + device[1] * css_height / height


class Game:
    """The game as the journeys see it. Its own state comes through the page's test window (the page is opened with
    ?test), which answers the same names as the playtest scripts use."""

    def __init__(self, tab, output, url=None):
        self.tab = tab
        self.output = output
        self.url = url
        os.makedirs(output, exist_ok=True)

    def open(self):
        self.tab.open(self.url)

    def reload(self):
        self.tab.reload()

    def settle_saves(self, timeout=10):
        """Waits until what the game has written to its data folder is in the browser's storage."""
        self.tab.evaluate("Module.dataFolderSettled().then(() => true)", timeout)

    def ask(self, *request):
        return self.tab.evaluate(f"versefallProbe(...{json.dumps(list(request))})")

    def running(self):
        return self.tab.evaluate("typeof versefallProbe === 'function'") and bool(self.ask("scene"))

    def scene(self):
        return self.ask("scene")

    def get(self, name):
        return self.ask("get", name)

    def set(self, name, value):
        self.ask("set", name, value)

    def call(self, name, *arguments):
        return self.ask("call", name, *arguments)

    def text(self, path):
        return self.ask("text", path)

    def wait_until(self, condition, timeout, what):
        return self.tab.wait_until(condition, timeout, what)

    def arrive(self, name, timeout=20):
        """Until name is the scene and its gates have opened."""
        self.wait_until(lambda: self.scene() == name and not self.get("GameState.GatesClosed"), timeout,
                        f"the scene {name} (in {self.scene()})")

    def box(self):
        box = self.tab.evaluate(CANVAS_BOX)
        if not box:
            raise Failure("the page has no canvas")
        return box

    def place(self, point):
        return to_page(self.box(), point)

    def tap(self, path):
        """A finger on an object, which fails as a player would: if it is hidden, off the screen or covered."""
        self.tab.tap(*self.place(self.ask("place", path)))

    # Fingers at canvas points that do not wait for the page to take them, to be on time.
    def press(self, finger, point):
        self.tab.press(finger, *self.place(point), wait=False)

    def move(self, finger, point):
        self.tab.move(finger, *self.place(point), wait=False)

    def release(self, finger):
        self.tab.release(finger, wait=False)

    def screenshot(self, name):
        path = os.path.join(self.output, name)
        self.tab.screenshot(path)
        return path

    def look(self, name):
        """A screenshot that is not one flat colour: a small copy of the page is read back to see that."""
        path = self.screenshot(name)
        small = os.path.join(self.output, ".small.png")
        data = self.tab.send("Page.captureScreenshot",
                             {"format": "png", "clip": {"x": 0, "y": 0, "width": 360, "height": 800, "scale": 0.2}})
        with open(small, "wb") as file:
            file.write(base64.b64decode(data["data"]))
        colours = png.read(small).distinct_colours(step=2)
        os.remove(small)
        if colours < 8:
            raise Failure(f"{name} is nearly blank ({colours} colours)")
        return path

    def sound(self):
        """What the page has played so far: its sample rate, frames, root mean square and peak."""
        return self.tab.evaluate("(({rate, frames, squares, peak}) => ({rate, frames, peak, "
                                 "rms: frames ? Math.sqrt(squares / frames) : 0}))(versefallSound)")

    def save_sound(self, name):
        """Writes what the page has played as a mono WAV."""
        length = self.tab.evaluate("versefallSound.length")
        rate = self.tab.evaluate("versefallSound.rate") or 48000
        path = os.path.join(self.output, name)
        with wave.open(path, "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(int(rate))
            step = 1 << 20
            for start in range(0, length, step):
                file.writeframes(base64.b64decode(self.tab.evaluate(f"versefallSound.take({start}, {step})")))
        return path


def loudness(path, window=0.1, frames=None):
    """The share of window-second stretches of a mono 16-bit WAV whose level is above -50 dBFS, in all of it or in
    frames (first, last)."""
    with wave.open(path, "rb") as file:
        rate, data = file.getframerate(), file.readframes(file.getnframes())
    samples = struct.unpack(f"<{len(data) // 2}h", data)
    if frames:
        samples = samples[frames[0]:frames[1]]
    size = max(1, int(rate * window))
    loud = total = 0
    for start in range(0, len(samples) - size + 1, size):
        part = samples[start:start + size]
        rms = math.sqrt(sum(s * s for s in part) / size) / 32768
        total += 1
        loud += rms > 10 ** (-50 / 20)
    return loud / total if total else 0
