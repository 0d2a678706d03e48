"""Grades, stars, crowns, coins and materials."""

from . import grades, materials, prizes


def sprites():
    """Every sprite of this folder."""
    for family in (grades, materials, prizes):
        yield from family.sprites()
