"""The light of a hit, at 60 frames a second. It is added to the scene, so it has no dark rims."""
import math

from .notes import AMBER, ICE, MINT
from .pen import ease_out, frames, glow, picture, polar, star, twinkle

SOFT = 'data-density="1"'


def sparks(t, count, reach, colour, squash):
    """Twinkles that fly outwards, every other one further and larger."""
    out = []
    for i in range(count):
        far = 1 if i % 2 else .68
        x, y = polar(360 * i / count + 11, reach * far * (.3 + .7 * ease_out(t)))
        out.append(twinkle(x, y * squash, 11 * far * (1 - t), "#fff" if i % 2 else colour))
    return "".join(out)


def tap(t):
    spread = ease_out(t)
    half_width, half_height = 56 + 30 * spread, 11 + 26 * spread
    shoulder = half_width - .8 * half_height
    ring = (f'<path d="M{-half_width} 0L{-shoulder} {-half_height}H{shoulder}L{half_width} 0 {shoulder} {half_height}'
            f'H{-shoulder}z" fill="none" stroke="{ICE[1]}" stroke-width="{6 * (1 - t):.1f}"/>')
    flare = f'<path transform="scale(1 .62)" d="{star(4, 60 + 34 * spread, 9 * (1 - t))}" fill="#fff"/>'
    return picture(200, 150, glow(92, 50, ICE[1], 1 - t) + ring + flare + sparks(t, 12, 92, ICE[1], .74), SOFT)


def slide(t):
    spread = ease_out(t)
    chevrons = "".join(f'<path d="M{x + 66 * spread:.1f} {-size}l{size * .8} {size} {-size * .8} {size}"/>'
                       for x, size in [(-58, 14), (-32, 22), (-2, 31)])
    streaks = "".join(f'<path d="M{-80 + 150 * t + shift:.1f} {y}h{60 * (1 - t):.1f}"/>'
                      for y, shift in [(-38, 0), (-17, -14), (20, 10), (40, -8)])
    return picture(210, 120, glow(96, 44, AMBER[1], 1 - t) + f'<g fill="none" stroke="{AMBER[0]}" '
                   f'stroke-width="{8 * (1 - t):.1f}">{chevrons}</g>'
                   f'<g stroke="{AMBER[1]}" stroke-width="2.5">{streaks}</g>', SOFT)


def hold(t):
    """A loop: a flickering core with embers that rise from it."""
    flicker = math.sin(2 * math.pi * t)
    embers = ""
    for i, x in enumerate((-46, 28, -12, 48, -30, 10)):
        life = (t + i / 6) % 1
        embers += twinkle(x * (1 + .2 * life), -6 - 54 * life, 9 * (1 - life), "#fff" if i % 2 else MINT[1])
    core = f'<path transform="scale(1 .55)" d="{star(4, 62 + 6 * flicker, 9)}" fill="#fff"/>'
    ring = f'<circle r="{16 + 22 * t:.1f}" fill="none" stroke="{MINT[1]}" stroke-width="3" opacity="{1 - t:.2f}"/>'
    return picture(170, 130, glow(82, 38 + 4 * flicker, MINT[1], .9) + ring + core + embers, SOFT)


def hold_end(t):
    spread = ease_out(t)
    rings = "".join(f'<circle r="{16 + reach * spread:.1f}" fill="none" stroke="{colour}" '
                    f'stroke-width="{width * (1 - t):.1f}"/>' for reach, width, colour in [(52, 7, MINT[1]), (30, 4, "#fff")])
    return picture(190, 170, glow(88, 58, MINT[1], 1 - t) + rings + sparks(t, 10, 86, MINT[1], .92), SOFT)


def pillar(colour):
    """The light that stands on a receptor, in the colour of a judgment."""
    return picture(124, 150, f'<linearGradient id="up" y1="1" x2="0" y2="0"><stop stop-color="{colour}" '
                   f'stop-opacity=".55"/><stop offset=".4" stop-color="{colour}" stop-opacity=".16"/><stop offset="1" '
                   f'stop-color="{colour}" stop-opacity="0"/></linearGradient>'
                   '<path d="M-61 75V-75H61V75z" fill="url(#up)"/>',
                   'data-density="0.5" data-pivot="0.5 0"')


def pictures():
    yield from frames("burst_tap", 16, tap)
    yield from frames("burst_slide", 16, slide)
    yield from frames("burst_hold", 18, hold)
    yield from frames("burst_end", 16, hold_end)
    for name, colour in [("best", "#ffe27a"), ("good", "#62dcff"), ("weak", "#b488ff")]:
        yield f"pillar_{name}", pillar(colour)
