"""The CalDAV test bed: Debian's radicale on 127.0.0.1 in a temporary folder, over plain
HTTP or HTTPS with a certificate made for the test, with one user whose password stands
in plain text in its htpasswd file; python3-caldav in the role of a phone. Nothing leaves
the loopback address. Used by the sync tests as a module."""

import base64
import ctypes
import hashlib
import http.client
import http.server
import os
import re
import secrets
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time

import caldav

USER = "tester"
PASSWORD = "geheim-42"
START_SECONDS = 15


def end_with_parent():
    """In the child before it runs: the server ends when the test process does, even when
    the test is killed (Linux's parent-death signal)."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_port(port, process, seconds=START_SECONDS):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if process is not None and process.poll() is not None:
            return False
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=0.5):
                return True
        except OSError:
            time.sleep(0.05)
    return False


def make_certificate(folder, name="server"):
    """A self-signed certificate for 127.0.0.1: (certificate file, key file)."""
    cert, key = os.path.join(folder, name + ".pem"), os.path.join(folder, name + ".key")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", key, "-out", cert], check=True, capture_output=True)
    return cert, key


class Radicale:
    """One radicale server with its own folder; `tls` serves HTTPS."""

    def __init__(self, tls=False):
        self.folder = tempfile.mkdtemp(prefix="mirt-radicale-")
        self.tls = tls
        self.port = None
        self.process = None
        self.certificate = None
        users = os.path.join(self.folder, "users")
        with open(users, "w") as f:
            f.write("%s:%s\n" % (USER, PASSWORD))
        self.users = users

    def start(self):
        for _ in range(3):  # a port taken between the probe and the start: another one
            self.port = free_port()
            config = os.path.join(self.folder, "config")
            lines = ["[server]", "hosts = 127.0.0.1:%d" % self.port]
            if self.tls:
                if self.certificate is None:
                    self.certificate, self.key = make_certificate(self.folder)
                lines += ["ssl = True", "certificate = " + self.certificate, "key = " + self.key]
            lines += ["[auth]", "type = htpasswd", "htpasswd_filename = " + self.users,
                      "htpasswd_encryption = plain", "delay = 0",
                      "[storage]", "filesystem_folder = " + os.path.join(self.folder, "store"),
                      "[rights]", "type = owner_only", "[logging]", "level = warning", ""]
            with open(config, "w") as f:
                f.write("\n".join(lines))
            self.process = subprocess.Popen(["/usr/bin/radicale", "--config", config],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                            preexec_fn=end_with_parent)
            if wait_for_port(self.port, self.process):
                return self
            self.stop()
        raise RuntimeError("radicale did not start")

    def stop(self):
        if self.process is not None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            self.process = None

    def close(self):
        self.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    @property
    def url(self):
        return "%s://127.0.0.1:%d/" % ("https" if self.tls else "http", self.port)

    def phone(self):
        """python3-caldav as the user's phone."""
        return caldav.DAVClient(self.url, username=USER, password=PASSWORD,
                                ssl_verify_cert=self.certificate if self.tls else True)


class CuttingProxy:
    """A plain HTTP relay to a server that passes the first `keep` requests and then
    forwards one more without giving its answer back, and closes the connection: the
    network cut after the server did the work. Every request relayed is kept."""

    def __init__(self, target_port, keep):
        self.count = 0
        self.requests = []  # (method, path, headers, body) of every request relayed
        self.keep = keep
        self.hang = False
        self.cut = threading.Event()
        self.release = threading.Event()
        proxy = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def relay(self):
                length = int(self.headers.get("Content-Length", "0") or 0)
                body = self.rfile.read(length) if length else None
                proxy.count += 1
                headers = {k: v for k, v in self.headers.items() if k.lower() != "host"}
                proxy.requests.append((self.command, self.path, dict(headers), body))
                refusal = proxy.admit(self.command, self.path, headers)
                if refusal is not None:
                    status, extra = refusal
                    self.send_response_only(status)
                    for k, v in extra:
                        self.send_header(k, v)
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return
                connection = http.client.HTTPConnection("127.0.0.1", target_port, timeout=30)
                headers["Host"] = "127.0.0.1:%d" % proxy.port
                connection.request(self.command, self.path, body=body, headers=headers)
                answer = connection.getresponse()
                data = answer.read()
                connection.close()
                if proxy.count > proxy.keep:
                    proxy.cut.set()
                    if proxy.hang:  # the answer never comes: the client waits until it is killed
                        proxy.release.wait(60)
                    self.close_connection = True
                    self.connection.shutdown(socket.SHUT_RDWR)
                    return
                self.send_response_only(answer.status, answer.reason)
                for k, v in answer.getheaders():
                    if k.lower() not in ("content-length", "connection", "transfer-encoding"):
                        self.send_header(k, v.replace("127.0.0.1:%d" % target_port,
                                                      "127.0.0.1:%d" % proxy.port))
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = do_OPTIONS = relay
            do_HEAD = do_POST = do_MKCALENDAR = relay

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def admit(self, method, path, headers):
        """None to relay the request (its headers may be changed), or (status, headers) to
        answer it here with no body."""
        return None

    def keep_after(self, keep, hang=False):
        """From now on, `keep` more requests pass before the cut; with `hang` the cut
        request's answer is held back instead of the connection being closed."""
        self.release.set()
        self.count = 0
        self.keep = keep
        self.hang = hang
        self.cut = threading.Event()
        self.release = threading.Event()

    @property
    def url(self):
        return "http://127.0.0.1:%d/" % self.port

    def close(self):
        self.release.set()
        self.server.shutdown()
        self.server.server_close()


class DigestGate(CuttingProxy):
    """A relay that asks for HTTP Digest authentication (RFC 7616, qop=auth, MD5 or
    SHA-256) and checks every answer to it: the user, the realm, a nonce it gave, the
    request's own URI and method, a count that grows, and the response hash computed
    from the password. Requests that pass go on to radicale with its own Basic
    credentials. With `basic` it offers Basic too, after Digest. Any Basic credentials
    sent are noted (`basic_seen`) and refused."""

    REALM = "mirt-digest-test"

    def __init__(self, target_port, algorithm="MD5", basic=False):
        super().__init__(target_port, keep=10 ** 9)
        self.algorithm = algorithm
        self.basic = basic
        self.nonces = {}  # nonce -> the last count used with it
        self.challenges = 0
        self.accepted = 0
        self.refused = 0
        self.basic_seen = 0

    def hash(self, text):
        name = "sha256" if self.algorithm == "SHA-256" else "md5"
        return hashlib.new(name, text.encode()).hexdigest()

    def challenge(self):
        nonce = secrets.token_hex(16)
        self.nonces[nonce] = 0
        self.challenges += 1
        offers = [("WWW-Authenticate", 'Digest realm="%s", qop="auth", algorithm=%s, nonce="%s", opaque="op42"'
                   % (self.REALM, self.algorithm, nonce))]
        if self.basic:
            offers.append(("WWW-Authenticate", 'Basic realm="%s"' % self.REALM))
        return 401, offers

    def admit(self, method, path, headers):
        given = next((v for k, v in headers.items() if k.lower() == "authorization"), None)
        if given is None:
            return self.challenge()
        scheme, _, rest = given.partition(" ")
        if scheme.lower() == "basic":
            self.basic_seen += 1
            return self.challenge()
        if scheme.lower() != "digest":
            return self.challenge()
        fields = dict((k.strip().lower(), v.strip().strip('"'))
                      for k, v in re.findall(r'([A-Za-z-]+)=("[^"]*"|[^,]*)', rest))
        good = (fields.get("username") == USER and fields.get("realm") == self.REALM
                and fields.get("uri") == path and fields.get("qop") == "auth"
                and fields.get("nonce") in self.nonces and fields.get("opaque") == "op42"
                and fields.get("cnonce") and re.fullmatch(r"[0-9a-fA-F]{8}", fields.get("nc", ""))
                and fields.get("algorithm", "MD5").upper() == self.algorithm)
        if good:
            count = int(fields["nc"], 16)
            good = count > self.nonces[fields["nonce"]]
        if good:
            ha1 = self.hash("%s:%s:%s" % (USER, self.REALM, PASSWORD))
            ha2 = self.hash("%s:%s" % (method, path))
            expected = self.hash(":".join([ha1, fields["nonce"], fields["nc"], fields["cnonce"], "auth", ha2]))
            good = fields.get("response", "").lower() == expected
        if not good:
            self.refused += 1
            return self.challenge()
        self.nonces[fields["nonce"]] = count
        self.accepted += 1
        for k in [k for k in headers if k.lower() == "authorization"]:
            del headers[k]
        headers["Authorization"] = "Basic " + base64.b64encode(("%s:%s" % (USER, PASSWORD)).encode()).decode()
        return None
