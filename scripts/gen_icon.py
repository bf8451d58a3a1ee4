#!/usr/bin/env python3
"""Draws the family's icons and the calendar's bitmap "Mirt": a small calendar page with a
coloured top band and a grid of days, and a mark of each program: the calendar today's
cell, the schedule editor (Pelk) written lines, the birthday editor (Dovn) a cake with a
candle, the customiser (MirtCust) two sliders. Writes resources/mirt.ico, pelk.ico,
dovn.ico, mirtcust.ico (32x32 and 16x16) and resources/mirt.bmp; with --check, fails when
the committed files differ from what it would write."""
import struct
import sys
from pathlib import Path

RED = (204, 32, 32)
WHITE = (255, 255, 255)
GREY = (160, 160, 160)
DARK = (64, 64, 64)
BLUE = (32, 64, 200)
GREEN = (40, 140, 60)
PINK = (220, 80, 140)
SLATE = (80, 90, 150)
CAKE = (200, 140, 90)
FLAME = (250, 200, 40)


def page(size, band_colour=RED, mark="today"):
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
                colour = band_colour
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
    MARKS[mark](px, size, m, top, inner, cols, rows)
    return px


def fill(px, x0, y0, x1, y1, colour):
    for y in range(y0, y1):
        for x in range(x0, x1):
            px[y][x] = colour + (255,)


def today(px, size, m, top, inner, cols, rows):
    """One cell filled blue."""
    cx0 = m + 1 + 3 * inner // cols + 1
    cx1 = m + 1 + 4 * inner // cols
    cy0 = top + (size - m - 1 - top) // rows + 1
    cy1 = top + 2 * (size - m - 1 - top) // rows
    fill(px, cx0, cy0, cx1, cy1, BLUE)


def note_area(size, m, top):
    """The white card over the lower grid that a mark is drawn on."""
    x0, x1 = m + 2, size - m - 2
    y0, y1 = top + (size - m - top) // 4, size - m - 2
    return x0, y0, x1, y1


def lines(px, size, m, top, inner, cols, rows):
    """A card of written lines: the schedule editor."""
    x0, y0, x1, y1 = note_area(size, m, top)
    fill(px, x0, y0, x1, y1, WHITE)
    step = max(2, (y1 - y0) // 4)
    for k, y in enumerate(range(y0 + step // 2 + 1, y1 - 1, step)):
        fill(px, x0 + 1, y, x1 - 1 - (k % 2) * (x1 - x0) // 3, y + max(1, size // 32), DARK)


def cake(px, size, m, top, inner, cols, rows):
    """A cake with a candle: the birthday editor."""
    x0, y0, x1, y1 = note_area(size, m, top)
    fill(px, x0, y0, x1, y1, WHITE)
    w = x1 - x0
    cy0 = y0 + (y1 - y0) // 2
    fill(px, x0 + w // 6, cy0, x1 - w // 6, y1 - 1, CAKE)
    fill(px, x0 + w // 6, cy0, x1 - w // 6, cy0 + max(1, size // 16), PINK)
    cx = x0 + w // 2
    fill(px, cx - size // 32, y0 + (y1 - y0) // 4, cx + max(1, size // 16) - size // 32, cy0, BLUE)
    fill(px, cx - size // 32, y0, cx + max(1, size // 16) - size // 32, y0 + (y1 - y0) // 4, FLAME)


def sliders(px, size, m, top, inner, cols, rows):
    """Two sliders with their knobs: the customiser."""
    x0, y0, x1, y1 = note_area(size, m, top)
    fill(px, x0, y0, x1, y1, WHITE)
    h = y1 - y0
    knob = max(2, size // 8)
    for k, (y, at) in enumerate(((y0 + h // 3, 2 * (x1 - x0) // 3), (y0 + 2 * h // 3 + 1, (x1 - x0) // 3))):
        fill(px, x0 + 1, y, x1 - 1, y + max(1, size // 32), DARK)
        kx = x0 + at - knob // 2
        fill(px, kx, y - knob // 2, kx + knob, y - knob // 2 + knob, BLUE if k == 0 else RED)


MARKS = {"today": today, "lines": lines, "cake": cake, "sliders": sliders}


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


def icon(band_colour=RED, mark="today"):
    images = [dib(page(s, band_colour, mark), True) for s in (32, 16)]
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
    files = {here / "mirt.ico": icon(), here / "mirt.bmp": bitmap(),
             here / "pelk.ico": icon(GREEN, "lines"), here / "dovn.ico": icon(PINK, "cake"),
             here / "mirtcust.ico": icon(SLATE, "sliders")}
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
