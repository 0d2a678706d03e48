"""What is worn on the head, in the face's coordinates. Each takes the Look and the Person."""
from .clothes import bow
from .emblems import CRESCENT
from .hair import sprig
from .pen import (INK, WHITE, both, cel, cord, curve, fill, flat, glow, light, line, outline, oval, place, shade, star,
                  stroke, symmetric, turn)

GOLD = "#ffd45e"


def _headphones(look, _):
    def cup(side):
        return (cel(outline("80,-22 94,-26 102,4 96,38 80,36 76,6", side), look.dark, depth=4)
                + cel(outline("95,-16 108,-10 112,6 108,24 96,30", side), WHITE, depth=4)
                + line(curve("103,-4 105,6 103,17", side), look.trim, 3.6))
    arch = curve("-97,-18 -84,-76 -44,-111 0,-118 44,-111 84,-76 97,-18")
    return cord(arch, WHITE, 9) + cord(curve("-44,-111 0,-118 44,-111"), look.dark, 13) + both(cup)


def _horns(colour):
    return both(lambda side: cel(outline("36,-102! 62,-122 70,-160! 90,-124 72,-80!", side), colour,
                                 line(curve("54,-118 68,-108 84,-106", side) + curve("60,-134 74,-126 90,-126", side),
                                      shade(colour), 2), 6))


def _horned_cap(look, _):
    dome = symmetric("0,-126 56,-112 86,-74 90,-52! 0,-70")
    brim = symmetric("0,-88 54,-80 92,-60! 94,-38! 52,-56 0,-63")
    ribs = "".join(line(f"M{x},-95V-30", shade(shade(look.main)), 1.6) for x in range(-84, 85, 12))
    return (cel(dome, look.dark, stroke("-56,-98 -30,-112 0,-116", light(look.dark, 0.25), 7)) + _horns("#fff0d0")
            + cel(brim, look.main, ribs, 5) + flat(star(-44, -71, 12), look.trim, 1.5))


def _hood(look, _):
    opening = "50,104! 82,56 88,-4 68,-60 34,-82 0,-88 -34,-82 -68,-60 -88,-4 -82,56 -50,104!"
    cowl = outline(f"0,-142! 58,-116 102,-56 112,24 92,84 {opening} -92,84 -112,24 -102,-56 -58,-116")
    edging = line(curve(opening), look.second, 15)
    return (cel(cowl, look.main, edging + stroke("-84,-62 -56,-100 -16,-120", light(look.main, 0.25), 7), 7)
            + flat(star(0, -110, 11, 4, 0.45), look.trim, 1.2))


def _hood_back(look, _):
    return flat(symmetric("0,-128 62,-110 100,-54 108,24 90,84 50,108 0,110"), shade(shade(look.dark)))


def _glasses(*_):
    return both(lambda side: fill(oval(37 * side, 12, 31, 29), "#dff4ff", 0.13)
                + line(oval(37 * side, 12, 31, 29), "#3b2a4e", 5) + line(oval(37 * side, 12, 31, 29), WHITE, 2)
                + stroke(f"{37 * side + 8},35 {37 * side + 19},29 {37 * side + 25},18", "#fff", 3, opacity=0.7)
                ) + line(curve("-7,6 0,3 7,6"), "#3b2a4e", 3.6)


def _mask(look, _):
    plate = outline("2,-18! 34,-30 66,-36 92,-58! 84,-8 70,32 44,44 18,34 3,22!")
    hole = outline("13,8! 22,-10 42,-15 64,-6! 56,22 36,32 20,25")
    return (f'<path d="{plate}{hole}" fill="{WHITE}" fill-rule="evenodd" stroke="{INK}" stroke-width="2"/>'
            + line(hole, GOLD, 3.2) + stroke("14,-18 52,-25 84,-46", GOLD, 4.4)
            + flat(star(52, 42, 10, 2, 0.6), look.second, 1.2) + fill(star(74, -12, 7, 4, 0.35), look.second))


def _top_hat(look, _):
    crown = cel(symmetric("0,-66 46,-60! 37,0! 0,6"), look.main, line("M-50,-13Q0,-1 50,-13", look.second, 17)
                + stroke("-32,-56 -29,-40 -27,-24", light(look.main, 0.35), 6))
    plume = cel(outline("-30,-8! -58,-34 -62,-76! -36,-46"), look.trim, depth=5)
    return place(cel(oval(0, 2, 68, 15), look.main, depth=5) + crown + plume
                 + flat(star(-28, -11, 11, 4), look.trim, 1.3),
                 -30, -94, -15, 0.92)


def _straw_hat(look, _):
    weave = "".join(line(oval(0, -72, r * 2, r * 0.5), "#d9ac5c", 1.5) for r in (48, 56, 64))
    return turn(cel(symmetric("0,-112 90,-100 146,-64 120,-48 70,-66 0,-76"), "#f7d98c", weave, 6)
                + cel(symmetric("0,-150 48,-140 72,-94! 0,-98"), "#f7d98c",
                      line("M-80,-100Q0,-114 80,-100", look.trim, 20))
                + place(_blossom(WHITE), 62, -100), -7, 0, -40)


def _witch_hat(look, _):
    cone = outline("-64,-96! -36,-150 4,-186 56,-186 92,-150! 52,-158 44,-140 66,-96! 0,-92")
    ears = both(lambda side: cel(outline("58,-100! 92,-140! 104,-86!", side), look.dark, depth=4))
    return turn(ears + cel(symmetric("0,-110 90,-98 160,-58! 76,-64 0,-74"), look.dark, depth=6)
                + cel(cone, look.dark, line("M-80,-104Q0,-110 80,-104", look.trim, 22))
                + flat(star(0, -108, 16), GOLD, 1.5) + flat(star(96, -138, 12), GOLD, 1.5), -6, 0, -40)


def _blossom(colour):
    return "".join(place(flat(oval(0, -12, 7.5, 11), colour, 1.3), angle=a) for a in range(0, 360, 72)) + flat(
        oval(0, 0, 5.5), GOLD, 1.2)


def _cat_ears(look, _):
    return both(lambda side: cel(outline("30,-106! 56,-136 90,-154! 98,-114 88,-72! 62,-94", side), look.dark,
                                 fill(outline("50,-104! 66,-124 84,-136! 87,-112 82,-88!", side), "#ffb3c8"), 5))


def _shades(look, _):
    lenses = both(lambda side: cel(outline("7,-92! 60,-88! 56,-66 34,-60 12,-68", side), look.dark,
                                   line(f"M{34 * side},-94l-14,34", look.trim, 8, 0.8), 3))
    return cord(curve("-82,-66 -60,-88 0,-91 60,-88 82,-66"), WHITE, 4) + lenses


def _goggles(look, _):
    return cord(curve("-88,-48 -50,-76 0,-84 50,-76 88,-48"), look.dark, 11) + both(
        lambda side: flat(oval(29 * side, -84, 25, 21), look.main) + flat(oval(29 * side, -84, 17, 14), look.trim, 1.4)
        + line(f"M{29 * side - 8},-82l9,-9", "#fff", 4, 0.8))


def _headband(look, _):
    course = curve("-88,-40 -52,-66 0,-74 52,-66 88,-40")
    twist = f'<path d="{course}" fill="none" stroke="{look.main}" stroke-width="11" stroke-dasharray="9 11" ' \
            'stroke-linecap="butt"/>'
    return cord(course, WHITE, 11) + twist + place(bow(WHITE), 80, -56, 50, 1.1)


def _beret(look, _):
    return turn(cord("M0,-132v-12", look.main, 5) + cel(symmetric("0,-134 66,-122 98,-92 72,-78! 0,-90"), look.main,
                                                       line("M-80,-78Q0,-102 80,-78", look.trim, 9)), -13, 0, -20)


def _peaked_cap(look, _):
    return turn(cel(symmetric("0,-132 56,-118 86,-80 88,-60! 0,-74"), look.main)
                + cel(symmetric("0,-84 56,-76 94,-54! 50,-50 0,-52"), look.dark, depth=4)
                + line("M-12,-116l24,22m0,-22l-24,22", look.trim, 6), 8, 0, -20)


def _halo(*_):
    feather = flat(outline("0,0! 12,-9 34,-6! 16,5"), WHITE, 1.4)
    return glow(0, -150, 90, GOLD, 0.4, 0.4) + cord(oval(0, -150, 62, 13), "#fff0a8", 6) + both(
        lambda side: "".join(place(feather, 80 * side, -46, a * side, 1, side) for a in (0, -32, -64)))


def _crescent(*_):
    return (place(cel(outline(CRESCENT), "#fff0a8", depth=4), -66, -66, 10)
            + flat(star(-52, -72, 8) + star(-84, -26, 6), "#fff0a8", 1.2))


def _heart_pin(look, _):
    return place(cel(symmetric("0,-8! 10,-17 20,-8 14,7 0,19!"), look.trim, depth=4), -60, -50, -18, 0.9)


HEADWEAR = {
    "sprig": lambda _, person: sprig(person),
    "star": lambda look, _: cord("M54,-40l22,-12M56,-29l22,-10", WHITE, 3) + flat(star(66, -58, 14), look.trim, 1.6),
    "flower": lambda look, _: place(_blossom(look.trim), -70, -62, 0, 1.25) + place(_blossom(WHITE), -86, -32, 20, 0.7),
    "ribbon": lambda look, _: place(bow(look.trim), -62, -86, -36, 1.45),
    "horns": lambda look, _: _horns(look.trim),
    "quill": lambda look, _: place(cel(symmetric("0,-50! 11,-20 7,6 0,16!"), look.trim, line("M0,-36V16", WHITE, 2), 4),
                                   84, -74, 36),
    "headphones": _headphones, "horned cap": _horned_cap, "hood": _hood, "glasses": _glasses, "mask": _mask,
    "top hat": _top_hat, "straw hat": _straw_hat, "witch hat": _witch_hat, "cat ears": _cat_ears, "shades": _shades,
    "goggles": _goggles, "headband": _headband, "beret": _beret, "peaked cap": _peaked_cap, "halo": _halo,
    "crescent": _crescent, "heart pin": _heart_pin,
}
ON_THE_FACE = {"glasses", "mask"}  # worn under the fringe
BEHIND_THE_HAIR = {"hood": _hood_back}
