#!/usr/bin/python3
"""mirtcal import against an independent expander: the real calendar files that Debian's
python3-icalendar ships and a Japanese fixture are imported, and every occurrence that
python3-icalendar with python3-dateutil gives in the range must show on its day in Japan
Standard Time in `mirtcal list`, and nothing else, unless mirtcal refused the event with a
reason. A second import changes no byte; line ends, BOM, folding and several VCALENDARs
read alike; bad files write nothing. Usage: ics_import_test.py MIRTCAL"""

import datetime
import glob
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zoneinfo

import icalendar
from dateutil import rrule

MIRTCAL = None
JST = zoneinfo.ZoneInfo("Asia/Tokyo")
REAL_FILES = sorted(glob.glob(os.path.join(os.path.dirname(icalendar.__file__), "tests", "*.ics")))
SUFFIXES = ("(毎週)", "(毎月)", "(毎年)")

JAPANESE = """BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Mirt95 tests//JA
BEGIN:VTIMEZONE
TZID:Asia/Tokyo
BEGIN:STANDARD
DTSTART:19700101T000000
TZOFFSETFROM:+0900
TZOFFSETTO:+0900
TZNAME:JST
END:STANDARD
END:VTIMEZONE
BEGIN:VEVENT
UID:weekly-meeting@example.jp
DTSTART;TZID=Asia/Tokyo:20260105T100000
DTEND;TZID=Asia/Tokyo:20260105T110000
RRULE:FREQ=WEEKLY;BYDAY=MO
EXDATE;TZID=Asia/Tokyo:20260112T100000
SUMMARY:定例会議
LOCATION:本社3階
END:VEVENT
BEGIN:VEVENT
UID:weekly-meeting@example.jp
RECURRENCE-ID;TZID=Asia/Tokyo:20260119T100000
DTSTART;TZID=Asia/Tokyo:20260120T140000
DTEND;TZID=Asia/Tokyo:20260120T150000
SUMMARY:定例会議(振替)
END:VEVENT
BEGIN:VEVENT
UID:monthly-count@example.jp
DTSTART;VALUE=DATE:20260125
RRULE:FREQ=MONTHLY;COUNT=3
SUMMARY:家賃の振込
END:VEVENT
BEGIN:VEVENT
UID:trip@example.jp
DTSTART;VALUE=DATE:20260210
DTEND;VALUE=DATE:20260213
SUMMARY:京都出張
END:VEVENT
BEGIN:VEVENT
UID:utc-evening@example.jp
DTSTART:20260301T160000Z
DTEND:20260301T170000Z
SUMMARY:海外とのWeb会議
END:VEVENT
BEGIN:VEVENT
UID:not-in-cp932@example.jp
DTSTART;VALUE=DATE:20260304
SUMMARY:誕生会\U0001F382 と ①
END:VEVENT
BEGIN:VEVENT
UID:colon@example.jp
DTSTART;VALUE=DATE:20260305
SUMMARY::で始まる予定
END:VEVENT
BEGIN:VEVENT
UID:lines@example.jp
DTSTART;VALUE=DATE:20260306
SUMMARY:一行目\\n二行目\t三\\, 四
END:VEVENT
BEGIN:VEVENT
UID:every-monday@example.jp
DTSTART;VALUE=DATE:20251229
RRULE:FREQ=WEEKLY
SUMMARY:ゴミ出し
END:VEVENT
BEGIN:VEVENT
UID:every-may-5@example.jp
DTSTART;VALUE=DATE:20000505
RRULE:FREQ=YEARLY
SUMMARY:こどもの日の集まり
END:VEVENT
BEGIN:VEVENT
UID:every-10th@example.jp
DTSTART;VALUE=DATE:20251010
RRULE:FREQ=MONTHLY
SUMMARY:給料日
END:VEVENT
BEGIN:VEVENT
UID:broken@example.jp
DTSTART;VALUE=DATE:2026013
SUMMARY:壊れた日付
END:VEVENT
END:VCALENDAR
""".replace("\n", "\r\n")
JP_FROM, JP_TO = "2026-01-01", "2026-06-30"


def run(*args):
    done = subprocess.run([MIRTCAL, *args], capture_output=True)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def snapshot(folder):
    out = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            out[name] = f.read()
    return out


def refused_uids(err, word="refused"):
    """UID -> reason of each event refused (or with a line skipped): `refused UID ("title",
    date): reason`, `refused (no UID, line N) (untitled): reason`."""
    uids = {}
    for line in err.splitlines():
        m = re.match(word + r" (\S+|\(no UID, line \d+\)|\(the file\))(?: \((?:untitled|\".*\")(?:, \d{4}-\d\d-\d\d)?\))?: ?(.+)$", line)
        if m:
            uids[m.group(1)] = m.group(2)
    return uids


# --- the independent expander ------------------------------------------------------------

def clean(text):
    text = text.replace("\r\n", " ").replace("\r", " ").replace("\n", " ").replace("\t", " ")
    out = ""
    for c in text:
        try:
            c.encode("cp932")
            out += c
        except UnicodeEncodeError:
            out += "〓"
    return out


def entry_text(component, time=""):
    """The entry line: the time part as given ("10:00 ", "10:00～11:00 ", "～11:00 "), the
    summary and the location."""
    text = time
    text += clean(str(component.get("SUMMARY", ""))) or "(無題)"
    if component.get("LOCATION"):
        text += "(" + clean(str(component.get("LOCATION"))) + ")"
    if text.startswith(":"):
        text = " " + text
    return text


def clock(minutes):
    return "%02d:%02d" % (minutes // 60, minutes % 60)


def timed_days(component, start):
    """(JST day, text) of a timed instance (the range mark as mirtcal prints the file's
    〜: U+FF5E, Windows' reading of code page 932): its start alone when it has no length; its
    range when it ends on its first day; else its start, its text on the days between and
    its end on its last day (an end at midnight is 24:00 of the day before)."""
    begin = jst(first_value(component.decoded("DTSTART")))
    length = datetime.timedelta(0)
    if "DTEND" in component:
        end = first_value(component.decoded("DTEND"))
        if not isinstance(end, datetime.datetime):
            end = datetime.datetime.combine(end, datetime.time(), tzinfo=JST)
        length = jst(end) - begin
    elif "DURATION" in component:
        length = component.decoded("DURATION")
    at = "%s " % clock(start.hour * 60 + start.minute)
    if length <= datetime.timedelta(0):
        return [(start.date(), entry_text(component, at))]
    finish = start + length
    last = min((finish - datetime.timedelta(microseconds=1)).date(),
               start.date() + datetime.timedelta(366))
    until = clock(int((finish - datetime.datetime.combine(last, datetime.time(), tzinfo=JST))
                      .total_seconds() // 60))
    if last == start.date():
        return [(last, entry_text(component, at[:-1] + "\uff5e" + until + " "))]
    days = [(start.date(), entry_text(component, at))]
    d = start.date() + datetime.timedelta(1)
    while d < last:
        days.append((d, entry_text(component)))
        d += datetime.timedelta(1)
    return days + [(last, entry_text(component, "\uff5e" + until + " "))]


def jst(value):
    if isinstance(value, datetime.datetime):
        return value.replace(tzinfo=JST) if value.tzinfo is None else value.astimezone(JST)
    return value


def as_list(value):
    if value is None:
        return []
    return value if isinstance(value, list) else [value]


def first_value(value):
    return value[0] if isinstance(value, list) else value  # a DTSTART given twice: the first


def localize(naive, tz):
    if tz is None:
        return naive
    return tz.localize(naive) if hasattr(tz, "localize") else naive.replace(tzinfo=tz)


def instances(master, overrides, first, last):
    """(JST start, component) of every instance of a master with its overrides. The rule
    runs on the event's wall clock; each wall time is then placed in its zone."""
    start = first_value(master.decoded("DTSTART"))
    timed = isinstance(start, datetime.datetime)
    tz = start.tzinfo if timed else None
    base = start.replace(tzinfo=None) if timed else datetime.datetime.combine(start, datetime.time())
    starts = {jst(start) if timed else start}

    def named(value):
        """An EXDATE's or RECURRENCE-ID's start; against a floating DTSTART, in UTC or a
        zone, the occurrence of the same wall-clock time."""
        if not timed:
            return value
        if tz is None and isinstance(value, datetime.datetime):
            value = value.replace(tzinfo=None)
        return jst(value)
    lo = datetime.datetime.combine(first - datetime.timedelta(2), datetime.time())
    hi = datetime.datetime.combine(last + datetime.timedelta(2), datetime.time())
    for prop in as_list(master.get("RRULE")):
        text = prop.to_ical().decode()
        m = re.search(r"UNTIL=(\d{8}T\d{6})Z", text)
        if m:  # UNTIL in UTC: as a wall time of the event's clock (floating: JST)
            u = datetime.datetime.strptime(m.group(1), "%Y%m%dT%H%M%S").replace(
                tzinfo=datetime.timezone.utc).astimezone(tz or JST).replace(tzinfo=None)
            text = text.replace(m.group(0), "UNTIL=" + u.strftime("%Y%m%dT%H%M%S"))
        rule = rrule.rrulestr(text, dtstart=base)
        starts |= {jst(localize(d, tz)) if timed else d.date() for d in rule.between(lo, hi, inc=True)}
    for prop in as_list(master.get("RDATE")):
        starts |= {jst(d.dt) if timed else d.dt for d in prop.dts}
    for prop in as_list(master.get("EXDATE")):
        starts -= {named(d.dt) for d in prop.dts}
    moved = []
    for o in overrides:
        rid = first_value(o.decoded("RECURRENCE-ID"))
        starts.discard(named(rid))
        if str(o.get("STATUS", "")) != "CANCELLED":
            moved.append((jst(first_value(o.decoded("DTSTART"))), o))
    return [(s, master) for s in starts] + moved


def expected_days(data, first, last):
    """JST day -> texts, the whole file expanded independently."""
    by_day = {}
    for calendar in icalendar.Calendar.from_ical(data, multiple=True):
        events = [c for c in calendar.walk() if c.name == "VEVENT"]
        overrides = {}
        for e in events:
            if "RECURRENCE-ID" in e:
                overrides.setdefault(str(e["UID"]), []).append(e)
        for e in events:
            if "RECURRENCE-ID" in e:
                continue
            try:
                if not isinstance(first_value(e.decoded("DTSTART")), datetime.date):
                    continue  # "2026013" reads as a time here; mirtcal must refuse it
            except (ValueError, KeyError):
                continue  # refusals are checked by name
            for start, component in instances(e, overrides.get(str(e.get("UID")), []), first, last):
                if isinstance(start, datetime.datetime):
                    days = timed_days(component, start)
                else:
                    end = component.get("DTEND")
                    span = (end.dt - start).days if end is not None else 1
                    days = [(start + datetime.timedelta(i), entry_text(component))
                            for i in range(max(span, 1))]
                for d, text in days:
                    if first <= d <= last:
                        by_day.setdefault(d, []).append((str(e.get("UID")), text))
    return by_day


# --- what the list shows ------------------------------------------------------------------

def listed_days(folder, first, last):
    """JST day -> entry texts of `mirtcal list`, month by month, suffixes taken off."""
    with open(os.path.join(folder, "Quib.ini"), "wb") as f:
        f.write(b"[ovl]\r\nrange=1\r\n")
    by_day = {}
    y, m = first.year, first.month
    while (y, m) <= (last.year, last.month):
        code, out, err = run("list", str(y), str(m), "1", "--dir", folder)
        assert code == 0, err
        day = None
        for line in out.splitlines():
            heading = re.match(r":\d (\d+)年(\d+)月(\d+)日", line)
            if heading:
                day = datetime.date(*map(int, heading.groups()))
            elif not line.startswith("#"):
                for s in SUFFIXES:
                    if line.endswith(s):
                        line = line[:-len(s)]
                if first <= day <= last:
                    by_day.setdefault(day, []).append(line)
        y, m = (y + 1, 1) if m == 12 else (y, m + 1)
    os.remove(os.path.join(folder, "Quib.ini"))
    return by_day


class IcsImport(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def import_file(self, data, first, last, name="in.ics", folder=None):
        folder = folder or os.path.join(self.dir, "data")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(self.dir, name)
        with open(path, "wb") as f:
            f.write(data)
        return run("import", path, "--dir", folder, "--from", first, "--to", last), folder

    def assert_list_matches(self, data, folder, first, last, refused):
        first, last = datetime.date.fromisoformat(first), datetime.date.fromisoformat(last)
        want = {}
        for day, items in expected_days(data, first, last).items():
            texts = [t for uid, t in items if uid not in refused]
            if texts:
                want[day] = sorted(set(texts))
        got = {d: sorted(set(t)) for d, t in listed_days(folder, first, last).items()}
        self.assertEqual(want, got)
        return want

    def test_real_calendar_files(self):
        self.assertGreater(len(REAL_FILES), 8)
        # no event is refused; the lines passed over, with a word of each reason
        skips = {"timezone_rdate.ics": {"123": "line 53: the line cannot be read"},  # SUMMARY=
                 "timezone_same_start_and_offset.ics": {"(the file)": "line 23: END:VCALENDARD"}}
        # python3-icalendar 4 fails on the UNTIL of this file's VTIMEZONE rules: 08:00 EDT
        by_hand = {"america_new_york.ics": {
            datetime.date(2014, 8, 29): ["21:00 an event with a custom tz name"]}}
        first, last = "1996-01-01", "2030-12-31"
        imported = 0
        for path in REAL_FILES:
            name = os.path.basename(path)
            with self.subTest(file=name):
                with open(path, "rb") as f:
                    data = f.read()
                folder = os.path.join(self.dir, name + ".data")
                (code, out, err), _ = self.import_file(data, first, last, name, folder)
                self.assertEqual(code, 0, err)
                refused = refused_uids(err)
                self.assertEqual(refused, {})
                skipped = refused_uids(err, "skipped")
                self.assertEqual(set(skipped), set(skips.get(name, {})))
                for uid, word in skips.get(name, {}).items():
                    self.assertIn(word, skipped[uid])
                m = re.fullmatch(r"imported (\d+), already there (\d+), refused (\d+), updated (\d+)"
                                 r"(?:, skipped lines (\d+))?\n", out)
                self.assertTrue(m, out)
                imported += int(m.group(1))
                self.assertEqual(int(m.group(3)), len(refused))
                self.assertEqual(int(m.group(5) or 0), len(skipped))
                if name in by_hand:  # the expander cannot read the file's own zone
                    self.assertEqual(listed_days(folder, datetime.date.fromisoformat(first),
                                                 datetime.date.fromisoformat(last)), by_hand[name])
                else:
                    self.assert_list_matches(data, folder, first, last, refused)
                before = snapshot(folder)
                (code, out, _), _ = self.import_file(data, first, last, name, folder)
                self.assertEqual(code, 0)
                self.assertTrue(out.startswith("imported 0, "), out)
                self.assertEqual(snapshot(folder), before)
        self.assertGreater(imported, 10)

    def test_japanese_fixture(self):
        data = JAPANESE.encode("utf-8")
        (code, out, err), folder = self.import_file(data, JP_FROM, JP_TO)
        self.assertEqual(code, 0, err)
        self.assertEqual(out, "imported 10, already there 0, refused 1, updated 0\n")
        refused = refused_uids(err)
        self.assertEqual(list(refused), ["broken@example.jp"])
        self.assertIn("DTSTART", refused["broken@example.jp"])
        want = self.assert_list_matches(data, folder, JP_FROM, JP_TO, refused)
        D = datetime.date
        for day, text in [
                # a timed event that ends on its day: its range
                (D(2026, 1, 5), "10:00\uff5e11:00 定例会議(本社3階)"),
                (D(2026, 1, 20), "14:00\uff5e15:00 定例会議(振替)"),
                (D(2026, 3, 25), "家賃の振込"),
                (D(2026, 2, 12), "京都出張"),
                (D(2026, 3, 2), "01:00\uff5e02:00 海外とのWeb会議"),  # 16:00 UTC: the next day in Japan
                (D(2026, 3, 4), "誕生会〓 と ①"),
                (D(2026, 3, 5), " :で始まる予定"),
                (D(2026, 3, 6), "一行目 二行目 三, 四")]:
            self.assertIn(text, want[day], str(day))
        self.assertNotIn("10:00\uff5e11:00 定例会議(本社3階)", want.get(D(2026, 1, 12), []))
        self.assertNotIn("10:00\uff5e11:00 定例会議(本社3階)", want.get(D(2026, 1, 19), []))
        self.assertNotIn(D(2026, 4, 25), want)  # COUNT=3 ends in March
        files = snapshot(folder)
        # repeating events whose file rule gives the same days went into those files
        self.assertEqual(files["schedulw.cal"], ":1\r\nゴミ出し\r\n".encode("cp932"))
        self.assertEqual(files["schedule.cal"], ":10\r\n給料日\r\n".encode("cp932"))
        yearly = [n for n in files if n.endswith("cal") and "こどもの日".encode("cp932") in files[n]]
        self.assertEqual(len(yearly), 1)
        self.assertEqual(files[yearly[0]], ":5\r\nこどもの日の集まり\r\n".encode("cp932"))
        # the weekly meeting has an EXDATE and an override: one-off entries
        self.assertEqual(files["sch20261.cal"].count("定例会議(本社3階)".encode("cp932")), 2)
        # again: nothing added, no byte changed
        (code, out, err), _ = self.import_file(data, JP_FROM, JP_TO)
        self.assertEqual(code, 0, err)
        self.assertEqual(out, "imported 0, already there 10, refused 1, updated 0\n")
        self.assertEqual(snapshot(folder), files)

    def test_what_was_passed_over_or_changed_is_said(self):
        data = ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                "BEGIN:VEVENT\r\nUID:cake@x\r\nDTSTART;VALUE=DATE:20260304\r\n"
                "SUMMARY:誕生会\U0001F382と\U0001F382\r\nLOCATION:Café\r\nEND:VEVENT\r\n"
                "BEGIN:VEVENT\r\nUID:old@x\r\nDTSTART;VALUE=DATE:20240304\r\nSUMMARY:昔\r\n"
                "END:VEVENT\r\n"
                "BEGIN:VEVENT\r\nDTSTART:20260305T100000\r\nSUMMARY:会議\r\n"
                "ORGANIZER=\"mailto:a@example.com\"\r\nDTEND:2026\r\nEND:VEVENT\r\n"
                "END:VCALENDARD\r\n")
        (code, out, err), folder = self.import_file(data.encode("utf-8"), JP_FROM, JP_TO)
        self.assertEqual(code, 0, err)
        self.assertEqual(out, "imported 2, already there 0, refused 0, updated 0, skipped lines 3, "
                              "outside the range 1\n")
        self.assertEqual(err.splitlines(), [
            "skipped (the file): line 20: END:VCALENDARD does not close VCALENDAR",
            "skipped (no UID, line 15) (\"会議\", 2026-03-05): line 17: the line cannot be read",
            "skipped (no UID, line 15) (\"会議\", 2026-03-05): line 18: DTEND '2026' cannot be read",
            "replaced cake@x (\"誕生会\U0001F382と\U0001F382\", 2026-03-04): '\U0001F382' (U+1F382) "
            "is not in code page 932 and is written as 〓",
            "replaced cake@x (\"誕生会\U0001F382と\U0001F382\", 2026-03-04): 'é' (U+00E9) "
            "is not in code page 932 and is written as 〓"])
        days = listed_days(folder, datetime.date(2026, 3, 1), datetime.date(2026, 3, 31))
        self.assertEqual(days, {datetime.date(2026, 3, 4): ["誕生会〓と〓(Caf〓)"],
                                datetime.date(2026, 3, 5): ["10:00 会議"]})

    def test_line_ends_bom_folding_and_calendars_read_alike(self):
        data = JAPANESE.encode("utf-8")
        (_, out, _), folder = self.import_file(data, JP_FROM, JP_TO)
        want = snapshot(folder)

        def folded(text):
            lines = []
            for line in text.split("\r\n"):
                raw = line.encode("utf-8")
                while len(raw) > 20:  # fold inside characters' neighbours, never inside one
                    cut = 20
                    while raw[cut] & 0xC0 == 0x80:
                        cut -= 1
                    lines.append(raw[:cut])
                    raw = b" " + raw[cut:]
                lines.append(raw)
            return b"\r\n".join(lines)
        body = JAPANESE[JAPANESE.index("BEGIN:VEVENT\r\nUID:every-monday"):JAPANESE.index("BEGIN:VEVENT\r\nUID:broken")]
        split = (JAPANESE.replace(body, "") .replace("END:VCALENDAR\r\n", "END:VCALENDAR\r\n"
                 "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + body + "END:VCALENDAR\r\n"))
        variants = {
            "lf": data.replace(b"\r\n", b"\n"),
            "cr": data.replace(b"\r\n", b"\r"),
            "bom": b"\xef\xbb\xbf" + data,
            "folded": folded(JAPANESE),
            "two calendars": split.encode("utf-8"),
        }
        for name, variant in variants.items():
            with self.subTest(variant=name):
                folder = os.path.join(self.dir, name)
                (code, got, err), _ = self.import_file(variant, JP_FROM, JP_TO, name + ".ics", folder)
                self.assertEqual(code, 0, err)
                self.assertEqual(got, out)
                self.assertEqual(snapshot(folder), want)

    def test_what_was_there_stays(self):
        folder = os.path.join(self.dir, "data")
        os.makedirs(folder)
        # LF line ends, text before the first day line, a block of the day, an end mark
        before = "メモ\n:10\n京都出張\n既にある予定\n:20\n別の日\n\x1a\nafter the mark".encode("cp932")
        with open(os.path.join(folder, "sch20262.cal"), "wb") as f:
            f.write(before)
        trip = JAPANESE[:JAPANESE.index("BEGIN:VEVENT")] + JAPANESE[
            JAPANESE.index("BEGIN:VEVENT\r\nUID:trip"):JAPANESE.index("BEGIN:VEVENT\r\nUID:utc-")] + \
            "END:VCALENDAR\r\n"
        (code, out, err), _ = self.import_file(trip.encode("utf-8"), JP_FROM, JP_TO)
        self.assertEqual(code, 0, err)
        self.assertEqual(out, "imported 1, already there 0, refused 0, updated 0\n")
        with open(os.path.join(folder, "sch20262.cal"), "rb") as f:
            after = f.read()
        self.assertEqual(after, "メモ\n:10\n京都出張\n既にある予定\n:11\r\n京都出張\r\n:12\r\n"
                         "京都出張\r\n:20\n別の日\n\x1a\nafter the mark".encode("cp932"))

    def test_refusals_and_unreadable_files(self):
        cases = [
            # file bytes, words of the message
            (b"just text\r\n", "no VCALENDAR"),
            (b"", "no VCALENDAR"),
            (b"BEGIN:VEVENT\r\nEND:VEVENT\r\n", "outside a VCALENDAR"),
        ]
        for data, words in cases:
            with self.subTest(data=data):
                (code, out, err), folder = self.import_file(data, JP_FROM, JP_TO)
                self.assertEqual(code, 2)
                self.assertEqual(out, "")
                self.assertIn(words, err)
                self.assertEqual(os.listdir(folder), [])
        # an event the file ends in, or one an outer END closes, is refused; nothing written
        for data in [b"BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:x\r\nDTSTART:20260105T100000\r\n"
                     b"END:VCALENDAR\r\n",
                     b"BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:x\r\nDTSTART:20260105T100000\r\n"]:
            with self.subTest(data=data):
                (code, out, err), folder = self.import_file(data, JP_FROM, JP_TO)
                self.assertEqual(code, 0, err)
                self.assertEqual(out, "imported 0, already there 0, refused 1, updated 0\n")
                self.assertEqual(refused_uids(err), {"x": "VEVENT is not closed"})
                self.assertEqual(os.listdir(folder), [])
        event = ("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:{uid}\r\n{lines}\r\nSUMMARY:x\r\n"
                 "END:VEVENT\r\nEND:VCALENDAR\r\n")
        for uid, lines, words in [
                ("zone", "DTSTART;TZID=Mars/Olympus:20260105T100000", "Mars/Olympus"),
                ("rule", "DTSTART:20260105T100000\r\nRRULE:FREQ=HOURLY", "HOURLY"),
                ("part", "DTSTART:20260105T100000\r\nRRULE:FREQ=DAILY;BYHOUR=3", "BYHOUR"),
                ("no-start", "DTEND:20260105T100000", "no DTSTART"),
                ("cancelled", "DTSTART:20260105T100000\r\nSTATUS:CANCELLED", "cancelled")]:
            with self.subTest(uid=uid):
                (code, out, err), folder = self.import_file(
                    event.format(uid=uid, lines=lines).encode(), JP_FROM, JP_TO)
                self.assertEqual(code, 0)
                self.assertEqual(out, "imported 0, already there 0, refused 1, updated 0\n")
                self.assertEqual(list(refused_uids(err)), [uid])
                self.assertIn(words, err)
        for args, words in [((), "expected one FILE.ics"),
                            (("a.ics", "--from", "2026-02-30"), "does not exist"),
                            (("a.ics", "--from", "2026-03-01", "--to", "2026-02-01"), "after"),
                            ((os.path.join(self.dir, "missing.ics"),), "cannot be opened")]:
            with self.subTest(args=args):
                code, out, err = run("import", *args)
                self.assertEqual(code, 2)
                self.assertIn(words, err)

    def test_a_file_that_cannot_be_written_leaves_the_others_imported(self):
        folder = os.path.join(self.dir, "data")
        os.makedirs(os.path.join(folder, "sch20263.cal"))  # a folder where March's file goes
        (code, out, err), _ = self.import_file(JAPANESE.encode("utf-8"), JP_FROM, JP_TO)
        self.assertEqual(code, 1)
        self.assertIn("cannot write", err)
        self.assertIn("sch20263.cal", err)
        refused = refused_uids(err)
        for uid in ("utc-evening@example.jp", "colon@example.jp", "monthly-count@example.jp"):
            self.assertIn(uid, refused)
        self.assertIn("schedulw.cal", os.listdir(folder))
        with open(os.path.join(folder, "sch20262.cal"), "rb") as f:
            self.assertIn("京都出張".encode("cp932"), f.read())

    def test_help(self):
        code, out, _ = run("import", "--help")
        self.assertEqual(code, 0)
        self.assertTrue(out.startswith("usage: mirtcal import FILE.ics"))


if __name__ == "__main__":
    MIRTCAL = sys.argv.pop(1)
    unittest.main(verbosity=1)
