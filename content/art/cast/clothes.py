"""Tops, skirts and coats, in the figure's coordinates. Each takes the outfit's Look for its colours."""
import math

from .emblems import emblem
from .pen import (WHITE, both, cel, cord, curve, fill, flat, gradient, light, line, mix, outline, oval, place, shade,
                  star, stroke, symmetric)

TORSO = symmetric("0,298 18,298! 54,314 55,350 53,384 42,440 44,470! 0,474")
SEAT = symmetric("0,452 43,452! 57,496 65,545! 8,580! 0,572")


def neck(person):
    path = symmetric("0,250 16,250! 16,290 26,303 54,315! 50,370! 0,370")
    return cel(path, person.skin, fill(oval(0, 268, 30, 27), mix(person.skin, "#c4607e", 0.38))
               + both(lambda side: stroke("8,318 20,315 34,317", mix(person.skin, "#c4607e", 0.45), 1.8, side)), 0)


def bow(colour):
    return (both(lambda side: cel(outline("2,2! 20,30! 10,28! 6,36!", side), colour, depth=3)
                 + cel(outline("0,0! 14,-12 28,-14! 30,0 27,13! 12,9", side), colour, depth=4)
                 + stroke("5,0 12,-1 20,-4", shade(shade(colour)), 2.4, side)) + flat(oval(0, 0, 5.5, 6.5), colour))


def _folds(colour):
    return both(lambda side: stroke("48,392 34,402 16,402", shade(colour), 4, side)
                + stroke("40,430 30,444 26,460", shade(colour), 3.4, side))


def _collar(colour):
    return both(lambda side: flat(outline("0,312! 18,289! 29,303! 19,328!", side), colour, 1.8))


def _buttons(colour, x, *heights):
    return "".join(flat(oval(x, y, 3.4), colour, 1.1) for y in heights)


def _tee(look, person):
    badge = place(emblem(person.name, look.trim), 0, 372, 0, 0.75)
    body = symmetric("0,320 16,314 23,301! 54,314 55,350 53,384 43,440 45,470! 0,474")
    return cel(body, look.inner, _folds(look.inner) + badge + line(curve("-23,302 0,321 23,302"), look.trim, 8))


def _blouse(look, _):
    placket = line("M0,310V470", shade(look.inner), 2) + _buttons(look.trim, 0, 370, 398, 426)
    return cel(TORSO, look.inner, _folds(look.inner) + placket) + _collar(WHITE) + place(bow(look.trim), 0, 320, 0, 0.9)


def _knit(look, _):
    ribs = "".join(line(curve(f"{x},310 {x * 1.15},380 {x * 0.9},470"), shade(look.inner), 1.5)
                   for x in range(-40, 41, 10))
    return (cel(TORSO, look.inner, ribs + _folds(look.inner))
            + cel(symmetric("0,288 19,283! 22,306! 0,313"), look.inner, depth=5)
            + line(curve("-22,308 0,362! 22,308"), look.trim, 2) + flat(star(0, 370, 11, 4, 0.55), look.trim, 1.4))


def _bodice(look, _):
    body = symmetric("0,338 22,332 34,305! 50,312! 55,350 53,384 41,440 43,470! 0,474")
    panel = fill(symmetric("0,330 26,330! 20,400 12,470! 0,474"), look.second) + line(
        "M-17,378L16,394L-14,410L13,426L-11,442M17,378L-16,394L14,410L-13,426L11,442", look.trim, 2)
    return (cel(body, look.inner, panel + _folds(look.inner)
                + line(curve("-34,305 -22,332 0,338 22,332 34,305"), look.trim, 9))
            + cord(curve("-15,292 0,296 15,292"), look.trim, 4) + place(bow(look.trim), 0, 348, 0, 0.7))


def _waistcoat(look, _):
    vest = symmetric("0,384! 28,304! 54,314 55,350 53,384 44,440 48,474! 18,494! 0,474!")
    diamonds = "".join(fill(star(x + y % 52 / 2, y, 13, 2, 0.65), look.trim, 0.35)
                       for y in range(338, 500, 26) for x in range(-65, 66, 26))
    return (cel(TORSO, WHITE, _buttons(look.dark, 0, 346, 364))
            + cel(vest, look.inner, diamonds + _buttons(look.trim, 0, 400, 424, 448))
            + _collar(WHITE) + place(bow(look.second), 0, 314, 0, 0.8))


TOPS = {"tee": _tee, "blouse": _blouse, "knit": _knit, "bodice": _bodice, "waistcoat": _waistcoat}


def _hem(width, y, count, sag=20):
    """Points along a hem, from right to left."""
    return [(width * math.cos(math.pi * (0.12 + 0.76 * i / count)) / 0.93,
             y + sag * math.sin(math.pi * i / count)) for i in range(count + 1)]


def _flare(width, y, hem):
    bulge, middle = 21 + width * 0.57, (y + 440) / 2
    return outline(f"-42,452! 42,452! {bulge},{middle} {hem} {-bulge},{middle}")


def _ruffle(width, y, colour, inside="", count=9):
    hem = _hem(width, y, count)
    scallops = " ".join(f"{x},{h}! {(x + nx) / 2},{(h + nh) / 2 + 9}" for (x, h), (nx, nh) in zip(hem, hem[1:]))
    folds = "".join(stroke(f"{x * 0.42},480 {x * 0.78},{(h + 480) / 2} {x},{h + 14}", "#3a2480", 8, opacity=0.2)
                    for x, h in hem[1:-1])
    return cel(_flare(width, y, f"{scallops} {hem[-1][0]},{hem[-1][1]}!"), colour, inside + folds, 14)


def _belt(look):
    return (cel(symmetric("0,452 44,448! 48,466! 0,471"), look.dark, depth=5)
            + flat("M-9,452h18v18h-18Z", look.trim, 1.4) + fill("M-4,457h8v8h-8Z", look.dark))


def _pleats(look):
    width = 88 if look.coat in ("long", "hoodie") else 110
    hem = _hem(width, 596, 9)
    steps = " ".join(f"{x},{y + 5 * (i % 2)}!" for i, (x, y) in enumerate(hem))
    pleats = "".join(fill(outline(f"{x * 0.42},466! {x},{y + 9}! {x + 10},{y + 9}!"), shade(shade(look.lower)), 0.8)
                     for x, y in hem[1:-1])
    stripe = line(curve("-106,576 0,600 106,576"), look.trim, 6)
    petticoat = _ruffle(width + 2, 606, WHITE, count=13)
    return petticoat + cel(_flare(width, 596, steps), look.lower, pleats + stripe, 13) + _belt(look)


def _dress(look, width=128, y=660):
    definition, paint = gradient(470, y + 20, look.lower, look.lower, mix(look.lower, look.second, 0.55))
    stars = "".join(fill(star(x * 0.9, h - 34 - 22 * (i % 2), 8 - 3 * (i % 2), 4), look.trim)
                    for i, (x, h) in enumerate(_hem(width, y, 10)))
    wash = definition + fill("M-200,440h400v520h-400Z", paint) + stars
    sash = cel(symmetric("0,448 42,442! 46,464! 0,470"), look.trim, depth=5) + place(bow(look.trim), 34, 460, -14, 0.9)
    return _ruffle(width + 6, y + 20, look.second, count=14) + _ruffle(width, y, look.lower, wash) + sash


def _gown(look):
    drapes = both(lambda side: cel(outline("4,466! 44,462! 94,540 128,668! 76,636 30,552", side), look.main,
                                   line(curve("4,466 30,552 76,636 128,668", side), look.trim, 8)))
    return _dress(look, 158, 836) + drapes


def _seat(look):
    seams = line("M0,470V560", shade(shade(look.lower)), 1.8) + both(
        lambda side: line(curve("30,470 38,494 56,502", side), look.trim, 2))
    return (line(curve("-65,545 -57,496 -43,452! 43,452! 57,496 65,545"), mix(look.lower, "#1c1233", 0.78), 4.4)
            + fill(SEAT, look.lower) + fill(outline("43,452! 57,496 65,545! 44,560! 40,500"), shade(look.lower))
            + seams + _belt(look))


BOTTOMS = {"pleats": _pleats, "dress": _dress, "gown": _gown, "shorts": _seat, "trousers": _seat}


def _lapels(look, low):
    return both(lambda side: cel(outline(f"19,284! 40,296! 52,324! 40,330! 48,342! 24,{low}! 19,330", side),
                                 look.second, depth=4))


def _panels(look, text, edging, inside=lambda side: ""):
    return both(lambda side: cel(outline(text, side), look.main,
                                 inside(side) + line(curve(edging, side), look.trim, 9), 8))


def _lining(look, text):
    definition, paint = gradient(420, 860, shade(shade(look.second)), look.second)
    return definition + flat(symmetric(text), look.main) + fill(symmetric(text), paint)


def _cropped(look):
    front = _panels(look, "20,296! 58,312 62,360 62,420! 28,428! 26,370", "62,418 28,426",
                    lambda side: _buttons(look.trim, 36 * side, 392, 408))
    return "", front + _lapels(look, 384), ""


def _long_coat(look):
    def details(side):
        return (cord(curve("56,520 80,532", side), look.trim, 4) + _buttons(look.trim, 36 * side, 420, 448, 476)
                + stroke("62,550 84,660 106,770", shade(look.main), 10, side))
    front = _panels(look, "20,296! 58,312 58,380 51,450 88,570 150,760! 84,796! 48,600 26,460 25,370",
                    "150,758 84,794! 48,600 27,470", details)
    return _lining(look, "0,440 50,440! 90,580 146,758! 70,790 0,796"), front + _lapels(look, 410), ""


def _tailcoat(look):
    front = _panels(look, "20,296! 58,312 58,380 51,450 66,506! 30,470! 28,380", "66,506 30,470! 28,390",
                    lambda side: _buttons(look.trim, 41 * side, 424, 446))
    tails = both(lambda side: cel(outline("0,450! 52,450! 100,590 126,800! 58,720 14,600", side), look.second,
                                  line(curve("52,450 100,590 126,800", side), look.main, 26)))
    epaulettes = both(lambda side: "".join(cord(curve(f"{x},318 {x + 3},338", side), look.trim, 3)
                                           for x in (58, 65, 72))
                      + cel(outline("38,303! 62,304 77,319! 54,320", side), look.trim, depth=3))
    return tails, front + _lapels(look, 420), epaulettes


def _hoodie(look):
    body = symmetric("0,298 20,296! 58,312 64,390 70,480 88,566! 60,588! 44,574! 22,598! 0,582!")
    inside = (line(curve("-88,560 -60,582! -44,568! -22,592! 0,576! 22,592! 44,568! 60,582! 88,560"), look.trim, 9)
              + flat(symmetric("0,476 30,476! 48,530! 0,534"), shade(look.main), 1.2)
              + both(lambda side: line(curve("30,477 48,529", side), look.second, 4))
              + "".join(fill(star(x, y, size, 4, 0.35), look.second) for x, y, size in (
                  (0, 505, 15), (-62, 544, 8), (62, 544, 8), (-24, 556, 6), (24, 556, 6)))
              + both(lambda side: stroke("54,390 46,430 50,470", shade(look.main), 7, side)))
    cowl = cel(symmetric("0,300 30,284! 66,300 70,322 36,340 0,352!"), look.main,
               line(curve("-70,322 -36,340 0,352! 36,340 70,322"), look.second, 9), 6)
    strings = both(lambda side: cord(curve("12,346 16,376 13,402", side), WHITE, 2)
                   + flat(oval(13 * side, 408, 5), look.trim))
    return "", cel(body, look.main, inside, 13), strings + cowl


def _cape(look):
    mantle = both(lambda side: cel(
        outline("2,312! 20,292! 62,306 86,350 100,398! 78,394! 62,406! 46,390! 28,392! 14,350", side), look.main,
        line(curve("100,392 78,388! 62,400! 46,384! 28,386", side), look.trim, 6)
        + stroke("52,326 60,360 62,396", shade(look.main), 6, side), 7))
    back = _lining(look, "0,310 60,314! 112,450 166,716! 130,712! 104,748! 60,736! 0,760!")
    edges = both(lambda side: cel(outline("60,314! 116,450 170,720! 138,700! 100,480", side), look.main))
    return back + edges, "", mantle + _collar(WHITE) + place(bow(look.trim), 0, 320, 0, 0.85)


def _festival(look):
    def waves(side):
        return "".join(line(oval(x * side, 566, r), look.trim, 3) for x in (48, 84) for r in (10, 19, 28))
    front = both(lambda side: cel(outline("20,294! 58,312 62,390 70,470 94,570! 38,580! 27,440", side), look.main,
                                  waves(side) + line(curve("22,292 29,440 40,582", side), look.dark, 24)))
    return _lining(look, "0,440 60,440! 90,566! 0,574"), front, ""


# Each gives what hangs behind the legs, what covers the body, and what lies over the upper arms.
COATS = {"cropped": _cropped, "long": _long_coat, "tails": _tailcoat, "hoodie": _hoodie, "cape": _cape,
         "festival": _festival, None: lambda look: ("", "", "")}


def scarf(look):
    """The ends that fly behind, and the loop around the neck."""
    def stripes(*courses):
        return "".join(line(curve(course), light(look.trim, 0.7), 7) for course in courses)
    ends = (cel(outline("-20,296! -84,300 -132,336 -178,330! -164,352! -176,372! -124,372 -74,338 -20,326!"), look.trim,
                stripes("-146,320 -146,380", "-130,320 -128,380"))
            + cel(outline("-30,310! -88,400 -112,500 -152,560! -126,560! -118,584! -78,510 -56,410"), look.trim,
                  stripes("-140,520 -90,556", "-130,504 -80,538")))
    loop = cel(outline("-34,280 0,288 34,280 46,302 30,330 -4,338 -36,324 -46,300"), look.trim,
               stroke("-40,296 -2,312 40,296", shade(shade(look.trim)), 3.4)
               + stroke("-26,318 4,325 32,314", shade(look.trim), 4), 6)
    return ends, loop
