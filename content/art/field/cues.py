"""The cues in the avatar's part of the screen: slash notes, dash notes and the pump ring."""
from .notes import AMBER, ICE, LIME, PEARL, gem
from .pen import INK, ease_out, frames, glow, picture, polar, twinkle

BLADE = "M0-33L22-5H9V12L0 27-9 12V-5H-22z"


def slash(tones):
    return picture(96, 96, f'<circle r="36" fill="{INK}" fill-opacity=".7" stroke="{tones[1]}" stroke-width="3"/>'
                   + gem(BLADE, tones) + '<path d="M0-20V12" stroke="#fff" stroke-width="3"/>')


def slash_break(t):
    """The disc falls in two along the cut."""
    gap, length = 26 * ease_out(t), 40 + 38 * ease_out(t)
    halves = "".join(f'<path transform="scale({side} 1) translate({gap:.1f} 0) rotate({14 * t:.1f})" '
                     f'd="M0-36a36 36 0 0 1 0 72z" fill="{AMBER[1]}" fill-opacity=".35" stroke="{AMBER[0]}" '
                     'stroke-width="3"/>' for side in (-1, 1))
    cut = f'<path d="M0 {-length:.1f}L{7 * (1 - t):.1f} 0 0 {length:.1f} {-7 * (1 - t):.1f} 0z" fill="#fff"/>'
    return picture(140, 160, f'<g opacity="{1 - t * t:.2f}">{glow(30, length, AMBER[1], 1)}{halves}{cut}</g>',
                   'data-density="1"')


def dash(t, swell=0.0):
    """Chevrons that stream down towards the dock."""
    places = [(t + i) / 3 for i in range(3)]
    chevrons = "".join(f'<path d="M-20 {18 + 40 * p:.1f}l20 12 20-12" opacity="{min(1, 4 * p, 2 * (1 - p)):.2f}"/>'
                       for p in places)
    return picture(112, 150, f'<g fill="none" opacity="{1 - swell:.2f}">'
                   f'<circle r="{25 + 28 * ease_out(swell):.1f}" fill="{INK}" fill-opacity="{.75 * (1 - swell):.2f}" '
                   f'stroke="{ICE[1]}" stroke-width="3.5"/><g stroke="{ICE[0]}" stroke-width="5">{chevrons}</g></g>',
                   'data-density="1.5"')


def pump():
    arrows = "".join(f'<path transform="rotate({a})" d="M-10-62H10L0-48z" fill="#ffd84a" stroke="{INK}" '
                     'stroke-width="2"/>' for a in range(0, 360, 90))
    stars = "".join(twinkle(*polar(a, 55), 7, "#fff") for a in range(45, 360, 90))
    return picture(132, 132, '<circle r="55" fill="none" stroke="#ffd84a" stroke-width="2.5" opacity=".8"/>'
                   + arrows + stars)


def pictures():
    yield "slash", slash(AMBER)
    yield "slash_burst", slash(PEARL)
    yield "slash_grace", slash(LIME)
    yield "slash_ring", picture(80, 80, '<circle r="36" fill="none" stroke="#fff" stroke-width="2.5"/>',
                                'data-density="4"')
    yield from frames("slash_break", 16, slash_break)
    yield from frames("dash_wait", 8, dash)
    yield from frames("dash_go", 8, lambda t: dash(t, swell=t * 8 / 7))
    yield "pump", pump()
