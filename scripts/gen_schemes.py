#!/usr/bin/env python3
"""Writes the colour schemes shipped in data/: *.col for the calendar, *.scl for the list
window, in Shift-JIS with CRLF line ends, the sections and keys of the settings files."""
import pathlib

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"

CAL_ITEMS = ["Date", "Day of the week(Not Select)", "Day of the Week(Select)", "Background",
             "Not select day(no schedule)", "Not select day(have a schedule)",
             "Select day(no schedule)", "Select day(have a schedule)", "Rokuyou"]
LIST_ITEMS = ["Background", "Date(not select day)", "Date(select day)",
              "Data(not select day)", "Data(select day)"]


def ref(r, g, b):
    return b << 16 | g << 8 | r


def row(values):
    if not isinstance(values, list):
        values = [values] * 5
    return " ".join("%08d" % ref(*v) for v in values)


STANDARD_CAL = {  # the calendar's own defaults
    "relief": [2, 2, 1, 1, 2, 2, 1, 1, 0],
    "fore": ["00000128 00000255 16711680 16711935 00000255",
             "16777215 16777215 16777215 16711935 00000255",
             "00000000 00000255 16711680 16711935 00000255",
             "12632256 08421631 08421631 08421631 08421631",
             "00000000 00000255 16711680 16711935 00000255",
             "00000000 00000255 16711680 16711935 00000255",
             "00000000 00000255 16711680 16711935 00000255",
             "00000000 00000255 16711680 16711935 00000255",
             "00000128 00000000 00000000 00000000 00000000"],
    "back": ["16777215 16777215 16777215 16777215 16777215",
             "10485760 00000255 16711680 15269887 15269887",
             "16776960 16776960 16776960 15269887 15269887",
             "08421440 08421631 08421631 08421631 08421631",
             "16777215 16777215 16777215 16777215 16777215",
             "08454143 08454143 08454143 08454143 08454143",
             "00065280 00065280 00065280 00065280 00065280",
             "00033023 00033023 00033023 00033023 00033023",
             "00000000 00000000 00000000 00000000 00000000"],
}
STANDARD_LIST = {
    "fore": ["12632256 08421631 08421631 08421631 08421631"] +
            ["00000000 00000255 16711680 16711935 00000255"] * 4,
    "back": ["08421440 08421631 08421631 08421631 08421631",
             "08454143 08454143 08454143 08454143 08454143",
             "00033023 00033023 00033023 00033023 00033023",
             "16777215 16777215 16777215 16777215 16777215",
             "16776960 16776960 16776960 16776960 16776960"],
}

# Day classes: weekday, Sunday, Saturday, holiday, substitute holiday.
DARK_TEXT = [(225, 225, 225), (255, 128, 128), (128, 176, 255), (255, 128, 255), (255, 128, 128)]
DARK_CAL = {
    "relief": [2, 2, 1, 1, 2, 2, 1, 1, 0],
    "fore": [row(DARK_TEXT), row(DARK_TEXT), row(DARK_TEXT),
             row([(120, 120, 120)] + [(150, 96, 96)] * 4),
             row(DARK_TEXT), row(DARK_TEXT), row(DARK_TEXT), row(DARK_TEXT),
             row((176, 176, 128))],
    "back": [row((36, 36, 44)), row((56, 56, 72)), row((84, 84, 120)), row((24, 24, 28)),
             row((44, 44, 52)), row((72, 64, 36)), row((36, 96, 60)), row((120, 84, 28)),
             row((0, 0, 0))],
}
DARK_LIST = {
    "fore": [row((120, 120, 120)), row(DARK_TEXT), row(DARK_TEXT), row(DARK_TEXT), row(DARK_TEXT)],
    "back": [row((24, 24, 28)), row((72, 64, 36)), row((120, 84, 28)), row((44, 44, 52)),
             row((56, 56, 80))],
}

HC_TEXT = [(255, 255, 255), (255, 112, 112), (112, 208, 255), (255, 128, 255), (255, 112, 112)]
BLACK = (0, 0, 0)
HC_CAL = {
    "relief": [2, 2, 1, 1, 2, 2, 1, 1, 0],
    "fore": [row(HC_TEXT), row(HC_TEXT), row(BLACK), row((176, 176, 176)),
             row(HC_TEXT), row(HC_TEXT), row(BLACK), row(BLACK), row((255, 255, 0))],
    "back": [row(BLACK), row(BLACK), row((255, 255, 0)), row((48, 48, 48)),
             row(BLACK), row((0, 0, 160)), row((255, 255, 0)), row((0, 255, 255)),
             row(BLACK)],
}
HC_LIST = {
    "fore": [row((176, 176, 176)), row(HC_TEXT), row(BLACK), row(HC_TEXT), row(BLACK)],
    "back": [row(BLACK), row((0, 0, 160)), row((255, 255, 0)), row(BLACK), row((0, 255, 255))],
}


def write(name, title, items, scheme):
    lines = ["[colorname]", "colorname=" + title]
    if "relief" in scheme:
        lines.append("[shadow]")
        lines += ["%s=%d" % (k, v) for k, v in zip(items, scheme["relief"])]
    lines.append("[colorf]")
    lines += ["%s=%s" % (k, v) for k, v in zip(items, scheme["fore"])]
    lines.append("[colorb]")
    lines += ["%s=%s" % (k, v) for k, v in zip(items, scheme["back"])]
    (DATA / name).write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


for stem, title, cal, lst in [("Standard", "標準", STANDARD_CAL, STANDARD_LIST),
                              ("Dark", "ダーク", DARK_CAL, DARK_LIST),
                              ("HighContrast", "ハイコントラスト", HC_CAL, HC_LIST)]:
    write(stem + ".col", title, CAL_ITEMS, cal)
    write(stem + ".scl", title, LIST_ITEMS, lst)
