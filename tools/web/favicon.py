"""Draws the game's icon for the browser's tab, favicon.ico: a falling note, a pink diamond with a bright core and a
dark rim, over a thin lavender trail, on the night stage's indigo. Each size is drawn for itself from the shapes, so
the small ones stay sharp, and each goes into the icon as a PNG.

Usage: favicon.py OUTPUT
"""

import struct
import sys
import zlib

SIZES = (16, 32, 48)
# Samples across one pixel, in each direction, for smooth edges.
SAMPLES = 4

GROUND_INNER = (0x2B, 0x1D, 0x63)
GROUND_OUTER = (0x07, 0x05, 0x1A)
RIM = (0x09, 0x07, 0x20)
NOTE = (0xFF, 0x5F, 0xA8)
CORE = (0xFF, 0xE4, 0xF1)
TRAIL = (0xB9, 0xB4, 0xFF)

# The shapes, in a square of side 1 with y down: the ground's corner radius, the note's centre and half-diagonals (rim,
# body, core), and the trail above it.
CORNER = 0.2
CENTRE = (0.5, 0.58)
RIM_REACH, NOTE_REACH, CORE_REACH = 0.33, 0.26, 0.1
TRAIL_HALF_WIDTH, TRAIL_TOP = 0.045, 0.06


def in_ground(x, y):
    dx = max(CORNER - x, x - (1 - CORNER), 0)
    dy = max(CORNER - y, y - (1 - CORNER), 0)
    return dx * dx + dy * dy <= CORNER * CORNER


def diamond(x, y, reach):
    return abs(x - CENTRE[0]) + abs(y - CENTRE[1]) <= reach


def in_trail(x, y):
    # It fades in from its top towards the note.
    return abs(x - CENTRE[0]) <= TRAIL_HALF_WIDTH and TRAIL_TOP <= y <= CENTRE[1]


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def sample(x, y):
    """The colour and coverage (0 or 1) at one point of the square."""
    if not in_ground(x, y):
        return (0, 0, 0), 0
    away = min(1.0, ((x - 0.5) ** 2 + (y - 0.42) ** 2) ** 0.5 / 0.75)
    colour = mix(GROUND_INNER, GROUND_OUTER, away)
    if in_trail(x, y):
        colour = mix(colour, TRAIL, 0.85 * (y - TRAIL_TOP) / (CENTRE[1] - TRAIL_TOP))
    if diamond(x, y, RIM_REACH):
        colour = RIM
    if diamond(x, y, NOTE_REACH):
        colour = NOTE
    if diamond(x, y, CORE_REACH):
        colour = CORE
    return colour, 1


def draw(size):
    """Rows of RGBA bytes, each averaged over its samples."""
    rows = []
    for row in range(size):
        line = bytearray()
        for column in range(size):
            red = green = blue = cover = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour, alpha = sample((column + (sx + 0.5) / SAMPLES) / size, (row + (sy + 0.5) / SAMPLES) / size)
                    red += colour[0] * alpha
                    green += colour[1] * alpha
                    blue += colour[2] * alpha
                    cover += alpha
            if cover:
                line += bytes((round(red / cover), round(green / cover), round(blue / cover),
                               round(255 * cover / SAMPLES**2)))
            else:
                line += bytes(4)
        rows.append(bytes(line))
    return rows


def png(size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def icon(images):
    """An icon file holding one PNG for each size: a directory of entries, then the images."""
    head = struct.pack("<HHH", 0, 1, len(images))
    at = len(head) + 16 * len(images)
    entries, data = b"", b""
    for size, image in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), at + len(data))
        data += image
    return head + entries + data


def main():
    with open(sys.argv[1], "wb") as output:
        output.write(icon([(size, png(size, draw(size))) for size in SIZES]))


if __name__ == "__main__":
    main()
