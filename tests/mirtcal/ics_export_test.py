#!/usr/bin/python3
"""mirtcal ics read back with a real iCalendar parser (python3-icalendar) and its
recurrences expanded with python3-dateutil: every event of a fixture folder against the
schedule list of the same folder day by day, the holidays of whole years against
`mirtcal days`, folding and escaping, UIDs that name what an entry is, repeating events
that are the same in every range, each kind on its own, a parse-write-parse round trip, and
the refusals. Usage: ics_export_test.py MIRTCAL"""

import datetime
import os
import subprocess
import sys
import tempfile
import unittest

import icalendar
from dateutil import rrule

MIRTCAL = None

# Entry texts of the fixture, written in Shift-JIS. The long one is folded; the one-off of
# the 3rd carries every character the TEXT value escapes.
LONG_ENTRY = "長い予定" * 30
ESCAPED_ENTRY = "歯医者, 10:00; 駅前\\クリニック"

FIXTURE = {
    # one-off schedules of August and October 2026 (a month character 'a')
    "sch20268.cal": ":3\r\n" + ESCAPED_ENTRY + "\r\n:17\r\n会議\t第2会議室\r\n資料を印刷する\r\n"
                    ":20\r\n" + LONG_ENTRY + "\r\n",
    "sch2026a.cal": ":1\r\n都民の日ではない\r\n",
    # yearly: every 15 August, and 29 February (leap years only)
    "schyear8.cal": ":15\r\n終戦記念日\r\n",
    "schyear2.cal": ":29\r\n閏日の点検\r\n",
    # monthly on the 31st: only in months that have one; a block out of order never counts
    "schedule.cal": ":10\r\nゴミ出し\r\n:31\r\n月末締め\r\n:5\r\n読まれない\r\n",
    # moved monthly: the 15th off weekends and holidays, later and earlier
    "schedulf.cal": ":15\r\n家賃振込\r\n",
    "schedull.cal": ":20\r\nカード引落し\r\n",
    # weekly on Mondays and Fridays
    "schedulw.cal": ":1\r\nジム\r\n:5\r\n週報\r\n",
    # birthdays: a year known, unknown, and one on 29 February
    "birthda8.cal": ":17 1955\r\n鈴木一郎\r\n:17\r\n佐藤花子\r\n",
    "birthda2.cal": ":29 2000\r\n閏太郎\r\n",
    # list range of exactly the selected day, for comparing day by day
    "Quib.ini": "[ovl]\r\nrange=0\r\npred=0\r\naftd=0\r\n",
}
# A day off on Friday 2026-08-14 and a working day on Sunday 2026-08-16.
DAY_OFF_2026 = "".join(
    ("0" * 13 + "101" + "0" * 15 if month == 8 else "0" * 31) + "\r\n" for month in range(1, 13))

FROM, TO = "2026-06-01", "2028-03-31"


def write_fixture(folder):
    for name, text in FIXTURE.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(text.encode("cp932"))
    with open(os.path.join(folder, "DOff2026.cal"), "wb") as f:
        f.write(DAY_OFF_2026.encode("ascii"))
    # an entry with a byte pair that is no character: shown as U+FFFD and counted
    with open(os.path.join(folder, "sch20269.cal"), "wb") as f:
        f.write(b":1\r\nbad \x81\x20byte\r\n")


def run(*args, cwd=None):
    done = subprocess.run([MIRTCAL, *args], capture_output=True, cwd=cwd)
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


def parse(data):
    return icalendar.Calendar.from_ical(data)


def events(calendar):
    return [c for c in calendar.walk() if c.name == "VEVENT"]


def day_of(value):
    v = value.dt
    return v if not isinstance(v, datetime.datetime) else v.date()


def expand(event, first=FROM, last=TO):
    """The days of an event within first..last: its rule expanded, its extra dates, or its
    start alone."""
    start = day_of(event["DTSTART"])
    days = [start]
    if "RRULE" in event:
        rule = rrule.rrulestr(event["RRULE"].to_ical().decode(),
                              dtstart=datetime.datetime.combine(start, datetime.time()))
        days = [d.date() for d in rule.between(
            datetime.datetime.fromisoformat(first), datetime.datetime.fromisoformat(last), inc=True)]
    if "RDATE" in event:
        rdates = event["RDATE"] if isinstance(event["RDATE"], list) else [event["RDATE"]]
        for r in rdates:
            days += [day_of(d) for d in r.dts]
    return days


def list_texts_by_day(calendar):
    """What the schedule list would show per day, composed from the export: the summary
    with the list's suffix; a birthday's summary is the list's text itself."""
    by_day = {}
    for e in events(calendar):
        uid = str(e["UID"])
        if uid.split("-")[0] in ("holiday", "day", "dayoff"):
            continue
        summary = str(e["SUMMARY"])
        description = str(e.get("DESCRIPTION", ""))
        for d in expand(e):
            if uid.startswith("birthday-"):
                text = summary
            else:
                text = summary + ("(" + description + ")" if description else "")
            by_day.setdefault(d, []).append(text)
    return by_day


class IcsExport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.dir = os.path.join(cls.tmp.name, "data folder")
        os.mkdir(cls.dir)
        write_fixture(cls.dir)
        cls.out = os.path.join(cls.tmp.name, "all.ics")
        code, _, cls.err = run("ics", FROM, TO, "--dir", cls.dir, "--rokuyou", "--lunar",
                               "--days-off", "--schedules", "--birthdays", "-o", cls.out)
        assert code == 0, cls.err
        with open(cls.out, "rb") as f:
            cls.raw = f.read()
        cls.cal = parse(cls.raw)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def find(self, uid_prefix, summary=None):
        found = [e for e in events(self.cal) if str(e["UID"]).startswith(uid_prefix)
                 and (summary is None or str(e["SUMMARY"]) == summary)]
        self.assertEqual(len(found), 1, uid_prefix + " " + str(summary))
        return found[0]

    def test_calendar_properties(self):
        self.assertEqual(str(self.cal["VERSION"]), "2.0")
        self.assertEqual(str(self.cal["X-WR-CALNAME"]), "Mirt95")
        self.assertEqual(str(self.cal["X-WR-TIMEZONE"]), "Asia/Tokyo")
        for e in events(self.cal):
            self.assertIsInstance(e["DTSTART"].dt, datetime.date)
            self.assertFalse(isinstance(e["DTSTART"].dt, datetime.datetime))
            self.assertEqual(day_of(e["DTEND"]) - day_of(e["DTSTART"]), datetime.timedelta(1))
            self.assertIn("DTSTAMP", e)
            # an all-day mark never makes a day busy; nothing is an iTIP message
            self.assertEqual(str(e["TRANSP"]), "TRANSPARENT")
            self.assertNotIn("RECURRENCE-ID", e)
        self.assertNotIn("METHOD", self.cal)

    def test_each_entry_with_its_date_recurrence_and_uid(self):
        D = datetime.date
        cases = [
            # uid, summary, first day, RRULE (None: no rule), count of days in the range.
            # A repeating entry starts on its first day on or after 1970-01-01.
            ("once-20260803-1", ESCAPED_ENTRY, D(2026, 8, 3), None, 1),
            ("once-20260817-1", "会議    第2会議室", D(2026, 8, 17), None, 1),
            ("once-20260817-2", "資料を印刷する", D(2026, 8, 17), None, 1),
            ("once-20261001-1", "都民の日ではない", D(2026, 10, 1), None, 1),
            ("yearly-0815-1", "終戦記念日", D(1970, 8, 15),
             {"FREQ": ["YEARLY"], "BYMONTH": [8], "BYMONTHDAY": [15]}, 2),
            ("yearly-0229-1", "閏日の点検", D(1972, 2, 29),
             {"FREQ": ["YEARLY"], "BYMONTH": [2], "BYMONTHDAY": [29]}, 1),
            ("monthly-31-1", "月末締め", D(1970, 1, 31),
             {"FREQ": ["MONTHLY"], "BYMONTHDAY": [31]}, 13),
            ("monthly-10-1", "ゴミ出し", D(1970, 1, 10), {"FREQ": ["MONTHLY"], "BYMONTHDAY": [10]}, 22),
            ("weekly-1-1", "ジム", D(1970, 1, 5), {"FREQ": ["WEEKLY"], "BYDAY": ["MO"]}, 96),
            ("weekly-5-1", "週報", D(1970, 1, 2), {"FREQ": ["WEEKLY"], "BYDAY": ["FR"]}, 96),
            # 15 August 2026 is a Saturday: moved later to Monday the 17th
            ("later-15-202608-1", "家賃振込", D(2026, 8, 17), None, 1),
            # 20 September 2026 is a Sunday: moved earlier to Friday the 18th
            ("earlier-20-202609-1", "カード引落し", D(2026, 9, 18), None, 1),
            # a year of birth known: one plain event a year with the age
            ("birthday-0817-1-2026", "鈴木一郎 71歳の誕生日(1955年生まれ)", D(2026, 8, 17), None, 1),
            ("birthday-0817-1-2027", "鈴木一郎 72歳の誕生日(1955年生まれ)", D(2027, 8, 17), None, 1),
            ("birthday-0817-2", "佐藤花子 の誕生日", D(1970, 8, 17),
             {"FREQ": ["YEARLY"], "BYMONTH": [8], "BYMONTHDAY": [17]}, 2),
            ("birthday-0229-1-2028", "閏太郎 28歳の誕生日(2000年生まれ)", D(2028, 2, 29), None, 1),
        ]
        for uid, summary, first, rule, count in cases:
            with self.subTest(uid=uid, summary=summary):
                e = self.find(uid + "@", summary)
                self.assertEqual(day_of(e["DTSTART"]), first)
                if rule is None:
                    self.assertNotIn("RRULE", e)
                else:
                    got = {k: v for k, v in e["RRULE"].items() if k != "UNTIL"}
                    self.assertEqual(got, rule)
                self.assertEqual(len(expand(e)), count)
                self.assertTrue(str(e["UID"]).endswith("@mirt95"))
        # the moved monthly entries are one event per month; a birthday of a known year one
        # a year, and none in a leap-less year for 29 February
        later = [e for e in events(self.cal) if str(e["UID"]).startswith("later-15-")]
        self.assertEqual(len(later), 22)
        self.assertEqual(len([e for e in events(self.cal)
                              if str(e["UID"]).startswith("birthday-0817-1-")]), 2)
        self.assertEqual(len([e for e in events(self.cal)
                              if str(e["UID"]).startswith("birthday-0229-")]), 1)
        # a block out of order is never read
        self.assertNotIn("読まれない", self.raw.decode("utf-8"))

    def test_every_day_shows_what_the_list_shows(self):
        by_day = list_texts_by_day(self.cal)
        first = datetime.date.fromisoformat(FROM)
        last = datetime.date.fromisoformat(TO)
        d = first
        while d <= last:
            code, out, err = run("list", str(d.year), str(d.month), str(d.day), "--dir", self.dir)
            self.assertEqual(code, 0, err)
            listed = [line for line in out.decode("utf-8").splitlines()
                      if not line.startswith(":") and not line.startswith("#")]
            self.assertEqual(sorted(by_day.get(d, [])), sorted(listed), str(d))
            d += datetime.timedelta(1)

    def test_birthday_ages_per_year(self):
        ages = {day_of(e["DTSTART"]): str(e["SUMMARY"]) for e in events(self.cal)
                if str(e["UID"]).startswith("birthday-0817-1-")}
        self.assertEqual(ages, {datetime.date(2026, 8, 17): "鈴木一郎 71歳の誕生日(1955年生まれ)",
                                datetime.date(2027, 8, 17): "鈴木一郎 72歳の誕生日(1955年生まれ)"})
        for e in events(self.cal):
            if str(e["UID"]).startswith("birthday-0817-1-"):
                self.assertNotIn("RRULE", e)
                self.assertNotIn("RDATE", e)

    def test_days_off_rokuyou_and_lunar(self):
        self.assertEqual(str(self.find("dayoff-20260814")["SUMMARY"]), "休日")
        self.assertEqual(str(self.find("dayoff-20260816")["SUMMARY"]), "出勤日")
        self.assertEqual(len([e for e in events(self.cal) if str(e["UID"]).startswith("dayoff-")]), 2)
        code, out, _ = run("days", "2026-08-14", "2026-08-14")
        _, _, _, _, rokuyou, leap, month, day = out.decode("utf-8").rstrip("\n").split("\t")[:8]
        lunar = "旧" + ("閏" if leap == "1" else "") + month + "月" + day + "日"
        self.assertEqual(str(self.find("day-20260814")["SUMMARY"]), rokuyou + " " + lunar)
        days = [e for e in events(self.cal) if str(e["UID"]).startswith("day-")]
        self.assertEqual(len(days), (datetime.date(2028, 3, 31) - datetime.date(2026, 6, 1)).days + 1)

    def test_holidays_of_whole_years_against_the_engine(self):
        for year in (1989, 2019, 2020, 2026):
            with self.subTest(year=year):
                code, data, err = run("ics", f"{year}-01-01", f"{year}-12-31", cwd=self.tmp.name)
                self.assertEqual(code, 0, err)
                got = {day_of(e["DTSTART"]): str(e["SUMMARY"]) for e in events(parse(data))}
                code, out, _ = run("days", f"{year}-01-01", f"{year}-12-31")
                want = {}
                for line in out.decode("utf-8").splitlines():
                    columns = line.split("\t")
                    if columns[2] != "0":
                        want[datetime.date.fromisoformat(columns[0])] = columns[3]
                self.assertEqual(got, want)
                self.assertGreater(len(want), 14)
                self.assertTrue(all(str(e["UID"]) == "holiday-" + day_of(e["DTSTART"]).strftime("%Y%m%d")
                                    + "@mirt95" for e in events(parse(data))))

    def test_lines_are_crlf_folded_at_75_octets_on_character_boundaries(self):
        self.assertTrue(self.raw.endswith(b"END:VCALENDAR\r\n"))
        lines = self.raw.split(b"\r\n")[:-1]
        self.assertNotIn(b"\n", b"".join(lines))
        folded = 0
        for line in lines:
            self.assertLessEqual(len(line), 75)
            line.decode("utf-8")  # a split character fails here
            folded += line.startswith(b" ")
        self.assertGreater(folded, 3)
        self.assertEqual(str(self.find("once-20260820")["SUMMARY"]), LONG_ENTRY)

    def test_escaping_and_replaced_bytes(self):
        self.assertIn("歯医者\\, 10:00\\; 駅前\\\\クリニック".encode("utf-8"), self.raw)
        self.assertEqual(str(self.find("once-20260901")["SUMMARY"]), "bad \ufffd byte")
        self.assertIn("1 characters could not be converted", self.err)

    def test_line_breaks_and_controls_in_a_text(self):
        # a bare CR inside an entry line is a line break of the text
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "sch20261.cal"), "wb") as f:
                f.write(b":5\r\nfirst\rsecond\x01\r\n")
            code, data, err = run("ics", "2026-01-01", "2026-01-31", "--dir", folder, "--schedules")
            self.assertEqual(code, 0, err)
            self.assertIn(b"SUMMARY:first\\nsecond\xef\xbf\xbd\r\n", data)
            e = [e for e in events(parse(data)) if str(e["UID"]).startswith("once-")][0]
            self.assertEqual(str(e["SUMMARY"]), "first\nsecond\ufffd")

    def test_repeating_entries_are_the_same_events_in_every_range(self):
        def repeating(data):
            return {str(e["UID"]): (day_of(e["DTSTART"]), e["RRULE"].to_ical(), str(e["SUMMARY"]))
                    for e in events(parse(data)) if "RRULE" in e}
        mine = repeating(self.raw)
        self.assertEqual(len(mine), 7)
        for first, last in (("2027-01-01", "2027-12-31"), ("2031-05-01", "2031-05-31"),
                            ("1990-01-01", "1990-12-31")):
            with self.subTest(first=first):
                code, data, _ = run("ics", first, last, "--dir", self.dir, "--schedules",
                                    "--birthdays")
                self.assertEqual(code, 0)
                other = repeating(data)
                self.assertTrue(other)
                self.assertTrue(other.items() <= mine.items(), first)
                # and the client's expansion of the other range shows what the list shows
                for e in events(parse(data)):
                    if "RRULE" in e:
                        self.assertTrue(expand(e, first, last), str(e["UID"]))
        self.assertEqual(len({str(e["UID"]) for e in events(self.cal)}), len(events(self.cal)))

    def test_an_edited_entry_keeps_its_uid(self):
        with tempfile.TemporaryDirectory() as folder:
            def export(files):
                for name, text in files.items():
                    with open(os.path.join(folder, name), "wb") as f:
                        f.write(text.encode("cp932"))
                code, data, err = run("ics", "2026-01-01", "2026-12-31", "--dir", folder,
                                      "--schedules", "--birthdays", "--no-holidays")
                self.assertEqual(code, 0, err)
                return {str(e["SUMMARY"]): str(e["UID"]) for e in events(parse(data))}
            before = export({"sch20263.cal": ":3\r\n歯医者\r\n会議\r\n",
                             "schedulw.cal": ":2\r\nジム\r\n",
                             "birthda5.cal": ":05 1990\r\n山田\r\n"})
            after = export({"sch20263.cal": ":3\r\n歯医者 10時\r\n会議 本社\r\n",
                            "schedulw.cal": ":2\r\nジム(夜)\r\n",
                            "birthda5.cal": ":05 1991\r\n山田太郎\r\n"})
            self.assertEqual(before["歯医者"], after["歯医者 10時"])
            self.assertEqual(before["会議"], after["会議 本社"])
            self.assertNotEqual(before["歯医者"], before["会議"])
            self.assertEqual(before["ジム"], after["ジム(夜)"])
            self.assertEqual(before["山田 36歳の誕生日(1990年生まれ)"],
                             after["山田太郎 35歳の誕生日(1991年生まれ)"])

    def test_each_kind_on_its_own(self):
        cases = [
            # options, UID kinds the export holds
            ((), {"holiday"}),
            (("--no-holidays",), set()),
            (("--no-holidays", "--schedules"), {"once", "yearly", "monthly", "weekly", "later",
                                               "earlier"}),
            (("--no-holidays", "--birthdays"), {"birthday"}),
            (("--no-holidays", "--days-off"), {"dayoff"}),
            (("--no-holidays", "--rokuyou"), {"day"}),
            (("--no-holidays", "--lunar"), {"day"}),
        ]
        for options, kinds in cases:
            with self.subTest(options=options):
                code, data, err = run("ics", "2026-08-01", "2026-09-30", "--dir", self.dir, *options)
                self.assertEqual(code, 0, err)
                got = {str(e["UID"]).split("-")[0] for e in events(parse(data))}
                self.assertEqual(got, kinds)
        code, data, _ = run("ics", "2026-08-01", "2026-08-01", "--no-holidays", "--rokuyou")
        self.assertNotIn("旧", str(events(parse(data))[0]["SUMMARY"]))
        code, data, _ = run("ics", "2026-08-01", "2026-08-01", "--no-holidays", "--lunar")
        self.assertTrue(str(events(parse(data))[0]["SUMMARY"]).startswith("旧"))

    def test_help_for_every_command(self):
        for command in ("month", "days", "equinox", "grid", "list", "reminder", "ics"):
            with self.subTest(command=command):
                for spelled in ((command, "--help"), (command, "-h"), ("help", command)):
                    code, out, err = run(*spelled)
                    self.assertEqual(code, 0, err)
                    text = out.decode("utf-8")
                    self.assertTrue(text.startswith("usage: mirtcal " + command + " "), text)
                    self.assertGreater(text.count("\n"), 1)

    def test_round_trip_through_the_parser(self):
        again = parse(self.cal.to_ical())
        def facts(calendar):
            return {str(e["UID"]): (str(e["SUMMARY"]), str(e.get("DESCRIPTION", "")),
                                    tuple(expand(e)))
                    for e in events(calendar)}
        first, second = facts(self.cal), facts(again)
        self.assertGreater(len(first), 700)
        self.assertEqual(first, second)

    def test_refusals_and_the_output_file(self):
        for args, mentions in [
                (("2026-02-01", "2026-01-01"), "FROM is after TO"),
                (("2026-02-30", "2026-03-01"), "does not exist"),
                (("2026-01-01",), "expected FROM and TO"),
                (("2026-01-01", "2026-01-31", "--dir", os.path.join(self.tmp.name, "none")),
                 "does not exist"),
                (("2026-01-01", "2026-01-31", "--bogus"), "unknown option")]:
            with self.subTest(args=args):
                code, out, err = run("ics", *args)
                self.assertEqual(code, 2)
                self.assertEqual(out, b"")
                self.assertEqual(err.count("\n"), 1)
                self.assertIn(mentions, err)
        # an existing file is replaced whole; nothing is left beside it
        target = os.path.join(self.tmp.name, "replace.ics")
        with open(target, "wb") as f:
            f.write(b"old content")
        code, _, _ = run("ics", "2026-01-01", "2026-01-31", "-o", target)
        self.assertEqual(code, 0)
        with open(target, "rb") as f:
            self.assertTrue(f.read().startswith(b"BEGIN:VCALENDAR\r\n"))
        self.assertFalse(os.path.exists(target + ".new"))
        # a folder that cannot take the file: a message, exit 1, no file
        missing = os.path.join(self.tmp.name, "no folder", "x.ics")
        code, out, err = run("ics", "2026-01-01", "2026-01-31", "-o", missing)
        self.assertEqual(code, 1)
        self.assertIn("cannot write", err)
        self.assertFalse(os.path.exists(missing))


# Entries that start with a time, of every kind: a range, a start alone, a range into the
# next day, full-width digits, a zero-length range; and an all-day one beside them.
TIMED_FIXTURE = {
    "sch20268.cal": ":3\r\n10:00 定例会議\r\n14:30〜15:30 打ち合わせ\r\n終日の予定\r\n"
                    ":4\r\n２２：００－１：００ 夜間作業\r\n9:00-9:00 一瞬\r\n",
    "schyear8.cal": ":15\r\n12:00 黙祷\r\n",
    "schedule.cal": ":10\r\n8:15~8:45 ゴミ出し\r\n",
    "schedulw.cal": ":1\r\n19:00 ジム\r\n",
    "schedulf.cal": ":15\r\n11:00 家賃振込\r\n",
    "birthda8.cal": ":17\r\n10:00 さん\r\n",
}


class IcsTimedExport(unittest.TestCase):
    """Timed entries read back by the parser: in Japan's time, their right end, busy."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        for name, text in TIMED_FIXTURE.items():
            with open(os.path.join(cls.tmp.name, name), "wb") as f:
                f.write(text.encode("cp932"))
        code, out, err = run("ics", "2026-08-01", "2026-09-30", "--no-holidays", "--schedules",
                             "--birthdays", "--dir", cls.tmp.name)
        assert code == 0, err
        cls.raw = out
        cls.cal = parse(out)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def by_summary(self, summary, count=1):
        found = [e for e in events(self.cal) if str(e["SUMMARY"]) == summary]
        self.assertEqual(len(found), count, summary)
        return found[0] if count == 1 else found

    def test_timed_entries_in_japan_time_with_their_end_and_busy(self):
        JST = datetime.timezone(datetime.timedelta(hours=9))
        T = lambda *a: datetime.datetime(*a, tzinfo=JST)
        cases = [
            # summary, start, end (None: no length), rule
            ("定例会議", T(2026, 8, 3, 10, 0), None, None),
            ("打ち合わせ", T(2026, 8, 3, 14, 30), T(2026, 8, 3, 15, 30), None),
            ("夜間作業", T(2026, 8, 4, 22, 0), T(2026, 8, 5, 1, 0), None),
            ("一瞬", T(2026, 8, 4, 9, 0), None, None),
            ("黙祷", T(1970, 8, 15, 12, 0), None, "FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15"),
            ("ゴミ出し", T(1970, 1, 10, 8, 15), T(1970, 1, 10, 8, 45), "FREQ=MONTHLY;BYMONTHDAY=10"),
            ("ジム", T(1970, 1, 5, 19, 0), None, "FREQ=WEEKLY;BYDAY=MO"),
        ]
        for summary, start, end, rule in cases:
            with self.subTest(summary=summary):
                e = self.by_summary(summary)
                self.assertEqual(e["DTSTART"].dt, start)
                self.assertEqual(e["DTSTART"].params.get("TZID"), "Asia/Tokyo")
                self.assertEqual(e["DTSTART"].dt.utcoffset(), datetime.timedelta(hours=9))
                if end is None:
                    self.assertNotIn("DTEND", e)
                    self.assertNotIn("DURATION", e)
                else:
                    self.assertEqual(e["DTEND"].dt, end)
                self.assertEqual(str(e["TRANSP"]), "OPAQUE")
                if rule is None:
                    self.assertNotIn("RRULE", e)
                else:
                    self.assertEqual(e["RRULE"], icalendar.vRecur.from_ical(rule))
        # The moved monthly entry: one timed event per month, on its moved day.
        moved = self.by_summary("家賃振込", count=2)
        self.assertEqual([e["DTSTART"].dt for e in moved],
                         [T(2026, 8, 17, 11, 0), T(2026, 9, 15, 11, 0)])
        self.assertEqual({str(e["TRANSP"]) for e in moved}, {"OPAQUE"})

    def test_all_day_entries_and_birthdays_stay_all_day(self):
        for summary in ("終日の予定", "10:00 さん の誕生日"):
            with self.subTest(summary=summary):
                e = self.by_summary(summary)
                self.assertFalse(isinstance(e["DTSTART"].dt, datetime.datetime))
                self.assertEqual(str(e["TRANSP"]), "TRANSPARENT")

    def test_one_zone_for_the_timed_events(self):
        zones = [c for c in self.cal.walk() if c.name == "VTIMEZONE"]
        self.assertEqual(len(zones), 1)
        self.assertEqual(str(zones[0]["TZID"]), "Asia/Tokyo")
        # Holidays alone need no zone.
        code, out, _ = run("ics", "2026-01-01", "2026-01-31")
        self.assertEqual(code, 0)
        self.assertNotIn(b"VTIMEZONE", out)


if __name__ == "__main__":
    MIRTCAL = sys.argv.pop(1)
    unittest.main(verbosity=1)
