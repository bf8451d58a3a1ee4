#!/usr/bin/python3
"""mirtcal.exe sync under Wine against the real CalDAV server (caldav_server.py): WinHTTP
carries an entry to the phone and the phone's event back, a self-signed certificate is
refused naming the host, a refused password changes no file, the password file that
--save-password writes holds no clear text and opens for --password-file, and a sync of a
folder another mirtcal.exe is syncing gives up saying so.
Usage: sync_wine_test.py MIRTCAL.EXE WINE_RUN"""

import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import caldav_server  # noqa: E402
from sync_test import DAY, DAY2, JST, HoldingProxy, phone_events, read_days, snapshot, summaries, write_days, event_text  # noqa: E402

MIRTCAL = WINE_RUN = None


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


class WineSync(unittest.TestCase):
    tls = False

    @classmethod
    def setUpClass(cls):
        cls.server = caldav_server.Radicale(tls=cls.tls).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="mirt-wine-sync-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.calendar = self.server.phone().principal().make_calendar(name="w-" + uuid.uuid4().hex[:8])

    def mirtcal(self, *args, password=caldav_server.PASSWORD):
        env = dict(os.environ)
        env.pop("MIRT_SYNC_PASSWORD", None)
        if password is not None:
            env["MIRT_SYNC_PASSWORD"] = password
        done = subprocess.run([WINE_RUN, MIRTCAL, "sync"] + list(args), capture_output=True, env=env,
                              timeout=240, stdin=subprocess.DEVNULL)
        out, err = done.stdout.decode(), done.stderr.decode()
        self.assertNotIn(caldav_server.PASSWORD, out + err)
        return done.returncode, out, err

    def sync(self, *extra, **kw):
        return self.mirtcal("--dir", windows_path(self.folder), "--url", str(self.calendar.url),
                            "--user", caldav_server.USER, *extra, **kw)


class OverWinHttp(WineSync):
    def test_entries_travel_both_ways(self):
        write_days(self.folder, {DAY: ["10:00 定例会議"]})
        self.calendar.save_event(event_text("歓迎会", datetime.datetime(DAY2.year, DAY2.month, DAY2.day,
                                                                        19, 0, tzinfo=JST)))
        code, out, err = self.sync()
        self.assertEqual(code, 0, err)
        self.assertEqual(out.strip(), "sent 1, received 1, deleted 0, conflicts 0")
        self.assertIn(("定例会議", datetime.datetime(DAY.year, DAY.month, DAY.day, 10, 0, tzinfo=JST)),
                      [(s, start) for _, s, start in phone_events(self.calendar)])
        self.assertEqual(read_days(self.folder), {DAY: ["10:00 定例会議"], DAY2: ["19:00～20:00 歓迎会"]})
        before = snapshot(self.folder)
        code, out, err = self.sync()
        self.assertEqual((code, out.strip()), (0, "sent 0, received 0, deleted 0, conflicts 0"), err)
        self.assertEqual(snapshot(self.folder), before)

    def test_a_refused_password_changes_no_file(self):
        write_days(self.folder, {DAY: ["10:00 会議"]})
        before = snapshot(self.folder)
        code, out, err = self.sync(password="wrong")
        self.assertEqual(code, 2, err)
        self.assertIn("401", err)
        self.assertEqual(snapshot(self.folder), before)

    def test_the_saved_password_file_holds_no_clear_text(self):
        secret = os.path.join(self.folder, "password.dat")
        code, out, err = self.mirtcal("--save-password", windows_path(secret), "--user", caldav_server.USER)
        self.assertEqual(code, 0, err)
        with open(secret, "rb") as f:
            data = f.read()
        self.assertTrue(data.startswith(b"MIRTPASS1\n"))
        self.assertNotIn(caldav_server.PASSWORD.encode(), data)
        self.assertNotIn(caldav_server.PASSWORD.encode("utf-16-le"), data)
        os.rename(secret, secret + ".keep")
        write_days(self.folder, {DAY: ["保護された合言葉"]})
        code, out, err = self.sync("--password-file", windows_path(secret + ".keep"), password=None)
        self.assertEqual(code, 0, err)
        self.assertEqual(summaries(self.calendar), ["保護された合言葉"])


class OneSyncAtATime(WineSync):
    def test_a_sync_of_a_folder_another_process_syncs_gives_up_changing_nothing(self):
        proxy = HoldingProxy(self.server.port)
        self.addCleanup(proxy.close)
        write_days(self.folder, {DAY: ["10:00 会議"]})
        url = str(self.calendar.url).replace(":%d/" % self.server.port, ":%d/" % proxy.port)
        env = dict(os.environ, MIRT_SYNC_PASSWORD=caldav_server.PASSWORD)
        first = subprocess.Popen([WINE_RUN, MIRTCAL, "sync", "--dir", windows_path(self.folder), "--url", url,
                                  "--user", caldav_server.USER], env=env, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.assertTrue(proxy.holding.wait(120))  # the first one is sending: it holds the folder
        before = snapshot(self.folder)
        code, out, err = self.mirtcal("--dir", windows_path(self.folder) + "\\", "--url", str(self.calendar.url),
                                      "--user", caldav_server.USER)
        self.assertEqual(code, 2, err)
        self.assertIn("another sync of this folder is running", err)
        self.assertEqual(snapshot(self.folder), before)
        self.assertEqual(summaries(self.calendar), [])
        proxy.go.set()
        out, err = first.communicate(timeout=240)
        self.assertEqual(first.returncode, 0, err)
        self.assertEqual(out.decode().strip(), "sent 1, received 0, deleted 0, conflicts 0")
        self.assertEqual(summaries(self.calendar), ["会議"])


class SelfSignedOverWinHttp(WineSync):
    tls = True

    def test_an_untrusted_certificate_is_refused_naming_the_host(self):
        write_days(self.folder, {DAY: ["暗号化"]})
        before = snapshot(self.folder)
        code, out, err = self.sync()
        self.assertEqual(code, 2, err)
        self.assertIn("127.0.0.1", err)
        self.assertIn("certificate", err)
        self.assertEqual(snapshot(self.folder), before)
        self.assertEqual(summaries(self.calendar), [])


if __name__ == "__main__":
    MIRTCAL = os.path.abspath(sys.argv.pop(1))
    WINE_RUN = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
