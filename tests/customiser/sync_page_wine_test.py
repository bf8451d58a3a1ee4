#!/usr/bin/python3
"""The customiser's 同期 page under Wine against the real CalDAV server of the sync tests
(tests/sync/caldav_server.py): radicale over HTTP with two calendars the phone made, with
their names, radicale over HTTPS with a certificate the system does not trust, a port
nobody listens on and a server that takes the request and never answers. The page's tests
(TEST.EXE) run with their addresses in the environment.
Usage: sync_page_wine_test.py TEST.EXE WINE_RUN [test arguments]"""

import os
import socket
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sync"))
import caldav_server  # noqa: E402

CALENDAR_NAMES = ("仕事", "Family")


def main():
    exe, wine_run = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    plain = caldav_server.Radicale().start()
    secure = caldav_server.Radicale(tls=True).start()
    silent = socket.socket()
    silent.bind(("127.0.0.1", 0))
    silent.listen(8)  # the connection is taken, the request never answered
    try:
        principal = plain.phone().principal()
        calendars = [principal.make_calendar(name=name) for name in CALENDAR_NAMES]
        env = dict(os.environ)
        env.update(
            MIRT_TEST_CALDAV_URL=plain.url,
            MIRT_TEST_CALDAV_USER=caldav_server.USER,
            MIRT_TEST_CALDAV_PASSWORD=caldav_server.PASSWORD,
            MIRT_TEST_CALDAV_CALENDARS="|".join("%s=%s" % (name, c.url)
                                                for name, c in zip(CALENDAR_NAMES, calendars)),
            MIRT_TEST_CALDAV_TLS_URL=secure.url,
            MIRT_TEST_CALDAV_CLOSED_URL="http://127.0.0.1:%d/" % caldav_server.free_port(),
            MIRT_TEST_CALDAV_SILENT_URL="http://127.0.0.1:%d/" % silent.getsockname()[1])
        return subprocess.run([wine_run, exe] + sys.argv[3:], env=env, stdin=subprocess.DEVNULL,
                              timeout=540).returncode
    finally:
        silent.close()
        plain.close()
        secure.close()


if __name__ == "__main__":
    sys.exit(main())
