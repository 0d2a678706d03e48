"""Who the cast are, whatever they wear, and the poses they strike."""
from typing import NamedTuple


class Person(NamedTuple):
    name: str
    accent: str
    skin: str
    hair: str
    tips: str
    eyes: str
    style: str
    slant: float = 0  # how far the outer corners of the eyes rise
    lids: float = 0  # how far the upper lids droop
    fang: bool = False
    lashes: bool = True


PEOPLE = {person.name: person for person in (
    Person("Grace", "#6cf08a", "#ffe4d2", "#4fd07c", "#d2f77e", "#f2a52e", "bob", slant=1),
    Person("Sera", "#52b4ff", "#ffe9df", "#3f74dc", "#7fe2ff", "#3cc8f0", "long", slant=3, lids=4),
    Person("Zadadu", "#ff5d5d", "#f5c9a6", "#f0464e", "#ffb347", "#ffc232", "spiky", slant=5, lids=2, fang=True,
           lashes=False),
    Person("Hakuno", "#dfe6f2", "#c98f6c", "#f6f5ff", "#c5cdf5", "#58c9c0", "cloud", slant=-3),
    Person("Hitori", "#b488ff", "#f5cfb2", "#9166e0", "#f0a8ec", "#ffb64a", "veil", slant=-2, lids=4),
    Person("Joker", "#ffd84a", "#fbe3d4", "#f3cd62", "#ff9d5c", "#e2489a", "swept", slant=4, lids=5, lashes=False),
)}


class Arm(NamedTuple):
    """Joints are x + yj, with x measured outwards from the body's middle, so an arm serves either side."""
    elbow: complex
    wrist: complex
    hand: str
    bend: float = 0  # degrees at the wrist, outwards when the forearm is raised
    thumb: int = -1  # which side of the hand the thumb is on
    hugs: bool = False  # the forearm lies over the prop


ARMS = {
    "sing": Arm(96 + 428j, 66 + 352j, "fist", -4),
    "offer": Arm(100 + 428j, 134 + 380j, "open", 2),
    "wave": Arm(126 + 392j, 140 + 296j, "open", 4),
    "peace": Arm(124 + 396j, 120 + 300j, "peace", 8),
    "listen": Arm(134 + 368j, 116 + 272j, "relaxed", -8),
    "hip": Arm(128 + 418j, 76 + 478j, "fist", 8, 1),
    "cheer": Arm(132 + 384j, 142 + 290j, "fist", -6),
    "point": Arm(128 + 392j, 138 + 298j, "point", -2),
    "hang": Arm(84 + 438j, 112 + 532j, "relaxed", -14, 1),
    "carry": Arm(86 + 438j, 116 + 526j, "fist", -6, 1),
    "lift": Arm(98 + 432j, 130 + 368j, "fist", 10),
    "dangle": Arm(80 + 438j, 120 + 420j, "fist", 4, 1),
    "heart": Arm(82 + 438j, 30 + 396j, "relaxed", 10, 1),
    "hug": Arm(86 + 440j, 22 + 456j, "relaxed", 24, 1, True),
}
# The knee and the ankle of the left leg, then of the right.
STANCES = {
    "step": ((-30 + 716j, -22 + 896j), (42 + 712j, 96 + 872j)),
    "poised": ((-24 + 716j, -16 + 898j), (26 + 716j, 44 + 892j)),
    "wide": ((-62 + 712j, -96 + 892j), (60 + 712j, 90 + 892j)),
    "shy": ((-24 + 716j, -44 + 896j), (24 + 716j, 48 + 894j)),
    "crossed": ((-22 + 716j, 22 + 890j), (20 + 716j, -14 + 898j)),
}


class Pose(NamedTuple):
    """An arm is "gesture" or "gesture prop"; left and right are the viewer's. Angles are degrees clockwise."""
    left: str
    right: str
    stance: str
    mood: str
    lean: float = 0
    tilt: float = 0
