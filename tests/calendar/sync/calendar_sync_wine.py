#!/usr/bin/python3
"""Runs the calendar's sync test under Wine beside a real CalDAV server: radicale on
127.0.0.1 in a temporary folder (tests/sync/caldav_server.py), named to the test in
MIRT_TEST_CALDAV_URL, _USER and _PASSWORD. The server ends with this script.
Usage: calendar_sync_wine.py TEST.EXE WINE_RUN [gtest arguments]"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "sync"))
import caldav_server  # noqa: E402


def main():
    test, wine_run = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    server = caldav_server.Radicale().start()
    try:
        env = dict(os.environ, MIRT_TEST_CALDAV_URL=server.url, MIRT_TEST_CALDAV_USER=caldav_server.USER,
                   MIRT_TEST_CALDAV_PASSWORD=caldav_server.PASSWORD)
        return subprocess.run([wine_run, test] + sys.argv[3:], env=env, stdin=subprocess.DEVNULL).returncode
    finally:
        server.close()


if __name__ == "__main__":
    sys.exit(main())
