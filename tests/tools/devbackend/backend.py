"""Starts tools/devbackend/run on a free port for a test, and talks to it over plain sockets."""

import http.client
import json
import os
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
RUN = os.path.join(ROOT, "tools", "devbackend", "run")
sys.path.insert(0, os.path.dirname(RUN))

ACCOUNT, TOKEN = "dev-account", "dev-token-5f2c9a71"
AUTH = "?id=%s&token=%s" % (ACCOUNT, TOKEN)
BOUNDARY = "test-boundary-7d41"


class Backend:
    def __init__(self, quiet=True):
        self.process = subprocess.Popen([sys.executable, RUN, "--port", "0"] + (["--quiet"] if quiet else []),
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.url = self.process.stdout.readline().decode().strip()
        if not self.url.startswith("http://127.0.0.1:"):
            self.stop()
            raise RuntimeError("devbackend did not start: %r %s" % (self.url, self.process.stderr.read()))
        self.port = int(self.url.rsplit(":", 1)[1])

    def stop(self):
        """Ends the server; returns what it wrote to stderr."""
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=30)
        log = self.process.stderr.read().decode(errors="replace")
        self.process.stdout.close()
        self.process.stderr.close()
        return log

    def connection(self, timeout=30):
        return http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)

    def request(self, method, path, fields=None, gzip=False, body=None, headers=None):
        """(response, body bytes) of one request on a fresh connection."""
        headers = dict(headers or {})
        if fields is not None:
            body = multipart(fields)
            headers["Content-Type"] = "multipart/form-data; boundary=" + BOUNDARY
        if gzip:
            headers["Accept-Encoding"] = "gzip"
        connection = self.connection()
        connection.request(method, path, body=body, headers=headers)
        response = connection.getresponse()
        data = response.read()
        connection.close()
        return response, data

    def control(self, method, path, value=None):
        response, data = self.request(method, path, body=None if value is None else json.dumps(value))
        return response.status, json.loads(data)

    def set_fault(self, path, fault, **params):
        status, answer = self.control("POST", "/_dev/faults", dict(params, path=path, fault=fault))
        assert status == 200, answer
        return answer

    def requests(self):
        return self.control("GET", "/_dev/requests")[1]


def multipart(fields):
    parts = []
    for name, value in fields:
        parts.append(("--%s\r\nContent-Disposition: form-data; name=\"%s\"\r\n\r\n" % (BOUNDARY, name)).encode()
                     + value.encode("utf-8") + b"\r\n")
    return b"".join(parts) + ("--%s--\r\n" % BOUNDARY).encode()
