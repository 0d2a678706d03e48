"""A squid from the press, surfing in on its own ink with a few questions."""
from ...cast.pen import INK, WHITE, both, cel, cord, curve, fill, flat, line, outline, oval, place, symmetric
from .kit import AQUA, STEEL, bullet, eye, lettering, part, row, shine, slab, square

SKIN, SPOT, SEA = "#ff8a9a", "#e0507a", "#2a3a9a"


def _body():
    surf = cel(outline("-124,112! -108,84 -84,98! -40,90 30,94 84,84 104,56 128,66! 114,76! 124,106 80,128 -60,130"),
               SEA, line(curve("-100,112 -60,120 -20,116") + curve("30,120 80,116 108,94"), "#7fe2ff", 3))
    board = place(cel(outline("-112,0! -60,-14 60,-14 104,-6! 104,6! 60,14 -60,14"), "#ffe27a",
                      line("M-112,0H110", "#ff6a3a", 7), 3),
                  0, 96, -6)
    legs = both(lambda side: cord(curve("30,36 46,66 64,84 76,74", side), SKIN, 13)
                + cord(curve("10,40 14,70 28,90 40,86", side), SKIN, 14))
    spots = row(((-16, -84, 6), (12, -98, 4), (20, -76, 7), (-4, -108, 3)), lambda at: fill(oval(*at), SPOT))
    mantle = (cel(symmetric("0,-130! 36,-106 68,-74! 30,-62! 0,-60!"), SPOT)
              + cel(symmetric("0,-124! 26,-94 46,-40 56,10 40,46 0,54"), SKIN,
                    spots + shine("-40,-30 -30,-74 -10,-106"), 11))
    pass_card = place(flat(slab(0, 0, 42, 22, 2), WHITE, 1.3) + lettering("PRESS", 0, 4, 11, INK), 30, -50, 12)
    brim = cel(symmetric("0,-46 46,-42 72,-22! 0,-28"), "#2fc8b0", depth=3)
    return (surf + board + legs + mantle + pass_card + brim + eye(-25, -2, 19, "#3a5ae0", look=0.5)
            + eye(25, -2, 19, "#3a5ae0", lid=0.4, tilt=-12, skin=SPOT, look=-0.3)
            + cel(oval(0, 32, 13, 11), SPOT, depth=3) + fill(oval(0, 32, 6), INK))


def _tentacle(held):
    suckers = row(((24, 11), (42, 8), (57, -4), (63, -22)), lambda at: fill(oval(*at, 2.8), "#ffe4e8"))
    return held + cord(curve("0,0 36,8 60,-16 58,-48"), SKIN, 13) + suckers + cel(oval(58, -50, 12, 10), SKIN, depth=3)


def parts():
    yield "body", part(_body(), square(138))
    microphone = (cord("M56,-36L64,-80", "#38305e", 8)
                  + cel(oval(66, -92, 14), STEEL, shine("56,-94 59,-101 66,-103", 3), 5)
                  + cel(slab(62, -70, 24, 15, 2), "#ff4a4a", depth=3))
    yield "microphone", part(_tentacle(microphone), (-12, -114, 90, 24))
    columns = (line("M42,-96H78", INK, 6) + line("M42,-85H57M42,-79H57M42,-73H57M42,-67H78", "#6a6a90", 2)
               + fill(slab(71, -79, 16, 14, 1), "#6a6a90"))
    yield "newspaper", part(_tentacle(cel(slab(60, -80, 50, 54, 2), "#f4f0e0", columns, 4)), (-12, -114, 94, 24))
    yield "ink", bullet(outline("-16,0! 3,-9 13,0 3,9"), AQUA)
