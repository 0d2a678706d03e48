"""Grades, stars, crowns, coins, materials and what the wardrobe makes of them."""

from . import grades, materials, prizes, stats


def sprites():
    """Every sprite of this folder."""
    for family in (grades, materials, prizes, stats):
        yield from family.sprites()
