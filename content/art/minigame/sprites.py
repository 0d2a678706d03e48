"""The pictures of the minigame stage: a toy funfair with thick outlines, on sets dim enough to read notes over."""
from . import backdrops, barker, critters, heroes, lettering, performers, props, sets


def sprites():
    yield from barker.pictures()
    for atlas, module in [("heroes", heroes), ("critters", critters), ("performers", performers), ("props", props),
                          ("words", lettering), ("sets", sets), ("backdrops", backdrops)]:
        for name, svg in module.pictures():
            yield f"minigame/{atlas}/{name}", svg
