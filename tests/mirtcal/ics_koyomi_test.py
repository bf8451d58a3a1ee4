#!/usr/bin/python3
"""mirtcal ics --koyomi read back with a real iCalendar parser (python3-icalendar): over a
whole year the term, 雑節 and moon events against the columns of `mirtcal days`, all-day
and transparent, with UIDs of the fact and the date; none without the option, none for
days outside the years the facts are given for. Usage: ics_koyomi_test.py MIRTCAL"""

import datetime
import subprocess
import sys
import unittest

import icalendar

MIRTCAL = None


def run(*args):
    done = subprocess.run([MIRTCAL, *args], capture_output=True, check=True)
    return done.stdout


def koyomi_events(data):
    """{uid kind: {date: summary}} of the term-, zassetsu- and moon- events."""
    out = {"term": {}, "zassetsu": {}, "moon": {}}
    for e in icalendar.Calendar.from_ical(data).walk("VEVENT"):
        kind, _, rest = str(e["UID"]).partition("-")
        if kind not in out:
            continue
        day = e["DTSTART"].dt
        assert not isinstance(day, datetime.datetime)
        assert e["DTEND"].dt - day == datetime.timedelta(1)
        assert str(e["TRANSP"]) == "TRANSPARENT"
        assert rest == day.strftime("%Y%m%d") + "@mirt95"
        out[kind][day] = str(e["SUMMARY"])
    return out


class IcsKoyomi(unittest.TestCase):
    def test_a_year_against_the_days_columns(self):
        got = koyomi_events(run("ics", "2024-01-01", "2024-12-31", "--koyomi"))
        want = {"term": {}, "zassetsu": {}, "moon": {}}
        for line in run("days", "2024-01-01", "2024-12-31").decode("utf-8").splitlines():
            columns = line.split("\t")
            day = datetime.date.fromisoformat(columns[0])
            for kind, column in (("term", 8), ("zassetsu", 9), ("moon", 10)):
                if columns[column]:
                    want[kind][day] = columns[column]
        self.assertEqual(got, want)
        self.assertEqual(len(got["term"]), 24)
        self.assertEqual(got["zassetsu"][datetime.date(2024, 5, 1)], "八十八夜・土用の丑の日")
        self.assertEqual(got["moon"][datetime.date(2024, 1, 11)], "新月")
        self.assertGreaterEqual(len(got["moon"]), 48)

    def test_only_on_request_and_only_in_the_years_served(self):
        plain = koyomi_events(run("ics", "2024-01-01", "2024-01-31"))
        self.assertEqual(plain, {"term": {}, "zassetsu": {}, "moon": {}})
        outside = koyomi_events(run("ics", "2101-01-01", "2101-12-31", "--koyomi"))
        self.assertEqual(outside, {"term": {}, "zassetsu": {}, "moon": {}})


if __name__ == "__main__":
    MIRTCAL = sys.argv.pop(1)
    unittest.main(verbosity=1)
