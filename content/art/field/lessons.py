"""The tutorial's pictures in both languages. They are drawn here so that they show the field's own notes."""
import base64
from xml.sax.saxutils import escape

from . import cues, notes
from .notes import AMBER, ICE, MINT
from .pen import INK, picture, star

WIDTH, HEIGHT = 492, 760
# The middle of the window, in which the lesson screen plays a demonstration.
WINDOW_Y = -126
LANGUAGES = ("en", "ja")
TEXT, QUIET, OUTLINE, ACCENT = "#f4f2ff", "#9a95d0", "#b9b4ff", "#ff5fa8"
COLUMNS = (-156, -52, 52, 156)

HAND = ("M-7 34V7a7 7 0 0 1 14 0V24q7-5 12 2 8-4 11 4 9-2 10 7V50Q40 72 20 72H10Q0 72-6 63L-21 41q-3-8 5-8 4 1 9 8z")


def place(svg, x, y, scale=1.0, turn=0):
    """Another picture, whole, so that its ids stay its own."""
    data = base64.b64encode(svg.encode()).decode()
    width, height = (float(svg.split(f' {side}="')[1].split('"')[0]) for side in ("width", "height"))
    return (f'<image transform="translate({x} {y}) rotate({turn}) scale({scale})" x="{-width / 2}" y="{-height / 2}" '
            f'width="{width}" height="{height}" href="data:image/svg+xml;base64,{data}"/>')


def text(x, y, words, size, colour=TEXT, weight=500, anchor="start"):
    return (f'<text x="{x}" y="{y}" font-family="M PLUS 1" font-size="{size}" font-weight="{weight}" fill="{colour}" '
            f'text-anchor="{anchor}">{escape(words)}</text>')


def hand(x, y, scale=1.0):
    """Its fingertip is on the point."""
    return (f'<g transform="translate({x} {y}) scale({scale})"><path d="{HAND}" fill="#fff" stroke="{INK}" '
            f'stroke-width="3.5"/><path d="M7 24V36M19 26V38M30 30V40" stroke="{QUIET}" stroke-width="2"/></g>')


def touch(x, y, scale=1.0):
    return (f'<circle cx="{x}" cy="{y}" r="{16 * scale}" fill="{ACCENT}" fill-opacity=".3" stroke="{ACCENT}" '
            'stroke-width="2.5"/>' + hand(x, y - 4 * scale, scale))


def arrow(x, y, length, turn=0, colour=TEXT):
    return (f'<path transform="translate({x} {y}) rotate({turn})" d="M{-length / 2} 0H{length / 2}m-8-7 8 7-8 7" '
            f'fill="none" stroke="{colour}" stroke-width="3.5"/>')


def bullet(x, y):
    return f'<circle cx="{x}" cy="{y}" r="7" fill="#fff1f3" stroke="#ff3d62" stroke-width="4"/>'


def band(points):
    """The body of a hold, through the points from top to bottom."""
    corners = [(x - 32, y) for x, y in points] + [(x + 32, y) for x, y in reversed(points)]
    return (f'<polygon points="{" ".join(f"{x},{y}" for x, y in corners)}" fill="{MINT[1]}" fill-opacity=".25" '
            f'stroke="{MINT[1]}" stroke-width="2"/>')


def lanes(contents):
    """The four columns, their bar and their pads."""
    dividers = "".join(f"M{x}-136V40" for x in (-104, 0, 104))
    pads = "".join(f'<rect x="{x - 47}" y="58" width="94" height="70" rx="10" fill="#201a5e" stroke="{OUTLINE}" '
                   'stroke-width="1.5"/>' for x in COLUMNS)
    return (f'<path d="{dividers}" stroke="{OUTLINE}" opacity=".25"/>'
            f'<path d="M-212 40H212" stroke="#fff" stroke-width="3"/>{pads}{contents}')


def tap_window():
    taps = "".join(place(notes.tap(ICE), COLUMNS[c], y, 0.78) for c, y in [(3, -108), (0, -60), (2, -12), (1, 40)])
    return lanes(taps + arrow(156, -58, 40, 90, QUIET) + touch(-52, 80, 0.8))


def hold_window():
    bound = notes.hold_bound(MINT)
    hold = band([(-52, -108), (-156, -34), (-156, 40)]) + place(bound, -52, -108, 0.72) + place(bound, -156, 40, 0.72)
    slides = place(notes.slide(AMBER), 52, 40, 0.68) + place(notes.up_slide(AMBER), 156, -70, 0.68)
    return lanes(hold + slides + touch(-156, 80, 0.8) + arrow(74, 78, 34) + touch(30, 80, 0.8))


BEAM = (f'<path d="M-16-32 16 32" stroke="#c14dff" stroke-width="20"/><path d="M-16-32 16 32" stroke="{INK}" '
        'stroke-width="9"/>')
HEART = '<path d="M0 24Q-34 0-26-16-16-32 0-14 16-32 26-16 34 0 0 24z" fill="#ffaaf4"/>'
BURST = f'<path d="{star(8, 34, 20)}" fill="#6cf08a" opacity=".5"/>' + hand(-18, -12, 0.55) + hand(12, -22, 0.55)

# Each lesson is its title, its window and three tips. A tip is an icon, and a heading and two lines for each language.
LESSONS = [
    (("Hit the notes", "ノーツを叩こう"), tap_window(), [
        (place(notes.tap(ICE), 0, 0, 0.66),
         ("Tap on the beat", "As a note reaches the line, tap", "the pad under it."),
         ("リズムに合わせてタップ", "ノーツがラインに重なったら、", "その下のパッドをタップ。")),
        (f'<path d="{star(5, 30, 14)}" fill="#ffd84a"/>',
         ("Every hit strikes the boss", "Empty its health before the verse", "ends to earn a star."),
         ("ヒットでボスを攻撃", "ヴァースが終わる前に体力を", "削りきると、星がもらえる。")),
        (HEART,
         ("A miss costs life", "Your life is the bar just under", "the line."),
         ("ミスするとライフが減る", "ライフは、ラインのすぐ下の", "ゲージで確認できる。")),
    ]),
    (("Dodge and dash", "よけて、ダッシュ"), "", [
        (arrow(14, -20, 44) + touch(-18, -16, 0.65),
         ("Drag to dodge", "Touch above the line and you follow", "your finger. Slip through the gaps."),
         ("ドラッグでよける", "ラインより上をドラッグして移動。", "弾のすき間をくぐり抜けよう。")),
        ("".join(bullet(0, y) for y in (-26, 0, 26)) + arrow(0, -13, 64, 180, "#6cf08a"),
         ("Let go to dash home", "A dash passes through bullets. No gap?", "Wait at the side, then let go."),
         ("指を離すとダッシュ", "帰り道は弾をすり抜ける。すき間が", "なければ、端で待ってから離そう。")),
        (BEAM,
         ("Keep clear of violet", "Violet beams and bullets take all", "your life, even in a dash."),
         ("紫色には近づかない", "紫のビームと弾は、ダッシュ中でも", "ライフをすべて奪う。")),
    ]),
    (("Holds and slides", "ホールドとスライド"), hold_window(), [
        (place(notes.hold_bound(MINT), 0, 0, 0.66),
         ("Hold the green", "Keep your finger down to the end,", "and follow the trail across the pads."),
         ("緑は押し続ける", "終わりまで指を離さず、", "帯に合わせてパッドをなぞろう。")),
        (place(notes.slide(AMBER), 0, 0, 0.62),
         ("Flick the arrows", "Swipe the pad the way the arrow", "points: left, right or up."),
         ("矢印はフリック", "矢印の向きにパッドをはじく。", "左・右・上の3種類。")),
        (place(notes.mine(), 0, 0, 0.7),
         ("Leave the mines alone", "Harder songs have mines. Lift your", "finger and let them pass."),
         ("地雷には触れない", "難しい曲には地雷が出てくる。", "指を離してやり過ごそう。")),
    ]),
    (("Slash and burst", "スラッシュとバースト"), "", [
        (place(cues.slash(AMBER), 0, 0, 0.85, 90),
         ("Slash as the ring closes", "Wait behind the mark, then sweep", "through it the way it points."),
         ("リングが閉じたらスラッシュ", "マークの手前で待ち、", "矢印の向きに一気に横切ろう。")),
        (BURST,
         ("A second finger bursts", "While dragging, tap above the line.", "For a moment nothing can hurt you."),
         ("2本目の指でバースト", "ドラッグ中にラインより上をタップ。", "少しの間、無敵になる。")),
        (place(cues.pump(), 0, 0, 0.55),
         ("Watch for the gold ring", "When it circles your dock, an attack", "is coming. Get ready to move."),
         ("金のリングは合図", "ドックのまわりに現れたら、", "攻撃が来る。動く準備をしよう。")),
    ]),
]


def tip(y, icon, heading, *lines):
    return (f'<g transform="translate(-172 {y + 20})">{icon}</g>' + text(-112, y, heading, 20, "#ffd84a", 700)
            + "".join(text(-112, y + 27 + 23 * i, line, 17) for i, line in enumerate(lines)))


def lesson(number, language):
    titles, window, tips = LESSONS[number]
    count = f"{('LESSON', 'レッスン')[language]} {number + 1} / {len(LESSONS)}"
    return picture(WIDTH, HEIGHT, (
        f'<rect x="-244" y="-378" width="488" height="756" rx="20" fill="#131040" stroke="{OUTLINE}" stroke-width="2"/>'
        + text(0, -340, count, 17, ACCENT, 700, "middle") + text(0, -294, titles[language], 34, TEXT, 900, "middle")
        + f'<g transform="translate(0 {WINDOW_Y})"><rect x="-222" y="-140" width="444" height="280" rx="12" '
          f'fill="{INK}" stroke="{OUTLINE}" stroke-opacity=".4"/>{window}</g>'
        + "".join(tip(66 + 110 * i, each[0], *each[1 + language]) for i, each in enumerate(tips))))


def release(words):
    return picture(96, 32, f'<rect x="-46" y="-14" width="92" height="28" rx="14" fill="#6cf08a"/>'
                   + text(0, 6, words, 17, INK, 900, "middle"), 'data-density="3"')


def pictures():
    yield "hand", picture(92, 152, hand(0, 0), 'data-density="3"')
    for language, code in enumerate(LANGUAGES):
        yield f"release.{code}", release(("Let go!", "離す！")[language])
        for number in range(len(LESSONS)):
            yield f"lesson{number}.{code}", lesson(number, language)
