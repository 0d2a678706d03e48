"""Faces. The origin lies between the eyes, the chin at y 78."""
from .pen import (INK, WHITE, both, clip, curve, fill, flat, glow, gradient, light, line, mix, outline, oval, place,
                  star, stroke, symmetric)

HEAD = symmetric("0,-92 52,-76 74,-28 72,16 61,46 36,67 0,79")
FRINGE_SHADOW = outline("-80,-99! 80,-99! 80,60! 60,50! 66,0! 48,-20! 20,-14! 0,-8! -22,-18! -50,-16! -66,4! -80,30!")
LIP = "#8a3348"

# The upper lid's height at the inner corner, the middle and the outer corner; the iris's size; where it looks.
OPEN_EYES = {
    "open": ((-8, -20, -7), 1, (0, 0)),
    "wide": ((-11, -24, -9), 0.8, (0, -1)),
    "narrow": ((-6, -11, -6), 1, (0, 1)),
    "fierce": ((0, -14, -13), 0.92, (0, 1)),
    "soft": ((-13, -15, 1), 1.03, (0, 2)),
    "aside": ((-8, -18, -7), 0.97, (5, -4)),
}
SHUT_EYES = {"closed": "-19,6 1,14 23,4", "smile": "-19,10 1,-5 23,9"}
BROWS = {
    "level": "17,-28 36,-34 56,-29",
    "raised": "17,-36 36,-44 56,-36",
    "cross": "13,-19 34,-29 55,-36",
    "tilted": "15,-37 34,-31 56,-23",
}
SHUT_MOUTHS = {
    "smile": "-12,50 0,55 12,50",
    "flat": "-7,54 0,53.5 7,54",
    "frown": "-10,56 0,52 10,56",
    "smirk": "-9,54 4,55 15,47",
}
OPEN_MOUTHS = {
    "grin": "-14,47! 0,48.5 14,47! 9,60 0,64 -9,60",
    "laugh": "-18,44! 0,45 18,44! 12,62 0,68 -12,62",
    "gasp": "0,47 7,52 7,61 0,65 -7,61 -7,52",
    "shout": "-10,48 0,46 10,48 15,62! 0,63 -15,62!",
    "talk": "-11,49! 0,48 11,49! 8,61 0,65 -8,61",
}
# Eyes, brows, mouth.
MOODS = {
    "calm": ("open", "level", "smile"),
    "bright": ("open", "level", "grin"),
    "wink": ("wink", "level", "grin"),
    "joy": ("smile", "raised", "laugh"),
    "cool": ("narrow", "level", "smirk"),
    "bold": ("open", "cross", "laugh"),
    "sly": ("fierce", "cross", "smirk"),
    "quiet": ("open", "tilted", "flat"),
    "tender": ("soft", "level", "smile"),
}


def skin_shadow(person):
    return mix(person.skin, "#c4607e", 0.33)


def head(person):
    """The ears, the skin, the cheeks and the nose."""
    shadow = skin_shadow(person)
    ears = both(lambda side: flat(outline("68,2 80,-3 84,12 77,29 66,33", side), person.skin, 1.8)
                + stroke("79,4 78,14 72,24", shadow, 4, side))
    cheeks = both(lambda side: glow(45 * side, 37, 23, "#ff6f86", 0.5, 0.6) + "".join(
        line(curve(f"{x + 2},34 {x - 1},40", side), "#e8607a", 1.2, 0.55) for x in (39, 45, 51)))
    fringe = fill(FRINGE_SHADOW, shadow, 0.75)
    nose = stroke("1,31 2.5,35 -1,38", mix(shadow, LIP, 0.4), 2.2)
    return ears + flat(HEAD, person.skin, 1.9) + clip(HEAD, fringe + cheeks) + nose


def _iris(colour, side):
    definition, paint = gradient(-18, 20, mix(colour, INK, 0.8), mix(colour, INK, 0.15), light(colour, 0.35))
    return (definition + fill(oval(0, 1, 15.5, 20), mix(colour, INK, 0.75)) + fill(oval(0, 1, 14, 18.6), paint)
            + fill(outline("-10,9! 0,11 10,9! 6,16 0,18 -6,16"), light(colour, 0.65), 0.85)
            + fill(oval(0, -1, 6.3, 9.5), mix(colour, INK, 0.9))
            + fill(oval(-6.5 * side, -6, 5.4, 6), "#fff") + fill(star(7 * side, 8, 4.2, 4, 0.45), "#fff"))


def _open_eye(person, state, side):
    (inner, top, outer), size, (look_x, look_y) = OPEN_EYES[state]
    top, outer = top + person.lids, outer - person.slant + person.lids / 2
    inner += person.lids / 2
    lid = f"-20,{inner + 3} 0,{top} 24,{outer + 3}"
    white = outline(f"-18,{inner + 1}! 0,{top} 22,{outer + 1}! 20,11 11,20 -3,21 -15,16")
    lash = mix(person.hair, INK, 0.88)
    iris = place(_iris(person.eyes, side), look_x * side - 0.5, look_y + 1, scale=size)
    flick = f"21,{outer - 4} 29,{outer - 5}!" if person.lashes else f"23,{outer - 1}"
    corner = outline(f"12,{(top + outer) / 2 - 5}! {flick} 24,{outer + 3}! 20,{outer + 13}! 19,{outer + 2}!")
    return (fill(white, WHITE) + clip(white, iris + line(curve(lid), "#4a3590", 13, 0.25))
            + stroke(lid, lash, 6.6) + fill(corner, lash)
            + stroke("-5,21.5 7,21.5 17,16", mix(lash, LIP, 0.5), 1.9)
            + stroke(f"-14,{(inner + top) / 2 - 7} -1,{top - 7} 14,{(top + outer) / 2 - 9}", LIP, 1.3, opacity=0.55))


def _eye(person, state, side):
    if state == "wink":
        state = "smile" if side < 0 else "open"
    if state in OPEN_EYES:
        return _open_eye(person, state, side)
    lash = mix(person.hair, INK, 0.88)
    return stroke(SHUT_EYES[state], lash, 5.6) + stroke("16,6 23,6 29,2", lash, 3) * person.lashes


def eyes(person, state):
    return both(lambda side: place(_eye(person, state, side), 36 * side, 9, flip=side))


def brows(person, state):
    return both(lambda side: stroke(BROWS[state], mix(person.hair, INK, 0.66), 3.6, side, 0.85))


def mouth(person, state):
    if state in SHUT_MOUTHS:
        return stroke(SHUT_MOUTHS[state], LIP, 2.8) + stroke("-4,60 0,61 4,60", skin_shadow(person), 2)
    path = outline(OPEN_MOUTHS[state])
    teeth = fill("M-20,40h40v10h-40Z", WHITE) if state != "gasp" else ""
    if person.fang and state != "gasp":
        teeth += fill("M5,49l3.5,7l3.5,-7Z", WHITE)
    return fill(path, "#8f2a48") + clip(path, fill(oval(1, 65, 11, 9), "#ff8c9c") + teeth) + line(path, LIP, 1.6)


def _drop(x, y, size):
    drop = flat(symmetric("0,-12! 6,0 5,7 0,9"), "#bfeaff", 1) + fill(oval(-2, 3, 1.5, 2.5), "#fff")
    return place(drop, x, y, 0, size)


# The comic signs that go with some expressions.
MARKS = {
    "sweat": _drop(66, -30, 1.4),
    "tears": both(lambda side: _drop(52 * side, 33, 0.7)),
    "vein": place("".join(place(line(curve("4,-14 6,-6 14,-4"), "#ff3d5e", 4), angle=a) for a in range(0, 360, 90)),
                  58, -56, 15),
    "sparkle": fill(star(-104, -34, 15, 4, 0.3) + star(-116, -6, 8, 4, 0.3), "#fff2a8"),
}
