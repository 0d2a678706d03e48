"""Beams lie along x and taper at both ends. Each comes in several frames to flicker between."""
import math
import random

from .pen import blurred, line, picture, polyline, shape

FRAMES = 6
LENGTH = 256


def spindle(half_length, half_width, bluntness):
    """The outline of a band that narrows to a point at each end."""
    edge = [(half_length * t / 20, half_width * (1 - abs(t / 20) ** bluntness)) for t in range(-20, 21)]
    return polyline(edge + [(x, -y) for x, y in reversed(edge)]) + "Z"


def waveform(seed, height):
    """A sound wave that dies away towards both ends."""
    chance = random.Random(seed)
    cycles, phase = chance.uniform(3, 5.5), chance.uniform(0, math.tau)
    return polyline((t * 122 / 50, height * math.cos(t / 100 * math.pi) * math.sin(t / 100 * cycles * math.tau + phase))
                    for t in range(-50, 51))


def beam(frame, halo, thread, width):
    return picture(LENGTH, 64, blurred(4, shape(spindle(122, width * 3, 4), halo, opacity=0.55)),
                   line(waveform(frame, 19), thread, 0.9, opacity=0.8),
                   line(waveform(frame + FRAMES, 11), halo, 0.8, opacity=0.9),
                   shape(spindle(126, width, 5), thread), shape(spindle(124, width / 2.2, 5), "#fff"))


def pulse(frame):
    width = 6 + frame % 3
    return picture(128, 64, blurred(5, shape(spindle(54, width * 2, 1.5), "#c9d4ff", opacity=0.6)),
                   shape(spindle(62 - frame, width, 1.2), "#fff"))


def slash(frame):
    chance = random.Random(frame)
    streaks = [line(f"M{chance.uniform(-110, -30):.0f},{y}H{chance.uniform(30, 110):.0f}", "#bff4ff", 0.8, opacity=0.8)
               for y in (-17, -11, 12, 18)]
    return picture(LENGTH, 64, blurred(5, shape(spindle(116, 17, 1.5), "#52d8ff")), *streaks,
                   shape(spindle(127, 5 + frame % 3, 1.3), "#fff"))


def sprites():
    for frame in range(FRAMES):
        yield f"normal_{frame}", beam(frame, "#6a5cff", "#8fd8ff", 4)
        yield f"charge_{frame}", beam(frame, "#ff4f9a", "#ffd27a", 5)
        yield f"pulse_{frame}", pulse(frame)
        yield f"slash_{frame}", slash(frame)
