#!/usr/bin/env python3
"""Generates data/Holiday.Dat, the national holidays of Japan, from the rules of the
holiday law and its special laws.

The file holds only the holidays the law names (国民の祝日 and the single days of special
laws). Substitute holidays and the days between two holidays follow from these by the
lookup's own rules and are not written. Equinox days are written as day 00 (the calendar
engine computes the day), Monday holidays once per year, and every other holiday as
ranges of years in which it keeps its day.

Usage: gen_holiday_dat.py [--last-year N] [--output FILE] [--check]
"""

import argparse
import datetime
import pathlib
import sys

FIRST_YEAR = 1948          # the holiday law took effect on 1948-07-20
LAW_START = datetime.date(1948, 7, 20)
DEFAULT_LAST_YEAR = 2050
MAX_RECORDS = 256          # the table's capacity
MAX_NAME_BYTES = 23
EQUINOX = 0                # day written for the equinox day of March or September

# (month, day or EQUINOX, name, first year, last year or None for "still in force")
FIXED = [
    (1, 1, "元日", 1949, None),
    (1, 15, "成人の日", 1949, 1999),
    (2, 11, "建国記念の日", 1967, None),
    (2, 23, "天皇誕生日", 2020, None),
    (3, EQUINOX, "春分の日", 1949, None),
    (4, 29, "天皇誕生日", 1949, 1988),
    (4, 29, "みどりの日", 1989, 2006),
    (4, 29, "昭和の日", 2007, None),
    (5, 3, "憲法記念日", 1949, None),
    (5, 4, "みどりの日", 2007, None),
    (5, 5, "こどもの日", 1949, None),
    (7, 20, "海の日", 1996, 2002),
    (8, 11, "山の日", 2016, 2019),
    (8, 11, "山の日", 2022, None),
    (9, 15, "敬老の日", 1966, 2002),
    (9, EQUINOX, "秋分の日", 1948, None),
    (10, 10, "体育の日", 1966, 1999),
    (11, 3, "文化の日", 1948, None),
    (11, 23, "勤労感謝の日", 1948, None),
    (12, 23, "天皇誕生日", 1989, 2018),
]

# (month, which Monday, name, first year, last year or None)
MONDAYS = [
    (1, 2, "成人の日", 2000, None),
    (7, 3, "海の日", 2003, 2019),
    (7, 3, "海の日", 2022, None),
    (9, 3, "敬老の日", 2003, None),
    (10, 2, "体育の日", 2000, 2019),
    (10, 2, "スポーツの日", 2022, None),
]

# Single days: special laws, and the holidays moved for the Olympic years 2020 and 2021.
# The two royal weddings ("皇太子明仁親王の結婚の儀", "皇太子徳仁親王の結婚の儀") are 24
# bytes long; the Cabinet Office's list calls both days "結婚の儀", which fits.
SINGLE_DAYS = [
    (1959, 4, 10, "結婚の儀"),
    (1989, 2, 24, "昭和天皇の大喪の礼"),
    (1990, 11, 12, "即位礼正殿の儀"),
    (1993, 6, 9, "結婚の儀"),
    (2019, 5, 1, "天皇の即位の日"),
    (2019, 10, 22, "即位礼正殿の儀"),
    (2020, 7, 23, "海の日"),
    (2020, 7, 24, "スポーツの日"),
    (2020, 8, 10, "山の日"),
    (2021, 7, 22, "海の日"),
    (2021, 7, 23, "スポーツの日"),
    (2021, 8, 8, "山の日"),
]

# Era letters and first days, as the engine reads them.
ERAS = [
    ("R", datetime.date(2019, 5, 1)),
    ("H", datetime.date(1989, 1, 8)),
    ("S", datetime.date(1926, 12, 25)),
    ("T", datetime.date(1912, 7, 30)),
    ("M", datetime.date(1868, 10, 23)),
]


def nth_monday(year, month, n):
    first = datetime.date(year, month, 1)
    return first + datetime.timedelta(days=(7 - first.weekday()) % 7 + 7 * (n - 1))


def occurrences(last_year):
    """Every (year, month, day, name) the law makes a holiday, day 0 for equinoxes."""
    days = []
    for month, day, name, first, last in FIXED:
        for year in range(first, min(last or last_year, last_year) + 1):
            days.append((year, month, day, name))
    for month, n, name, first, last in MONDAYS:
        for year in range(first, min(last or last_year, last_year) + 1):
            days.append((year, month, nth_monday(year, month, n).day, name))
    for year, month, day, name in SINGLE_DAYS:
        if year <= last_year:
            days.append((year, month, day, name))
    for year, month, day, name in days:
        probe = datetime.date(year, month, day or 20)
        if probe < LAW_START:
            sys.exit(f"{year}-{month}-{day} {name} lies before the law took effect")
    return days


def ranges(days):
    """Consecutive years with the same day and name become one line, grouped by day."""
    by_key = {}
    for year, month, day, name in days:
        by_key.setdefault((month, day, name), []).append(year)
    lines = []
    for (month, day, name), years in by_key.items():
        years.sort()
        start = prev = years[0]
        for year in years[1:] + [None]:
            if year is not None and year == prev + 1:
                prev = year
                continue
            lines.append((month, day, start, prev, name))
            if year is not None:
                start = prev = year
    lines.sort(key=lambda l: (l[0], l[1], l[2]))
    return lines


def era_year(year, month, day):
    """Era letter and year within the era of the holiday's date in that year."""
    date = datetime.date(year, month, day or 20)
    for letter, start in ERAS:
        if date >= start:
            return letter, year - start.year + 1
    sys.exit(f"no era for {date}")


def cut_sjis(name):
    """The name in Shift-JIS, cut at a character boundary to fit the record."""
    data = name.encode("cp932")
    if len(data) <= MAX_NAME_BYTES:
        return data
    out = b""
    for ch in name:
        piece = ch.encode("cp932")
        if len(out) + len(piece) > MAX_NAME_BYTES:
            break
        out += piece
    return out


def render(lines):
    out = bytearray("; Holiday.Dat: generated by scripts/gen_holiday_dat.py\r\n".encode("ascii"))
    for month, day, first, last, name in lines:
        from_letter, from_year = era_year(first, month, day)
        to_letter, to_year = era_year(last, month, day)
        head = f"{month:02d}/{day:02d} {from_letter}{from_year:3d}{to_letter}{to_year:3d}"
        assert len(head) == 14
        out += head.encode("ascii") + cut_sjis(name) + b"\r\n"
    return bytes(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--last-year", type=int, default=DEFAULT_LAST_YEAR)
    here = pathlib.Path(__file__).resolve().parent.parent
    parser.add_argument("--output", type=pathlib.Path, default=here / "data" / "Holiday.Dat")
    parser.add_argument("--check", action="store_true",
                        help="only compare the file with what would be generated")
    args = parser.parse_args()

    lines = ranges(occurrences(args.last_year))
    if len(lines) > MAX_RECORDS:
        sys.exit(f"{len(lines)} lines do not fit the table's {MAX_RECORDS} records")
    data = render(lines)
    if args.check:
        if not args.output.exists() or args.output.read_bytes() != data:
            sys.exit(f"{args.output} differs from the generated table")
        return
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_bytes(data)
    print(f"{args.output}: {len(lines)} records, {FIRST_YEAR}..{args.last_year}")


if __name__ == "__main__":
    main()
