#!/usr/bin/env python3
"""Checks the engine's new moons and principal terms of 1873..2100 against a DE-class
ephemeris: the Swiss Ephemeris test program `swetest` (Debian's swetest and
swe-basic-data, files compressed from JPL's DE431). The program is only called here, as an
outside reference; nothing of it is built into the calendar.

For every instant printed by astro_instants, swetest gives the Moon's apparent longitude
less the Sun's (or the Sun's apparent longitude) and its rate at that moment, hence how
far the true instant lies. The check fails when one is off by more than --limit seconds,
or when the true instant, with the engine's own delta T, falls on another JST day: the
days of the new moons and principal terms decide every lunar date and rokuyou.

Exit code 77 (skipped) when swetest or its ephemeris files are missing.

Usage: check_ephemeris.py ASTRO_INSTANTS [--limit 2.0] [--near 120] [--jobs N]
"""

import argparse
import concurrent.futures
import math
import os
import shutil
import subprocess
import sys

SKIPPED = 77
EPHEMERIS_DIR = "/usr/share/libswe/ephe"
JD_OF_SERIAL_ZERO = 2440587.5
JST = 9.0 / 24.0


def swetest(jde, body):
    """(longitude difference or longitude in degrees, its rate in degrees a day)."""
    command = ["swetest", f"-bj{jde:.8f}", "-head", "-fls", "-eswe", f"-edir{EPHEMERIS_DIR}"]
    command += ["-p1", "-d0"] if body == "moon" else ["-p0"]
    out = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    if "moshier" in out.lower() or "not found" in out.lower():
        raise RuntimeError(f"swetest did not use the DE431 files: {out.strip()}")
    fields = out.split()
    return float(fields[0]), float(fields[1])


def error_seconds(kind, label, jde):
    """Seconds from the engine's instant to the ephemeris's (positive: the true one is later)."""
    if kind == "N":
        gap, rate = swetest(jde, "moon")
        gap = math.remainder(gap, 360.0)
        return -gap / rate * 86400.0
    longitude, rate = swetest(jde, "sun")
    gap = math.remainder(label - longitude, 360.0)
    return gap / rate * 86400.0


def reference_missing():
    return shutil.which("swetest") is None or not os.path.isfile(
        os.path.join(EPHEMERIS_DIR, "semo_18.se1"))


def jst_day(jde, delta_t):
    return math.floor(jde - delta_t / 86400.0 + JST - JD_OF_SERIAL_ZERO)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("instants", help="the astro_instants program")
    parser.add_argument("--limit", type=float, default=2.0, help="seconds allowed")
    parser.add_argument("--near", type=float, default=120.0,
                        help="list the instants within this many seconds of JST midnight")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()

    if reference_missing():
        print("skipped: swetest or its ephemeris files (swe-basic-data) are not installed")
        return SKIPPED

    lines = subprocess.run([args.instants], capture_output=True, text=True,
                           check=True).stdout.splitlines()
    events = []
    for line in lines:
        kind, label, jde, delta_t, day, seconds = line.split()
        events.append((kind, int(label), float(jde), float(delta_t), day, float(seconds)))

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        errors = list(pool.map(lambda e: error_seconds(e[0], e[1], e[2]), events))

    failures = 0
    worst = {"N": (0.0, None), "T": (0.0, None)}
    near = []
    for event, error in zip(events, errors):
        kind, label, jde, delta_t, day, seconds = event
        if abs(error) > abs(worst[kind][0]):
            worst[kind] = (error, event)
        engine_day = jst_day(jde, delta_t)
        true_day = jst_day(jde + error / 86400.0, delta_t)
        if abs(error) > args.limit or engine_day != true_day:
            failures += 1
            print(f"FAIL {kind} {label} {day}: {error:+.2f} s from the ephemeris"
                  f"{'' if engine_day == true_day else ', on another day'}")
        from_midnight = min(seconds, 86400.0 - seconds)
        if from_midnight <= args.near:
            near.append((day, kind, label, jde, delta_t, seconds, error))

    for kind, name in (("N", "new moons"), ("T", "principal terms")):
        count = sum(1 for e in events if e[0] == kind)
        error, event = worst[kind]
        print(f"{count} {name}: largest difference {error:+.3f} s ({event[4]})")
    print(f"within {args.near:.0f} s of JST midnight (day, kind, label, JDE, delta T, "
          "seconds after midnight, ephemeris - engine):")
    for day, kind, label, jde, delta_t, seconds, error in sorted(near):
        print(f"  {day} {kind} {label} {jde:.6f} {delta_t:.1f} {seconds:.1f} {error:+.2f}")
    passed = len(events) - failures
    print(f"{passed} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
