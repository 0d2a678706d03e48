"""The pictures of the minigame stage: a toy funfair with thick outlines, on sets dim enough to read notes over."""
from . import backdrops, critters, heroes, lettering, performers, props, sets


def sprites():
    for atlas, module in [("heroes", heroes), ("critters", critters), ("performers", performers), ("props", props),
                          ("words", lettering), ("sets", sets), ("backdrops", backdrops)]:
        for name, svg in module.pictures():
            yield f"minigame/{atlas}/{name}", svg
