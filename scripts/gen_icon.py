#!/usr/bin/env python3
"""Draws the program's icon and bitmap "Mirt": a small calendar page with a red top band
and a grid of days. Writes resources/mirt.ico (32x32 and 16x16) and resources/mirt.bmp;
with --check, fails when the committed files differ from what it would write."""
import struct
import sys
from pathlib import Path

RED = (204, 32, 32)
WHITE = (255, 255, 255)
GREY = (160, 160, 160)
DARK = (64, 64, 64)
BLUE = (32, 64, 200)


def page(size):
    """Rows top to bottom of (r, g, b, a) pixels."""
    px = [[(0, 0, 0, 0)] * size for _ in range(size)]
    m = max(1, size // 16)
    band = size // 4
    for y in range(m, size - m):
        for x in range(m, size - m):
            edge = x in (m, size - m - 1) or y in (m, size - m - 1)
            if edge:
                colour = DARK
            elif y < m + band:
                colour = RED
            else:
                colour = WHITE
            px[y][x] = colour + (255,)
    # Grid of the days: 7 columns, 4 rows below the band.
    top = m + band
    cols, rows = 7, 4
    inner = size - 2 * m - 2
    for c in range(1, cols):
        x = m + 1 + c * inner // cols
        for y in range(top, size - m - 1):
            px[y][x] = GREY + (255,)
    for r in range(1, rows):
        y = top + r * (size - m - 1 - top) // rows
        for x in range(m + 1, size - m - 1):
            px[y][x] = GREY + (255,)
    # Today: one cell filled blue.
    cx0 = m + 1 + 3 * inner // cols + 1
    cx1 = m + 1 + 4 * inner // cols
    cy0 = top + (size - m - 1 - top) // rows + 1
    cy1 = top + 2 * (size - m - 1 - top) // rows
    for y in range(cy0, cy1):
        for x in range(cx0, cx1):
            px[y][x] = BLUE + (255,)
    return px


def dib(px, with_mask):
    """A BITMAPINFOHEADER DIB, bottom-up, 32 bits (icon) or 24 bits (bitmap)."""
    size = len(px)
    bits = 32 if with_mask else 24
    height = size * 2 if with_mask else size
    rows = []
    for row in reversed(px):
        line = bytearray()
        for r, g, b, a in row:
            if with_mask:
                line += bytes((b, g, r, a))
            else:
                if a == 0:
                    r, g, b = 192, 192, 192
                line += bytes((b, g, r))
        while len(line) % 4:
            line += b"\0"
        rows.append(bytes(line))
    data = b"".join(rows)
    if with_mask:
        stride = ((size + 31) // 32) * 4
        for row in reversed(px):
            mask = bytearray(stride)
            for x, (_, _, _, a) in enumerate(row):
                if a == 0:
                    mask[x // 8] |= 0x80 >> (x % 8)
            data += bytes(mask)
    header = struct.pack("<IiiHHIIiiII", 40, size, height, 1, bits, 0, len(data), 0, 0, 0, 0)
    return header + data


def icon():
    images = [dib(page(s), True) for s in (32, 16)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for s, img in zip((32, 16), images):
        out += struct.pack("<BBBBHHII", s, s, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    return out + b"".join(images)


def bitmap():
    d = dib(page(32), False)
    return struct.pack("<2sIHHI", b"BM", 14 + len(d), 0, 0, 54) + d


def main():
    here = Path(__file__).resolve().parent.parent / "resources"
    files = {here / "mirt.ico": icon(), here / "mirt.bmp": bitmap()}
    if "--check" in sys.argv:
        stale = [p.name for p, data in files.items() if not p.exists() or p.read_bytes() != data]
        if stale:
            print("out of date:", ", ".join(stale))
            return 1
        return 0
    for p, data in files.items():
        p.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
