"""Synthesises the sound effects from their recipes. See docs/sounds.md."""
import math
import random
import re
import struct
import wave
from dataclasses import dataclass

from .jobs import ContentError, Job, output

SOURCES = ["sounds/*.txt"]

RATE = 44100
DEFAULT_PEAK = 0.4
RELEASE = 0.004  # seconds; the shortest fade that does not click
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# (multiple of the pitch, level) of each partial. Higher partials die sooner, as they do on anything struck.
STRUCK = {
    "bell": [(1, 1), (2, 0.35), (3.01, 0.18), (4.2, 0.1), (5.43, 0.05)],
    "wood": [(1, 1), (3.93, 0.3), (9.2, 0.08)],
    "metal": [(1, 1), (1.47, 0.8), (2.09, 0.7), (2.76, 0.6), (3.81, 0.45), (5.4, 0.3)],
    "pluck": [(n, 1 / n) for n in range(1, 9)],
}


@dataclass
class Layer:
    """One line of a recipe. A sweep is a list of values that are passed through at even steps."""
    wave: str
    notes: list
    seconds: float
    gain: float = 1
    at: float = 0
    step: float = 0
    attack: float = 0.002
    hold: float = 0
    decay: float = 3
    drive: float = 0
    q: float = 0.8
    lowpass: list = None
    highpass: list = None
    bandpass: list = None
    fm: tuple = None
    vibrato: tuple = None
    tremolo: tuple = None
    echo: tuple = None


def read_pitch(text):
    if note := re.fullmatch(r"([A-G])([#b]?)(\d)", text):
        key = SEMITONES[note[1]] + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * int(note[3])
        return 440 * 2 ** ((key - 57) / 12)
    if not 0 < float(text) < RATE / 2:
        raise ValueError(f"{text} Hz is out of range")
    return float(text)


def read_sweep(text):
    return [read_pitch(word) for word in text.split(">")]


def read_pair(text):
    first, second = text.split(":")
    return float(first), float(second)


OPTIONS = {
    **dict.fromkeys(["gain", "at", "step", "attack", "hold", "decay", "drive", "q"], float),
    **dict.fromkeys(["lowpass", "highpass", "bandpass"], read_sweep),
    **dict.fromkeys(["fm", "vibrato", "tremolo", "echo"], read_pair),
}


def read_layer(text):
    kind, *words = text.split()
    if kind not in ("noise", *OSCILLATORS, *STRUCK):
        raise ValueError(f"no wave is called {kind}")
    pitches, seconds, *options = ["1", *words] if kind == "noise" else words
    notes = [[read_sweep(tone) for tone in chord.split("+") if tone != "-"] for chord in pitches.split(",")]
    layer = Layer(kind, notes, float(seconds))
    for name, _, value in (option.partition("=") for option in options):
        if name not in OPTIONS:
            raise ValueError(f"no option is called {name}")
        setattr(layer, name, OPTIONS[name](value))
    if layer.seconds <= 0 or layer.echo and not 0 < layer.echo[1] < 1:
        raise ValueError("a length is above 0, and an echo's feedback between 0 and 1")
    return layer


def read_sheet(path):
    """The sheet's sounds by name, each as (peak, layers)."""
    sounds, layers = {}, None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", line)
        try:
            if head := re.match(r"([\w.-]+)(?: +([\d.]+))?:", line):
                if head[1] in sounds:
                    raise ValueError(f"two sounds are named {head[1]}")
                layers, line = [], line[head.end():]
                sounds[head[1]] = float(head[2] or DEFAULT_PEAK), layers
            elif line.strip() and (layers is None or not line[0].isspace()):
                raise ValueError("expected `name:` or an indented layer")
            for text in filter(str.strip, line.split("|")):
                layers.append(read_layer(text))
        except ValueError as error:
            raise ContentError(f"{path}:{number}: {error}") from None
    return sounds


def sweep(points, count):
    """`count` frequencies that glide through `points` by equal musical steps."""
    if len(points) == 1:
        return points * count
    places = (divmod(i * (len(points) - 1) / count, 1) for i in range(count))
    return [points[int(i)] * (points[int(i) + 1] / points[int(i)]) ** part for i, part in places]


def saw(phase, step):
    """A ramp whose jump is rounded over one sample on each side, which keeps aliasing out of high notes."""
    phase %= 1
    if phase < step:
        return 2 * phase - 1 + (1 - phase / step) ** 2
    if phase > 1 - step:
        return 2 * phase - 1 - (1 + (phase - 1) / step) ** 2
    return 2 * phase - 1


OSCILLATORS = {
    "sine": lambda phase, step: math.sin(TAU * phase),
    "triangle": lambda phase, step: 4 * abs((phase + 0.75) % 1 - 0.5) - 1,
    "saw": saw,
    "square": lambda phase, step: saw(phase, step) - saw(phase + 0.5, step),
}


def tone(layer, pitch, count, dice):
    if layer.wave == "noise":
        return [dice.uniform(-1, 1) for _ in range(count)]
    samples, phase = [], 0
    for i, frequency in enumerate(sweep(pitch, count)):
        step, left = frequency / RATE, 1 - i / count
        if layer.vibrato:
            step *= 2 ** (layer.vibrato[1] / 12 * math.sin(TAU * layer.vibrato[0] * i / RATE))
        bent = phase + (layer.fm[1] * left ** 2 * math.sin(TAU * phase * layer.fm[0]) / TAU if layer.fm else 0)
        if layer.wave in STRUCK:
            samples.append(sum(level * left ** (2 * ratio - 2) * math.sin(TAU * bent * ratio)
                               for ratio, level in STRUCK[layer.wave] if step * ratio < 0.5))
        else:
            samples.append(OSCILLATORS[layer.wave](bent, step))
        phase += step
    return samples


def filtered(samples, mode, cutoffs, q):
    """A state-variable filter in the trapezoidal form, which stays stable however fast its cutoff moves."""
    result, first, second = [], 0, 0
    for sample, cutoff in zip(samples, sweep(cutoffs, len(samples))):
        g = math.tan(math.pi * cutoff / RATE)
        band = (first + g * (sample - second)) / (1 + g * (g + 1 / q))
        low = second + g * band
        first, second = 2 * band - first, 2 * low - second
        result.append(low if mode == "lowpass" else band if mode == "bandpass" else sample - band / q - low)
    return result


def envelope(layer, time):
    fall = max(0, time - layer.attack - layer.hold) / max(layer.seconds - layer.attack - layer.hold, RELEASE)
    level = min(1, time / max(layer.attack, 1 / RATE), (layer.seconds - time) / RELEASE) * (1 - fall) ** layer.decay
    if layer.tremolo:
        level *= 1 - layer.tremolo[1] * math.sin(math.pi * layer.tremolo[0] * time) ** 2
    return level


def note(layer, pitch, dice):
    samples = tone(layer, pitch, max(1, int(layer.seconds * RATE)), dice)
    if layer.drive:
        samples = [math.tanh(sample * (1 + layer.drive)) for sample in samples]
    for mode in ("lowpass", "highpass", "bandpass"):
        if cutoffs := getattr(layer, mode):
            samples = filtered(samples, mode, cutoffs, layer.q)
    return [sample * envelope(layer, i / RATE) for i, sample in enumerate(samples)]


def add(mix, samples, seconds, gain):
    start = int(seconds * RATE)
    mix += [0] * (start + len(samples) - len(mix))
    for i, sample in enumerate(samples, start):
        mix[i] += sample * gain


def render(layer, mix, dice):
    dry = []
    for number, chord in enumerate(layer.notes):
        for pitch in chord:
            add(dry, note(layer, pitch, dice), number * (layer.step or layer.seconds), 1 / math.sqrt(len(chord)))
    delay, feedback = layer.echo or (0, 0)
    repeats = math.ceil(math.log(0.01, feedback)) if feedback else 1
    for repeat in range(repeats):
        add(mix, dry, layer.at + repeat * delay, layer.gain * feedback ** repeat)


def synthesise(folder, file, peak, layers):
    mix, dice = [], random.Random(file)
    for layer in layers:
        render(layer, mix, dice)
    if not any(mix):
        raise ContentError("the sound is silent")
    scale = 32767 * min(peak, 1) / max(map(abs, mix))
    with wave.open(str(output(folder, file)), "wb") as sound:
        sound.setparams((1, 2, RATE, len(mix), "NONE", ""))
        sound.writeframes(struct.pack(f"<{len(mix)}h", *(round(sample * scale) for sample in mix)))


def plan(content):
    for path in sorted(content.glob(SOURCES[0])):
        for name, (peak, layers) in read_sheet(path).items():
            yield Job(f"{path}: {name}", synthesise, f"sounds/{path.stem}/{name}.wav", peak, layers)
