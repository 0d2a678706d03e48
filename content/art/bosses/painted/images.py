"""A bellows camera that cannot bear to let a moment go."""
from ...cast.pen import (INK, WHITE, cel, cord, fill, flat, glow, ink, line, mix, outline, oval, place, star, stroke,
                         symmetric)
from .kit import PEACH, STEEL, around, bullet, eye, mirrored, part, row, slab, square

WALNUT, LEATHER, BRASS = "#a8643c", "#4a2c4f", "#e8b04a"


def _body():
    legs = row((-30, 30, 0), lambda angle: place(cel("M-8,0H8L4,76H-4Z", WALNUT, depth=4)
                                                 + flat(slab(0, 44, 17, 9, 2), BRASS, 1.4), 0, 48, angle))
    cloth = symmetric("0,-98 56,-92 92,-50 106,44! 84,30! 70,52! 0,30!")
    bellows = row(range(3), lambda i: cel(slab(0, -12 + i * 2, 126 - i * 13, 112 - i * 11, 10),
                                          mix(LEATHER, "#c9485a", i * 0.25), depth=5))
    corners = mirrored(flat("M74,-78V-56L52,-78ZM74,54V32L52,54Z", BRASS, 1.2))
    tear = flat(outline("30,22! 37,38 30,45 23,38"), "#9fe4ff", 1.4)
    return (legs + cel(cloth, "#39407c", mirrored(stroke("76,-50 86,-10 84,30", INK, 4)), 12)
            + cel(slab(0, -94, 44, 24, 5), BRASS, fill(slab(0, -94, 26, 11, 3), "#9fe4ff"), 4)
            + cel(slab(0, -12, 150, 134, 7), WALNUT) + corners + bellows + cel(oval(0, -6, 43), BRASS, depth=6)
            + place(around(24, lambda _: line("M0,-37v-5", ink(BRASS), 1.5)), 0, -6) + flat(oval(0, -6, 34), INK, 1)
            + eye(0, -6, 26, "#5fb8f0", 0.22, -8, LEATHER) + tear)


def _flash():
    dish = (cel(oval(0, 0, 27), "#dfe6f2", around(10, lambda _: line("M0,-10V-27", STEEL, 1.6)), 5)
            + glow(0, 0, 34, "#fff3b0", 0.9) + flat(oval(0, 0, 9), "#fff8d0", 1))
    return cord("M0,0Q26,0 30,-30", BRASS, 6) + place(dish, 32, -50)


def _photo(sky):
    view = fill(oval(7, -12, 5), "#fff3b0") + fill("M-18,12L-7,-6L2,6L8,0L18,12Z", mix(sky, INK, 0.55))
    return flat(slab(0, 0, 44, 52, 2), WHITE) + fill(slab(0, -5, 36, 34, 1), sky) + view


def parts():
    yield "body", part(_body())
    yield "flash", part(_flash(), (-8, -88, 70, 10))
    yield "dusk", part(_photo("#f08a7a"), square(34))
    yield "noon", part(_photo("#6cc4f0"), square(34))
    yield "glint", bullet(star(0, 0, 15, 4, 0.42), PEACH)
