#!/usr/bin/env python3
"""Compares the grid of a printed page (a PGM from pdftoppm of the whole paper) with the
page drawing's own picture of the printable area (a PPM whose comment line gives the
area's offset on the paper, the printer's resolution and the shrink factor): the lines
that cross three quarters of the page lie at the same places on the paper, within 1.5 mm
(three pixels of the 50 dpi picture)."""
import sys


def read_pnm(path):
    data = open(path, "rb").read()
    fields, comments, pos = [], [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            end = data.index(b"\n", pos)
            comments.append(data[pos + 1:end].decode().split())
            pos = end + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end].decode())
        pos = end
    pos += 1
    kind, width, height = fields[0], int(fields[1]), int(fields[2])
    channels = 3 if kind == "P6" else 1
    pixels = data[pos:pos + width * height * channels]
    grey = [sum(pixels[i:i + channels]) // channels for i in range(0, len(pixels), channels)]
    return width, height, grey, comments


def lines(width, height, grey, across):
    """Positions (pixels) of the lines that are dark along three quarters of the page."""
    count, length = (width, height) if across else (height, width)
    found = []
    for i in range(count):
        dark = 0
        for j in range(length):
            v = grey[j * width + i] if across else grey[i * width + j]
            dark += v < 220
        if dark > length * 3 // 4:
            if found and found[-1][1] == i - 1:
                found[-1][1] = i
            else:
                found.append([i, i])
    return [(a + b) / 2 for a, b in found]


def main():
    reference, printed, printed_dpi = sys.argv[1], sys.argv[2], float(sys.argv[3])
    rw, rh, rgrey, comments = read_pnm(reference)
    offset_x, offset_y, dpi, by = (int(v) for v in comments[0])
    pw, ph, pgrey, _ = read_pnm(printed)
    ok = True
    for across, offset in ((True, offset_x), (False, offset_y)):
        drawn = [(p * by + offset) / dpi * 25.4 for p in lines(rw, rh, rgrey, across)]
        paper = [p / printed_dpi * 25.4 for p in lines(pw, ph, pgrey, across)]
        name = "vertical" if across else "horizontal"
        print(f"{name} lines, mm: drawn {[round(v, 1) for v in drawn]} printed {[round(v, 1) for v in paper]}")
        if len(drawn) < 6 or len(drawn) != len(paper):
            ok = False
            continue
        ok = ok and all(abs(a - b) <= 1.5 for a, b in zip(drawn, paper))
    sys.exit(0 if ok else 1)


main()
