"""Bullets, lasers and markers. All share one atlas, so that any mix of them is drawn in one batch."""
import math
import random
from collections import namedtuple

# No bullet takes the colour of a note: the notes are cyan (taps and dash cues), green (holds), amber (slides and
# slash cues), pale lavender (under a burst) and lime (under Grace's ability), and each is a bar or a dark disc, where a
# bullet is round or pointed with a white core. Blue is a deep royal blue, not the taps' cyan, and the third colour
# is magenta, not the slides' amber. Red stays the colour of harm, which bullets share with mines alone; a mine is a
# bar with a dark star, a red bullet a ring round a white core.
Ink = namedtuple("Ink", "rim body core")
RED = Ink("#3a0418", "#ff3d62", "#fff1f3")
BLUE = Ink("#070a4a", "#4050ff", "#eef0ff")
MAGENTA = Ink("#3a0232", "#ff47d1", "#fff0fb")
VOID = Ink("#12021f", "#c14dff", "#f8e8ff")
# Warning signs are not bullets, and keep the game's warning amber.
WARNING = Ink("#3d1c02", "#ffab2e", "#fff8e0")

# The picture's radius in pixels, by the ending of its name.
ORBS = {"": 8, "_big": 12.5, "_bigger": 18, "_semihuge": 26, "_huge": 37}
LASER_FRAMES = 4


def centred(width, height, body, extra=""):
    """A picture whose origin is its middle."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {extra} '
            f'viewBox="{-width / 2} {-height / 2} {width} {height}" stroke-linejoin="round" '
            f'stroke-linecap="round">{body}</svg>')


def orb(ink, radius):
    size = math.ceil(radius * 2) + 2
    return centred(size, size, f'''
        <radialGradient id="g"><stop offset=".5" stop-color="{ink.core}"/><stop offset=".72" stop-color="{ink.body}"/>
        </radialGradient><circle r="{radius}" fill="{ink.rim}"/><circle r="{radius - 1.6}" fill="url(#g)"/>''')


def burr(radius):
    """A void orb: spiked and hollow, so that it differs by more than its colour."""
    spikes, reach = (6 if radius < 10 else 8 if radius < 20 else 12), radius * 1.15
    corners = [(i * math.pi / spikes, reach if i % 2 else radius * 0.72) for i in range(spikes * 2)]
    points = " ".join(f"{r * math.cos(a):.1f},{r * math.sin(a):.1f}" for a, r in corners)
    size = math.ceil(reach * 2) + 5
    return centred(size, size, f'''
        <polygon points="{points}" fill="{VOID.body}" stroke="{VOID.rim}" stroke-width="3" paint-order="stroke"/>
        <circle r="{radius * 0.62}" fill="{VOID.core}"/><circle r="{radius * 0.36}" fill="{VOID.rim}"/>''')


def dart(ink, width, height, outline, core=None):
    """An outline that points to the right, with a smaller copy of itself as its core."""
    return centred(width, height, f'''
        <path d="{outline}" fill="{ink.body}" stroke="{ink.rim}" stroke-width="3.2" paint-order="stroke"/>
        <path d="{outline}" fill="{core or ink.core}" transform="scale(.62 .52)"/>''')


def cat(ink, size, glance):
    """A cat's face; `glance` is -1, 0 or 1 for where it looks."""
    return centred(size, size, f'''<g transform="scale({size / 40}) rotate({glance * 12})">
        <path d="M-15-2-14-17-5-11Q0-12 5-11L14-17 15-2Q18 15 0 15-18 15-15-2Z" fill="{ink.body}" stroke="{ink.rim}"
              stroke-width="3" paint-order="stroke"/>
        <ellipse cy="2.5" rx="12" ry="10" fill="{ink.core}"/>
        <g transform="translate({glance * 2.5})" fill="{ink.rim}">
          <ellipse cx="-5" rx="1.7" ry="2.8"/><ellipse cx="5" rx="1.7" ry="2.8"/>
          <path d="M-4 6Q-2 9 0 5.5 2 9 4 6" fill="none" stroke="{ink.rim}" stroke-width="1.3"/></g></g>''')


def alert(size):
    return centred(size, size, f'''<g transform="scale({size / 64})">
        <path d="M0-25 27 22H-27Z" fill="{WARNING.rim}" fill-opacity=".75" stroke="{WARNING.body}" stroke-width="5"/>
        <path d="M0-8V6M0 14V14.1" stroke="{WARNING.core}" stroke-width="6"/></g>''')


def laser(ink, core, width, length, frame, rounded):
    """A beam that hangs from the middle of its top edge. Streaks that differ by frame make it flicker."""
    scatter = random.Random(frame)
    streaks = "".join(
        f'<path d="M{scatter.uniform(-0.36, 0.36) * width:.1f} {scatter.uniform(-0.44, 0.3) * length:.0f}'
        f'v{length * 0.14:.0f}" stroke="{ink.core}" stroke-opacity=".7" stroke-width="{width * 0.03:.1f}"/>'
        for _ in range(14))
    edge = 0.3 + 0.02 * frame
    stops = [(0, ink.rim), (0.07, ink.body), (edge - 0.1, ink.body), (edge + 0.06, core)]
    stops += [(1 - at, colour) for at, colour in reversed(stops)]
    gradient = "".join(f'<stop offset="{at:.2f}" stop-color="{colour}"/>' for at, colour in stops)
    left, right, top, bottom, cap = -width / 2, width / 2, -length / 2, length / 2, length * 0.045
    foot = f"V{bottom - cap}Q{right} {bottom} 0 {bottom} {left} {bottom} {left} {bottom - cap}" if rounded \
        else f"V{bottom}H{left}"
    return centred(width, length, f'''<linearGradient id="g">{gradient}</linearGradient>
        <path d="M{left} {top + cap}Q{left} {top} 0 {top} {right} {top} {right} {top + cap}{foot}Z" fill="url(#g)"
              opacity=".92"/>{streaks}''', 'data-pivot="0.5 1" data-density="1"')


def bullets():
    for ending, radius in ORBS.items():
        yield "red" + ending, orb(RED, radius)
        yield "void" + ending, burr(radius)
    yield "blue", orb(BLUE, ORBS[""])
    yield "blue_big", orb(BLUE, ORBS["_big"])
    yield "red_knife", dart(RED, 40, 18, "M18 0-5-7-17 0-5 7Z")
    yield "void_knife", dart(VOID, 40, 22, "M18 0-2-6-16-9-10 0-16 9-2 6Z", VOID.rim)
    yield "red_pellet", dart(RED, 28, 16, "M-11-6H2Q11-5 12 0 11 5 2 6H-11Z")
    yield "horn", dart(MAGENTA, 42, 28, "M19-1Q4-3-10-11-18-9-18 1-18 10-9 11 9 11 19-1Z")
    yield "big_cat", cat(MAGENTA, 104, 0)
    yield "left_cat", cat(RED, 40, -1)
    yield "right_cat", cat(BLUE, 40, 1)
    yield "warning", alert(30)
    yield "image", centred(45, 80, f'''
        <rect x="-21.5" y="-39" width="43" height="78" rx="3" fill="{RED.core}" stroke="{RED.rim}" stroke-width="2"/>
        <rect x="-17" y="-34" width="34" height="56" fill="{RED.body}"/><circle cx="6" cy="-18" r="6" fill="#ffd84a"/>
        <path d="M-17 22V6L-7-6 3 8 9 2 17 11V22Z" fill="{RED.rim}"/>''')


def markers():
    yield "warning_sign", alert(72)
    yield "tutorial_arrow", centred(56, 64, '''
        <path d="M-10-27H10V0H23L0 27-23 0H-10Z" fill="#6cf08a" stroke="#06301a" stroke-width="6" paint-order="stroke"/>
        <path d="M0-20V12" stroke="#effff2" stroke-width="5"/>''')
    yield "tutorial_circle", centred(84, 84, '''<circle r="36" fill="#6cf08a" fill-opacity=".16"/>
        <circle r="37" fill="none" stroke="#6cf08a" stroke-width="5" stroke-dasharray="19 10.06"/>''')


def lasers():
    for frame in range(LASER_FRAMES):
        yield f"laser_long{frame}", laser(RED, RED.core, 64, 440, frame, rounded=False)
        yield f"laser_void{frame}", laser(VOID._replace(rim=VOID.core), VOID.rim, 64, 440, frame, rounded=False)
        yield f"laser_short{frame}", laser(RED, RED.core, 40, 240, frame, rounded=True)


def sprites():
    for family in bullets, markers, lasers:
        for name, picture in family():
            yield "bullets/" + name, picture
    yield "bullets/boss_glow", centred(400, 400, '''
        <radialGradient id="g"><stop stop-color="#fff" stop-opacity=".3"/>
        <stop offset=".5" stop-color="#fff" stop-opacity=".12"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </radialGradient><circle r="200" fill="url(#g)"/>''', 'data-density="0.5"')
