"""Each character's sign, about 52 across and centred on the origin."""
from .pen import both, fill, line, outline, oval, star, symmetric

CRESCENT = "6,-26! -18,-16 -22,10 2,26 26,12! 4,12 -6,-6"
FLAME = "2,-27! 8,-12 19,2 17,18 0,26 -17,18 -19,0 -12,-12! -8,-3! -5,-15"


def _hollow(path, colour):
    return f'<path d="{path}" fill="{colour}" fill-rule="evenodd"/>'


_SIGNS = {
    "Grace": lambda colour: (fill(oval(-10, 16, 12, 9.5), colour) + line("M0,15V-16", colour, 4.5)
                             + _hollow(outline("0,-10! 6,-24 26,-26! 20,-10") + outline("5,-13! 20,-22! 12,-14"),
                                       colour)),
    "Sera": lambda colour: (line("M-20,6V0a20,21 0 0 1 40,0V6", colour, 4.5) + line("M-20,6v10M20,6v10", colour, 10)
                            + line("M-8,6v8M0,-4v26M8,3v13", colour, 4)),
    "Zadadu": lambda colour: _hollow(outline(FLAME) + symmetric("0,2! 7,13 0,20"), colour),
    "Hakuno": lambda colour: (both(lambda side: fill(outline("2,-2! 12,-8 25,-7! 25,18! 12,17 2,23!", side), colour))
                              + fill(star(0, -17, 10, 4, 0.35), colour)),
    "Hitori": lambda colour: (line(oval(0, -21, 5), colour, 3) + _hollow(
        symmetric("0,-17 8,-17! 18,-7! 15,20! 19,26! 0,26") + symmetric("0,-6! 8,9 0,18"), colour)),
    "Joker": lambda colour: _hollow(symmetric("0,-7 12,-13 27,-20! 25,2 14,14 0,7") + "".join(
        outline("6,1! 13,-5 21,-5! 15,4", side) for side in (-1, 1)), colour) + fill(star(0, 20, 8, 2, 0.65), colour),
}


def emblem(name, colour):
    return _SIGNS[name](colour)
