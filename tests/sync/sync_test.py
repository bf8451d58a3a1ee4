#!/usr/bin/python3
"""mirtcal sync against a real CalDAV server (radicale on 127.0.0.1, caldav_server.py) with
python3-caldav as the phone: entries travel both ways with their text, day and time, edits
and deletions on either side travel, both sides edited keep the server's text and the local
one marked "(競合)", a sync with nothing changed changes no byte, a sync cut off at any
point followed by a full one leaves no duplicate and no lost entry, and a refused password,
a server that is down or a certificate that is not trusted change no file, and a server
that asks for Digest authentication (MD5 or SHA-256) gets it, never Basic.
Usage: sync_test.py MIRTCAL"""

import datetime
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest
import uuid
import zoneinfo

import recurring_ical_events

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import caldav_server  # noqa: E402

MIRTCAL = None
JST = zoneinfo.ZoneInfo("Asia/Tokyo")
UTC = datetime.timezone.utc
MONTH_CHARS = "123456789abc"
CONFLICT = "(競合)"
TODAY = datetime.date.today()
DAY = TODAY + datetime.timedelta(days=20)
DAY2 = TODAY + datetime.timedelta(days=21)


def one_off_file(folder, day):
    return os.path.join(folder, "sch%04d%s.cal" % (day.year, MONTH_CHARS[day.month - 1]))


def write_days(folder, days):
    """{date: [line, ...]} written as the one-off files hold them (CR LF, Shift-JIS)."""
    files = {}
    for day in sorted(days):
        files.setdefault(one_off_file(folder, day), []).append(day)
    for name, listed in files.items():
        text = "".join(":%d\r\n" % d.day + "".join(l + "\r\n" for l in days[d]) for d in listed)
        with open(name, "wb") as f:
            f.write(text.encode("cp932"))


def read_days(folder):
    """{date: [line, ...]} of every one-off file of the folder."""
    days = {}
    for name in sorted(os.listdir(folder)):
        if not (name.startswith("sch") and name.endswith(".cal") and len(name) == 12):
            continue
        year, month = int(name[3:7]), MONTH_CHARS.index(name[7]) + 1
        with open(os.path.join(folder, name), "rb") as f:
            text = f.read().decode("cp932")
        current = None
        for line in text.split("\r\n"):
            if line.startswith(":"):
                current = datetime.date(year, month, int(line[1:]))
                days.setdefault(current, [])
            elif line and current is not None:
                days[current].append(line)
    return {d: l for d, l in days.items() if l}


def snapshot(folder):
    out = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            out[name] = f.read()
    return out


def event_text(summary, start, all_day=False, uid=None):
    uid = uid or "%s@phone.example" % uuid.uuid4()
    if all_day:
        when = "DTSTART;VALUE=DATE:%s\r\n" % start.strftime("%Y%m%d")
    else:
        when = "DTSTART:%s\r\nDTEND:%s\r\n" % (
            start.astimezone(UTC).strftime("%Y%m%dT%H%M%SZ"),
            (start + datetime.timedelta(hours=1)).astimezone(UTC).strftime("%Y%m%dT%H%M%SZ"))
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\n"
            "UID:%s\r\nDTSTAMP:20260101T000000Z\r\n%sSUMMARY:%s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
            % (uid, when, summary))


def phone_events(calendar):
    """[(uid, summary, start)] of the calendar, start a date or a JST datetime."""
    out = []
    for e in calendar.events():
        v = e.icalendar_instance.walk("VEVENT")[0]
        start = v["DTSTART"].dt
        if isinstance(start, datetime.datetime):
            start = start.astimezone(JST)
        out.append((str(v["UID"]), str(v["SUMMARY"]), start))
    return sorted(out, key=lambda t: (str(t[2]), t[1]))


def summaries(calendar):
    return sorted(s for _, s, _ in phone_events(calendar))


class SyncBase(unittest.TestCase):
    tls = False

    @classmethod
    def setUpClass(cls):
        cls.server = caldav_server.Radicale(tls=cls.tls).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="mirt-sync-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.phone = self.server.phone()
        self.calendar = self.phone.principal().make_calendar(name="cal-" + uuid.uuid4().hex[:8])
        self.url = str(self.calendar.url)

    def sync(self, *extra, url=None, password=caldav_server.PASSWORD, check=True):
        env = dict(os.environ, MIRT_SYNC_PASSWORD=password)
        args = [MIRTCAL, "sync", "--dir", self.folder, "--url", url or self.url,
                "--user", caldav_server.USER] + list(extra)
        if self.tls and "--ca-file" not in extra and "--no-ca" not in extra:
            args += ["--ca-file", self.server.certificate]
        args = [a for a in args if a != "--no-ca"]
        done = subprocess.run(args, capture_output=True, env=env, timeout=120, stdin=subprocess.DEVNULL)
        out, err = done.stdout.decode(), done.stderr.decode()
        self.assertNotIn(caldav_server.PASSWORD, out + err)
        if check:
            self.assertEqual(done.returncode, 0, err)
        return done.returncode, out, err

    def add_on_phone(self, summary, start, all_day=False):
        return self.calendar.save_event(event_text(summary, start, all_day))

    def phone_event(self, summary):
        for e in self.calendar.events():
            if str(e.icalendar_instance.walk("VEVENT")[0]["SUMMARY"]) == summary:
                return e
        self.fail("no event %r on the phone" % summary)


class EntriesTravel(SyncBase):
    def test_an_entry_reaches_the_phone_with_its_text_day_and_time(self):
        write_days(self.folder, {DAY: ["10:00 定例会議", "部屋の掃除"], DAY2: ["9:05 歯医者"]})
        _, out, _ = self.sync()
        self.assertEqual(out.strip().splitlines()[-1], "sent 3, received 0, deleted 0, conflicts 0")
        events = {s: start for _, s, start in phone_events(self.calendar)}
        self.assertEqual(events["定例会議"], datetime.datetime(DAY.year, DAY.month, DAY.day, 10, 0, tzinfo=JST))
        self.assertEqual(events["部屋の掃除"], DAY)
        self.assertEqual(events["歯医者"], datetime.datetime(DAY2.year, DAY2.month, DAY2.day, 9, 5, tzinfo=JST))

    def test_an_entry_with_a_range_reaches_the_phone_with_its_end(self):
        write_days(self.folder, {DAY: ["14:30～15:30 打ち合わせ", "１６：００～１７：００ 全角の時刻"],
                                 DAY2: ["23:00～1:00 夜勤"]})
        _, out, _ = self.sync()
        self.assertIn("sent 3,", out)
        ends = {}
        for e in self.calendar.events():
            v = e.icalendar_instance.walk("VEVENT")[0]
            ends[str(v["SUMMARY"])] = (v["DTSTART"].dt.astimezone(JST), v["DTEND"].dt.astimezone(JST))
        at = lambda day, h, m: datetime.datetime(day.year, day.month, day.day, h, m, tzinfo=JST)
        next_day = DAY2 + datetime.timedelta(days=1)
        self.assertEqual(ends, {"打ち合わせ": (at(DAY, 14, 30), at(DAY, 15, 30)),
                                "全角の時刻": (at(DAY, 16, 0), at(DAY, 17, 0)),
                                "夜勤": (at(DAY2, 23, 0), at(next_day, 1, 0))})  # an earlier end: the next day
        before = snapshot(self.folder)
        _, out, _ = self.sync()
        self.assertEqual(out.strip(), "sent 0, received 0, deleted 0, conflicts 0")
        self.assertEqual(snapshot(self.folder), before)

    def test_a_phone_event_lands_on_its_jst_day(self):
        # 23:30 UTC is 08:30 of the next day in Japan.
        late = datetime.datetime(DAY.year, DAY.month, DAY.day, 23, 30, tzinfo=UTC)
        self.add_on_phone("出張", late)
        self.add_on_phone("休暇", DAY2 + datetime.timedelta(days=3), all_day=True)
        _, out, _ = self.sync()
        self.assertIn("received 2", out)
        self.assertEqual(read_days(self.folder), {DAY + datetime.timedelta(days=1): ["08:30～09:30 出張"],
                                                  DAY2 + datetime.timedelta(days=3): ["休暇"]})

    def test_edits_travel_both_ways_and_keep_the_event(self):
        write_days(self.folder, {DAY: ["朝礼", "10:00 会議", "夕礼"]})
        self.sync()
        uid_before = {s: u for u, s, _ in phone_events(self.calendar)}["会議"]
        # Edited here, with a line added above it: the same event changes.
        write_days(self.folder, {DAY: ["追加の行", "朝礼", "11:00 会議(延期)", "夕礼"]})
        _, out, _ = self.sync()
        self.assertIn("sent 2,", out)
        events = {s: (u, start) for u, s, start in phone_events(self.calendar)}
        self.assertEqual(events["会議(延期)"][0], uid_before)
        self.assertEqual(events["会議(延期)"][1].hour, 11)
        self.assertEqual(len(events), 4)
        # Edited on the phone: the line changes where it stands.
        e = self.phone_event("夕礼")
        e.icalendar_instance.walk("VEVENT")[0]["SUMMARY"] = "夕礼は中止"
        e.save()
        _, out, _ = self.sync()
        self.assertIn("sent 0, received 1,", out)
        self.assertEqual(read_days(self.folder), {DAY: ["追加の行", "朝礼", "11:00 会議(延期)", "夕礼は中止"]})

    def test_deletions_travel_both_ways(self):
        write_days(self.folder, {DAY: ["残す", "消す"], DAY2: ["電話で消す"]})
        self.sync()
        write_days(self.folder, {DAY: ["残す"], DAY2: ["電話で消す"]})
        _, out, _ = self.sync()
        self.assertIn("deleted 1", out)
        self.assertEqual(summaries(self.calendar), ["残す", "電話で消す"])
        self.phone_event("電話で消す").delete()
        _, out, _ = self.sync()
        self.assertIn("deleted 1", out)
        self.assertEqual(read_days(self.folder), {DAY: ["残す"]})

    def test_both_sides_edited_keeps_the_servers_text_and_marks_the_local_one(self):
        write_days(self.folder, {DAY: ["打ち合わせ"]})
        self.sync()
        write_days(self.folder, {DAY: ["打ち合わせ(会議室A)"]})
        e = self.phone_event("打ち合わせ")
        e.icalendar_instance.walk("VEVENT")[0]["SUMMARY"] = "打ち合わせ(会議室B)"
        e.save()
        code, out, err = self.sync()
        self.assertIn("conflicts 1", out)
        self.assertEqual(read_days(self.folder), {DAY: ["打ち合わせ(会議室B)", CONFLICT + "打ち合わせ(会議室A)"]})
        # Nothing lost: the marked text is an entry of its own on the phone too.
        self.assertEqual(summaries(self.calendar), ["(競合)打ち合わせ(会議室A)", "打ち合わせ(会議室B)"])

    def test_a_changed_occurrence_of_a_repeating_event_goes_back_as_its_change(self):
        monday = DAY + datetime.timedelta(days=(7 - DAY.weekday()) % 7)
        days = [monday + datetime.timedelta(weeks=w) for w in range(4)]
        start = datetime.datetime(monday.year, monday.month, monday.day, 10, 0, tzinfo=JST)
        body = event_text("定例", start).replace("SUMMARY:", "RRULE:FREQ=WEEKLY;COUNT=4\r\nSUMMARY:")
        self.calendar.save_event(body)
        self.sync()
        self.assertEqual(read_days(self.folder), {d: ["10:00～11:00 定例"] for d in days})
        lines = {d: ["10:00～11:00 定例"] for d in days}
        lines[days[1]] = ["11:30 定例(延期)"]
        del lines[days[2]]
        write_days(self.folder, lines)
        _, out, _ = self.sync()
        self.assertIn("sent 1,", out)
        self.assertEqual(read_days(self.folder), lines)
        # Expanded by another reader (python3-recurring-ical-events) from what the phone sees.
        [event] = self.calendar.events()
        occurrences = sorted((o["DTSTART"].dt.astimezone(JST), str(o["SUMMARY"]))
                             for o in recurring_ical_events.of(event.icalendar_instance).between(
                                 days[0] - datetime.timedelta(days=1), days[3] + datetime.timedelta(days=1)))
        self.assertEqual(occurrences, [
            (start, "定例"),
            (start + datetime.timedelta(weeks=1, minutes=90), "定例(延期)"),
            (start + datetime.timedelta(weeks=3), "定例")])
        _, out, _ = self.sync()
        self.assertEqual(out.strip(), "sent 0, received 0, deleted 0, conflicts 0")
        self.assertEqual(read_days(self.folder), lines)

    def test_birthdays_go_out_as_yearly_events_when_asked_for(self):
        with open(os.path.join(self.folder, "birthda3.cal"), "wb") as f:
            f.write(":15 1990\r\n山田太郎\r\n:15\r\n鈴木花子\r\n".encode("cp932"))
        write_days(self.folder, {DAY: ["買い物"]})
        self.sync()
        self.assertEqual(summaries(self.calendar), ["買い物"])  # not without being asked
        _, out, _ = self.sync("--birthdays")
        self.assertIn("sent 2,", out)
        births = {}
        for e in self.calendar.events():
            v = e.icalendar_instance.walk("VEVENT")[0]
            if "RRULE" in v:
                births[str(v["SUMMARY"])] = (v["DTSTART"].dt, v["RRULE"]["FREQ"], str(v["UID"]))
        self.assertEqual(births["山田太郎"][:2], (datetime.date(1990, 3, 15), ["YEARLY"]))
        self.assertEqual(births["鈴木花子"][0].strftime("%m%d"), "0315")
        before = snapshot(self.folder)
        _, out, _ = self.sync("--birthdays")
        self.assertEqual(out.strip(), "sent 0, received 0, deleted 0, conflicts 0")
        self.assertEqual(snapshot(self.folder), before)  # and nothing came back as a schedule
        with open(os.path.join(self.folder, "birthda3.cal"), "wb") as f:
            f.write(":15 1990\r\n山田太郎\r\n:15\r\n鈴木花\r\n".encode("cp932"))
        _, out, _ = self.sync("--birthdays")
        self.assertIn("sent 1,", out)
        uids = {str(e.icalendar_instance.walk("VEVENT")[0]["SUMMARY"]): str(e.icalendar_instance.walk("VEVENT")[0]["UID"])
                for e in self.calendar.events()}
        self.assertEqual(uids["鈴木花"], births["鈴木花子"][2])
        _, out, _ = self.sync()
        self.assertIn("deleted 2", out)
        self.assertEqual(summaries(self.calendar), ["買い物"])

    def test_yearly_monthly_and_weekly_entries_go_out_as_series(self):
        def write(name, text):
            with open(os.path.join(self.folder, name), "wb") as f:
                f.write(text.encode("cp932"))
        weekday = (DAY.weekday() + 1) % 7  # the weekly file numbers from Sunday
        write("schedulw.cal", ":%d\r\n08:30 朝会\r\n" % weekday)
        write("schedule.cal", ":%d\r\n家賃\r\n:31\r\n月末の締め\r\n" % DAY.day if DAY.day <= 28 else ":1\r\n家賃\r\n")
        write("schyear%s.cal" % MONTH_CHARS[DAY2.month - 1], ":%d\r\n結婚記念日\r\n" % DAY2.day)
        _, out, _ = self.sync()
        self.assertIn("sent 3,", out)  # day 31 repeats on no RRULE's days exactly: kept here
        rules = {}
        for e in self.calendar.events():
            v = e.icalendar_instance.walk("VEVENT")[0]
            rules[str(v["SUMMARY"])] = (v["RRULE"]["FREQ"][0], v["DTSTART"].dt)
        self.assertEqual(rules["朝会"][0], "WEEKLY")
        self.assertEqual((rules["朝会"][1].hour, rules["朝会"][1].minute, (rules["朝会"][1].weekday() + 1) % 7),
                         (8, 30, weekday))
        self.assertEqual(rules["家賃"][0], "MONTHLY")
        self.assertEqual(rules["結婚記念日"][0], "YEARLY")
        self.assertEqual(rules["結婚記念日"][1].strftime("%m%d"), DAY2.strftime("%m%d"))
        before = snapshot(self.folder)
        _, out, _ = self.sync()
        self.assertEqual(out.strip(), "sent 0, received 0, deleted 0, conflicts 0")
        self.assertEqual(snapshot(self.folder), before)
        # Edited on the phone: the weekly line changes where it stands.
        e = self.phone_event("朝会")
        e.icalendar_instance.walk("VEVENT")[0]["SUMMARY"] = "朝会(オンライン)"
        e.save()
        _, out, _ = self.sync()
        self.assertIn("received 1,", out)
        with open(os.path.join(self.folder, "schedulw.cal"), "rb") as f:
            self.assertEqual(f.read().decode("cp932"), ":%d\r\n08:30 朝会(オンライン)\r\n" % weekday)
        # Edited here: the same series changes on the phone.
        write("schedulw.cal", ":%d\r\n09:00 朝会(オンライン)\r\n" % weekday)
        _, out, _ = self.sync()
        self.assertIn("sent 1,", out)
        v = self.phone_event("朝会(オンライン)").icalendar_instance.walk("VEVENT")[0]
        self.assertEqual(v["DTSTART"].dt.hour, 9)
        self.assertEqual(v["RRULE"]["FREQ"], ["WEEKLY"])

    def test_a_second_sync_with_no_change_changes_no_byte(self):
        write_days(self.folder, {DAY: ["10:00 会議", "買い物"]})
        self.add_on_phone("歓迎会", datetime.datetime(DAY2.year, DAY2.month, DAY2.day, 19, 0, tzinfo=JST))
        self.sync()
        self.assertEqual(read_days(self.folder)[DAY2], ["19:00～20:00 歓迎会"])  # the phone's range
        before = snapshot(self.folder)
        server_before = phone_events(self.calendar)
        _, out, _ = self.sync()
        self.assertEqual(out.strip(), "sent 0, received 0, deleted 0, conflicts 0")
        self.assertEqual(snapshot(self.folder), before)
        self.assertEqual(phone_events(self.calendar), server_before)

    def test_dry_run_says_what_would_change_and_writes_nothing(self):
        write_days(self.folder, {DAY: ["10:00 会議"]})
        self.add_on_phone("歓迎会", datetime.datetime(DAY2.year, DAY2.month, DAY2.day, 19, 0, tzinfo=JST))
        before = snapshot(self.folder)
        _, out, _ = self.sync("--dry-run")
        self.assertIn("would be sent %s 10:00 会議" % DAY.isoformat(), out)
        self.assertIn("would be received %s 19:00～20:00 歓迎会" % DAY2.isoformat(), out)
        self.assertEqual(out.strip().splitlines()[-1], "sent 1, received 1, deleted 0, conflicts 0")
        self.assertEqual(snapshot(self.folder), before)
        self.assertEqual(summaries(self.calendar), ["歓迎会"])


class Interruptions(SyncBase):
    """Changes on both sides, a sync cut off, then a full sync: the result is always the
    one an uncut sync gives."""

    def prepare(self):
        write_days(self.folder, {DAY: ["編集する", "削除する", "残す"]})
        self.add_on_phone("電話で編集", datetime.datetime(DAY2.year, DAY2.month, DAY2.day, 9, 0, tzinfo=JST))
        self.add_on_phone("電話で削除", DAY2, all_day=True)
        self.sync()
        write_days(self.folder, {DAY: ["編集した", "残す", "新しい行"],
                                 DAY2: ["09:00～10:00 電話で編集", "電話で削除", "新しい二日目"]})
        e = self.phone_event("電話で編集")
        e.icalendar_instance.walk("VEVENT")[0]["SUMMARY"] = "電話で編集した"
        e.save()
        self.phone_event("電話で削除").delete()
        self.add_on_phone("電話で追加", DAY2, all_day=True)

    EXPECTED_DAYS = {DAY: ["編集した", "残す", "新しい行"], DAY2: ["新しい二日目", "09:00～10:00 電話で編集した", "電話で追加"]}
    EXPECTED_PHONE = sorted(["新しい二日目", "新しい行", "残す", "電話で編集した", "電話で追加", "編集した"])

    def check_result(self):
        days = read_days(self.folder)
        self.assertEqual({d: sorted(l) for d, l in days.items()},
                         {d: sorted(l) for d, l in self.EXPECTED_DAYS.items()})
        self.assertEqual(summaries(self.calendar), self.EXPECTED_PHONE)
        _, out, _ = self.sync()
        self.assertEqual(out.strip(), "sent 0, received 0, deleted 0, conflicts 0")

    def test_an_uncut_sync(self):
        self.prepare()
        self.sync()
        self.check_result()

    def test_a_network_cut_after_each_request(self):
        # The cut comes after the server did the request's work: a PUT whose answer was
        # lost is found again by its UID and its line.
        for keep in range(0, 12):
            with self.subTest(keep=keep):
                self.setUp()
                proxy = caldav_server.CuttingProxy(self.server.port, keep=10**6)
                self.addCleanup(proxy.close)
                self.url = self.url.replace("127.0.0.1:%d" % self.server.port, "127.0.0.1:%d" % proxy.port)
                self.prepare()
                proxy.keep_after(keep)
                code, out, err = self.sync(check=False)
                self.assertIn(code, (0, 1, 2), err)
                proxy.keep_after(10**6)
                self.sync()
                self.check_result()

    def test_killed_while_waiting_for_each_answer(self):
        # The process is killed (SIGKILL) after the server did a request's work and before
        # its answer came.
        for keep in range(0, 12, 2):
            with self.subTest(keep=keep):
                self.setUp()
                proxy = caldav_server.CuttingProxy(self.server.port, keep=10**6)
                self.addCleanup(proxy.close)
                self.url = self.url.replace("127.0.0.1:%d" % self.server.port, "127.0.0.1:%d" % proxy.port)
                self.prepare()
                proxy.keep_after(keep, hang=True)
                env = dict(os.environ, MIRT_SYNC_PASSWORD=caldav_server.PASSWORD)
                process = subprocess.Popen([MIRTCAL, "sync", "--dir", self.folder, "--url", self.url,
                                            "--user", caldav_server.USER], env=env, stdin=subprocess.DEVNULL,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                cut = proxy.cut.wait(30)
                process.kill()
                process.wait(30)
                proxy.keep_after(10**6)
                if not cut:  # the whole sync needed fewer requests: it ran to its end
                    self.assertEqual(process.returncode, 0)
                self.sync()
                self.check_result()

    def test_stopped_after_the_server_was_written(self):
        # The files as before the sync: as when the process is killed before it writes them.
        self.prepare()
        before = snapshot(self.folder)
        self.sync()
        shutil.rmtree(self.folder)
        os.mkdir(self.folder)
        for name, data in before.items():
            with open(os.path.join(self.folder, name), "wb") as f:
                f.write(data)
        self.sync()
        self.check_result()

    def test_stopped_after_the_files_before_the_state(self):
        self.prepare()
        state = os.path.join(self.folder, "mirtsync.dat")
        with open(state, "rb") as f:
            old = f.read()
        self.sync()
        with open(state, "wb") as f:
            f.write(old)
        self.sync()
        self.check_result()


class Failures(SyncBase):
    def test_a_refused_password_changes_no_file(self):
        write_days(self.folder, {DAY: ["10:00 会議"]})
        self.add_on_phone("歓迎会", DAY2, all_day=True)
        before = snapshot(self.folder)
        code, out, err = self.sync(password="wrong", check=False)
        self.assertEqual(code, 2)
        self.assertIn("401", err)
        self.assertEqual(snapshot(self.folder), before)
        self.assertEqual(summaries(self.calendar), ["歓迎会"])

    def test_a_server_that_is_down_changes_no_file(self):
        write_days(self.folder, {DAY: ["10:00 会議"]})
        self.sync()
        write_days(self.folder, {DAY: ["10:00 会議", "追加"]})
        before = snapshot(self.folder)
        down = "http://127.0.0.1:%d/" % caldav_server.free_port()
        code, out, err = self.sync(url=self.url.replace(self.server.url, down), check=False)
        self.assertEqual(code, 2)
        self.assertEqual(snapshot(self.folder), before)

    def test_several_calendars_are_listed_and_none_is_chosen(self):
        self.phone.principal().make_calendar(name="家族")
        code, out, err = self.sync(url=self.server.url, check=False)
        self.assertEqual(code, 2)
        self.assertIn("several calendars", err)
        self.assertIn("家族", err)
        self.assertIn(self.url, err)
        self.assertEqual(os.listdir(self.folder), [])
        # Once the folder synced with one of them, the server's address is enough.
        write_days(self.folder, {DAY: ["仕事の予定"]})
        self.sync()
        write_days(self.folder, {DAY: ["仕事の予定", "もう一つ"]})
        code, out, err = self.sync(url=self.server.url)
        self.assertIn("sent 1,", out)
        self.assertEqual(summaries(self.calendar), ["もう一つ", "仕事の予定"])

    def test_a_password_file_that_others_may_read_is_refused(self):
        secret = os.path.join(tempfile.mkdtemp(prefix="mirt-secret-"), "password")
        self.addCleanup(shutil.rmtree, os.path.dirname(secret), True)
        with open(secret, "w") as f:
            f.write(caldav_server.PASSWORD + "\n")
        os.chmod(secret, 0o644)
        code, _, err = self.sync("--password-file", secret, password="wrong", check=False)
        self.assertEqual(code, 2)
        self.assertIn("0600", err)
        os.chmod(secret, 0o600)
        write_days(self.folder, {DAY: ["ファイルの合言葉"]})
        self.sync("--password-file", secret, password="wrong")
        self.assertEqual(summaries(self.calendar), ["ファイルの合言葉"])


class BadServer:
    """A server on 127.0.0.1 that answers every request with one fixed bad answer."""

    def __init__(self, answer):
        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def answer(self):
                length = int(self.headers.get("Content-Length", "0") or 0)
                if length:
                    self.rfile.read(length)
                status, headers, chunks = answer(self.path)
                self.send_response(status)
                for k, v in headers:
                    self.send_header(k, v)
                self.send_header("Content-Length", str(sum(len(c) for c in chunks())))
                self.end_headers()
                try:
                    for c in chunks():
                        self.wfile.write(c)
                except (BrokenPipeError, ConnectionResetError):
                    pass

            do_PROPFIND = do_REPORT = do_GET = do_PUT = do_DELETE = answer

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d/cal/" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


MULTISTATUS = ('<?xml version="1.0"?><d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">'
               '%s</d:multistatus>')
CALENDAR = ('<d:response><d:href>/cal/</d:href><d:propstat><d:prop><d:resourcetype><d:collection/>'
            '<c:calendar/></d:resourcetype></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>'
            '</d:response>')


class RefusedAnswers(unittest.TestCase):
    """What a server sends is outside input: refused with a message, nothing written."""

    def run_against(self, answer):
        server = BadServer(answer)
        self.addCleanup(server.close)
        folder = tempfile.mkdtemp(prefix="mirt-sync-")
        self.addCleanup(shutil.rmtree, folder, True)
        write_days(folder, {DAY: ["10:00 会議"]})
        before = snapshot(folder)
        done = subprocess.run([MIRTCAL, "sync", "--dir", folder, "--url", server.url], capture_output=True,
                              timeout=120, stdin=subprocess.DEVNULL)
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertEqual(snapshot(folder), before)
        return done.stderr.decode()

    def test_a_huge_answer(self):
        block = b"<d:x>" + b"a" * (1 << 20) + b"</d:x>"
        err = self.run_against(lambda path: (207, [("Content-Type", "application/xml")],
                                             lambda: [block] * 80))
        self.assertIn("larger than", err)

    def test_a_malformed_answer(self):
        err = self.run_against(lambda path: (207, [], lambda: [b"<d:multistatus xmlns:d='DAV:'><d:response>"]))
        self.assertIn("cannot be read", err)

    def test_an_href_on_another_host(self):
        body = (MULTISTATUS % CALENDAR.replace("<d:href>/cal/</d:href>",
                                               "<d:href>http://elsewhere.invalid/cal/</d:href>")).encode()
        err = self.run_against(lambda path: (207, [], lambda: [body]))
        self.assertIn("another server", err)

    def test_a_redirect_to_another_host(self):
        err = self.run_against(lambda path: (301, [("Location", "http://elsewhere.invalid/cal/")], lambda: [b""]))
        self.assertIn("another server", err)


class OverHttps(SyncBase):
    tls = True

    def test_the_tests_certificate_is_trusted_when_given(self):
        write_days(self.folder, {DAY: ["暗号化"]})
        self.sync()
        self.assertEqual(summaries(self.calendar), ["暗号化"])

    def test_an_untrusted_certificate_is_refused_naming_the_host(self):
        write_days(self.folder, {DAY: ["暗号化"]})
        before = snapshot(self.folder)
        code, out, err = self.sync("--no-ca", check=False)
        self.assertEqual(code, 2)
        self.assertIn("certificate", err)
        self.assertIn("127.0.0.1", err)
        self.assertEqual(snapshot(self.folder), before)
        self.assertEqual(summaries(self.calendar), [])



class DigestAuthentication(SyncBase):
    """A server that asks for Digest (a gate before radicale that checks each answer to
    its challenge, caldav_server.DigestGate): the sync answers with Digest in MD5 and in
    SHA-256, never sends Basic where Digest is offered beside it, and one challenge serves
    the whole sync; a wrong password changes no file."""

    def through_gate(self, algorithm, basic=False):
        gate = caldav_server.DigestGate(self.server.port, algorithm, basic)
        self.addCleanup(gate.close)
        return gate, self.url.replace(":%d/" % self.server.port, ":%d/" % gate.port)

    def test_an_entry_and_a_phone_event_travel_under_digest(self):
        for algorithm, basic in (("MD5", False), ("SHA-256", True)):
            with self.subTest(algorithm=algorithm, basic=basic):
                self.setUp()
                gate, url = self.through_gate(algorithm, basic)
                write_days(self.folder, {DAY: ["10:00 認証"]})
                self.add_on_phone("電話から", datetime.datetime.combine(DAY2, datetime.time(9, 0), JST))
                code, out, err = self.sync(url=url)
                self.assertIn("sent 1, received 1", out)
                self.assertEqual(summaries(self.calendar), ["認証", "電話から"])
                self.assertEqual(read_days(self.folder), {DAY: ["10:00 認証"], DAY2: ["09:00～10:00 電話から"]})
                self.assertEqual(gate.basic_seen, 0)
                self.assertEqual(gate.refused, 0)
                self.assertGreater(gate.accepted, 3)
                self.assertEqual(gate.challenges, 1)  # asked once, each later request answered at once
                before = snapshot(self.folder)
                code, out, err = self.sync(url=url)
                self.assertIn("sent 0, received 0", out)
                self.assertEqual(snapshot(self.folder), before)

    def test_a_wrong_password_under_digest_changes_no_file(self):
        gate, url = self.through_gate("SHA-256")
        write_days(self.folder, {DAY: ["10:00 会議"]})
        self.add_on_phone("歓迎会", DAY2, all_day=True)
        before = snapshot(self.folder)
        code, out, err = self.sync(url=url, password="wrong", check=False)
        self.assertEqual(code, 2)
        self.assertIn("401", err)
        self.assertEqual(gate.accepted, 0)
        self.assertGreater(gate.refused, 0)  # it answered the challenge, with the wrong hash
        self.assertEqual(snapshot(self.folder), before)
        self.assertEqual(summaries(self.calendar), ["歓迎会"])

if __name__ == "__main__":
    MIRTCAL = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
