"""The lettered logo of each outfit."""
from .emblems import CRESCENT, FLAME
from .pen import INK, WHITE, both, fill, gradient, light, line, outline, picture, place, star, stroke, symmetric

WIDTH, HEIGHT = 210, 105

MOTIFS = {
    "star": star(0, 0, 26),
    "spark": star(0, 0, 28, 4, 0.3),
    "flame": outline(FLAME),
    "moon": outline(CRESCENT),
    "leaf": outline("-22,22! -16,-10 24,-24! 14,12"),
    "drop": symmetric("0,-27! 16,2 14,19 0,26"),
    "heart": symmetric("0,-10! 13,-22 26,-10 18,9 0,25!"),
    "cat": symmetric("0,-12 10,-12! 24,-26! 26,4 17,20 0,24"),
    "bolt": outline("8,-28! -18,5! -2,5! -8,28! 18,-7! 3,-7!"),
    "cross": outline("-22,-14! -14,-22! 0,-8! 14,-22! 22,-14! 8,0! 22,14! 14,22! 0,8! -14,22! -22,14! -8,0!"),
    "wing": outline("-24,18! -10,-12 27,-24! 16,-6! 22,-4! 8,8! 12,12!"),
}
# The small line, the large line, the large line's colours from top to bottom, the motif. The two lines read the
# outfit's name, so that a logo never names it otherwise than the screens' words do; a name of one word leaves the small
# line empty.
LOGOS = {
    "Stage": ("1st RTORVE", "STAGE", "#ffffff #ff8cc4", "star"),
    "Reminiscence": ("", "Reminiscence", "#fff6e6 #e0b07a", "spark"),
    "Attitude Mint": ("ATTITUDE", "MINT", "#f0fff8 #4fe0b4", "leaf"),
    "Blue Moon": ("BLUE", "Moon", "#fff6c8 #6f9cff", "moon"),
    "Crimson Heat": ("CRIMSON", "HEAT", "#ffd45e #f0364e", "flame"),
    "Stray Cat": ("STRAY", "Cat", "#fff3e0 #f2a04e", "cat"),
    "Summer Breeze": ("SUMMER", "Breeze", "#fffbd0 #6cf08a", "leaf"),
    "Summer Splash": ("SUMMER", "Splash", "#f0fdff #3cc0ff", "drop"),
    "Summer Blaze": ("SUMMER", "Blaze", "#fff0a8 #ff7043", "flame"),
    "Summer Stray": ("SUMMER", "Stray", "#fff6c8 #8fd8f5", "cat"),
    "Black Heart": ("BLACK", "Heart", "#ffc4e4 #b04ce0", "heart"),
    "Beatdown": ("", "BEATDOWN", "#ffe14a #ff5f8f", "bolt"),
    "No Name": ("NO", "NAME", "#ffffff #9a9ab8", "cross"),
    "Dragon Maiden": ("DRAGON", "Maiden", "#ffe9a0 #e8566a", "wing"),
    "Black Cat Blaster": ("BLACK CAT", "BLASTER", "#ffe08a #ff7f2e", "cat"),
    "Nuclear Drip": ("NUCLEAR", "DRIP", "#f4ff7a #3cf0a0", "drop"),
    "Divine Judgment": ("DIVINE", "Judgment", "#ffffff #f2b632", "wing"),
}
# The screens give these a wider frame than the rest, so they leave a margin in it.
SCALES = {"Dragon Maiden": 0.66, "Divine Judgment": 0.82, "Attitude Mint": 0.82}


def _lettering(text, y, size, paint, edge, spacing=0):
    def layer(attributes, drop=0):
        return (f'<text y="{y + drop}" font-family="M PLUS 2" font-weight="900" font-size="{size:.0f}" '
                f'text-anchor="middle" letter-spacing="{spacing}" {attributes}>{text}</text>')
    weight = 3 + size / 10
    return (layer(f'stroke="{edge}" stroke-width="{weight + 3:.0f}"', 1)
            + layer(f'stroke="{INK}" stroke-width="{weight:.0f}"', 1) + layer(f'fill="{paint}"'))


def logo(name):
    small, large, colours, motif = LOGOS[name]
    top, bottom = colours.split()
    size = min(52, 178 / len(large) / (0.76 if large.isupper() else 0.61))
    baseline = 6 + size * 0.62
    definition, paint = gradient(baseline - size * 0.7, baseline, top, bottom)
    # The motifs flank the small line, or without one stand lower, over the ends of the large line, and the whole sits
    # lower in the frame.
    reach, drop = (len(small) * 6.6 + 20, 0) if small else (70, 10)
    sign = line(MOTIFS[motif], INK, 8) + fill(MOTIFS[motif], bottom)
    signs = both(lambda side: place(sign, min(reach, 86) * side, -23 + drop, 10 * side, 0.5, side))
    swash = stroke(f"-92,{baseline + 6} 0,{baseline + 10} 94,{baseline}", bottom, 5)
    words = (_lettering(small, -15, 16, WHITE, bottom, 1.5)
             + _lettering(large, baseline, size, paint, light(bottom, 0.2)))
    content = f'<g transform="skewX(-10)">{swash}{signs}{words}</g>'
    placed = place(content, WIDTH / 2 + 2, 62 - size * 0.34 + drop, -3, SCALES.get(name, 1))
    return picture(WIDTH, HEIGHT, definition + placed, density=3)
