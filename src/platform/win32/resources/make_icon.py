#!/usr/bin/env python3
"""Draws the runtime's icon and writes it as an ICO file (16, 32 and 48 pixels, 32-bit).

The picture: a rounded square in deep blue holding a white "C" ring whose opening faces
right, and in the opening an orange bar, the cursor of a script line. Every pixel is
sampled 4 x 4 times, so the edges are smooth at each size.

Usage: make_icon.py OUTPUT.ico
"""

import math
import struct
import sys

SIZES = (16, 32, 48)
SAMPLES = 4
BLUE_TOP = (32, 78, 160)
BLUE_BOTTOM = (14, 40, 96)
WHITE = (250, 250, 250)
ORANGE = (247, 148, 29)


def inside_rounded_square(x, y):
    """x and y run from 0 to 1 over the icon."""
    margin, radius = 0.04, 0.2
    low, high = margin + radius, 1 - margin - radius
    dx = max(low - x, 0, x - high)
    dy = max(low - y, 0, y - high)
    return dx * dx + dy * dy <= radius * radius


def inside_ring(x, y):
    cx, cy = 0.47, 0.5
    distance = math.hypot(x - cx, y - cy)
    angle = math.degrees(math.atan2(cy - y, x - cx))
    return 0.2 <= distance <= 0.34 and abs(angle) > 42


def inside_bar(x, y):
    return 0.68 <= x <= 0.86 and 0.45 <= y <= 0.55


def colour_at(x, y):
    """The colour of one sample, or None outside the icon."""
    if not inside_rounded_square(x, y):
        return None
    if inside_bar(x, y):
        return ORANGE
    if inside_ring(x, y):
        return WHITE
    return tuple(round(top + (bottom - top) * y) for top, bottom in zip(BLUE_TOP, BLUE_BOTTOM))


def pixel(size, column, row):
    """The averaged BGRA bytes of one pixel."""
    totals, covered = [0, 0, 0], 0
    for sub_row in range(SAMPLES):
        for sub_column in range(SAMPLES):
            x = (column + (sub_column + 0.5) / SAMPLES) / size
            y = (row + (sub_row + 0.5) / SAMPLES) / size
            colour = colour_at(x, y)
            if colour is not None:
                covered += 1
                totals = [total + part for total, part in zip(totals, colour)]
    if covered == 0:
        return bytes(4)
    red, green, blue = (round(total / covered) for total in totals)
    return bytes((blue, green, red, round(255 * covered / SAMPLES ** 2)))


def image(size):
    """One icon image: a bottom-up 32-bit bitmap followed by its AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = [b"".join(pixel(size, column, row) for column in range(size))
            for row in reversed(range(size))]
    mask_row = bytes(((size + 31) // 32) * 4)  # all zero: the alpha channel decides
    return header + b"".join(rows) + mask_row * size


def icon_file():
    images = [image(size) for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, data in zip(SIZES, images):
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(images)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    with open(sys.argv[1], "wb") as out:
        out.write(icon_file())


if __name__ == "__main__":
    main()
