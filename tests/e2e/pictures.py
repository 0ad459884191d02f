"""Small picture files for the end-to-end cases, written byte by byte.

Every picture is 48 x 24 pixels at 96 pixels per inch: its left half red, its right half
blue, so that a pixel read from the window tells whether the picture is there, at which
size and where. The same picture comes as a bitmap, an enhanced metafile, a placeable
Windows metafile (its own units, 192 per inch) and a plain Windows metafile (whose window
extent gives the size).
"""

import struct

WIDTH, HEIGHT = 48, 24
RED, BLUE = 0x0000FF, 0xFF0000  # colour references: 00BBGGRR


def bitmap():
    """A 24-bit bottom-up bitmap file."""
    row_bytes = (WIDTH * 3 + 3) & ~3
    row = b"".join(b"\x00\x00\xff" if x < WIDTH // 2 else b"\xff\x00\x00"
                   for x in range(WIDTH)).ljust(row_bytes, b"\x00")
    pixels = row * HEIGHT
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def _emf_record(kind, *fields):
    body = b"".join(struct.pack("<I", field & 0xFFFFFFFF) for field in fields)
    return struct.pack("<II", kind, 8 + len(body)) + body


def enhanced_metafile():
    """Two filled rectangles in the pixels of a 96-per-inch reference device."""
    null_pen = 0x80000008  # the stock object NULL_PEN
    records = b""
    for handle, colour, left in ((1, RED, 0), (2, BLUE, WIDTH // 2)):
        records += _emf_record(39, handle, 0, colour, 0)  # EMR_CREATEBRUSHINDIRECT, solid
        records += _emf_record(37, handle)  # EMR_SELECTOBJECT
        records += _emf_record(37, null_pen)
        # EMR_RECTANGLE: without a pen the right and bottom edges stay unpainted
        records += _emf_record(43, left, 0, left + WIDTH // 2 + 1, HEIGHT + 1)
    records += _emf_record(14, 0, 16, 20)  # EMR_EOF: no palette
    header_size = 108
    frame = (0, 0, WIDTH * 2540 // 96, HEIGHT * 2540 // 96)  # hundredths of a millimetre
    total = header_size + len(records)
    header = struct.pack("<II4i4iIIIIHHIIIiiiiIIIii",
                         1, header_size, 0, 0, WIDTH - 1, HEIGHT - 1, *frame,
                         0x464D4520, 0x10000, total, 1 + 8 + 1, 3, 0, 0, 0, 0,
                         960, 960, 254, 254, 0, 0, 0, 254000, 254000)
    return header + records


def _wmf_record(function, *words):
    return struct.pack("<IH", 3 + len(words), function) + struct.pack(f"<{len(words)}h", *words)


def _wmf(units_per_pixel):
    """A Windows metafile whose logical units are units_per_pixel to a pixel."""
    width, height = WIDTH * units_per_pixel, HEIGHT * units_per_pixel
    records = _wmf_record(0x020B, 0, 0)  # META_SETWINDOWORG y, x
    records += _wmf_record(0x020C, height, width)  # META_SETWINDOWEXT y, x
    records += _wmf_record(0x02FA, 5, 0, 0, 0, 0)  # META_CREATEPENINDIRECT, PS_NULL: object 0
    records += _wmf_record(0x012D, 0)  # META_SELECTOBJECT
    for colour, left in ((RED, 0), (BLUE, width // 2)):
        # META_CREATEBRUSHINDIRECT, solid: object 1; the rectangle takes the last pixel too
        records += _wmf_record(0x02FC, 0, colour & 0xFFFF, colour >> 16, 0)
        records += _wmf_record(0x012D, 1)
        records += _wmf_record(0x041B, height + units_per_pixel, left + width // 2 +
                               units_per_pixel, 0, left)  # META_RECTANGLE bottom, right, top, left
        records += _wmf_record(0x01F0, 1)
    records += _wmf_record(0x0000)  # META_EOF
    size_words = (18 + len(records)) // 2
    largest = max(struct.unpack_from("<I", records, at)[0] for at in _record_starts(records))
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, size_words, 2, largest, 0)
    return header + records


def _record_starts(records):
    at = 0
    while at < len(records):
        yield at
        at += 2 * struct.unpack_from("<I", records, at)[0]


def plain_metafile():
    return _wmf(1)


def placeable_metafile():
    units = 2  # 192 units per inch
    fields = [0xCDD7, 0x9AC6, 0, 0, 0, WIDTH * units, HEIGHT * units, 96 * units, 0, 0]
    checksum = 0
    for word in fields:
        checksum ^= word
    header = struct.pack("<10HH", *fields, checksum)
    return header + _wmf(units)


FILES = {"pic.bmp": bitmap, "pic.emf": enhanced_metafile, "pic.wmf": placeable_metafile,
         "plain.wmf": plain_metafile}
