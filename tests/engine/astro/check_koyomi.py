#!/usr/bin/env python3
"""Checks the koyomi's days against a DE-class ephemeris (swetest with swe-basic-data, as
check_ephemeris.py does): for every 二十四節気, 入梅, 半夏生, 土用入り and phase of the moon
printed by `koyomi_instants facts FROM TO`, swetest gives how far the true instant lies
from the engine's; the check fails when that is more than --limit seconds, or when the
true instant, with the engine's own delta T, falls on another JST day than the day the
engine's GetDayKoyomi gives the fact.

Exit code 77 (skipped) when swetest or its ephemeris files are missing.

Usage: check_koyomi.py KOYOMI_INSTANTS [--from 1873] [--to 2100] [--limit 2.0] [--jobs N]
"""

import argparse
import concurrent.futures
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_ephemeris import SKIPPED, jst_day, reference_missing, swetest  # noqa: E402

DAY_ZERO = (1970, 1, 1)


def error_seconds(kind, label, jde):
    """Seconds from the engine's instant to the ephemeris's (positive: the true one is later)."""
    if kind == "P":
        gap, rate = swetest(jde, "moon")
        return -math.remainder(gap - label, 360.0) / rate * 86400.0
    longitude, rate = swetest(jde, "sun")
    return math.remainder(label - longitude, 360.0) / rate * 86400.0


def day_text(serial):
    import datetime
    return (datetime.date(*DAY_ZERO) + datetime.timedelta(days=serial)).isoformat()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("instants", help="the koyomi_instants program")
    parser.add_argument("--from", dest="first", type=int, default=1873)
    parser.add_argument("--to", dest="last", type=int, default=2100)
    parser.add_argument("--limit", type=float, default=2.0, help="seconds allowed")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()

    if reference_missing():
        print("skipped: swetest or its ephemeris files (swe-basic-data) are not installed")
        return SKIPPED

    out = subprocess.run([args.instants, "facts", str(args.first), str(args.last)],
                         capture_output=True, text=True, check=True).stdout
    events = []
    for line in out.splitlines():
        kind, label, jde, delta_t, day, given, seconds = line.split()
        events.append((kind, int(label), float(jde), float(delta_t), day, given))

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        errors = list(pool.map(lambda e: error_seconds(e[0], e[1], e[2]), events))

    failures = 0
    worst = {}
    for (kind, label, jde, delta_t, day, given), error in zip(events, errors):
        if abs(error) > abs(worst.get(kind, (0.0, None))[0]):
            worst[kind] = (error, day)
        true_day = day_text(jst_day(jde + error / 86400.0, delta_t))
        if abs(error) > args.limit or given != true_day:
            failures += 1
            print(f"FAIL {kind} {label} {day}: {error:+.2f} s from the ephemeris, "
                  f"the ephemeris's day {true_day}, the engine gives {given}")
    for kind, name in (("T", "Sun's events"), ("P", "phases of the moon")):
        count = sum(1 for e in events if e[0] == kind)
        error, day = worst.get(kind, (0.0, "-"))
        print(f"{count} {name}: largest difference {error:+.3f} s ({day})")
    print(f"{len(events) - failures} passed, {failures} failed")
    return 1 if failures or not events else 0


if __name__ == "__main__":
    sys.exit(main())
