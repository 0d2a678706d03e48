"""A cloud that has been holding in the last one percent for years."""
from ...cast.pen import INK, WHITE, cel, cord, curve, fill, flat, line, outline, oval, shade, stroke
from .kit import GREEN, around, blush, eyes, grin, lettering, mirrored, part, row, shine, slab, square

VAPOUR, LINK = "#dceaff", "#3ae8b0"
CLOUD = outline("-78,44! -112,24 -112,-16 -84,-32! -74,-68 -38,-76! -4,-104 44,-92 60,-58! 92,-50 100,-20! "
                "120,8 106,38 78,44!")


def _cloud(colour, face, label, filled):
    def lead(x):
        return (cord(f"M{x},40V{118 - abs(x) // 4}", "#5a6ab8", 4)
                + flat(slab(x, 121 - abs(x) // 4, 13, 15, 2), LINK, 1.4))

    traces = line("M-112,4H-88L-78,-8V-24M116,14H92L82,2V-22M20,-98V-80L32,-68", "#7aa8f0", 2.4) + row(
        ((-78, -26), (82, -24), (33, -67)), lambda at: fill(oval(*at, 4), "#7aa8f0"))
    bar = (cel(slab(0, 66, 196, 34, 15), "#231a4a", depth=0) + fill(slab(filled / 2 - 90, 66, filled, 22, 10), LINK)
           + line(f"M-80,60h{filled - 22}", WHITE, 3, 0.6) + lettering(label, 0, 74, 22, INK))
    return (row((-66, -24, 24, 66), lead) + cel(CLOUD, colour, traces + shine("-32,-72 -6,-94 26,-94", 7, 1), 15) + face
            + bar)


def parts():
    teeth = cel(slab(0, 20, 54, 20, 9), WHITE, line("M-28,20H28M-14,8V32M0,8V32M14,8V32", INK, 1.6), 2)
    sweat = flat(outline("66,-48! 74,-30 66,-22 58,-30"), "#5ad0ff", 1.3)
    straining = (eyes(32, -22, 18, "#2fb8e8", lid=0.26, tilt=-16, skin=shade(VAPOUR)) + blush(56, 8, 13) + teeth + sweat
                 + mirrored(stroke("12,-56 30,-52 50,-42", "#4a5aa8", 6)))
    yield "body", part(_cloud(VAPOUR, straining, "99%", 164))
    relieved = mirrored(line(curve("16,-18 32,-34 48,-18"), INK, 5)) + blush(56, 0, 13) + grin(0, 0, 48, 32)
    yield "done", part(_cloud("#fff2d0", relieved, "100%", 180))
    yield "spinner", part(around(10, lambda i: fill(slab(0, -126, 11, 24, 5), LINK, (i + 1) / 11)), square(142),
                          edge=None)
    yield "arrow", part(cel("M0,-24L20,0H8V22H-8V0H-20Z", LINK, depth=4), square(30))
    yield "packet", part(flat(slab(0, 0, 22, 16, 2), GREEN, 2) + fill("M-9,-6H9L0,4Z", WHITE), square(17), edge=None)
