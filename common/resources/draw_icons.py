#!/usr/bin/env python3
"""Draws the icons that no icon theme has, and the splash screen, as PNG files.

Every icon is a rounded tile in the colour of its group with a short white label drawn in a
small pixel font, so that it needs nothing but the standard library. Run it after adding a name
to ICONS; the PNG files are committed, and the build lists them in the program's resources
beside the icons it renders from the theme (ProgramIcons.cmake).
"""
import struct
import zlib
from pathlib import Path

FONT = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'F': ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    'G': ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'I': ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    'J': ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    'N': ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'Q': ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    'X': ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    'Y': ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    'Z': ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    '0': ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '2': ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    '3': ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    '+': ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    '-': ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    '!': ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    '?': ["01110", "10001", "00001", "00010", "00100", "00000", "00100"],
    '>': ["01000", "00100", "00010", "00001", "00010", "00100", "01000"],
    '<': ["00010", "00100", "01000", "10000", "01000", "00100", "00010"],
    '^': ["00100", "01110", "11111", "00000", "00000", "00000", "00000"],
    'v': ["00000", "00000", "00000", "00000", "11111", "01110", "00100"],
    '*': ["00000", "10101", "01110", "11111", "01110", "10101", "00000"],
    '=': ["00000", "00000", "11111", "00000", "11111", "00000", "00000"],
    '|': ["00100", "00100", "00100", "00100", "00100", "00100", "00100"],
    '.': ["00000", "00000", "00000", "00000", "00000", "00000", "00100"],
    ' ': ["00000"] * 7,
}

DARK = (0x33, 0x3d, 0x47)

# Icons that no icon theme has, drawn here; every other icon comes from the theme at build time
# (theme-icons.txt). File name below icons/common/graphics/ -> (tile colour, label).
ICONS = {
    'appicon.png': (DARK, 'CV'),
}

MAGENTA = (0xd0, 0x20, 0xd0)
GREEN = (0x1f, 0xa8, 0x3c)
RED = (0xd8, 0x2c, 0x2c)

# The lights of a file's change status: file name -> colour.
TRAFFIC_LIGHTS = {
    'traffic-light_gray.png': (0x9a, 0x9a, 0x9a),
    'traffic-light_green.png': GREEN,
    'traffic-light_yellow.png': (0xf0, 0xc0, 0x18),
    'traffic-light_red.png': RED,
}


def png(width, height, pixels):
    """Encodes rows of (r, g, b, a) tuples as a PNG file."""
    raw = b''.join(b'\x00' + bytes(c for pixel in row for c in pixel) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')


def draw_text(pixels, text, scale, left, top, colour):
    for index, character in enumerate(text):
        glyph = FONT[character]
        for row, bits in enumerate(glyph):
            for column, bit in enumerate(bits):
                if bit == '1':
                    for dy in range(scale):
                        for dx in range(scale):
                            x = left + (index * 6 + column) * scale + dx
                            y = top + row * scale + dy
                            if 0 <= y < len(pixels) and 0 <= x < len(pixels[0]):
                                pixels[y][x] = colour


def text_width(text, scale):
    return (len(text) * 6 - 1) * scale


def tile(size, colour, label):
    radius = max(2, size // 6)
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            dx = max(radius - x, 0, x - (size - 1 - radius))
            dy = max(radius - y, 0, y - (size - 1 - radius))
            if dx * dx + dy * dy <= radius * radius:
                shade = 1.0 - 0.25 * y / size
                pixels[y][x] = tuple(int(c * shade) for c in colour) + (255,)
    scale = max(1, (size - 4) // max(1, text_width(label, 1) + 2))
    scale = min(scale, (size - 4) // 8)
    while scale > 1 and text_width(label, scale) > size - 4:
        scale -= 1
    left = (size - text_width(label, scale)) // 2
    top = (size - 7 * scale) // 2
    draw_text(pixels, label, scale, left, top, (255, 255, 255, 255))
    return pixels


def light(size, colour):
    """A lit disc with a darker rim."""
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    centre = (size - 1) / 2
    radius = size / 2 - 2
    rim = tuple(int(c * 0.6) for c in colour) + (255,)
    for y in range(size):
        for x in range(size):
            distance = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            if distance <= radius - 1.5:
                shine = max(0.0, 1.0 - ((x - centre + 3) ** 2 + (y - centre + 3) ** 2) ** 0.5 / radius)
                pixels[y][x] = tuple(min(255, int(c + (255 - c) * 0.5 * shine)) for c in colour) + (255,)
            elif distance <= radius:
                pixels[y][x] = rim
    return pixels


def fill(pixels, left, top, right, bottom, colour):
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            pixels[y][x] = colour


def head(pixels, tip, row, direction, colour):
    """A filled arrow head pointing left (-1) or right (1) with its tip at column tip."""
    for step in range(6):
        x = tip - direction * step
        fill(pixels, x, row - step, x, row + step, colour)


def dependency(size, colour, two_way, label=None):
    """A dependency arrow as the graph draws it: a dot at its start, or a head at both ends."""
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    paint = colour + (255,)
    row = size // 2 + (4 if label else 0)
    fill(pixels, 3, row - 1, size - 4, row + 1, paint)
    head(pixels, size - 2, row, 1, paint)
    if two_way:
        head(pixels, 1, row, -1, paint)
    else:
        fill(pixels, 1, row - 3, 6, row + 3, paint)
    if label:
        draw_text(pixels, label, 1, (size - text_width(label, 1)) // 2, 1, paint)
    return pixels


def difference(size):
    """A green plus over a red minus: records added and removed."""
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    green = GREEN + (255,)
    red = RED + (255,)
    fill(pixels, 4, 6, 13, 8, green)
    fill(pixels, 8, 2, 9, 12, green)
    fill(pixels, 10, 16, 19, 18, red)
    return pixels


# Pictures drawn as shapes: file name -> function of the size.
SHAPES = dict(
    {name: (lambda size, colour=colour: light(size, colour)) for name, colour in TRAFFIC_LIGHTS.items()},
    **{
        'dependency_twoway.png': lambda size: dependency(size, DARK, True),
        'dependency_oneway.png': lambda size: dependency(size, DARK, False),
        'dependency_manual.png': lambda size: dependency(size, MAGENTA, False),
        'dependency_auto.png': lambda size: dependency(size, DARK, False, 'A'),
        'diff.png': difference,
    })


def splash(width, height):
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            t = (x + y) / (width + height)
            row.append((int(0xf2 - 0x30 * t), int(0xf5 - 0x28 * t), int(0xfa - 0x18 * t), 255))
        pixels.append(row)
    title = 'CORVENA'
    draw_text(pixels, title, 10, (width - text_width(title, 10)) // 2, 60, (0x1f, 0x3f, 0x6f, 255))
    subtitle = 'IP XACT DESIGN ENVIRONMENT'
    draw_text(pixels, subtitle, 2, (width - text_width(subtitle, 2)) // 2, 150, (0x4f, 0x5f, 0x6f, 255))
    return pixels


def main():
    root = Path(__file__).resolve().parent
    for name, (colour, label) in ICONS.items():
        path = root / 'icons/common/graphics' / name
        size = 64 if name == 'appicon.png' else 24
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(png(size, size, tile(size, colour, label)))
    for name, draw in SHAPES.items():
        path = root / 'icons/common/graphics' / name
        path.write_bytes(png(24, 24, draw(24)))
    splash_path = root / 'common/graphics/splash.png'
    splash_path.parent.mkdir(parents=True, exist_ok=True)
    splash_path.write_bytes(png(600, 400, splash(600, 400)))


if __name__ == '__main__':
    main()
