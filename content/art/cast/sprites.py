"""Every picture of the cast. The outfit table says which outfits exist and where their faces are."""
import csv
from pathlib import Path

from . import avatars, logos, models, portraits, viewpoints
from .outfits import ALTERNATES, BORROWED, LOOKS
from .pen import picture, place
from .people import PEOPLE
from .props import friend

OUTFIT_TABLE = Path(__file__).parents[2] / "tables/outfits.csv"
# The screens enlarge these portraits, so they are drawn smaller, with room for wings and hats.
SCALES = {"Dragon Maiden": 0.86, "Black Cat Blaster": 0.86}


def _outfits():
    """Yields the character, the folder, the face point and the scale of every outfit."""
    with OUTFIT_TABLE.open(encoding="utf-8") as table:
        for row in csv.DictReader(table):
            _, character, folder = row["spriteFile"].split("/")
            yield character, folder, (int(row["faceX"]), int(row["faceY"])), SCALES.get(folder, 1)
    for key, placement in BORROWED.items():
        yield *key, *placement


def sprites():
    for character, folder, face, scale in _outfits():
        person, look = PEOPLE[character], LOOKS[character, folder]
        yield f"portraits/{character}/{folder}", portraits.portrait(person, look, face, scale)
        yield f"faces/{character}/{folder}", portraits.icon(person, look)
        prefix = "beatdown" if folder == "Beatdown" else "avatar"
        for index in range(avatars.FRAMES):
            yield f"chara/{character}/{folder}/{prefix}{index:04}", avatars.frame(person, look, index)
    for (character, folder), (pose, face, scale) in ALTERNATES.items():
        look = LOOKS[character, folder]._replace(pose=pose)
        yield f"portraits/{character}/{folder} alt", portraits.portrait(PEOPLE[character], look, face, scale)
    for name in logos.LOGOS:
        yield f"logo/{name}", logos.logo(name)
    for name, person in PEOPLE.items():
        stage = LOOKS[name, "Stage"]
        yield f"faces/{name}", portraits.icon(person, stage)
        yield f"cast/{name}", portraits.half_figure(person, stage)
        yield f"emblems/{name}", portraits.badge(person)
        for layer, drawn in models.layers(person, stage):
            yield f"models/{name}/{layer}", drawn
    for index, name in enumerate(viewpoints.ORDER):
        yield f"viewpoints/badge_{index}", viewpoints.badge(PEOPLE[name], LOOKS[name, "Stage"])
        yield f"viewpoints/card_{index}", viewpoints.card(PEOPLE[name], LOOKS[name, "Stage"])
    yield "viewpoints/card_back", viewpoints.card_back(PEOPLE)
    yield "cast/group", portraits.group(LOOKS)
    yield "cast/friend", picture(48, 48, place(friend(), 24, 27, 0, 0.72))
