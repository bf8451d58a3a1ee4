#!/usr/bin/env python3
"""Holidays of the years after the shipped table against today's law, computed here: the
dated holidays, the Monday holidays, 春分の日 and 秋分の日 on the days of an ephemeris's
equinoxes (swetest with swe-basic-data, with the engine's delta T, as check_ephemeris.py
takes them), 振替休日 and 国民の休日 by the law's words. The years compared start a few
years before the table's last one (2050), so the seam between the table and the law lies
inside: every day of FROM..TO must have exactly the holiday the law gives it.

Exit code 77 (skipped) when swetest or its ephemeris files are missing.

Usage: check_law_years.py KOYOMI_INSTANTS MIRTCAL HOLIDAY_DAT [--from 2045] [--to 2150]
"""

import argparse
import concurrent.futures
import datetime
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "engine", "astro"))
from check_ephemeris import SKIPPED, error_seconds, jst_day, reference_missing  # noqa: E402

DATED = {(1, 1): "元日", (2, 11): "建国記念の日", (2, 23): "天皇誕生日", (4, 29): "昭和の日",
         (5, 3): "憲法記念日", (5, 4): "みどりの日", (5, 5): "こどもの日", (8, 11): "山の日",
         (11, 3): "文化の日", (11, 23): "勤労感謝の日"}
MONDAYS = {(1, 2): "成人の日", (7, 3): "海の日", (9, 3): "敬老の日", (10, 2): "スポーツの日"}
SUBSTITUTE, CITIZENS = "振替休日", "国民の休日"
EPOCH = datetime.date(1970, 1, 1)


def equinox_days(instants, first, last):
    """{(year, month): day of the equinox} from the ephemeris's instants."""
    out = subprocess.run([instants, "equinoxes", str(first), str(last)], capture_output=True,
                         text=True, check=True).stdout
    events = [line.split() for line in out.splitlines()]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        errors = list(pool.map(lambda e: error_seconds("T", int(e[1]), float(e[2])), events))
    days = {}
    for event, error in zip(events, errors):
        true = EPOCH + datetime.timedelta(
            days=jst_day(float(event[2]) + error / 86400.0, float(event[3])))
        days[(true.year, true.month)] = true.day
    return days


def national_holidays(year, equinoxes):
    """{date: (kind, name)} of the 国民の祝日 of a year."""
    out = {}
    for (month, day), name in DATED.items():
        out[datetime.date(year, month, day)] = (1, name)
    for (month, nth), name in MONDAYS.items():
        first = datetime.date(year, month, 1)
        monday = first + datetime.timedelta(days=(7 - first.weekday()) % 7 + 7 * (nth - 1))
        out[monday] = (1, name)
    out[datetime.date(year, 3, equinoxes[(year, 3)])] = (2, "春分の日")
    out[datetime.date(year, 9, equinoxes[(year, 9)])] = (3, "秋分の日")
    return out


def law(first, last, equinoxes):
    """{date: (kind, name)} of every holiday of the years, by the law's rules."""
    holidays = {}
    for year in range(first - 1, last + 2):
        holidays.update(national_holidays(year, equinoxes))
    out = dict(holidays)
    one = datetime.timedelta(days=1)
    for day, _ in sorted(holidays.items()):
        # A 国民の祝日 on a Sunday: the nearest later day that is no 国民の祝日.
        if day.weekday() == 6:
            later = day + one
            while later in holidays:
                later += one
            out[later] = (4, SUBSTITUTE)
    day = datetime.date(first, 1, 1)
    while day.year <= last:
        # A day between two 国民の祝日 that is none itself (nor a substitute holiday).
        if day not in out and day - one in holidays and day + one in holidays:
            out[day] = (1, CITIZENS)
        day += one
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("instants")
    parser.add_argument("mirtcal")
    parser.add_argument("holiday_dat")
    parser.add_argument("--from", dest="first", type=int, default=2045)
    parser.add_argument("--to", dest="last", type=int, default=2150)
    args = parser.parse_args()
    if reference_missing():
        print("skipped: swetest or its ephemeris files (swe-basic-data) are not installed")
        return SKIPPED

    expected = law(args.first, args.last,
                   equinox_days(args.instants, args.first - 1, args.last + 1))
    out = subprocess.run([args.mirtcal, "days", f"{args.first}-01-01", f"{args.last}-12-31",
                          "--holiday-file", args.holiday_dat], capture_output=True,
                         text=True, check=True).stdout
    failures = days = 0
    for line in out.splitlines():
        fields = line.split("\t")
        day = datetime.date.fromisoformat(fields[0])
        got = (int(fields[2]), fields[3])
        want = expected.get(day, (0, ""))
        days += 1
        if got != want:
            failures += 1
            print(f"FAIL {day}: mirtcal gives {got}, the law {want}")
    print(f"{days} days of {args.first}..{args.last}, {failures} differ from the law")
    return 1 if failures or days == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
