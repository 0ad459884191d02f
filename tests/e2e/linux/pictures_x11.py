"""Screenshots of windows on the test display: the screen read from the display's
framebuffer, cut to a window with its frame around it, written as PNG.

The framebuffer is the file that Xvfb keeps of its screen (Xvfb -fbdir, an XWD image).
A screen read with xwd -root is not used: xwd puts the root's image together window by
window when the windows have colormaps of their own, as every window of a Qt program has,
and leaves a window that lies wholly over another window of the same program black.
"""

import struct
import zlib

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

FRAME = (6, 26, 6, 6)  # what openbox's frame adds: left, top, right, bottom


def _png(width, height, rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
            chunk(b"IEND", b""))


def screen(framebuffer):
    """The screen as (width, height, bytes per pixel, rows of blue-green-red pixels)."""
    dump = framebuffer.read_bytes()
    fields = struct.unpack(">25I", dump[:100])
    header_size, width, height, bits, row_bytes, colours = fields[0], fields[4], fields[5], \
        fields[11], fields[12], fields[19]
    start = header_size + colours * 12
    size = bits // 8
    return width, height, size, [dump[start + y * row_bytes:start + (y + 1) * row_bytes]
                                 for y in range(height)]


def save_window(framebuffer, window, target):
    extents = window.get_extents(Atspi.CoordType.SCREEN)
    width, height, size, rows = screen(framebuffer)
    left = max(extents.x - FRAME[0], 0)
    top = max(extents.y - FRAME[1], 0)
    right = min(extents.x + extents.width + FRAME[2], width)
    bottom = min(extents.y + extents.height + FRAME[3], height)
    cut = []
    for row in rows[top:bottom]:
        line = bytearray()
        for x in range(left, right):
            blue, green, red = row[size * x], row[size * x + 1], row[size * x + 2]
            line += bytes((red, green, blue))
        cut.append(bytes(line))
    target.write_bytes(_png(right - left, bottom - top, cut))
