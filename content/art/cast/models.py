"""The layers of the story models (docs/models.md).

A layer is cut out of the half figure's canvas, and its sprite's pivot is that canvas's bottom centre, so the layers
fall into place without a position. They stand straight; the rig adds the lean and the tilt.
"""
from . import face, figure
from .pen import fade, picture, place
from .portraits import HALF_FIGURE, HALF_FIGURE_FACE, HALF_FIGURE_SCALE, rim_light

# Left, top, width and height on the canvas.
WHOLE = (0, 0, *HALF_FIGURE)
HAIR = (30, 6, 360, 594)
HAT = (70, 10, 280, 320)
FRINGE = (80, 60, 260, 350)
HEAD = (100, 90, 220, 200)
EYES = (130, 166, 160, 70)
BROWS = (140, 140, 140, 44)
MOUTH = (184, 236, 52, 38)
MARK = (70, 110, 240, 140)
LEFT_ARM, RIGHT_ARM = (0, 170, 270, 590), (150, 170, 270, 590)


def _cut(box, content):
    """`content` is in the face's coordinates."""
    (left, top, width, height), (canvas_width, canvas_height) = box, HALF_FIGURE
    drawn = place(content, HALF_FIGURE_FACE[0] - left, HALF_FIGURE_FACE[1] - top, 0, HALF_FIGURE_SCALE)
    if top + height == canvas_height:
        drawn = fade(drawn, width, height - 70, height)
    pivot = f"{(canvas_width / 2 - left) / width:.5f} {(top + height - canvas_height) / height:.5f}"
    return picture(width, height, drawn, pivot=pivot)


def layers(person, look):
    """Yields the name and the picture of every layer and of each of its variants."""
    def lowered(content):
        return place(content, 0, -figure.FACE_Y)

    head, body = figure.head_layers(person, look), figure.body_layers(person, look)
    trunk = body["lining"] + body["legs"] + body["body"]
    yield "back", _cut(WHOLE, lowered(rim_light(person, body["back"]) + body["back"]))
    yield "body_rim", _cut(WHOLE, lowered(rim_light(person, trunk)))
    yield "head_rim", _cut(HAIR, rim_light(person, head["hat"] + head["fringe"]))
    yield "hair", _cut(HAIR, rim_light(person, head["hair"]) + head["hair"])
    yield "body", _cut(WHOLE, lowered(trunk))
    for name, box in (("left", LEFT_ARM), ("right", RIGHT_ARM)):
        yield name, _cut(box, lowered(body[name]))
        yield f"{name}_rim", _cut(box, lowered(rim_light(person, body[name])))
    for name, box in (("head", HEAD), ("eyewear", HEAD), ("fringe", FRINGE), ("hat", HAT)):
        yield name, _cut(box, head[name])
    for state in (*face.OPEN_EYES, *face.SHUT_EYES):
        yield f"eyes_{state}", _cut(EYES, face.eyes(person, state))
    for state in face.BROWS:
        yield f"brows_{state}", _cut(BROWS, face.brows(person, state))
    for state in (*face.SHUT_MOUTHS, *face.OPEN_MOUTHS):
        yield f"mouth_{state}", _cut(MOUTH, face.mouth(person, state))
    for name, mark in face.MARKS.items():
        yield f"mark_{name}", _cut(MARK, mark)
