"""The twins, each rising from one end of the same candle."""
from ...cast.figure import figure
from ...cast.outfits import LOOKS
from ...cast.pen import cel, cord, curve, fade, flat, light, line, outline, picture, place, rim, star
from ...cast.people import PEOPLE, Pose
from .kit import CORAL, GOLD, bullet, flame, mirrored, part, row, slab

FIRES = {"Zadadu": ("#ff4a3a", "#ffd05a"), "Hitori": ("#9a5cff", "#f0c8ff")}
POSES = {"Zadadu": Pose("cheer", "offer", "wide", "bold", 3, 5),
         "Hitori": Pose("offer", "lift lantern", "shy", "quiet", -3, -5)}
WAX = "#fff0dc"


def _twin(name):
    drawn = figure(PEOPLE[name], LOOKS[name, "Stage"]._replace(pose=POSES[name]))
    lit = place(rim(drawn, light(PEOPLE[name].accent), 3) + drawn, 110, 84, 0, 0.44)
    return picture(220, 250, fade(lit, 220, 205, 245))


def _candle():
    twist = line("".join(f"M{x},96l18,-40" for x in range(-100, 100, 22)), "#f0b8c8", 6)
    drips = row(((-62, 22), (-48, 12), (20, 14), (58, 26)), lambda drip: cord(f"M{drip[0]},84v{drip[1]}", WAX, 6))
    return (mirrored(cord(curve("80,76 104,80 124,92"), "#5a4060", 3)) + drips
            + cel(slab(0, 76, 172, 28, 8), WAX, twist, 4) + place(flame(84, "#ff6aa8", "#ffe9c8"), 0, 44)
            + flat(star(0, 76, 17, 4, 0.5), GOLD))


def parts():
    yield "body", part(_candle(), (-135, -56, 135, 122))
    for name, colours in FIRES.items():
        yield name.lower(), _twin(name)
        fire = row(((-40, -32, 62), (40, 32, 62), (-18, -12, 74), (20, 14, 70), (0, 0, 56)),
                   lambda tongue: place(flame(tongue[2], *colours), tongue[0] * 0.7, -abs(tongue[0]) * 0.2, tongue[1]))
        yield f"{name.lower()}_fire", part(fire, (-92, -86, 92, 24), edge=None)
    yield "ember", bullet(outline("-16,0! -4,-5! -6,-10! 7,-8 13,0 7,8 -6,10! -4,5!"), CORAL)
