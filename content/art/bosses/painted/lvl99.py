"""A knight of few pixels, who has run out of levels."""
from ...cast.pen import INK, WHITE, fill, flat, place, shade
from .kit import PEACH, part, square

PALETTE = {"w": "#f4f6ff", "s": "#aab8e8", "d": "#626cb0", "k": "#1c1233", "y": "#ffd84a", "o": "#d88a1c",
           "r": "#ff4a5a", "m": "#a82048", "c": "#5af0ff", "b": "#3a6ae8"}
PIXEL = 9
# Left halves, which are mirrored.
KNIGHT = """
    .........rr ..y.....rrr ..yy....mrr ..oy...wwyy ..oyy.wwsyy ...oywwssyy ....wwsssyy ....wssssso ....wkkkkkk
    ....wkcckkk ....skcckkk ....sssssdk ....dsksksk .....dddddk .yyyymmmmmm ywwwsywwsss ywssdywssyy yssddyssyrr
    .mmkddsssyr .mmwsddsssy .mmssdooooo mmmrmbbbbyy mmrrmbbbbby mrrrmwsdmmm mrrmmwsdmmm mm.myyyom.m ...wwssd..."""
SWORD = "...w ..ww ..wc ..wc ..wc ..wc ..wc ..wc ..wc ..wc ..wc y.sc yyyr ..oo ...m ...m ..yy"
SHIELD = "yyyyy ybbbb ybrrb yrwrr yrrrr ybrrr ybbrr .ybbr ..ybb ...yy"


def _pixels(halves):
    """The picture, centred, and darker on the right."""
    rows = [half + half[-2::-1] for half in halves.split()]
    cells = [((x - len(text) / 2) * PIXEL, (y - len(rows) / 2) * PIXEL, PALETTE[key])
             for y, text in enumerate(rows) for x, key in enumerate(text) if key != "."]

    def block(x, y, margin):
        side = PIXEL + 2 * margin
        return f"M{x - margin},{y - margin}h{side}v{side}h{-side}Z"

    borders = (fill("".join(block(x, y, margin) for x, y, _ in cells), colour) for margin,
               colour in ((5, "#cfcaff"), (3.5, INK)))
    return ("".join(borders)
            + "".join(fill(block(x, y, 0.2), shade(colour) if x > 24 else colour) for x, y, colour in cells))


def parts():
    yield "body", part(_pixels(KNIGHT), edge=None)
    yield "sword", part(place(_pixels(SWORD), 0, -54), (-40, -138, 40, 30), edge=None)
    yield "shield", part(_pixels(SHIELD), square(52), edge=None)
    yield "block", part(flat("M-7,-7H7V7H-7Z", PEACH, 1.6) + fill("M-4,-4H3V3H-4Z", WHITE), square(12), edge=None)
