"""What the cast hold, drawn upright around the grip with x outwards, and what they wear on their backs."""
from .emblems import CRESCENT, FLAME
from .headwear import GOLD
from .pen import (INK, WHITE, both, cel, cord, curve, fill, flat, glow, light, line, outline, oval, place, shade, star,
                  symmetric)

STEEL = "#d5d9ee"


def friend(ribbon="#58c9c0"):
    """One of Hakuno's folded paper birds, about 60 across."""
    facets = (("-4,0! -30,-26! -22,6!", "#cfd3f2"), ("-18,4! 0,-14! 20,-4! 16,16! -6,20!", WHITE),
              ("-18,4! -32,14! -6,20!", "#dfe2fa"), ("19,-4! 30,2! 18,6!", GOLD), ("0,6! -12,-28! -14,8!", WHITE))
    return ("".join(flat(outline(facet), colour, 1.1) for facet, colour in facets) + fill(oval(10, -1, 2.1, 2.8), INK)
            + fill(oval(9, 6, 3.4, 2), "#ffa8bc") + line("M-4,15L14,13", ribbon, 2.6))


def _flame(colour):
    return (glow(0, 0, 52, colour, 0.55) + flat(outline(FLAME), colour, 1.2)
            + place(fill(outline(FLAME), light(colour, 0.5)), 0, 8, 0, 0.62) + fill(oval(0, 15, 6, 7), WHITE))


def _microphone(look):
    mesh = "".join(line(f"M-20,{y}h40M{y + 44},-64v40", shade(STEEL), 1.2) for y in (-53, -47, -41, -35))
    return place(cel(symmetric("0,-32 8,-32! 5,38! 0,39"), look.dark, depth=4) + cel(oval(0, -44, 15), STEEL, mesh, 5)
                 + cord("M-10,-30h20", look.trim, 4), angle=-22)


def _detonator(look):
    return (cord(curve("0,30 10,70 -8,110 14,150 34,140"), look.trim, 3) + flat(oval(0, -34, 8, 7), "#ff5d5d")
            + cel("M-12,-32h24v66h-24Z", STEEL, line("M-14,-20l28,-8M-14,30l28,-8", look.trim, 6), 5))


def _lantern(look):
    glass = symmetric("0,46 22,46! 28,76 20,108! 0,108")
    return (glow(0, 78, 52, look.trim, 0.75) + cord(oval(0, 14, 12, 18), GOLD, 2.6)
            + flat(glass, light(look.trim, 0.35))
            + place(_flame(look.trim), 0, 78, 0, 0.75)
            + line("M-11,46Q-18,76 -10,108M11,46Q18,76 10,108", look.dark, 2.4)
            + cel(symmetric("0,30 10,32! 28,48! 0,50"), look.dark, depth=4) + flat("M-23,106h46v9h-46Z", GOLD, 1.8))


def _book(look):
    cover = line("M-28,-44h58v84h-58Z", GOLD, 2) + fill(star(1, -14, 15, 4), GOLD) + line("M-38,-56V56", GOLD, 7)
    pages = flat("M-36,-48h80v102h-80Z", "#fff6df")
    return place(pages + cel("M-40,-54h79v104h-79Z", "#3f8f96", cover, 6), 6, -22, -10)


def _cane(look):
    return (cord("M0,-20L26,396", look.dark, 7) + cord("M24.6,372L26,396", GOLD, 7)
            + cel(oval(-1, -26, 13), GOLD, depth=5))


def _cards(look):
    return "".join(place(flat("M-15,-70h30v48h-30Z", WHITE, 1.4) + fill(star(0, -50, 10, 2, 0.7), colour), -4, 8, angle)
                   for angle, colour in ((-34, look.second), (-10, look.dark), (14, look.second)))


def _fan(look):
    crest = place(fill(outline(FLAME), look.main), 0, -68)
    return cord("M0,26V-40", "#f0d49a", 6) + cel(oval(0, -68, 40, 38), WHITE, crest, 6)


def _sparkler(look):
    rays = "".join(place(line("M0,-10V-30", "#fff0a8", 2), 0, -84, angle, 1 - angle % 60 / 80)
                   for angle in range(0, 360, 30))
    return cord("M0,20V-80", STEEL, 2) + glow(0, -84, 50, look.trim, 0.7) + rays + fill(star(0, -84, 13, 4, 0.3), WHITE)


def _ice_pop(look):
    return cord("M0,16V-30", "#f0d49a", 6) + cel(symmetric("0,-88 13,-82 16,-60 16,-28! 0,-28"), look.trim,
                                                 line("M-20,-38h40", WHITE, 16) + line("M-7,-76v20", WHITE, 4, 0.7), 5)


def _mallet(look):
    head = cel("M-50,-150h100v64h-100Z", look.main, line("M-38,-152v70M38,-152v70", look.trim, 11)
               + fill(star(0, -117, 19), WHITE))
    return place(cord("M0,56V-90", "#d8a868", 10) + head, angle=16)


def _wand(look):
    return place(cord("M0,150V-90", look.dark, 7) + glow(0, -112, 62, look.trim, 0.6)
                 + cel(symmetric("0,-134 12,-133! 27,-148! 29,-112 18,-92 0,-88"), look.dark, depth=5)
                 + both(lambda side: fill(oval(12 * side, -112, 5, 7), GOLD)), angle=8)


def _sword(_):
    return place(cel(symmetric("0,-250! 13,-220! 10,-24! 0,-24"), WHITE, line("M0,-226V-24", GOLD, 3), 7)
                 + cord("M0,-20V34", GOLD, 8) + cel(symmetric("0,-34! 36,-38! 22,-20 0,-16"), GOLD, depth=4), angle=12)


PROPS = {
    "": lambda _: "", "microphone": _microphone, "detonator": _detonator, "lantern": _lantern, "book": _book,
    "cane": _cane, "cards": _cards, "fan": _fan, "sparkler": _sparkler, "pop": _ice_pop, "mallet": _mallet,
    "wand": _wand, "sword": _sword,
    "flame": lambda look: place(_flame(look.trim), -2, -76, 0, 1.2),
    "friend": lambda _: place(friend(), -4, -66, 8, 0.95, -1),
}


def _angel_wings(_):
    feather = outline("0,0! 50,-19 130,-14 176,4! 120,20 50,16")

    def wing(side):
        rows = "".join(place(cel(feather, colour, line("M10,0H130", shade(colour), 1.5), 5), 96 + i * 7, 350 - i * 15,
                             66 - i * 19, size * (0.8 + i * 0.05))
                       for size, colour in ((1.05, "#ffeab0"), (0.72, WHITE)) for i in range(8))
        return place(rows + cel(outline("30,380! 70,290 140,226 164,250 132,330 90,384"), WHITE), flip=side)
    return both(wing)


def _dragon_wings(look):
    skin = outline("40,370! 110,260 190,180! 262,250 306,390! 262,372 226,450! 184,410 132,480! 100,430")
    bones = (curve("40,370 110,260 190,180! 262,250 306,390") + curve("190,180 222,310 226,450")
             + curve("190,180 164,330 132,480"))
    return both(lambda side: place(cel(skin, look.second, depth=18) + cord(bones, look.main, 7)
                                   + flat(outline("180,186! 190,146! 202,188!"), look.trim), flip=side))


def _swim_ring(look):
    ring = oval(0, 470, 128)
    return (cord(ring, WHITE, 56) + f'<path d="{ring}" fill="none" stroke="{look.trim}" stroke-width="56" '
            'stroke-dasharray="80.4" stroke-linecap="butt"/>')


def _flock(_):
    perches = ((-146, 130, -10, 0.85, 1), (-148, 318, 8, 0.7, 1), (150, 110, 12, 0.62, -1))
    return "".join(place(friend(), *perch) for perch in perches)


def _wisps(look):
    spots = ((-178, 520, 0, 1.3), (214, 580, 0, 1.6), (-206, 680, 0, 0.9), (176, 150, 0, 0.8))
    return "".join(place(_flame(look.trim), *spot) for spot in spots)


BACKS = {
    "angel wings": _angel_wings, "dragon wings": _dragon_wings, "swim ring": _swim_ring, "flock": _flock,
    "cat tail": lambda look: (cord(curve("40,560 130,640 186,590 176,510 206,462"), look.dark, 18)
                              + place(flat(oval(0, 0, 9), GOLD), 186, 540)),
    "dragon tail": lambda look: cel(outline("-20,560! -110,720 -200,740 -250,640! -236,760 -150,800 -50,740 20,620!"),
                                    look.main),
    "moon": lambda _: place(fill(outline(CRESCENT), "#fff0a8", 0.85), -128, 250, 14, 5.2),
    "flames": _wisps,
}
