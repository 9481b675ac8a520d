"""The development backend over loopback: endpoints, authorisation, the request record, faults."""

import gzip
import json
import select
import socket
import struct
import time
import unittest
import zlib

import records
from backend import ACCOUNT, AUTH, Backend

import checks  # tools/devbackend, put on the path by backend
import forms

MEDIATION = [("Bundle", "com.toothyzoo"), ("GAID", "g-1"), ("GaidType", "1"), ("OSint", "android"),
             ("AdTypeId", "-99"), ("ResetQueue", "1")]


class BackendCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.backend = Backend()

    @classmethod
    def tearDownClass(cls):
        cls.backend.stop()

    def setUp(self):
        self.backend.control("DELETE", "/_dev/faults")
        self.backend.control("DELETE", "/_dev/requests")

    def post(self, path, fields=(("Bundle", "b"),), gzip=False):
        return self.backend.request("POST", path, fields=list(fields), gzip=gzip)

    def json_of(self, response, data):
        if response.getheader("Content-Encoding") == "gzip":
            data = gzip.decompress(data)
        return json.loads(data)


class Endpoints(BackendCase):
    # path, fields, record the answer reads as, extra check of the answer
    API = [
        ("/api/init", MEDIATION + [("AdTypeList", "0,1,2,3")], records.INIT,
         lambda t, a: t.assertEqual([q["A"] for q in a["Q"]], [0, 1, 2, 3])),
        ("/api/gs", MEDIATION[:4] + [("AdTypeId", "2")], records.SCENARIO,
         lambda t, a: t.assertEqual([q["A"] for q in a["Q"]], [2])),
        ("/api/gs", MEDIATION, records.SCENARIO, lambda t, a: t.assertEqual(len(a["Q"]), 4)),
        ("/api/ETReward", [("AdTypeId", "2"), ("RuleId", "301"), ("RewardIgnore", "0")], records.REWARD,
         lambda t, a: t.assertFalse(a["I"])),
        ("/api/ETRateApp", [("RuleId", "-1"), ("AdPriceLevel", "5")], records.RATE,
         lambda t, a: t.assertGreater(a["N"], 0)),
        ("/ev01/api/events", [("Uid", "u"), ("D", '[{"U0":"a"},{"U0":"b"},{"U0":"c"}]')], records.EVENTS,
         lambda t, a: t.assertEqual(a["Result"], 3)),
        ("/ev02/api/events", [("D", "[]")], records.EVENTS, lambda t, a: t.assertEqual(a["Result"], 0)),
    ] + [(path, [("Bundle", "b")], {}, lambda t, a: t.assertEqual(a, {}))
         for path in ("/api/session", "/api/install", "/api/ETAdLoaded", "/api/ETLoadFailed", "/api/ETShow",
                      "/api/ETShowError", "/api/ETClick", "/report")]

    def test_every_post_endpoint_answers_a_record_that_reads_plain_and_gzipped(self):
        for path, fields, record, check in self.API:
            for asked in (False, True):
                with self.subTest(path=path, gzip=asked):
                    query = "" if path.startswith("/ev") else AUTH
                    response, data = self.post(path + query, fields, gzip=asked)
                    self.assertEqual(response.status, 200, data)
                    self.assertEqual(response.getheader("Content-Encoding"), "gzip" if asked else None)
                    answer = json.loads(gzip.decompress(data) if asked else data)
                    self.assertEqual(records.problems(answer, record), [])
                    check(self, answer)

    def test_init_points_the_content_servers_at_this_backend(self):
        answer = self.json_of(*self.post("/api/init" + AUTH, MEDIATION))
        base = self.backend.url
        self.assertEqual((answer["G"]["P"], answer["G"]["RD"], answer["G"]["V"]),
                         (base + "/content/pic", base + "/content/click", base + "/content/video"))
        block = answer["Q"][0]["R"][0]["B"][0]
        response, data = self.backend.request("GET", "/content/pic" + block["S"])
        self.assertEqual((response.status, data[:8]), (200, b"\x89PNG\r\n\x1a\n"))

    def test_the_mirror_is_always_gzip_without_a_content_encoding(self):
        for asked in (False, True):
            with self.subTest(gzip=asked):
                response, data = self.backend.request("GET", "/stat/init/android/" + ACCOUNT, gzip=asked)
                self.assertEqual(response.status, 200)
                self.assertIsNone(response.getheader("Content-Encoding"))
                self.assertEqual(records.problems(json.loads(gzip.decompress(data)), records.INIT), [])
        self.assertEqual(self.backend.request("GET", "/stat/init/android/someone-else")[0].status, 404)

    def test_pictures_have_the_asked_size_up_to_the_limit(self):
        for width, height, status in [(1, 1, 200), (640, 100, 200), (2048, 2048, 200), (2049, 10, 404),
                                      (0, 10, 404)]:
            with self.subTest(size=(width, height)):
                response, data = self.backend.request("GET", "/content/pic/%dx%d/p.png" % (width, height))
                self.assertEqual(response.status, status)
                if status == 200:
                    self.assertEqual(response.getheader("Content-Type"), "image/png")
                    self.assertEqual(struct.unpack(">II", data[16:24]), (width, height))
                    rows = zlib.decompress(data[41:41 + struct.unpack(">I", data[33:37])[0]])
                    self.assertEqual(len(rows), height * (1 + 3 * width))

    def test_videos_are_the_same_bytes_for_the_same_name(self):
        first = self.backend.request("GET", "/content/video/a.mp4")[1]
        self.assertEqual(first, self.backend.request("GET", "/content/video/a.mp4")[1])
        self.assertNotEqual(first, self.backend.request("GET", "/content/video/b.mp4")[1])
        self.assertGreater(len(first), 100000)

    def test_clicks_answer(self):
        self.assertEqual(self.backend.request("GET", "/content/click/promo1")[0].status, 200)

    def test_methods_and_unknown_paths(self):
        for method, path, status in [("GET", "/api/init" + AUTH, 405), ("POST", "/api/nothing" + AUTH, 404),
                                     ("GET", "/ev01/api/events", 405), ("POST", "/content/pic/1x1/a.png", 405),
                                     ("GET", "/elsewhere", 404), ("POST", "/ev03/api/events", 405)]:
            with self.subTest(method=method, path=path):
                self.assertEqual(self.backend.request(method, path)[0].status, status)


class Authorisation(BackendCase):
    def test_api_paths_and_report_need_the_account_and_token(self):
        for path in ("/api/init", "/api/ETShow", "/report"):
            for query, status in [("", 401), ("?id=%s" % ACCOUNT, 401), ("?id=%s&token=wrong" % ACCOUNT, 401),
                                  ("?id=other&token=dev-token-5f2c9a71", 401), (AUTH, 200)]:
                with self.subTest(path=path, query=query):
                    self.assertEqual(self.post(path + query)[0].status, status)

    def test_events_and_mirror_carry_no_query(self):
        self.assertEqual(self.post("/ev01/api/events", [("D", "[]")])[0].status, 200)
        self.assertEqual(self.backend.request("GET", "/stat/init/ios/" + ACCOUNT)[0].status, 200)


class Record(BackendCase):
    def test_fields_in_order_with_the_token_masked(self):
        fields = [("Bundle", "com.toothyzoo"), ("Lang", "Русский"), ("Details", "a&b=c\r\n--x"),
                  ("Bundle", "again"), ("Empty", "")]
        self.backend.request("POST", "/api/install" + AUTH + "&x=1", fields=fields,
                             headers={"Accept-Encoding": "", "X-Test": "yes"})
        [record] = self.backend.requests()
        self.assertEqual((record["method"], record["path"]), ("POST", "/api/install"))
        self.assertEqual(record["query"], "id=dev-account&token=***&x=1")
        self.assertEqual(record["fields"], [list(f) for f in fields])
        self.assertEqual(record["headers"]["X-Test"], "yes")
        self.assertEqual(record["headers"]["Accept-Encoding"], "")
        self.assertNotIn("dev-token-5f2c9a71", json.dumps(self.backend.requests()))
        self.assertEqual(record["notes"], ["Bundle sent 2 times", "not a field of this request: Lang, Details, Empty",
                                           "missing GaidType", "Empty is empty (an empty text is left out)"])

    def test_oldest_first_control_paths_unrecorded_and_delete_clears(self):
        self.post("/ev01/api/events", [("D", "[]")])
        self.backend.request("GET", "/content/click/x")
        self.backend.control("GET", "/_dev/faults")
        self.backend.request("GET", "/")
        self.assertEqual([r["path"] for r in self.backend.requests()], ["/ev01/api/events", "/content/click/x"])
        self.backend.control("DELETE", "/_dev/requests")
        self.assertEqual(self.backend.requests(), [])

    def test_requests_sharing_a_connection_keep_their_own_status(self):
        self.backend.set_fault("/api/ETClick", "status", status=503, times=1)
        connection = self.backend.connection()
        statuses = []
        for path in ("/api/ETClick" + AUTH, "/api/ETClick" + AUTH, "/_dev/requests"):
            connection.request("POST" if path.startswith("/api") else "GET", path, body=b"")
            response = connection.getresponse()
            response.read()
            statuses.append(response.status)
        connection.close()
        self.assertEqual(statuses, [503, 200, 200])
        self.assertEqual([r["status"] for r in self.backend.requests()], [503, 200])

    def test_a_malformed_form_is_refused_and_recorded_with_its_error(self):
        response, _ = self.backend.request("POST", "/api/install" + AUTH, body=b"--other\r\n",
                                           headers={"Content-Type": "multipart/form-data; boundary=b"})
        self.assertEqual(response.status, 400)
        [record] = self.backend.requests()
        self.assertIn("boundary", record["error"])
        self.assertEqual(record["status"], 400)


class FormParser(unittest.TestCase):
    def test_multipart_cases(self):
        ok = b'--b\r\nContent-Disposition: form-data; name="a"\r\n\r\n1\r\n--b\r\n' \
             b'Content-Disposition: form-data; name="b"\r\nContent-Type: text/plain\r\n\r\n\r\n--b--\r\n'
        self.assertEqual(forms.parse_form('multipart/form-data; boundary="b"', ok), [["a", "1"], ["b", ""]])
        self.assertEqual(forms.parse_form("application/x-www-form-urlencoded", b"a=1&b=%C3%A4"),
                         [["a", "1"], ["b", "ä"]])
        self.assertEqual(forms.parse_form("", b""), [])
        for content_type, body in [("multipart/form-data; boundary=b", ok[:-9]),
                                   ("multipart/form-data; boundary=b", b'--b\r\nX: y\r\n\r\nv\r\n--b--'),
                                   ("multipart/form-data", ok), ("text/plain", b"x")]:
            with self.subTest(body=body[:30]):
                with self.assertRaises(forms.FormError):
                    forms.parse_form(content_type, body)


class FieldChecks(unittest.TestCase):
    SHOW = [("Bundle", "b"), ("GAID", "g"), ("GaidType", "1"), ("OSint", "android"), ("AdNetworkId", "2"),
            ("AdPriceLevel", "2"), ("TambroAdId", "dev-1"), ("BundleVer", "7"), ("AdTypeId", "0"),
            ("T", "12000000"), ("SDKVerC", "6.1.5.2"), ("RuleId", "101")]

    def test_departures_from_the_expected_form_are_noted(self):
        without_texts = [f for f in self.SHOW if f[0] not in ("TambroAdId", "OSint")]
        swapped = self.SHOW[:4] + [self.SHOW[5], self.SHOW[4]] + self.SHOW[6:]
        cases = [
            ("/api/ETShow", self.SHOW, []),
            ("/api/ETShow", without_texts, []),
            ("/api/ETShow", swapped, ["order is"]),
            ("/api/ETShow", self.SHOW + [("Extra", "x")], ["not a field of this request: Extra"]),
            ("/api/ETShow", self.SHOW[:-1], ["missing RuleId"]),
            ("/api/ETShow", self.SHOW[:-1] + [("RuleId", "1.5")], ["RuleId is not an integer"]),
            ("/api/ETShow", self.SHOW[:-1] + [("RuleId", "1"), ("RuleId", "2")], ["RuleId sent 2 times"]),
            ("/api/ETShow", [("Bundle", "")] + self.SHOW[1:], ["Bundle is empty"]),
            ("/api/gs", [("Test", "0"), ("ResetQueue", "1")], ["missing GaidType", "missing H", "missing W",
                                                               "missing ScreenOrientation", "missing AdTypeId"]),
            ("/ev01/api/events", [("GaidType", "1"), ("Uid", "0"), ("D", '[{"U0":"a","U1":"b","U2":"c","U3":"1","T":5}]')], []),
            ("/ev02/api/events", [("GaidType", "1"), ("Uid", "0"), ("D", '[{"U0":"a"}]')], ["D[0] is not an object"]),
            ("/ev02/api/events", [("GaidType", "1"), ("Uid", "0"), ("D", '[{"U0":"a"b"}]')], ["D is not JSON"]),
            ("/content/click/x", [("Anything", "")], []),
        ]
        for path, fields, expected in cases:
            with self.subTest(path=path, fields=fields):
                found = checks.notes(path, [list(f) for f in fields])
                self.assertEqual(len(found), len(expected), found)
                for note, start in zip(found, expected):
                    self.assertIn(start, note)


def raw_exchange(backend, path, fields=(("Bundle", "b"),), gzip=False, read_timeout=10):
    """Sends one POST on a raw socket; returns the socket, the head text and the body bytes so far."""
    from backend import BOUNDARY, multipart
    body = multipart(list(fields))
    head = ("POST %s HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=%s\r\n"
            "Content-Length: %d\r\n%s\r\n" % (path, BOUNDARY, len(body),
                                              "Accept-Encoding: gzip\r\n" if gzip else ""))
    sock = socket.create_connection(("127.0.0.1", backend.port), timeout=read_timeout)
    received = b""
    try:
        sock.sendall(head.encode() + body)
        while b"\r\n\r\n" not in received:
            chunk = sock.recv(65536)
            if not chunk:
                break
            received += chunk
    except OSError:
        sock.close()
        raise
    head_text, _, rest = received.partition(b"\r\n\r\n")
    return sock, head_text.decode("latin-1"), rest


def header(head, name):
    for line in head.split("\r\n")[1:]:
        key, _, value = line.partition(":")
        if key.strip().lower() == name.lower():
            return value.strip()
    return None


class Faults(BackendCase):
    INIT = "/api/init" + AUTH

    def answer(self, fault, path="/api/init", gzip=False, **params):
        self.backend.set_fault(path, fault, **params)
        return self.post(path + ("" if path.startswith("/ev") else AUTH), MEDIATION, gzip=gzip)

    def test_content_faults(self):
        # fault, params, gzip asked, check(response, body)
        def gz(data):
            return gzip.decompress(data)
        cases = [
            ("status", {"status": 503}, False, lambda r, d: self.assertEqual(r.status, 503)),
            ("status", {"status": 400}, True, lambda r, d: self.assertEqual((r.status, gz(d)[:1]), (400, b"{"))),
            ("status", {"status": 404}, False, lambda r, d: self.assertEqual(r.status, 404)),
            ("status", {"status": 500}, False, lambda r, d: self.assertEqual(r.status, 500)),
            ("empty", {}, True, lambda r, d: self.assertEqual((r.status, d, r.getheader("Content-Encoding")),
                                                              (200, b"", None))),
            ("plain", {}, True, lambda r, d: self.assertEqual(
                (r.getheader("Content-Encoding"), json.loads(d)["G"]["SessionPeriod"]), (None, 60))),
            ("gzip_no_header", {}, False, lambda r, d: self.assertEqual(
                (r.getheader("Content-Encoding"), json.loads(gz(d))["G"]["K"]), (None, 1))),
            ("gzip_header", {}, False, lambda r, d: self.assertEqual(
                (r.getheader("Content-Encoding"), json.loads(gz(d))["G"]["K"]), ("gzip", 1))),
            ("truncated_gzip", {}, False, lambda r, d: self.assertRaises(EOFError, gz, d)),
            ("bad_crc", {}, True, lambda r, d: self.assertRaises(gzip.BadGzipFile, gz, d)),
            ("invalid_json", {}, False, lambda r, d: self.assertRaises(ValueError, json.loads, d)),
            ("invalid_json", {}, True, lambda r, d: self.assertRaises(ValueError, json.loads, gz(d))),
            ("deep_nesting", {"depth": 3000}, False,
             lambda r, d: self.assertEqual(d, b'{"Q":' + b"[" * 3000 + b"]" * 3000 + b"}")),
            ("redirect_file", {}, False, lambda r, d: self.assertEqual(
                (r.status, r.getheader("Location")), (302, "file:///etc/passwd"))),
            ("redirect_http", {}, False, lambda r, d: self.assertEqual(
                (r.status, r.getheader("Location")), (302, self.backend.url + "/content/click/redirected"))),
            ("redirect_https", {"location": "https://127.0.0.1:9/x"}, False, lambda r, d: self.assertEqual(
                (r.status, r.getheader("Location")), (302, "https://127.0.0.1:9/x"))),
            ("png_huge", {}, False, lambda r, d: self.assertEqual(
                (d[:8], struct.unpack(">II", d[16:24])), (b"\x89PNG\r\n\x1a\n", (50000, 50000)))),
        ]
        for fault, params, asked, check in cases:
            with self.subTest(fault=fault, params=params, gzip=asked):
                check(*self.answer(fault, gzip=asked, **params))
        self.assertEqual([r["fault"] for r in self.backend.requests()], [c[0] for c in cases])

    def test_wrong_types_keep_the_names_and_change_every_type(self):
        right = self.json_of(*self.post(self.INIT, MEDIATION))
        wrong = self.json_of(*self.answer("wrong_types"))
        self.assertEqual(sorted(wrong), sorted(right))
        self.assertEqual(sorted(wrong["G"]), sorted(right["G"]))
        self.assertIsInstance(wrong["G"]["SessionPeriod"], str)
        self.assertIsInstance(wrong["G"]["P"], int)
        self.assertIsInstance(wrong["R"]["I"], str)
        problems = records.problems(wrong, records.INIT)
        self.assertTrue(any("SessionPeriod" in p for p in problems), problems)

    def test_events_result(self):
        for result in (2**40, -1, "3"):
            with self.subTest(result=result):
                _, data = self.answer("events_result", "/ev01/api/events", result=result)
                self.assertEqual(json.loads(data), {"Result": result})

    def test_reset_and_close_end_without_an_answer(self):
        self.backend.set_fault("/api/init", "reset")
        with self.assertRaises(ConnectionResetError):
            raw_exchange(self.backend, self.INIT)
        self.backend.set_fault("/api/init", "close")
        sock, head, rest = raw_exchange(self.backend, self.INIT)
        sock.close()
        self.assertEqual((head, rest), ("", b""))
        self.assertEqual([r["status"] for r in self.backend.requests()], ["reset", "closed"])

    def test_delay_holds_the_headers_back(self):
        started = time.monotonic()
        response, data = self.answer("delay", seconds=0.4)
        self.assertGreaterEqual(time.monotonic() - started, 0.35)  # a lower bound only: a slow machine passes
        self.assertEqual(response.status, 200)
        self.assertEqual(records.problems(json.loads(data), records.INIT), [])

    def test_drip_sends_the_whole_answer_slowly(self):
        whole = self.post(self.INIT, MEDIATION)[1]
        started = time.monotonic()
        _, data = self.answer("drip", bytes_per_second=len(whole) * 2)
        self.assertEqual(data, whole)
        self.assertGreaterEqual(time.monotonic() - started, 0.3)  # at least four pauses of 0.1 s

    def test_stall_sends_part_then_holds_while_others_are_answered(self):
        self.backend.set_fault("/api/init", "stall", after_bytes=7)
        sock, head, rest = raw_exchange(self.backend, self.INIT)
        while len(rest) < 7:
            rest += sock.recv(100)
        self.assertEqual(rest, b'{"G":{"')
        self.assertGreater(int(header(head, "Content-Length")), 7)
        # Another request is answered while this one is held.
        self.assertEqual(self.post("/api/gs" + AUTH, MEDIATION)[0].status, 200)
        self.assertEqual(select.select([sock], [], [], 0.5)[0], [])
        sock.close()

    def test_huge_is_streamed_without_holding_it_in_memory(self):
        self.backend.set_fault("/api/init", "huge")
        sock, head, rest = raw_exchange(self.backend, self.INIT)
        self.assertEqual(int(header(head, "Content-Length")), 200 * 1024 * 1024)
        self.assertTrue(rest.startswith(b'{"Result":0') or len(rest) < 11)
        received = len(rest)
        while received < 100 * 1024 * 1024:
            received += len(sock.recv(1 << 20))
        self.assertLess(peak_memory_kib(self.backend.process.pid), 150 * 1024)
        sock.close()

    def test_bomb_is_a_small_gzip_of_a_gibibyte(self):
        self.backend.set_fault("/api/init", "bomb")
        sock, head, rest = raw_exchange(self.backend, self.INIT)
        length = int(header(head, "Content-Length"))
        self.assertEqual(header(head, "Content-Encoding"), "gzip")
        self.assertLess(length, 2 * 1024 * 1024)
        data = rest
        while len(data) < length:
            data += sock.recv(1 << 20)
        sock.close()
        self.assertEqual(struct.unpack("<I", data[-4:])[0], 1 << 30)
        inflater = zlib.decompressobj(31)
        self.assertEqual(inflater.decompress(data[:65536], 1 << 20), bytes(1 << 20))
        self.assertLess(peak_memory_kib(self.backend.process.pid), 150 * 1024)

    def test_times_star_replacement_and_clearing(self):
        self.backend.set_fault("*", "status", status=500)
        self.backend.set_fault("/api/init", "status", status=503, times=2)
        self.assertEqual(self.post(self.INIT, MEDIATION)[0].status, 503)
        self.assertEqual(self.backend.control("GET", "/_dev/faults")[1][1]["times"], 1)
        self.assertEqual(self.post(self.INIT, MEDIATION)[0].status, 503)
        self.assertEqual(self.post(self.INIT, MEDIATION)[0].status, 500)  # its own is used up; "*" remains
        self.assertEqual(self.post("/ev02/api/events", [("D", "[]")])[0].status, 500)
        self.backend.set_fault("*", "status", status=404)
        self.assertEqual(self.post(self.INIT, MEDIATION)[0].status, 404)
        self.assertEqual(self.backend.control("DELETE", "/_dev/faults?path=*")[1], [])
        self.assertEqual(self.post(self.INIT, MEDIATION)[0].status, 200)

    def test_bad_faults_are_refused_with_a_reason(self):
        for spec in [{"path": "/api/init", "fault": "nope"}, {"path": "api", "fault": "reset"},
                     {"path": "/_dev/faults", "fault": "reset"}, {"path": "/x", "fault": "status", "status": "a"},
                     {"path": "/x", "fault": "delay", "seconds": -1}, {"path": "/x", "fault": "reset", "times": 0},
                     [1]]:
            with self.subTest(spec=spec):
                status, answer = self.backend.control("POST", "/_dev/faults", spec)
                self.assertEqual(status, 400)
                self.assertTrue(answer["error"])
        self.assertEqual(self.backend.control("GET", "/_dev/faults")[1], [])


class Process(unittest.TestCase):
    def test_its_log_lines_mask_the_token(self):
        backend = Backend(quiet=False)
        backend.request("POST", "/api/install" + AUTH, fields=[("Bundle", "b")])
        backend.request("POST", "/report?token=dev-token-5f2c9a71&id=" + ACCOUNT, fields=[("Bundle", "b")])
        log = backend.stop()
        self.assertIn("/api/install?id=dev-account&token=*** ", log)
        self.assertIn("/report?token=***&id=", log)
        self.assertNotIn("dev-token-5f2c9a71", log)

    def test_sigterm_ends_it_while_a_connection_stalls(self):
        backend = Backend()
        backend.set_fault("/api/init", "stall", after_bytes=1)
        sock, _, _ = raw_exchange(backend, "/api/init" + AUTH)
        backend.process.terminate()
        self.assertEqual(backend.process.wait(timeout=30), 0)
        sock.close()
        backend.stop()


def peak_memory_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))


if __name__ == "__main__":
    unittest.main()
