"""The note field's notes and hit effects, in one atlas so that they draw in one batch."""
from . import bursts, cues, lessons, notes, words


def sprites():
    for module in (notes, cues, bursts, words):
        for name, svg in module.pictures():
            yield f"field/{name}", svg
    for name, svg in lessons.pictures():
        yield f"tutorial/{name}", svg
