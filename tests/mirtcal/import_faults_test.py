#!/usr/bin/python3
"""mirtcal import under faults: two imports at once into one folder lose nothing, a read-only
schedule file is refused and kept (and a second run completes the import without doubles),
an import killed halfway leaves no temporary after the next one, and every command refuses a
--dir that does not exist. Usage: import_faults_test.py MIRTCAL [ROUNDS]"""

import glob
import os
import re
import signal
import stat
import subprocess
import sys
import tempfile
import unittest

MIRTCAL = None
ROUNDS = 200


def calendar(tag, count):
    """count all-day events of 2026, tagged tag0000 ..., spread over every month."""
    lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Mirt95 tests//EN"]
    for i in range(count):
        month, day = 1 + i % 12, 1 + (i * 7) % 28
        lines += ["BEGIN:VEVENT", f"UID:{tag}{i}@example.jp",
                  f"DTSTART;VALUE=DATE:2026{month:02d}{day:02d}", f"SUMMARY:{tag}{i:04d}",
                  "END:VEVENT"]
    lines.append("END:VCALENDAR")
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def entries(folder):
    """Every tagged entry line in the folder's 2026 schedule files, as a list (doubles kept)."""
    found = []
    for path in glob.glob(os.path.join(folder, "sch2026*.cal")):
        with open(path, "rb") as f:
            found += re.findall(rb"[AB]\d{4}", f.read())
    return sorted(x.decode() for x in found)


def leftovers(folder):
    return [n for n in os.listdir(folder) if n.endswith(".new")]


def run(*args):
    done = subprocess.run([MIRTCAL, *args], capture_output=True)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


class ImportFaults(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="mirt_import_faults_")
        self.dir = self.tmp.name

    def tearDown(self):
        for root, dirs, files in os.walk(self.dir):
            for name in files:
                os.chmod(os.path.join(root, name), 0o644)
        self.tmp.cleanup()

    def write(self, name, data):
        path = os.path.join(self.dir, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def test_two_imports_at_once_lose_nothing(self):
        count = 300
        a = self.write("a.ics", calendar("A", count))
        b = self.write("b.ics", calendar("B", count))
        want = sorted([f"A{i:04d}" for i in range(count)] + [f"B{i:04d}" for i in range(count)])
        for round in range(ROUNDS):
            folder = os.path.join(self.dir, f"round{round}")
            os.mkdir(folder)
            args = ["--dir", folder, "--from", "2026-01-01", "--to", "2026-12-31"]
            both = [subprocess.Popen([MIRTCAL, "import", f, *args], stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE) for f in (a, b)]
            outs = [p.communicate() for p in both]
            for p, (out, err) in zip(both, outs):
                self.assertEqual(p.returncode, 0, f"round {round}: {err.decode()}")
                self.assertIn(f"imported {count}", out.decode())
            self.assertEqual(entries(folder), want, f"round {round}")
            self.assertEqual(leftovers(folder), [], f"round {round}")

    def test_a_read_only_schedule_file_is_refused_and_kept(self):
        folder = os.path.join(self.dir, "data")
        os.mkdir(folder)
        march = os.path.join(folder, "sch20263.cal")
        with open(march, "wb") as f:
            f.write(b"1\r\nthe user's own line\r\n")
        os.chmod(march, 0o444)
        ics = self.write("a.ics", calendar("A", 24))
        args = ["import", ics, "--dir", folder, "--from", "2026-01-01", "--to", "2026-12-31"]
        code, out, err = run(*args)
        self.assertEqual(code, 1)
        self.assertIn("cannot write '" + march + "': Permission denied (13)", err)
        with open(march, "rb") as f:
            self.assertEqual(f.read(), b"1\r\nthe user's own line\r\n")
        self.assertEqual(stat.S_IMODE(os.stat(march).st_mode), 0o444)
        self.assertEqual(len(entries(folder)), 22, "the other months are written")
        # The user makes the file writable again: the next run adds what is missing, once.
        os.chmod(march, 0o644)
        code, out, err = run(*args)
        self.assertEqual(code, 0, err)
        self.assertEqual(entries(folder), sorted(f"A{i:04d}" for i in range(24)))
        self.assertEqual(leftovers(folder), [])

    def test_an_import_killed_halfway_is_finished_and_cleaned_by_the_next(self):
        folder = os.path.join(self.dir, "data")
        os.mkdir(folder)
        ics = self.write("a.ics", calendar("A", 600))
        args = ["import", ics, "--dir", folder, "--from", "2026-01-01", "--to", "2026-12-31"]

        # The system stops the import in a write, as a kill does: beyond the size it may write.
        def small_files():
            import resource
            resource.setrlimit(resource.RLIMIT_FSIZE, (200, 200))
        killed = subprocess.run([MIRTCAL, *args], capture_output=True, preexec_fn=small_files)
        self.assertEqual(killed.returncode, -signal.SIGXFSZ)
        self.assertNotEqual(leftovers(folder), [], "the killed write left its temporary")
        code, out, err = run(*args)
        self.assertEqual(code, 0, err)
        self.assertEqual(leftovers(folder), [])
        self.assertEqual(entries(folder), sorted(f"A{i:04d}" for i in range(600)))

    def test_every_command_refuses_a_folder_that_does_not_exist(self):
        typo = os.path.join(self.dir, "TYPO")
        ics = self.write("a.ics", calendar("A", 1))
        for args in (["month", "2026", "8"], ["grid", "2026", "8"], ["list", "2026", "8", "1"],
                     ["reminder", "2026", "8", "1"], ["ics", "2026-01-01", "2026-12-31"],
                     ["import", ics]):
            with self.subTest(command=args[0]):
                code, out, err = run(*args, "--dir", typo)
                self.assertEqual(code, 2)
                self.assertEqual(out, "")
                self.assertIn(f"the directory '{typo}' does not exist", err)
        self.assertFalse(os.path.exists(typo))


if __name__ == "__main__":
    MIRTCAL = sys.argv.pop(1)
    if len(sys.argv) > 1:
        ROUNDS = int(sys.argv.pop(1))
    unittest.main(verbosity=1)
