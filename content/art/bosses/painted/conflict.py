"""Two microphones on one stand, each sure that the other is flat."""
from ...cast.pen import WHITE, cel, cord, curve, fill, flat, glow, line, outline, oval, place, star, symmetric
from .kit import AQUA, GOLD, STEEL, bullet, eyes, grin, mirrored, part, row, shine, slab, square

PINK, TEAL, CASE = "#ff4f9a", "#2fd8c8", "#38305e"


def _amplifier():
    cloth = flat(slab(0, 104, 112, 34, 5), "#1c1638", 1) + mirrored(
        flat(oval(29, 104, 14), "#5a5290", 1.2) + flat(oval(29, 104, 5), STEEL, 1))
    knobs = row(range(-48, 49, 16), lambda x: flat(oval(x, 77, 3.6), PINK if x < 0 else TEAL if x else WHITE, 1))
    lead = cord(curve("62,100 88,112 102,96 90,88 92,112 120,120"), TEAL, 3)
    return (lead + place(lead.replace(TEAL, PINK), flip=-1) + cord("M0,70V30M-32,14Q0,48 32,14", STEEL, 8)
            + cel(slab(0, 36, 20, 20, 5), CASE) + cel(slab(0, 96, 132, 60, 9), CASE) + cloth + knobs)


def _singer(colour, hair, iris):
    """She faces left, from a grip at the origin."""
    mesh = line("".join(f"M{x},-120l80,80M{x + 80},-120l-80,80" for x in range(-120, 50, 10)), "#8e9ac8", 1, 0.55)
    grip = cel(symmetric("0,-44! 24,-44! 11,10! 0,12"), CASE, fill("M-30,-22H30V-14H-30Z", colour), 6)
    collar = (cel(slab(0, -38, 60, 13, 4), colour, depth=3)
              + row((-20, -7, 7, 20), lambda x: flat(oval(x, -38, 2.4), WHITE, 0.7)))
    face = eyes(17, -86, 11.5, iris, lid=0.3, tilt=24, skin=colour, look=-1) + grin(-3, -68, 32, 21)
    return (hair + grip + cel(oval(0, -80, 43), "#dfe6fa", mesh + shine("-34,-92 -26,-108 -10,-117"), 9) + collar
            + place(face, -6))


def parts():
    yield "body", part(_amplifier(), (-130, 0, 130, 135))
    mohawk = cel(outline("-30,-108! -40,-144! -16,-128! -8,-160! 8,-130! 30,-152! 30,-120! 60,-128! 44,-100! "
                         "68,-92! 30,-70!"), PINK)
    bunch = (cel(outline("26,-112! 48,-140 78,-126 82,-70! 68,-88! 62,-62! 54,-100"), TEAL,
                 shine("48,-130 64,-130 73,-112", 4), 6)
             + flat(star(34, -116, 12), GOLD, 1.4))
    box = (-66, -166, 92, 20)
    yield "mohawk", part(_singer(PINK, mohawk, "#ff8a3a"), box)
    yield "bunches", part(_singer(TEAL, bunch + place(bunch, -2, -26, -16, 0.8, -1), "#3a8cf0"), box)
    bolt = outline("8,-36! -16,4! -2,4! -10,36! 17,-8! 3,-8!")
    yield "feedback", part(glow(0, 0, 40, GOLD, 0.6) + flat(bolt, "#ffe65a"), square(42), edge=None)
    yield "pick", bullet(outline("14,0! -4,-11 -12,0 -4,11"), AQUA)
