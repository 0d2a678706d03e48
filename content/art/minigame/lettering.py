"""The title logo and the stage's exclamations."""
from .pen import GOLD, GREEN, INK, PINK, TEAL, WHITE, flat, line, picture, put, shape, star, words

CHEERS = {
    "congratulations.en": ["Congratulations!"],
    "congratulations.ja": ["おめでとう！"],
    "perfect.en": ["Congratulations!", "Pure Perfect!!"],
    "perfect.ja": ["おめでとう！", "パーフェクト！！"],
}


def logo():
    # The plate lets the lanes show through, since the first notes come while it shows.
    return picture(960, 560, shape("M-440,-40Q-440,-250 0,-250T440,-40V130Q440,230 0,230T-440,130Z", "#2c2470",
                                   fill_opacity=0.55, stroke=GOLD, stroke_width=10),
                   line("M-410,-40Q-410,-222 0,-222T410,-40V124Q410,204 0,204T-410,124Z", WHITE, 14,
                        stroke_dasharray="0 44"),
                   put(0, -84, words("Night Hop", 132, TEAL), turn=-4),
                   put(0, 66, words("Hullabaloo", 142, PINK), turn=-4),
                   [put(x, y, star(5, 44, 21, GOLD, stroke_width=8), turn=x) for x, y in [(-404, -150), (410, 170)]],
                   density=1.2)


def pictures():
    yield "logo", logo()
    yield "speed_up.en", picture(400, 90, words("SPEED UP!", 58, WHITE, font_style="italic"))
    yield "speed_up.ja", picture(400, 90, words("スピードアップ！", 46, WHITE))
    yield "goal.en", picture(460, 150, words("GOAL!!", 110, GOLD), density=1)
    yield "goal.ja", picture(460, 150, words("ゴール！", 104, GOLD), density=1)
    for name, lines in CHEERS.items():
        yield name, picture(520, 170, flat(shape("M-244,-70H258L244,70H-258Z", INK), opacity=0.8),
                            [words(text, 50, [GOLD, GREEN][i], y=(i - (len(lines) - 1) / 2) * 62)
                             for i, text in enumerate(lines)])
