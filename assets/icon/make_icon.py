#!/usr/bin/python3
"""Makes the program icon: a small application window with a title bar,
caption buttons, a frame, a white client area and a drop shadow.

Writes assets/icon/zorvante.ico with three classic DIB images (not PNG),
in this order: 32x32 in 2 colours, 32x32 in 16 colours, 16x16 in 16
colours, each with its AND mask; and PNG renderings of the two 16-colour
images for front ends that prefer PNG. The output is byte-identical on
every run. Made with Pillow 9.4.0 (Debian 12's python3-pil), which is
used for the PNG files only; the ICO bytes are written here directly.

Usage: make_icon.py           write the files next to this script
       make_icon.py --check   regenerate into a temporary folder and
                              report whether the committed files match
"""

import filecmp
import os
import struct
import sys
import tempfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ICO_NAME = "zorvante.ico"
PNG_NAMES = {32: "zorvante-32.png", 16: "zorvante-16.png"}

# The standard 16-colour VGA palette in the Windows order, as (R, G, B).
VGA16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
MONO = [(0x00, 0x00, 0x00), (0xFF, 0xFF, 0xFF)]

# What each part of the window is painted with, as an index into the
# image's palette; None leaves the pixel transparent.
COLOUR_ROLES = {
    "outline": 0, "shadow": 8, "title": 4, "button": 7, "glyph": 0,
    "system_bar": 15, "client": 15, "client_edge": 7,
}
MONO_ROLES = {
    "outline": 0, "shadow": 0, "title": 0, "button": 1, "glyph": 0,
    "system_bar": 0, "client": 1, "client_edge": 1,
}


def window_parts(size):
    """Yields (role, left, top, right, bottom) rectangles, inclusive, in
    painting order, for a window icon of the given size (32 or 16). The
    32-pixel window has a system menu box and minimize and maximize
    buttons with their glyphs; the 16-pixel one keeps a single plain
    button so that its title bar stays visible."""
    if size == 32:
        left, top, right, bottom, shadow = 0, 2, 29, 28, 2
        title_rows, button, buttons = 6, 5, 2
    else:
        left, top, right, bottom, shadow = 0, 1, 14, 14, 1
        title_rows, button, buttons = 3, 3, 1
    title_bottom = top + title_rows
    yield "shadow", left + shadow, top + shadow, right + shadow, bottom + shadow
    yield "outline", left, top, right, bottom
    yield "title", left + 1, top + 1, right - 1, title_bottom
    yield "outline", left, title_bottom + 1, right, title_bottom + 1
    yield "client", left + 1, title_bottom + 2, right - 1, bottom - 1
    if size == 32:
        yield "client_edge", left + 1, title_bottom + 2, right - 1, title_bottom + 2
        yield "client_edge", left + 1, title_bottom + 2, left + 1, bottom - 1
        # The system menu box at the left of the title bar.
        yield "button", left + 1, top + 1, left + button, title_bottom
        yield "outline", left + button + 1, top + 1, left + button + 1, title_bottom
        yield "system_bar", left + 2, top + 3, left + button - 1, top + 3
        yield "glyph", left + 2, top + 4, left + button - 1, top + 4
    # The caption buttons at the right of the title bar, maximize rightmost.
    for index in range(buttons):
        b_right = right - 1 - index * (button + 1)
        b_left = b_right - button + 1
        yield "outline", b_left - 1, top + 1, b_left - 1, title_bottom
        yield "button", b_left, top + 1, b_right, title_bottom
        if size == 32:
            centre = (b_left + b_right) // 2
            wide, narrow = (top + 3, top + 4) if index == 1 else (top + 4, top + 3)
            yield "glyph", centre - 1, wide, centre + 1, wide
            yield "glyph", centre, narrow, centre, narrow


def paint(size, roles):
    """Returns the icon as rows of palette indices, None for transparent."""
    pixels = [[None] * size for _ in range(size)]
    for role, left, top, right, bottom in window_parts(size):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                pixels[y][x] = roles[role]
    return pixels


def pack_rows(rows, bits):
    """Packs rows of small integers into bottom-up DIB scan lines, each
    padded to a multiple of four bytes."""
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        per_byte = 8 // bits
        for start in range(0, len(row), per_byte):
            byte = 0
            for value in row[start:start + per_byte]:
                byte = (byte << bits) | value
            byte <<= bits * (per_byte - len(row[start:start + per_byte]))
            line.append(byte)
        line.extend(b"\0" * (-len(line) % 4))
        data += line
    return bytes(data)


def dib_image(pixels, palette, bits):
    """Returns one icon image: BITMAPINFOHEADER, palette, XOR bits and
    AND mask (1 where the pixel is transparent)."""
    size = len(pixels)
    colour = [[0 if p is None else p for p in row] for row in pixels]
    mask = [[1 if p is None else 0 for p in row] for row in pixels]
    xor_bits = pack_rows(colour, bits)
    and_bits = pack_rows(mask, 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0,
                         len(xor_bits) + len(and_bits), 0, 0, len(palette), 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + colours + xor_bits + and_bits


def ico_bytes(images):
    """Returns an ICO file of (size, palette, bits, dib) images."""
    offset = 6 + 16 * len(images)
    directory = b""
    for size, palette, bits, dib in images:
        directory += struct.pack("<BBBBHHII", size, size, len(palette), 0,
                                 1, bits, len(dib), offset)
        offset += len(dib)
    return (struct.pack("<HHH", 0, 1, len(images)) + directory
            + b"".join(image[3] for image in images))


def png_image(pixels, palette):
    """Returns the icon as an RGBA Pillow image."""
    size = len(pixels)
    image = Image.new("RGBA", (size, size))
    image.putdata([(0, 0, 0, 0) if p is None else palette[p] + (255,)
                   for row in pixels for p in row])
    return image


def write_all(folder):
    mono32 = paint(32, MONO_ROLES)
    colour32 = paint(32, COLOUR_ROLES)
    colour16 = paint(16, COLOUR_ROLES)
    images = [
        (32, MONO, 1, dib_image(mono32, MONO, 1)),
        (32, VGA16, 4, dib_image(colour32, VGA16, 4)),
        (16, VGA16, 4, dib_image(colour16, VGA16, 4)),
    ]
    with open(os.path.join(folder, ICO_NAME), "wb") as ico:
        ico.write(ico_bytes(images))
    for size, pixels in ((32, colour32), (16, colour16)):
        png_image(pixels, VGA16).save(os.path.join(folder, PNG_NAMES[size]),
                                      optimize=False)


def main(argv):
    if argv[1:] == ["--check"]:
        with tempfile.TemporaryDirectory() as folder:
            write_all(folder)
            names = [ICO_NAME] + list(PNG_NAMES.values())
            stale = [n for n in names
                     if not os.path.exists(os.path.join(HERE, n))
                     or not filecmp.cmp(os.path.join(folder, n),
                                        os.path.join(HERE, n), shallow=False)]
        if stale:
            print("make_icon.py: out of date: " + ", ".join(stale))
            return 1
        print("make_icon.py: the icon files are up to date")
        return 0
    if argv[1:]:
        print(__doc__)
        return 2
    write_all(HERE)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
