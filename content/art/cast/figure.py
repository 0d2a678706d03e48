"""Puts a person, an outfit and a pose together, as named layers and as a whole figure."""
import functools

from . import clothes, face, hair, limbs
from .headwear import BEHIND_THE_HAIR, HEADWEAR, ON_THE_FACE
from .pen import place, turn
from .people import ARMS, STANCES
from .props import BACKS, PROPS

FACE_Y = 200
HIPS_Y = 540
NECK_Y = 70  # in the face's coordinates


@functools.cache
def head_layers(person, look):
    """Everything of the head that no expression changes, in the face's coordinates."""
    def worn(names):
        return "".join(HEADWEAR[name](look, person) for name in look.head if name in names)

    return {
        "hair": "".join(BEHIND_THE_HAIR[name](look, person) for name in look.head if name in BEHIND_THE_HAIR)
                + hair.behind(person),
        "head": face.head(person),
        "eyewear": worn(ON_THE_FACE),
        "fringe": hair.front(person),
        "hat": worn(HEADWEAR.keys() - ON_THE_FACE),
    }


@functools.cache
def head(person, look, mood):
    """The head without the hair behind it."""
    layers, (eyes, brows, mouth) = head_layers(person, look), face.MOODS[mood]
    return (layers["head"] + face.eyes(person, eyes) + face.mouth(person, mouth) + layers["eyewear"] + layers["fringe"]
            + face.brows(person, brows) + layers["hat"])


def body_layers(person, look):
    arms = {side: text.partition(" ")[::2] for side, text in ((-1, look.pose.left), (1, look.pose.right))}
    lining, coat, mantle = clothes.COATS[look.coat](look)
    scarf_ends, scarf = clothes.scarf(look) if look.scarf else ("", "")
    upper_arms = "".join(limbs.upper_arm(ARMS[gesture], side, look, person.skin) for side, (gesture, _) in arms.items())
    top, bottom = clothes.TOPS[look.top](look, person), clothes.BOTTOMS[look.bottom](look)
    dressed = bottom + top if look.top == "waistcoat" else top + bottom
    left, right = (limbs.forearm(ARMS[gesture], side, look, person.skin, PROPS[prop](look))
                   for side, (gesture, prop) in arms.items())
    return {
        "back": "".join(BACKS[name](look) for name in look.back) + scarf_ends,
        "lining": lining,
        "legs": "".join(limbs.leg(joints, side, look, person.skin)
                        for side, joints in zip((-1, 1), STANCES[look.pose.stance])),
        "body": upper_arms + clothes.neck(person) + dressed + coat + mantle + scarf,
        "left": left,
        "right": right,
    }


@functools.cache
def figure(person, look):
    """The whole figure, with the face at the origin when it stands straight."""
    pose, body = look.pose, body_layers(person, look)

    def on_neck(content):
        return place(turn(content, pose.tilt, 0, NECK_Y), 0, FACE_Y)

    behind = body["back"] + on_neck(head_layers(person, look)["hair"]) + body["lining"]
    before = body["body"] + on_neck(head(person, look, pose.mood)) + body["left"] + body["right"]
    return place(turn(behind, pose.lean, 0, HIPS_Y) + body["legs"] + turn(before, pose.lean, 0, HIPS_Y), 0, -FACE_Y)
