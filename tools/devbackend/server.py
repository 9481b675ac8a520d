"""The development backend: every endpoint of the SDK's backend, a request log and fault knobs."""

import http.server
import json
import re
import select
import socket
import struct
import sys
import threading
import traceback
from urllib.parse import parse_qs, urlsplit

import answers
import checks
import content
import faults
import forms
import page
import requestlog

API_PATHS = ("/init", "/gs", "/session", "/install", "/ETRateApp", "/ETAdLoaded", "/ETLoadFailed",
             "/ETShow", "/ETShowError", "/ETClick", "/ETReward")
EVENTS = re.compile(r"^/ev(01|02)/api/events$")
MIRROR = re.compile(r"^/stat/init/([^/]+)/([^/]+)$")
PICTURE = re.compile(r"^/content/pic/(\d{1,5})x(\d{1,5})/([^/]+)\.png$")
VIDEO = re.compile(r"^/content/video/([^/]+)$")
CLICK = re.compile(r"^/content/click/(.+)$")
MAX_BODY = 64 * 1024 * 1024


class Answer:
    """What a route answers: a status, a JSON value or raw bytes, and how gzip applies."""

    def __init__(self, status=200, value=None, body=None, content_type="application/json",
                 static_gzip=False, headers=()):
        self.status, self.value, self.body = status, value, body
        self.content_type, self.static_gzip, self.headers = content_type, static_gzip, list(headers)


def error(status, text):
    return Answer(status, {"error": text})


class State:
    """What the server keeps between requests."""

    def __init__(self, account, token):
        self.account, self.token = account, token
        self.log = requestlog.RequestLog()
        self.faults = faults.FaultTable()
        self.stopping = threading.Event()
        self.rewards = 0
        self.kids_mode = 1  # the init answer's "K"
        self.lock = threading.Lock()
        self.quiet = False


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "devbackend/1"

    def do_GET(self):
        self._serve("GET")

    def do_POST(self):
        self._serve("POST")

    def do_DELETE(self):
        self._serve("DELETE")

    def do_PUT(self):
        self._serve("PUT")

    def log_message(self, format, *args):
        if not self.server.state.quiet:
            sys.stderr.write("devbackend: %s\n" % requestlog.mask_query(format % args))

    # ---- request side

    @property
    def state(self):
        return self.server.state

    @property
    def base(self):
        host, port = self.server.server_address[:2]
        return "http://%s:%d" % (host, port)

    def _read_body(self):
        if "chunked" in self.headers.get("Transfer-Encoding", "").lower():
            return self._read_chunked()
        length = int(self.headers.get("Content-Length") or 0)
        if length < 0 or length > MAX_BODY:
            raise forms.FormError("body of %d bytes refused" % length)
        return self.rfile.read(length)

    def _read_chunked(self):
        parts, total = [], 0
        while True:
            size = int(self.rfile.readline().split(b";")[0].strip() or b"0", 16)
            if size == 0:
                while self.rfile.readline() not in (b"\r\n", b"\n", b""):
                    pass
                return b"".join(parts)
            total += size
            if total > MAX_BODY:
                raise forms.FormError("chunked body over %d bytes refused" % MAX_BODY)
            parts.append(self.rfile.read(size))
            self.rfile.readline()

    def _serve(self, method):
        url = urlsplit(self.path)
        path, query = url.path, url.query
        self._record = None  # one connection carries many requests; control answers have no record
        if path.startswith("/_dev/") or path in ("/", "/favicon.ico"):
            return self._control(method, path, query)
        record = self.state.log.add(method, path, query, requestlog.headers_of(self.headers), [])
        self._record = record
        try:
            body = self._read_body()
            record["fields"] = forms.parse_form(self.headers.get("Content-Type", ""), body)
            record["notes"] = checks.notes(path, record["fields"])
            answer = self._route(method, path, query, record["fields"])
        except (forms.FormError, ValueError) as problem:
            record["error"] = str(problem)
            self.close_connection = True
            answer = error(400, str(problem))
        except Exception as problem:  # our own bug: answer it, say where, keep serving
            traceback.print_exc(file=sys.stderr)
            record["error"] = "devbackend failed: %r" % problem
            answer = error(500, record["error"])
        fault = self.state.faults.take(path)
        record["fault"] = fault["fault"] if fault else None
        self._note_status(self._answer(answer, fault))

    def _note_status(self, status):
        """Sets the record's status before the client can see the answer, so a log read after it shows it."""
        if self._record is not None:
            self._record["status"] = status

    # ---- routes

    def _authorised(self, query):
        asked = parse_qs(query, keep_blank_values=True)
        return asked.get("id") == [self.state.account] and asked.get("token") == [self.state.token]

    def _route(self, method, path, query, fields):
        field = dict(fields).get
        if path.startswith("/api/") or path == "/report":
            if path != "/report" and path[4:] not in API_PATHS:
                return error(404, "unknown endpoint " + path)
            if method != "POST":
                return error(405, path + " takes POST")
            if not self._authorised(query):
                return error(401, "wrong or missing id and token in the query")
            return Answer(value=self._api_answer(path[4:] if path != "/report" else path, field))
        if EVENTS.match(path):
            if method != "POST":
                return error(405, path + " takes POST")
            return Answer(value=answers.events(field("D")))
        if method != "GET":
            return error(405, path + " takes GET")
        return self._get(path)

    def _api_answer(self, endpoint, field):
        if endpoint == "/init":
            return answers.init(self.base, self.state)
        if endpoint == "/gs":
            return answers.scenario(field("AdTypeId"))
        if endpoint == "/ETReward":
            with self.state.lock:
                self.state.rewards += 1
            return answers.reward(self.state)
        if endpoint == "/ETRateApp":
            return answers.rate()
        return answers.empty()

    def _get(self, path):
        match = MIRROR.match(path)
        if match:
            if match.group(2) != self.state.account:
                return error(404, "no mirror file for account " + match.group(2))
            return Answer(value=answers.init(self.base, self.state), static_gzip=True,
                          content_type="application/octet-stream")
        match = PICTURE.match(path)
        if match:
            width, height = int(match.group(1)), int(match.group(2))
            if not (0 < width <= content.MAX_PICTURE_SIDE and 0 < height <= content.MAX_PICTURE_SIDE):
                return error(404, "pictures are 1..%d per side" % content.MAX_PICTURE_SIDE)
            return Answer(body=content.picture(width, height, match.group(3)), content_type="image/png")
        match = VIDEO.match(path)
        if match:
            return Answer(body=content.video(match.group(1)), content_type="video/mp4")
        if CLICK.match(path):
            return Answer(body=b"<!doctype html><title>click</title><p>Click recorded.</p>",
                          content_type="text/html; charset=utf-8")
        return error(404, "unknown path " + path)

    # ---- answer side

    def _answer(self, answer, fault):
        """Sends the answer as the fault (if any) bends it; returns what the log shows as status."""
        name = fault["fault"] if fault else None
        if name == "delay" and self.state.stopping.wait(fault["seconds"]):
            return self._drop(reset=False)
        if name in ("reset", "close"):
            return self._drop(reset=name == "reset")
        if name == "huge":
            return self._stream(content.HUGE_BYTES, content.huge_chunks(), [])
        if name == "bomb":
            data = content.bomb()
            return self._stream(len(data), self._chunks(data), [("Content-Encoding", "gzip")])
        answer = self._replaced(answer, fault)
        body, headers = self._encoded(answer, fault)
        return self._send(answer.status, body, headers, fault)

    def _replaced(self, answer, fault):
        """The answer that the faults which stand in for the endpoint's own answer give."""
        name = fault["fault"] if fault else None
        if name in ("redirect_file", "redirect_http", "redirect_https"):
            location = {"redirect_file": "file:///etc/passwd",
                        "redirect_http": self.base + "/content/click/redirected"}.get(name)
            return Answer(302, body=b"", headers=[("Location", location or fault["location"])])
        if name == "status":
            status = fault["status"]
            return Answer(status, body=b"") if status < 200 or status in (204, 304) else \
                error(status, "fault: status %d" % status)
        if name == "png_huge":
            return Answer(body=content.png_claiming(50000, 50000), content_type="image/png")
        if name == "empty":
            return Answer(body=b"")
        return answer

    def _encoded(self, answer, fault):
        """The body bytes and headers: gzip as the request asks, unless the fault or a static file says else."""
        name = fault["fault"] if fault else None
        body = self._body_text(answer, fault)
        headers = [("Content-Type", answer.content_type)] + answer.headers
        asked = "gzip" in self.headers.get("Accept-Encoding", "").lower()
        zipped, labelled = (True, False) if answer.static_gzip else (asked, asked)
        if name in ("plain", "empty", "png_huge") or not body:
            zipped = labelled = False
        elif name == "gzip_no_header":
            zipped, labelled = True, False
        elif name in ("gzip_header", "truncated_gzip", "bad_crc"):
            zipped = labelled = True
        if zipped:
            body = {"truncated_gzip": content.truncated_gzip, "bad_crc": content.bad_crc}.get(
                name, content.gzipped)(body)
        if labelled:
            headers.append(("Content-Encoding", "gzip"))
        return body, headers

    def _body_text(self, answer, fault):
        if answer.body is not None:
            return answer.body
        value = answer.value
        name = fault["fault"] if fault else None
        if name == "invalid_json":
            return b'{"G":{"P":"http://unterminated, "Q":[{'
        if name == "deep_nesting":
            depth = fault["depth"]
            return b'{"Q":' + b"[" * depth + b"]" * depth + b"}"
        if name == "wrong_types":
            value = wrong_types(value)
        if name == "events_result" and isinstance(value, dict):
            value = dict(value, Result=fault["result"])
        return json.dumps(value, separators=(",", ":")).encode("utf-8")

    def _start(self, status, length, headers):
        self._note_status(status)
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(length))
        self.end_headers()

    def _send(self, status, body, headers, fault):
        name = fault["fault"] if fault else None
        try:
            self._start(status, len(body), headers)
            if name == "drip":
                self._drip(body, fault["bytes_per_second"])
            elif name == "stall":
                self.wfile.write(body[:fault["after_bytes"]])
                self.wfile.flush()
                self._hold()
            else:
                self.wfile.write(body)
        except OSError:
            self.close_connection = True
            return "client gone"
        return status

    @staticmethod
    def _chunks(data):
        for start in range(0, len(data), content.CHUNK):
            yield data[start:start + content.CHUNK]

    def _stream(self, length, chunks, headers):
        self.close_connection = True
        try:
            self._start(200, length, [("Content-Type", "application/octet-stream")] + headers)
            for chunk in chunks:
                if self.state.stopping.is_set():
                    break
                self.wfile.write(chunk)
        except OSError:
            return "client gone"
        return 200

    def _drip(self, body, rate):
        piece = max(1, int(rate / 10))
        for start in range(0, len(body), piece):
            self.wfile.write(body[start:start + piece])
            self.wfile.flush()
            if start + piece < len(body) and self.state.stopping.wait(piece / rate):
                break
        self.close_connection = True

    def _hold(self):
        """Keeps the connection open, sending nothing, until the client goes or the server stops."""
        self.close_connection = True
        while not self.state.stopping.is_set():
            readable, _, _ = select.select([self.connection], [], [], 0.2)
            if readable:
                try:
                    if not self.connection.recv(4096):
                        return
                except OSError:
                    return

    def _drop(self, reset):
        """Ends the connection without an answer: a TCP reset, or an orderly close."""
        self.close_connection = True
        self._note_status("reset" if reset else "closed")
        if reset:
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        else:
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        self.wfile.close()
        self.rfile.close()
        self.connection.close()
        return "reset" if reset else "closed"

    def finish(self):
        if not self.wfile.closed:
            super().finish()

    # ---- control endpoints (not recorded)

    def _control(self, method, path, query):
        body = self._read_body()
        if path in ("/", "/favicon.ico"):
            if path == "/favicon.ico":
                return self._send_json(404, {"error": "no icon"})
            return self._send(200, page.HTML.encode("utf-8"), [("Content-Type", "text/html; charset=utf-8")], None)
        if path == "/_dev/requests" and method in ("GET", "DELETE"):
            if method == "DELETE":
                self.state.log.clear()
                return self._send_json(200, [])
            return self._send_json(200, self.state.log.list())
        if path == "/_dev/faults":
            return self._faults(method, query, body)
        if path == "/_dev/info" and method == "GET":
            return self._send_json(200, self._info())
        return self._send_json(404, {"error": "unknown control %s %s" % (method, path)})

    def _faults(self, method, query, body):
        table = self.state.faults
        if method == "GET":
            return self._send_json(200, table.list())
        if method == "DELETE":
            table.clear(parse_qs(query).get("path", [None])[0])
            return self._send_json(200, table.list())
        if method != "POST":
            return self._send_json(405, {"error": "/_dev/faults takes GET, POST or DELETE"})
        try:
            return self._send_json(200, table.set(json.loads(body or b"null")))
        except (ValueError, faults.FaultError) as problem:
            return self._send_json(400, {"error": str(problem)})

    def _info(self):
        paths = (["/api" + p for p in API_PATHS] + ["/report", "/ev01/api/events", "/ev02/api/events",
                 "/stat/init/android/" + self.state.account])
        return {"base": self.base, "account": self.state.account, "paths": paths, "faults": faults.FAULTS,
                "effects": faults.EFFECTS}

    def _send_json(self, status, value):
        return self._send(status, json.dumps(value).encode("utf-8"),
                          [("Content-Type", "application/json"), ("Cache-Control", "no-store")], None)


def wrong_types(value):
    """The same members, each scalar of another JSON type (numbers become text, text a number)."""
    if isinstance(value, dict):
        return {k: wrong_types(v) for k, v in value.items()}
    if isinstance(value, list):
        return [wrong_types(v) for v in value] if value else {}
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, (int, float)):
        return str(value)
    if isinstance(value, str):
        return 12345
    return "null"


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, port, state):
        self.state = state
        super().__init__(("127.0.0.1", port), Handler)
