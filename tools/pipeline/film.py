"""Animates a film's layers with cairo and encodes the frames with ffmpeg."""
import ctypes
import math
import random
import subprocess
from dataclasses import dataclass, field

from .jobs import ContentError, output
from .raster import call, render

FRAME_RATE = 30
LARGEST_PICTURE = 3000  # pixels a side
_RGB24, _OVER, _ADD, _BILINEAR = 1, 2, 12, 4

RESTING = {"at": (0, 0), "scale": (1, 1), "rotate": (0,), "opacity": (1,)}
EASES = {
    "linear": lambda t: t,
    "smooth": lambda t: (1 - math.cos(math.pi * t)) / 2,
    "in": lambda t: t ** 3,
    "out": lambda t: 1 - (1 - t) ** 3,
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
    "wave": lambda t: math.sin(math.pi * t) ** 2,
}


@dataclass
class Move:
    """Takes one property from the value it has at `start` to `target` at `end`."""
    name: str
    start: float
    end: float
    target: tuple
    ease: str


@dataclass
class Layer:
    """A picture, or a group of further layers."""
    name: str = ""
    svg: str = ""
    size: tuple = (0, 0)
    pivot: tuple = (0.5, 0.5)
    additive: bool = False
    show: tuple = (0, math.inf)
    fade: float = 0
    repeat: float = 0
    copies: int = 1
    spread: tuple = (0, 0)
    stagger: float = 0
    moves: list = field(default_factory=list)
    layers: list = field(default_factory=list)

    def pose(self, time):
        pose = dict(RESTING)
        for move in self.moves:
            if time >= move.start:
                part = EASES[move.ease](1 if time >= move.end else (time - move.start) / (move.end - move.start))
                pose[move.name] = [a + (b - a) * part for a, b in zip(pose[move.name], move.target)]
        return pose

    def visibility(self, time):
        start, end = self.show
        if not start <= time < end:
            return 0
        return min(1, (time - start) / self.fade, (end - time) / self.fade) if self.fade else 1

    def greatest_scale(self):
        times = {0, *(time for move in self.moves for time in (move.end, (move.start + move.end) / 2))}
        return max(abs(side) for time in times for side in self.pose(time)["scale"])


@dataclass
class Film:
    length: float = 0
    size: tuple = (540, 960)
    density: float = 1
    music: str = ""
    background: str = "#090720"
    layers: list = field(default_factory=list)


class Camera:
    """Draws the frames of a film. The origin is the middle of the frame, and y points up."""

    def __init__(self, film):
        self.film, self.pictures = film, {}
        self.width, self.height = (2 * round(side * film.density / 2) for side in film.size)
        self.pixels = ctypes.create_string_buffer(4 * self.width * self.height)
        surface = call("cairo_image_surface_create_for_data", ctypes.cast(self.pixels, ctypes.c_void_p), _RGB24,
                       self.width, self.height, 4 * self.width)
        self.context = call("cairo_create", surface)
        self.cairo("translate", self.width / 2, self.height / 2)
        self.cairo("scale", film.density, film.density)

    def cairo(self, name, *numbers):
        call(f"cairo_{name}", self.context, *map(float, numbers))

    def frame(self, time):
        self.cairo("set_source_rgb", *(channel / 255 for channel in bytes.fromhex(self.film.background[1:7])))
        self.cairo("paint")
        for layer in self.film.layers:
            self.draw(layer, time, 1, self.film.density)
        return self.pixels

    def draw(self, layer, time, opacity, density):
        opacity *= layer.visibility(time)
        dice = random.Random(f"{layer.name} {layer.copies}")
        density *= layer.greatest_scale() or 1
        for copy in range(layer.copies if opacity else 0):
            own_time = time - copy * layer.stagger
            own_time = own_time % layer.repeat if layer.repeat else max(own_time, 0)
            offset = [side * dice.uniform(-0.5, 0.5) for side in layer.spread]
            self.draw_copy(layer, own_time, offset, opacity, density)

    def draw_copy(self, layer, time, offset, opacity, density):
        pose = layer.pose(time)
        opacity *= pose["opacity"][0]
        # Cairo gives up for good on a matrix that it cannot invert.
        if opacity <= 0 or min(map(abs, pose["scale"])) < 0.01:
            return
        self.cairo("save")
        self.cairo("translate", pose["at"][0] + offset[0], -pose["at"][1] - offset[1])
        self.cairo("rotate", -math.radians(pose["rotate"][0]))
        self.cairo("scale", *pose["scale"])
        for child in layer.layers:
            self.draw(child, time, opacity, density)
        if layer.svg:
            self.paint(layer, opacity, density)
        self.cairo("restore")

    def paint(self, layer, opacity, density):
        # Each picture is drawn once, at the largest size at which it is seen.
        density = min(density, LARGEST_PICTURE / max(layer.size))
        width, height = (math.ceil(side * density) for side in layer.size)
        key = layer.svg, width, height
        if key not in self.pictures:
            self.pictures[key] = render(layer.name, *key)
        self.cairo("scale", layer.size[0] / width, layer.size[1] / height)
        call("cairo_set_source_surface", self.context, self.pictures[key], -width * layer.pivot[0],
             height * (layer.pivot[1] - 1))
        call("cairo_pattern_set_filter", call("cairo_get_source", self.context), _BILINEAR)
        call("cairo_set_operator", self.context, _ADD if layer.additive else _OVER)
        self.cairo("paint_with_alpha", opacity)


def shoot(folder, file, film):
    """Writes the film as H.264. Its sound is not copied in: a tag names the clip that the game plays along with it."""
    camera = Camera(film)
    command = (f"ffmpeg -v error -f rawvideo -pix_fmt bgr0 -s {camera.width}x{camera.height} -r {FRAME_RATE} -i - "
               f"-c:v libx264 -preset superfast -tune fastdecode -crf 19 -g {FRAME_RATE // 2} -pix_fmt yuv420p "
               "-movflags +faststart+use_metadata_tags -metadata").split()
    command += [f"soundtrack={film.music}", output(folder, file)]
    with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
        for number in range(round(film.length * FRAME_RATE)):
            encoder.stdin.write(camera.frame(number / FRAME_RATE))
    if encoder.returncode:
        raise ContentError("ffmpeg failed")
