#!/usr/bin/env python3
"""Draws the "Hand" cursor of clickable pictures and writes it as a CUR file.

The picture: a white hand with a black outline, its index finger pointing up; the hot
spot is the tip of that finger. 32 x 32 pixels, black and white with transparency.

Usage: make_hand_cursor.py OUTPUT.cur
"""

import struct
import sys

# X: black, o: white, anything else: transparent. Rows from the top.
HAND = """
     XX
    XooX
    XooX
    XooX
    XooX
    XooXXX
    XooXooXXX
    XooXooXooXX
 XX XooXooXooXoX
XooXXooooooooooX
XoooXooooooooooX
 XoooooooooooooX
  XooooooooooooX
   XoooooooooooX
    XooooooooooX
    XooooooooooX
    XXXXXXXXXXXX
"""
LEFT, TOP = 6, 2  # where the drawing sits in the cursor
SIZE = 32


def pixels():
    rows = HAND.strip("\n").split("\n")
    grid = [[" "] * SIZE for _ in range(SIZE)]
    for y, row in enumerate(rows):
        for x, pixel in enumerate(row):
            grid[TOP + y][LEFT + x] = pixel
    return grid


def hot_spot():
    first = HAND.strip("\n").split("\n")[0]
    return LEFT + first.index("X"), TOP


def masks(grid):
    """The colour (XOR) and transparency (AND) masks, rows from the bottom."""
    colour, transparency = bytearray(), bytearray()
    for row in reversed(grid):
        colour_bits = transparency_bits = 0
        for pixel in row:
            colour_bits = colour_bits << 1 | (pixel == "o")
            transparency_bits = transparency_bits << 1 | (pixel not in "Xo")
        colour += colour_bits.to_bytes(SIZE // 8, "big")
        transparency += transparency_bits.to_bytes(SIZE // 8, "big")
    return bytes(colour), bytes(transparency)


def cursor_file():
    colour, transparency = masks(pixels())
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 1, 0,
                         len(colour) + len(transparency), 0, 0, 2, 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    image = header + palette + colour + transparency
    x, y = hot_spot()
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 2, 0, x, y, len(image), 6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    with open(sys.argv[1], "wb") as out:
        out.write(cursor_file())


if __name__ == "__main__":
    main()
