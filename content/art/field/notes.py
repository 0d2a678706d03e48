"""Chart notes. Shape tells the kinds apart as well as colour, and a dark rim keeps them clear of whatever is behind."""
from .pen import INK, picture, ramp, star

# Light, middle and dark.
ICE = ("#f2feff", "#62dcff", "#2a7cf0")
MINT = ("#eafff0", "#5cf096", "#12a86e")
AMBER = ("#fff6d8", "#ffc247", "#f2722b")
PEARL = ("#ffffff", "#e2d6ff", "#9a7cf5")
LIME = ("#ffffff", "#e8ff7a", "#9ccb22")


def gem(outline, tones):
    """The body of a note: halo, rim, fill and edge."""
    light, middle, dark = tones
    return (ramp("gem", light, middle, dark) + '<filter id="soft" y="-1" height="3"><feGaussianBlur stdDeviation="3"/>'
            f'</filter><path d="{outline}" fill="{middle}" stroke="{middle}" stroke-width="7" opacity=".6" '
            f'filter="url(#soft)"/><path d="{outline}" stroke="{INK}" stroke-width="6"/>'
            f'<path d="{outline}" fill="url(#gem)" stroke="{light}" stroke-width="1.5"/>')


def tap(tones):
    return picture(140, 48, gem("M-59 0L-50-11H50L59 0 50 11H-50z", tones)
                   + '<path d="M-44 0L-40-3H40L44 0 40 3H-40z" fill="#fff"/>')


def hold_bound(tones):
    return picture(140, 56, gem("M-46-12H46a12 12 0 0 1 0 24H-46a12 12 0 0 1 0-24z", tones)
                   + '<path d="M-45 0H-24M24 0H45" stroke="#fff" stroke-width="5"/>'
                   f'<circle r="16" fill="{INK}" stroke="{tones[0]}" stroke-width="2.5"/>'
                   f'<circle r="8.5" fill="{tones[1]}"/><circle r="4" fill="#fff"/>')


def hold_vert(tones):
    return picture(140, 48, gem("M-56-3H-12L0-13 12-3H56V3H12L0 13-12 3H-56z", tones)
                   + f'<path d="M-5 0L0-5 5 0 0 5z" fill="{INK}"/>')


def slide(tones):
    chevrons = "".join(f"M{x}-7l8 7-8 7" for x in (-30, -10, 10, 30))
    return picture(147, 68, gem("M-59-13H30V-23L62 0 30 23V13H-59L-47 0z", tones)
                   + f'<path d="{chevrons}" fill="none" stroke="{INK}" stroke-width="4.5"/>')


def up_slide(tones):
    return picture(147, 84, gem("M-58 12V-2L0-31 58-2V12H26L0-1-26 12z", tones)
                   + f'<path d="M-24-4L0-16 24-4" fill="none" stroke="{INK}" stroke-width="4.5"/>')


def mine():
    barbs = "".join(f"M{side * x} -6l{side * 6} 12" for side in (-1, 1) for x in (33, 42, 51))
    return picture(140, 72, f'<path d="M-56 0H56" stroke="{INK}" stroke-width="7"/>'
                   f'<path d="M-56 0H56{barbs}" stroke="#ff4060" stroke-width="2.5"/>'
                   f'<path d="{star(10, 30, 20)}" fill="#ff4060" stroke="{INK}" stroke-width="3"/>'
                   '<circle r="18" fill="#1c0616" stroke="#ffc2cc" stroke-width="1.5"/>'
                   '<path d="M-7-7L7 7M7-7L-7 7" stroke="#fff" stroke-width="4.5"/>')


def pictures():
    yield "mine", mine()
    for suffix, tone in [("", None), ("_burst", PEARL), ("_grace", LIME)]:
        yield "tap" + suffix, tap(tone or ICE)
        yield "hold_bound" + suffix, hold_bound(tone or MINT)
        yield "hold_vert" + suffix, hold_vert(tone or MINT)
        yield "slide" + suffix, slide(tone or AMBER)
        yield "up_slide" + suffix, up_slide(tone or AMBER)
        # Those that end a hold keep some of its green under a burst.
        chained = (tone[0], tone[1], MINT[2]) if tone else MINT
        yield "green_slide" + suffix, slide(chained)
        yield "green_up_slide" + suffix, up_slide(chained)
