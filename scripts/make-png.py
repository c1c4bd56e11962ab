#!/usr/bin/env python3
"""Writes small plain PNG pictures of our own making.

  make-png.py OUT.png WIDTH HEIGHT RRGGBB[AA] [--border RRGGBB] [--arrow left|right|down] [--ninepatch]

A solid fill, optionally with a one-pixel border or a simple arrow shape; --ninepatch adds the
one-pixel marker frame of an Android nine-patch (stretch marks in the middle of each side).
"""
import struct
import sys
import zlib


def rgba(hex_text):
    h = hex_text.lstrip('#')
    r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    a = int(h[6:8], 16) if len(h) == 8 else 255
    return (r, g, b, a)


def write_png(path, pixels):
    height = len(pixels)
    width = len(pixels[0])
    raw = b''.join(b'\x00' + b''.join(struct.pack('BBBB', *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9))
    png += chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def main(argv):
    if len(argv) < 5:
        print(__doc__)
        return 2
    out, width, height, fill = argv[1], int(argv[2]), int(argv[3]), rgba(argv[4])
    border = None
    arrow = None
    ninepatch = False
    i = 5
    while i < len(argv):
        if argv[i] == '--border':
            border = rgba(argv[i + 1])
            i += 2
        elif argv[i] == '--arrow':
            arrow = argv[i + 1]
            i += 2
        elif argv[i] == '--ninepatch':
            ninepatch = True
            i += 1
        else:
            print('unknown option', argv[i])
            return 2
    clear = (0, 0, 0, 0)
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            p = fill
            if arrow:
                cx, cy = width / 2.0, height / 2.0
                dx, dy = (x + 0.5 - cx) / (width / 2.0), (y + 0.5 - cy) / (height / 2.0)
                if arrow == 'left':
                    inside = dx >= -0.8 and abs(dy) <= (dx + 0.8) * 0.6
                elif arrow == 'right':
                    inside = dx <= 0.8 and abs(dy) <= (0.8 - dx) * 0.6
                else:  # down
                    inside = dy <= 0.8 and abs(dx) <= (0.8 - dy) * 0.6
                p = fill if inside else clear
            if border and (x == 0 or y == 0 or x == width - 1 or y == height - 1):
                p = border
            row.append(p)
        pixels.append(row)
    if ninepatch:
        black = (0, 0, 0, 255)
        w, h = width + 2, height + 2
        framed = [[clear] * w for _ in range(h)]
        for y in range(height):
            for x in range(width):
                framed[y + 1][x + 1] = pixels[y][x]
        for x in range(w // 3, w - w // 3):
            framed[0][x] = black
            framed[h - 1][x] = black
        for y in range(h // 3, h - h // 3):
            framed[y][0] = black
            framed[y][w - 1] = black
        pixels = framed
    write_png(out, pixels)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
