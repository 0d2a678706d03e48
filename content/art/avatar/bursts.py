"""The bursts. They lie under the bullets and notes, so they are thin lines and faint light, on dark ground."""
import math

from .pen import (arcs, around, blurred, disc, downward, glowing, group, line, picture, polyline, radial, rightward,
                  ring, shape)

FLAME_FRAMES = 8


def pulse():
    return picture(512, 512, radial("shell", (0.55, "#6a5cff", 0), (0.88, "#8f7bff", 0.16), (0.97, "#ffb0e0", 0.5),
                                    (1, "#fff", 0)),
                   disc(256, "url(#shell)"), ring(251, "#fff", 3), arcs(238, "#cfd4ff", 7, 72, 0.12, opacity=0.8),
                   arcs(222, "#ff9fd0", 1.5, 6, 0.8, opacity=0.7))


def blast():
    return picture(512, 512, radial("shell", (0, "#fff", 0.1), (0.7, "#fff", 0.16), (0.95, "#fff", 0.7),
                                    (1, "#fff", 0)),
                   downward("ray", (0, "#fff", 0.7), (1, "#fff", 0)), disc(256, "url(#shell)"), ring(248, "#fff", 4),
                   around(36, lambda i: shape(f"M-3,-246H3L0,{-110 - i * 37 % 90}Z", "url(#ray)")),
                   ring(190, "#fff", 1.5, opacity=0.5))


def spotlight():
    return picture(128, 256, downward("beam", (0, "#fff", 0), (0.8, "#fff", 0.8), (1, "#fff", 0.2)),
                   blurred(3, shape("M-5,-124H5L52,108Q0,132 -52,108Z", "url(#beam)")), pivot="0.5 0.11", density=1)


def laurel():
    leaves = (shape("M0,-70Q4,-88 24,-88Q20,-72 0,-70Z", "#6cf08a")
              + shape("M8,-69Q22,-72 28,-56Q12,-54 8,-69Z", "#d2ffb0"))
    return picture(210, 210, radial("light", (0, "#6cf08a", 0.35), (1, "#6cf08a", 0)), disc(100, "url(#light)"),
                   glowing(4, ring(70, "#b8ffc8", 1.5), around(14, lambda _: leaves)))


def dial():
    """A ring of level meters. The zone ends at its rim."""
    def meter(i):
        level = 14 + 13 * abs(math.sin(i * 0.785)) + 9 * abs(math.sin(i * 2.36))
        return line(f"M0,-146v{level:.0f}", "#52b4ff", 6, stroke_dasharray="4 2", stroke_linecap="butt", opacity=0.8)
    return picture(320, 320, radial("floor", (0, "#1668d8", 0.06), (1, "#2f8cff", 0.3)), disc(154, "url(#floor)"),
                   glowing(2, ring(154, "#bfe6ff", 2.5)), around(64, meter))


def dial_arcs():
    return picture(320, 320, arcs(104, "#8fd0ff", 2, 4, 0.75), arcs(96, "#8fd0ff", 1, 48, 0.3, opacity=0.7),
                   around(4, lambda _: group(shape("M0,-96-6,-108H6Z", "#fff"), transform="rotate(-11)")))


def fire_wheel():
    tongue = "M-26,-104C-34,-132 0,-150 46,-144C22,-138 20,-128 38,-122C20,-118 14,-110 18,-102Q-4,-112 -26,-104Z"
    return picture(320, 320, radial("heat", (0.2, "#ff4a1a", 0.04), (0.85, "#ff5a1a", 0.34), (1, "#ff5a1a", 0)),
                   downward("fire", (0, "#ff3d2e", 0.8), (0.6, "#ff9a2e", 0.9), (1, "#ffe9a0", 1)),
                   disc(140, "url(#heat)"),
                   glowing(3, around(12, lambda _: shape(tongue, "url(#fire)"))), ring(105, "#ffe9a0", 2))


def blast_shield():
    def cell(x, y):
        return polyline((x + 13 * math.sin(k * math.pi / 3), y + 13 * math.cos(k * math.pi / 3))
                        for k in range(6)) + "Z"
    places = [(24 * column + 12 * (row % 2), 20.8 * row) for row in range(-3, 4) for column in range(-3, 4)]
    cells = "".join(cell(x, y) for x, y in places if 30 < math.hypot(x, y) < 64)
    head = "M-26,-70Q0,-79 26,-70L62,-92 66,-35A75,75 0 1 1 -66,-35L-62,-92Z"
    whiskers = "M62,8 96,0M62,20 96,24M-62,8-96,0M-62,20-96,24"
    return picture(220, 220, radial("field", (0.3, "#3df0e0", 0), (1, "#3df0e0", 0.3)), shape(head, "url(#field)"),
                   line(cells, "#3df0e0", 1, opacity=0.55),
                   glowing(3, line(head, "#8ffff2", 3), line(whiskers, "#8ffff2", 2),
                           line("M40,-68 55,-78 57,-54M-40,-68-55,-78-57,-54", "#ff5fd0", 2.5)))


def cards():
    suits = ["M0,-8 6,0 0,8-6,0Z", "M0,-8 2,-2 7,0 2,2 0,8-2,2-7,0-2,-2Z"]

    def card(i):
        return group('<rect x="-11" y="-16" width="22" height="32" rx="3" fill="#2a1a4e" '
                     'stroke="#ffd84a" stroke-width="1.8"/>',
                     shape(suits[i % 2], ("#ff5fa8", "#ffe98a")[i % 2]), transform="translate(0 -76) rotate(16)")
    return picture(210, 210, arcs(76, "#ffd84a", 1.2, 40, 0.4), around(10, card))


def shelter():
    """A folded paper pavilion, which stands 32 pixels above the avatar's middle."""
    panes = [("M0,-62-78,0-40,8Z", 0.8), ("M0,-62-40,8 0,-8Z", 0.6), ("M0,-62 0,-8 40,8Z", 0.9),
             ("M0,-62 40,8 78,0Z", 0.55),
             ("M-78,0-66,84-46,88-40,8Z", 0.4), ("M78,0 66,84 46,88 40,8Z", 0.28),
             ("M-40,8 0,-8 40,8 46,88H-46Z", 0.08)]
    print_lines = "".join(f"M{side * 68},{y}l{-side * 18},4" for side in (-1, 1) for y in range(18, 70, 10))
    return picture(200, 200, blurred(7, line("M0,-62-78,0-66,84H66L78,0Z", "#9fbcff", 6)),
                   *(shape(path, "#eef2ff", fill_opacity=alpha, stroke="#fff", stroke_width=1.5)
                     for path, alpha in panes),
                   line(print_lines, "#fff", 1.2, opacity=0.7), line("M0,-62V-88", "#fff", 2),
                   shape("M0,-88H26L19,-81 26,-74H0Z", "#ff5fa8"))


def tongue(x, y, width, height, sway):
    """A flame that rises from (x, y) and leans by `sway`."""
    return (f"M{x},{y}C{x - width},{y} {x - width},{y - height * 0.45} "
            f"{x - width * 0.3 - sway * 0.4},{y - height * 0.62}"
            f"Q{x},{y - height * 0.75} {x + sway},{y - height}"
            f"C{x + width * 0.5 + sway},{y - height * 0.6} {x + width * 1.5},{y - height * 0.1} {x},{y}Z")


def blaze(frame):
    def layer(scale, fill, lag):
        waves = [math.tau * frame / FLAME_FRAMES + i * 2.1 + lag for i in range(-2, 3)]
        path = "".join(tongue(i * 23 * scale, 88 - abs(i) * 11 - 14 * (1 - scale), 30 * scale,
                              (172 - abs(i) * 38 + 14 * math.sin(wave)) * scale, i * 7 + 11 * math.cos(wave))
                       for i, wave in zip(range(-2, 3), waves))
        return shape(path, fill)
    return picture(200, 230, downward("outer", (0, "#ff2f4a", 0.85), (1, "#c8142e", 0.35)),
                   downward("inner", (0, "#ffb13c", 0.9), (1, "#ff6a2a", 0.25)),
                   glowing(4, layer(1, "url(#outer)", 0)), layer(0.74, "url(#inner)", 1), pivot="0.5 0.32")


def darkstar(frame):
    """An eclipse, with a corona of cold flame."""
    def flare(i):
        wave = math.tau * frame / FLAME_FRAMES + i * 2.4
        return shape(tongue(0, -54, 11, (50 if i % 2 else 32) + 9 * math.sin(wave), 8 * math.cos(wave)), "url(#cold)")
    return picture(250, 250, downward("cold", (0, "#6a3cff", 0.6), (1, "#d9b8ff", 0.95)), glowing(4, around(16, flare)),
                   disc(60, "#05010f"), glowing(2.5, ring(60, "#f0e2ff", 2.5)))


def hazard():
    return picture(256, 256, ring(116, "#1a0608", 13, opacity=0.7), arcs(116, "#ffb84a", 13, 20, 0.5),
                   ring(124, "#ff4a4a", 2.5), ring(108, "#ff4a4a", 2.5))


def sprites():
    for draw in (pulse, blast, spotlight, laurel, dial, dial_arcs, fire_wheel, blast_shield, cards, shelter, hazard):
        yield draw.__name__, draw()
    for frame in range(FLAME_FRAMES):
        yield f"blaze_{frame}", blaze(frame)
        yield f"darkstar_{frame}", darkstar(frame)
    yield "ripple", picture(256, 256, glowing(3, ring(118, "#fff", 3)))
    yield "sights", picture(250, 250, arcs(112, "#ff5fd0", 2, 4, 0.5, transform="rotate(22.5)", opacity=0.8),
                            around(4, lambda _: shape("M0,-104-7,-120H7Z", "#ff5fd0")))
    yield "streak", picture(48, 8, rightward("tail", (0, "#fff", 0), (0.8, "#fff", 1)),
                            shape("M-24,0 16,-3 24,0 16,3Z", "url(#tail)"))
    yield "ember", picture(16, 28, shape(tongue(0, 13, 7, 26, 1), "#fff"))
    yield "page", picture(20, 26, shape("M-8,-11H3L8,-6V11H-8Z", "#fff"),
                          line("M-5,-3H5M-5,1H5M-5,5H2", "#7f8bb8", 1.2))
    yield "quaver", picture(24, 32, '<ellipse cx="-4" cy="9" rx="6" ry="4.6" fill="#fff"/>',
                            line("M1,9V-13C2,-7 10,-7 8,1", "#fff", 2.2))
