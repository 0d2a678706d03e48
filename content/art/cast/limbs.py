"""Arms, hands, legs and shoes, in the figure's coordinates: the face at (0, 200), the soles at y 960."""
import cmath
import math

from .pen import (LINE, WHITE, band, cel, cord, curve, edge, fill, flat, ink, light, line, mix, outline, oval, place,
                  polygon, shade, stroke, unit)

SHOULDER = 52 + 330j
HIP = 30 + 540j

# Radii from the upper joint to the lower one.
LEG = (32, 32, 29.5, 25, 20.5, 19, 21.5, 21, 16.5, 12.5, 11.5)
SLEEVES = {  # upper arm, forearm
    "bare": ((16, 16, 14.5, 13), (13, 14, 11.5, 9)),
    "long": ((19, 19, 18, 17.5), (17.5, 18, 16.5, 15)),
    "wide": ((19, 21, 22, 23), (23, 26, 29, 31)),
}
# Stretched fingers as base, knuckle and tip, from the little finger to the thumb; None is a curled one.
HANDS = {
    "open": ("-10,-24 -16,-36 -21,-45", "-4,-27 -7,-43 -9,-55", "3,-28 4,-45 5,-58", "9,-26 14,-41 18,-53",
             "8,-9 19,-17 27,-28"),
    "relaxed": ("-10,-24 -13,-37 -13,-46", "-4,-27 -5,-43 -3,-54", "3,-28 3,-45 5,-57", "9,-26 11,-41 14,-52",
                "8,-9 17,-19 21,-31"),
    "peace": (None, None, "2,-28 -2,-45 -5,-59", "9,-26 14,-42 19,-56", None),
    "point": (None, None, None, "9,-26 10,-43 10,-58", None),
    "fist": (None,) * 5,
}
CURLED = ("-11,-28 -10,-19", "-4,-32 -3.5,-19", "3.5,-33 3,-20", "10.5,-31 9.5,-21", "11,-7 14,-16 3,-18")
PALM = outline("-8,3! -13,-12 -13,-27 0,-31 13,-27 13,-12 8,3!")
FOOT = outline("-13,-6! 13,-6! 16,18 26,40 24,56 2,60 -15,55 -18,36 -15,16")


def mirrored(point, side):
    return complex(point.real * side, point.imag)


def _profile(radii, extra=0):
    def radius(t):
        position = min(max(t, 0), 0.9999) * (len(radii) - 1)
        index = int(position)
        return radii[index] + (radii[index + 1] - radii[index]) * (position - index) + extra
    return radius


def _bone(start, end):
    return lambda t: start + (end - start) * t


def _tube(spine, radius, start=0, end=1):
    return band(spine, radius, lambda t: -radius(t), start, end, 20)


def _shadow(spine, radius, colour, start=0, end=1):
    """The strip along the side of a limb that faces away from the light."""
    side = 1 if (unit(spine(1) - spine(0)) * -1j * (1 - 0.5j)).real > 0 else -1
    return fill(band(spine, lambda t: side * radius(t), lambda t: side * radius(t) * 0.42, start, end, 20), colour)


def _section(spine, radius, colour, start=0, end=1, shadow=None):
    return flat(_tube(spine, radius, start, end), colour) + _shadow(spine, radius, shadow or shade(colour), start, end)


def _disc(centre, radius):
    return oval(centre.real, centre.imag, radius)


def _skin_shadow(skin):
    return mix(skin, "#c4607e", 0.3)


def _fingers(paths, colour):
    return "".join(line(path, mix(ink(colour), "#8a3348", 0.35), 9.8) + line(path, colour, 6.8) for path in paths)


def _grip(colour):
    """Fingers wrapped around an upright handle."""
    wrapped = [curve(f"-11,{y} 0,{y - 2} {reach},{y}") for y, reach in ((-10, 6), (-17, 9), (-24, 10), (-31, 9))]
    return (flat(PALM, colour, 1.8) + _fingers([curve("10,-6 15,-20 12,-36")] + wrapped, colour)
            + fill(outline("-7,0 -13,-12 -14,-30 -9,-32 -6,-14"), colour))


def hand(kind, colour):
    """A hand that points up from its wrist at the origin."""
    if kind == "grip":
        return _grip(colour)
    stretched = [curve(finger) for finger in HANDS[kind] if finger]
    curled = [curve(bent) for finger, bent in zip(HANDS[kind], CURLED) if not finger]
    crease = "" if curled else stroke("7,-19 2,-12 2,-4", _skin_shadow(colour), 2)
    return (line(PALM, ink(colour), 3.6) + _fingers(stretched, colour) + fill(PALM, colour) + crease
            + _fingers(curled, colour))


def upper_arm(arm, side, look, skin):
    shoulder, elbow = mirrored(SHOULDER, side), mirrored(arm.elbow, side)
    spine, covered = _bone(shoulder, elbow), look.sleeves in ("long", "wide")
    radius = _profile(SLEEVES[look.sleeves if covered else "bare"][0])
    colour = look.sleeve_colour if covered else skin
    whole = _tube(spine, radius) + _disc(shoulder, radius(0)) + _disc(elbow, radius(1))
    drawn = line(whole, ink(colour), 2 * LINE) + fill(_tube(spine, radius), colour) + "".join(
        fill(_disc(spine(t), radius(t)), colour) for t in (0, 1))
    drawn += _shadow(spine, radius, shade(colour) if covered else _skin_shadow(skin))
    if look.sleeves == "puff":
        puff = _profile((6, 20, 25, 26, 24, 19))
        drawn += (_section(_bone(spine(-0.2), spine(0.45)), puff, look.sleeve_colour)
                  + _section(spine, _profile((19, 19)), look.trim, 0.43, 0.5))
    return drawn


def _palm_centre(arm, side):
    """The middle of the hand, where a prop is held."""
    return mirrored(arm.wrist + unit(arm.wrist - arm.elbow) * 24, side)


def forearm(arm, side, look, skin, prop):
    """The forearm, the prop and the hand. The elbow has no outline, so that it merges with the upper arm."""
    elbow, wrist = mirrored(arm.elbow, side), mirrored(arm.wrist, side)
    spine, covered = _bone(elbow, wrist), look.sleeves in ("long", "wide")
    radius = _profile(SLEEVES[look.sleeves if covered else "bare"][1])
    colour = look.sleeve_colour if covered else skin
    sides = "".join(band(spine, lambda t: sign * radius(t), lambda t: sign * (radius(t) + LINE)) for sign in (-1, 1))
    drawn = (flat(sides, ink(colour), 0.1) + fill(_disc(elbow, radius(0)), colour) + fill(_tube(spine, radius), colour)
             + _shadow(spine, radius, shade(colour) if covered else _skin_shadow(skin)))
    cuff = _section(spine, lambda t: radius(t) + 1.5, look.trim, 0.84 if covered else 0.88, 1)
    angle = math.degrees(cmath.phase(wrist - elbow)) + 90 + arm.bend * side
    centre = _palm_centre(arm, side)
    held = place(prop, centre.real, centre.imag, flip=side)
    kind = "grip" if prop and arm.hand == "fist" else arm.hand
    palm = place(hand(kind, look.gloves or skin), wrist.real, wrist.imag, angle, 1.08, arm.thumb * side)
    return (held + drawn if arm.hugs else drawn + held) + palm + cuff


def _shoe(look, skin):
    colour = look.shoe_colour
    sole = cord(curve("-16,52 2,59 25,53"), look.trim if look.shoes == "boots" else WHITE, 6)
    if look.shoes == "sandals":
        return cel(FOOT, skin, depth=5) + sole + cord(curve("-16,38 4,30 23,36") + curve("-13,4 14,4"), colour, 5)
    laces = "".join(line(curve(f"-5,{y} 10,{y - 1}"), look.trim, 2.6) for y in (8, 16, 24))
    return cel(FOOT, colour, laces + stroke("-8,38 2,34 14,37", light(colour), 5), 6) + sole


def leg(joints, side, look, skin):
    (knee, ankle), hip = joints, mirrored(HIP, side)

    def spine(t):
        return hip + (knee - hip) * t * 2 if t < 0.5 else knee + (ankle - knee) * (t - 0.5) * 2

    drawn = _section(spine, _profile(LEG), skin, shadow=_skin_shadow(skin))
    if look.socks is not None:
        drawn += _section(spine, _profile(LEG, 0.6), look.sock_colour, look.socks)
        drawn += _section(spine, _profile(LEG, 1.2), look.trim, look.socks, look.socks + 0.018)
        drawn += fill(band(spine, lambda t: -9, lambda t: -9 - 4 * math.sin((t - 0.54) * 13), 0.54, 0.78), "#fff", 0.16)
    slope = math.degrees(cmath.phase(ankle - knee)) - 90
    drawn += place(_shoe(look, skin), ankle.real, ankle.imag, slope * 0.6, 1, side)
    if look.shoes == "boots":
        shaft = _profile(LEG, 3)
        laces = "".join(polygon(edge(spine, lambda t: way * (-1) ** round(t * 50), 0.72, 1, 14))[:-1]
                        for way in (-5, 5))
        drawn += (_section(spine, shaft, look.shoe_colour, 0.66) + line(laces, look.trim, 1.5)
                  + _section(spine, _profile(LEG, 6), look.main, 0.63, 0.69))
    if look.bottom in ("shorts", "trousers"):
        hem = 0.27 if look.bottom == "shorts" else 0.93
        cloth = _profile((34, 38, 40, 40, 40) if look.bottom == "shorts" else (34, 33, 27, 25, 22, 18))
        drawn += _section(spine, cloth, look.lower, 0, hem) + _section(
            spine, lambda t: cloth(t) + 1.5, look.trim, hem - 0.025, hem)
    return drawn
