"""Arranges and renders the text scores, and derives each song's charts from its score. See docs/music.md."""
import hashlib
from pathlib import Path

from ..jobs import Job
from .arrange import arrange
from .export import write_charts
from .performance import perform
from .render import render
from .score import read_library, read_score

SOURCES = ["songs/*/score.txt", "music/**/*.txt"]

RING_OUT = 1.5  # seconds that a piece goes on after its last beat


def audio_job(name, score, recast=None):
    seconds = score.duration or score.seconds(score.length) + (0 if score.loops else RING_OUT)
    return Job(name, render, f"{name}.ogg", perform(score, arrange(score), recast or {}), seconds, score.loops)


def plan(content):
    library = read_library(content)
    # A chart depends on every module here, while a job only follows the file of its own function.
    rules = hashlib.sha256(b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py"))))
    for path in sorted(content.glob("songs/*/score.txt")):
        code, score = path.parent.name, read_score(path, library)
        yield audio_job(f"songs/{code}/audio", score)
        if score.overload:
            yield audio_job(f"songs/{code}/audio_overload", score, score.overload)
        yield Job(f"songs/{code}/score.txt", write_charts, code, score, rules.hexdigest())
    for path in sorted(content.glob("music/*.txt")):
        yield audio_job(f"music/{path.stem}", read_score(path, library))
