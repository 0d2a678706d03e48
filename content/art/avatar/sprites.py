"""The avatar's bars, messages, beams and bursts."""
from . import beams, bursts, hud, words


def sprites():
    for folder, module in {"beams": beams, "bursts": bursts, "hud": hud, "words": words}.items():
        for name, svg in module.sprites():
            yield f"avatar/{folder}/{name}", svg
