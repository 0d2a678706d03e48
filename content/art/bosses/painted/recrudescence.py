"""An iron rose that grows back however often it is cut."""
from ...cast.pen import INK, cel, cord, fill, flat, light, line, mix, outline, oval, place, symmetric
from .kit import GREEN, STEEL, around, bullet, eye, mirrored, part, row, taper

PETAL, IRON, SAP = "#c9284d", "#5d6484", "#d4ff4f"


def _petal(reach, colour):
    half = ((0, 1, "!"), (0.2, 0.86, ""), (0.5, 0.78, "!"), (0.44, 0.36, ""), (0, 0, "!"))
    shape = symmetric(" ".join(f"{x * reach},{-y * reach}{corner}" for x, y, corner in half))
    return cel(shape, colour, line(shape, light(colour, 0.3), 6)
               + mirrored(flat(oval(reach * 0.27, -reach * 0.7, 2.4), STEEL, 0.8)), 6)


def _body():
    stem = cel(taper("0,50 8,90 -6,128", 30, 8), IRON, row(range(84, 124, 10), lambda y: line(f"M-20,{y}h44", INK, 2)))
    sepals = around(5, lambda _: cel(symmetric("0,-116! 8,-90 24,-60! 0,-40!"), "#3f8a6a", depth=5), 36)
    return (stem + sepals + around(5, lambda _: _petal(100, mix(PETAL, INK, 0.25)))
            + around(5, lambda _: _petal(76, PETAL), 36)
            + around(5, lambda _: _petal(52, "#f0506a")) + cel(oval(0, 0, 33, 36), IRON)
            + eye(0, 0, 25, SAP, 0.24, skin=IRON, pupil=0.13))


def _gear():
    return (around(14, lambda _: flat(outline("-12,-100! -8,-122! 8,-122! 12,-100!"), "#454a6b"))
            + cord(oval(0, 0, 94), "#454a6b", 20) + around(14, lambda _: fill(oval(0, -96, 3), "#ffb84a")))


def _briar():
    spine = "0,0 66,-6 84,-92"
    thorn = flat(outline("-7,0! 4,-24! 7,0!"), SAP, 1.5)
    thorns = ((34, 8, 180), (48, 2, -30), (68, -10, 130), (76, -26, -70), (84, -48, 90), (84, -66, -80))
    return row(thorns, lambda at: place(thorn, *at)) + cel(taper(spine, 22, 3), "#3f8a6a", depth=5)


def parts():
    yield "body", part(_body())
    yield "gear", part(_gear(), edge="#8f8ac8")
    yield "briar", part(_briar(), (-10, -102, 116, 42))
    yield "thorn", bullet(outline("18,0! -12,-8! -7,0! -12,8!"), GREEN, 22, 3)
