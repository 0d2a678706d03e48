"""The messages on the field and the labels of the burst bar, in both languages."""
from .pen import around, disc, downward, lettering, line, picture, radial, ring, shape

# Name: English, Japanese, size, top and bottom colour.
MESSAGES = {
    "damage": ("OUCH!", "イタッ!", 34, "#ffd0d0", "#ff4a5e"),
    "clear": ("VERSE CLEAR", "バースクリア", 36, "#ffffff", "#7cf0b0"),
    "silver": ("SILVER VERSE", "シルバーバース", 38, "#ffffff", "#9fb4de"),
    "gold": ("GOLDEN VERSE", "ゴールドバース", 40, "#fff8d0", "#ffb020"),
}
# The bursts go by the names that the wardrobe gives them: one for each character, and Grace's for anyone else.
LABELS = {
    "ready": ("BURST READY", "バースト OK", "#ffffff"),
    "ready_break": ("BURST CRACKED", "バースト 破損", "#ffb84a"),
    "ready_unstable": ("SELF-DESTRUCT", "自爆バースト", "#ff6a6a"),
    "grace": ("ENCORE", "アンコール", "#d8ffe0"),
    "sera": ("FEEDBACK LOOP", "フィードバック", "#d6efff"),
    "zadadu": ("WILDFIRE", "ワイルドファイア", "#ffe0d0"),
    "hakuno": ("PAPER PARADE", "ペーパーパレード", "#ffffff"),
    "hitori": ("DARK LANTERN", "ダークランタン", "#d9c2ff"),
}
# The bar shows its labels at a scale of 0.4.
LABEL_PPU = 40


def message(text, size, top, bottom):
    return picture(380, 64, downward("ink", (0.2, top, 1), (0.85, bottom, 1)), lettering(text, size, "url(#ink)", 4))


def digit(text, size, colour):
    return picture(200, 170, downward("ink", (0.2, "#fff", 1), (0.9, colour, 1)),
                   disc(66, "#090720", opacity=0.5),
                   ring(66, colour, 2.5), line("M-96,0H-76M76,0H96", colour, 2.5),
                   lettering(text, size, "url(#ink)", 5))


def rays(colour):
    """Shown at half scale."""
    return picture(400, 400, radial("core", (0, colour, 0.55), (1, colour, 0)),
                   downward("ray", (0, colour, 0), (1, colour, 0.7)), disc(130, "url(#core)"),
                   around(20, lambda i: shape("M0,0-13,-198H13Z" if i % 2 else "M0,0-6,-140H6Z", "url(#ray)")),
                   ring(92, colour, 1.5, opacity=0.6), ppu=50, density=1)


def sprites():
    for name, (english, japanese, size, top, bottom) in MESSAGES.items():
        yield f"{name}.en", message(english, size, top, bottom)
        yield f"{name}.ja", message(japanese, size, top, bottom)
    for name, (english, japanese, colour) in LABELS.items():
        for language, text in (("en", english), ("ja", japanese)):
            yield f"{name}.{language}", picture(230, 30, lettering(text, 17, colour, 2.5, spacing=1.5), ppu=LABEL_PPU)
    yield "count_0", digit("GO!", 56, "#ff5fa8")
    for number in (1, 2, 3):
        yield f"count_{number}", digit(number, 88, "#b9b4ff")
    yield "rays_silver", rays("#cfdcff")
    yield "rays_gold", rays("#ffc840")
