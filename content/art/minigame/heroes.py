"""The five playable characters in miniature. They face left; their soles are 104 below the middle."""
from collections import namedtuple

from .critters import fish
from .pen import (BLUE, BROWN, CREAM, GOLD, GREEN, INK, RED, SKIN, VIOLET, WHITE, box, disc, face, flat, limb, line,
                  mirrored, oval, picture, puffs, put, shape, star)

Hero = namedtuple("Hero", "sleeve legs behind clothes hair")
Pose = namedtuple("Pose", "near_leg far_leg near_arm far_arm eyes mouth lean")

HEROES = {
    "grace": Hero(
        "#2fae6a", "#33307a",
        shape("M-54,-44C-58,-108 60,-110 57,-42Q58,-12 68,-4Q44,10 26,0H-34Q-56,4 -60,-6Q-52,-18 -54,-44Z", "#3fc776"),
        shape("M-22,46H22L32,72H-32Z", "#33307a") + shape("M-17,6H17L21,50H-21Z", WHITE)
        + shape("M-18,6H-8L-10,38H-25ZM18,6H2L5,38H26Z", "#2fae6a"),
        shape("M-52,-36C-58,-104 58,-106 53,-34Q44,-20 38,-14Q38,-42 22,-62Q-4,-44 -34,-50Q-44,-44 -52,-36Z", GREEN)
        + shape("M4,-88Q6,-112 36,-108Q32,-86 4,-88Z", "#c8ff7a")),
    "sera": Hero(
        "#2a56b8", "#22204f",
        shape("M-52,-44C-56,-108 58,-108 55,-44L60,56H14L-48,30Z", "#3585e0"),
        shape("M-18,6H18L34,82H-30Z", "#2a56b8") + shape("M-12,6H2L0,50H-14Z", WHITE) + line("M-6,50V82"),
        shape("M-52,-30C-60,-106 58,-106 53,-30L36,-14V-52H-40V-20Z", BLUE) + line("M-16,-52v-12M12,-52v-12", width=3)
        + limb("M-34,-82Q20,-112 46,-48", WHITE, 6) + oval(46, -34, 14, 20, WHITE) + oval(48, -34, 6, 11, "#2a56b8")),
    "zadadu": Hero(
        "#3a2f66", "#8a2440",
        shape("M-48,-56 -68,-40 -50,-32 -60,-12 -36,-10H34L64,-6 54,-26 76,-38 56,-48 66,-66Z", "#e23f4f")
        + shape("M14,10Q46,6 70,26L56,30 62,44Q40,24 14,24Z", GOLD),
        shape("M-18,6H18L25,68H-25Z", "#3a2f66") + put(-3, 44, star(5, 11, 5, RED, stroke="none"))
        + box(-27, 4, 54, 17, GOLD, 8),
        shape("M-52,-58 -46,-32 -34,-52 -22,-42 -10,-54 4,-42 16,-54 38,-22 52,-58Z", "#ff5d5d")
        + mirrored(shape("M22,-84Q42,-88 44,-108Q62,-84 42,-68Z", CREAM))
        + shape("M-50,-60C-46,-104 48,-104 53,-58L-66,-54Q-62,-62 -50,-60Z", "#3a2f66")),
    "hitori": Hero(
        "#6844b8", "#22204f",
        shape("M-58,-34C-62,-96 0,-106 40,-96Q62,-100 74,-84Q60,-78 60,-40Q60,12 0,12T-58,-34Z", "#6844b8"),
        shape("M-18,6H18L36,80 18,74 2,82 -14,74 -32,80Z", "#6844b8") + disc(-5, 22, 6, GOLD)
        + line("M-44,44V54") + box(-54, 54, 20, 26, GOLD, 6) + flat(oval(-44, 68, 4, 7, WHITE)),
        shape("M-48,-30C-54,-92 50,-94 47,-30L36,-14 28,-50 8,-42 0,-56 -24,-44 -34,-52Z", VIOLET)
        + limb("M-52,-26C-58,-98 54,-100 51,-26", "#8560d8", 6)),
    "hakuno": Hero(
        WHITE, "#6c66a8",
        puffs([(-44, -56, 22), (-22, -80, 24), (14, -82, 24), (44, -60, 24), (52, -28, 20), (42, -4, 16),
               (-48, -22, 17)], "#dfe6f2"),
        shape("M-18,6H18L28,74H-28Z", WHITE) + shape("M-20,4H20L44,58Q14,58 -4,24Q-14,42 -32,44Z", "#8c9bd0")
        + disc(-5, 18, 5, GOLD),
        puffs([(-34, -64, 14), (-10, -70, 17), (16, -68, 16), (38, -54, 13)], WHITE)
        + put(-9, -28, mirrored(disc(18, 0, 15, "none", stroke_width=3)), line("M-3,0H3", width=3))),
}

POSES = {
    "stand": Pose("M9,64V96", "M-9,64V96", "M16,18 24,48", "M-14,18 -26,46", "open", "smile", 0),
    "stride": Pose("M6,64 20,82 38,80", "M-8,64 -28,76 -32,92", "M14,18 0,38 -16,36", "M0,18 34,26 40,40", "open",
                   "grin", -5),
    "step": Pose("M6,64 -12,80 -20,96", "M-4,64 10,82 24,94", "M16,18 32,32 36,46", "M-14,18 -32,34 -42,28", "open",
                 "smile", -3),
    "hurt": Pose("M8,64 26,92", "M-8,64 -36,84", "M16,18 46,12", "M-14,18 -46,14", "dazed", "gasp", 8),
}
CHEER = Pose("M9,64 18,96", "M-9,64 -18,96", "M16,18 56,0", "M-14,18 -56,0", "glad", "grin", 0)
SULK = POSES["stand"]._replace(far_arm="M-14,18 -56,20", eyes="sad", mouth="frown")


def end_of(path):
    """The last point of a limb's path."""
    x, y = path.split()[-1].lstrip("M").split(",")
    return float(x), float(y.partition("V")[2] or y)


def figure(hero, pose):
    def leg(path):
        x, y = end_of(path)
        return limb(path, hero.legs, 10) + oval(x - 4, y + 1, 12, 7, WHITE)

    def arm(path):
        return limb(path, hero.sleeve, 9) + disc(*end_of(path), 7, SKIN)

    return put(0, 0, hero.behind, arm(pose.far_arm), leg(pose.far_leg), leg(pose.near_leg), hero.clothes,
               oval(0, -38, 48, 45, SKIN), put(-9, -28, face(pose.eyes, pose.mouth, 18)), hero.hair, arm(pose.near_arm),
               turn=pose.lean)


def pictures():
    boot = shape("M-14,-30H16V22H-38Q-40,4 -14,0Z", BROWN) + line("M-36,14H16M-12,-18h12M-12,-8h12", INK, 3)
    for name, hero in HEROES.items():
        for pose_name, pose in POSES.items():
            yield f"{name}_{pose_name}", picture(180, 232, figure(hero, pose), density=1.5)
        yield f"{name}_catch", picture(300, 240, put(44, 0, figure(hero, CHEER)), line("M-12,0 -66,-40", WHITE, 3),
                                       put(-76, 22, fish("glad"), turn=96, scale=1.1), density=1.5)
        yield f"{name}_boot", picture(300, 240, put(44, 0, figure(hero, SULK)), line("M-12,20Q-56,0 -62,36", WHITE, 3),
                                      put(-62, 66, boot), density=1.5)
