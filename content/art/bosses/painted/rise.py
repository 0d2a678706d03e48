"""A freight lift with wings and a bellhop's cap. Something inside says "going up"."""
from ...cast.pen import INK, cel, cord, curve, fill, flat, glow, line, outline, oval, place
from .kit import AQUA, GOLD, STEEL, bullet, flame, mirrored, part, polar, row, slab, square

BRASS, CAR, SKY = "#f0b84a", "#3a6ab8", "#7fe8ff"


def _body():
    cables = cord("M-40,-70V-132M40,-70V-132", STEEL, 3)
    ticks = row(range(195, 346, 25),
                lambda a: line("M{:.0f},{:.0f}L{:.0f},{:.0f}".format(*polar(30, a), *polar(37, a)), INK, 2.4))
    dial = cel("M-50,0A50,50 0 0 1 50,0Z", BRASS, depth=5) + flat("M-40,-2A40,40 0 0 1 40,-2Z", "#fff6e0", 1) + ticks
    cap = cel(slab(0, 0, 46, 26, 5), "#e83a4a", line("M-24,6H24", GOLD, 4), 5) + flat(oval(0, -15, 4), GOLD, 1)
    hazard = line("".join(f"M{x},112l16,-26" for x in range(-90, 90, 24)), INK, 9)
    inside = flat(slab(0, 18, 112, 136, 8), "#120c34") + glow(0, 14, 60, "#3a6aff", 0.7)
    stare = mirrored(glow(19, -10, 24, SKY, 0.8)
                     + fill(outline("19,-32! 33,-10! 25,-10! 25,6! 13,6! 13,-10! 5,-10!"), "#e8fdff"))
    lattice = (line("".join(f"M36,{y}L58,{y + 22}M58,{y}L36,{y + 22}" for y in range(-48, 70, 22)), BRASS, 2.4)
               + cord("M36,-48V84", BRASS, 3))
    rivets = row(range(-44, 90, 22), lambda y: fill(oval(65, y, 2.6), "#cfe4ff"))
    return (cables + cel(slab(0, 20, 148, 164, 10), CAR, depth=8) + inside + stare
            + line(curve("-20,26 0,40 20,26"), SKY, 5)
            + mirrored(lattice + rivets + flat("M0,66L18,56V76Z", "#e83a4a", 1.2)) + place(dial, 0, -64)
            + place(cap, 34, -110, 28) + cel(slab(0, -60, 164, 14, 5), BRASS, depth=3)
            + cel(slab(0, 99, 164, 20, 4), GOLD, hazard, 3))


def parts():
    yield "body", part(_body(), square(140))
    yield "needle", part(flat("M-4,0L0,-34L4,0Z", "#e83a4a", 1) + flat(oval(0, 0, 5), BRASS, 1), (-10, -40, 10, 10),
                         edge=None)

    def feather(angle, length):
        return place(cel(outline(f"0,0! {length * 0.55:.0f},-13 {length},-4! {length * 0.6:.0f},11"), "#f4f6ff",
                         depth=4),
                     angle=angle)

    yield "wing", part(row(((26, 56), (4, 72), (-18, 88), (-40, 102), (-60, 108), (-6, 42), (-40, 52)),
                           lambda f: feather(*f)),
                       (-14, -106, 96, 40))
    yield "thrust", part(row((-44, 0, 44), lambda x: place(flame(46 - abs(x) // 4, "#3aa8ff", "#c8f6ff"), x, 0, 180)),
                         (-72, -12, 72, 52), edge=None)
    yield "arrow", bullet("M14,0L-3,-11V-5H-12V5H-3V11Z", AQUA)
