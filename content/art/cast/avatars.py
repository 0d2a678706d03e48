"""The small figures that the player steers in battle: the outfit's own head on a stubby, floating body."""
import functools
import math

from . import clothes, figure
from .pen import both, cel, cord, curve, flat, light, line, outline, oval, picture, place, rim, symmetric, turn
from .props import BACKS

SIZE = 96
FRAMES = 16  # played forward and back, so they hold half a swing
SCALE = 0.22
# Where the full-size wings and tails go on the small body: x, y, angle and scale.
WORN_ON_THE_BACK = {"angel wings": (0, -100, 0, 0.62), "dragon wings": (0, -110, 0, 0.64),
                    "cat tail": (0, -170, 0, 0.58), "dragon tail": (0, -150, 0, 0.44)}


def _leg(person, look, side, swing):
    colour = look.lower if look.bottom == "trousers" else person.skin if look.socks is None else look.sock_colour
    foot = flat(oval(22 * side, 204, 15, 12), look.shoe_colour, 3) + line(f"M{22 * side - 10},211h20", look.trim, 5)
    return turn(cord(curve("22,150 22,198", side), colour, 22) + foot, swing * 9 - side * 5, 22 * side, 150)


def _arm(person, look, side, swing):
    colour = person.skin if look.sleeves == "puff" else look.sleeve_colour
    arm = cord(curve("34,92 66,122", side), colour, 21) + flat(oval(73 * side, 129, 12), look.gloves or person.skin, 3)
    return turn(arm, -side * swing * 12, 34 * side, 92)


@functools.cache
def _trunk(look):
    hem = {"pleats": "60,170!", "dress": "68,180!", "gown": "74,198!"}.get(look.bottom, "42,170!")
    drawn = (cel(symmetric(f"0,126 34,126! {hem} 0,178"), look.lower, line(curve("-70,164 0,174 70,164"), look.trim, 7))
             + cel(symmetric("0,70 32,76! 36,134! 0,138"), look.inner))
    low = {"cropped": 124, "cape": 112, "hoodie": 160, "festival": 160}.get(look.coat, 186)
    if look.coat:
        gap = 0 if look.coat == "hoodie" else 14
        drawn += both(lambda side: cel(outline(f"{gap},74! 36,78! {low / 3 + 2},{low}! {gap * 1.6},{low + 2}!", side),
                                       look.main, line(f"M-80,{low}h160", look.trim, 11), 5))
    return drawn + (cord(curve("-30,82 0,92 30,82"), look.trim, 17) if look.scarf else
                    place(clothes.bow(look.trim), 0, 92, 0, 0.7))


def _behind(look, swing):
    worn = "".join(place(BACKS[name](look), *WORN_ON_THE_BACK[name])
                   for name in look.back if name in WORN_ON_THE_BACK)
    if look.coat in ("cape", "long", "tails"):
        worn += flat(symmetric(f"0,80 36,80! {84 + swing * 7:.0f},190! 0,198"), look.second, 3)
    if look.scarf:
        worn += turn(cord(curve("-20,86 -80,104 -128,92"), look.trim, 18), swing * 8, -20, 86)
    return worn


def frame(person, look, index):
    swing = -math.cos(math.pi * index / (FRAMES - 1))
    layers = figure.head_layers(person, look)
    hair = layers["hair"]
    if person.style in ("long", "swept"):
        hair = f'<g transform="scale(1,.62)">{hair}</g>'
    head = figure.head(person, look, "calm" if look.pose.mood in ("quiet", "tender", "calm", "cool") else "bright")
    behind = _behind(look, swing)
    body = both(lambda side: _leg(person, look, side, swing) + _arm(person, look, side, swing)) + _trunk(look)

    def nodding(content):
        return turn(content, swing * 2, 0, figure.NECK_Y)

    def edge(content):
        return rim(content, light(person.accent, 0.6), 5)

    content = (edge(behind + body) + nodding(edge(hair + layers["fringe"] + layers["hat"])) + behind + nodding(hair)
               + body + nodding(head))
    return picture(SIZE, SIZE, place(content, SIZE / 2, 45 + swing * 0.7, 0, SCALE), pivot="0.5 0.4")
