"""Fault knobs: one fault per path ("*" = every path), set through /_dev/faults."""

import threading

# Each fault with its parameters and their defaults.
FAULTS = {
    "delay": {"seconds": 5.0},
    "drip": {"bytes_per_second": 1.0},
    "stall": {"after_bytes": 0},
    "status": {"status": 500},
    "reset": {},
    "close": {},
    "empty": {},
    "plain": {},
    "gzip_no_header": {},
    "gzip_header": {},
    "truncated_gzip": {},
    "bad_crc": {},
    "bomb": {},
    "huge": {},
    "invalid_json": {},
    "wrong_types": {},
    "deep_nesting": {"depth": 100000},
    "redirect_file": {},
    "redirect_http": {},
    "redirect_https": {"location": "https://127.0.0.1:1/"},
    "png_huge": {},
    "events_result": {"result": -1},
}

# What each fault does, for the page.
EFFECTS = {
    "delay": "waits that long before sending the headers",
    "drip": "sends the answer at that many bytes per second",
    "stall": "sends that many body bytes, then holds the connection open, sending nothing",
    "status": "answers that HTTP status with a small JSON error",
    "reset": "ends the connection with a TCP reset, no answer",
    "close": "closes the connection without an answer",
    "empty": "200 with an empty body",
    "plain": "plain JSON even when gzip was asked",
    "gzip_no_header": "a gzip body without Content-Encoding",
    "gzip_header": "a gzip body with Content-Encoding, even when gzip was not asked",
    "truncated_gzip": "a gzip body cut in half (no trailer)",
    "bad_crc": "a gzip body whose CRC does not match",
    "bomb": "about 1 MiB of gzip that inflates to 1 GiB of zeros",
    "huge": "a 200 MiB body, streamed",
    "invalid_json": "text that is not JSON",
    "wrong_types": "the answer's member names with values of the wrong JSON types",
    "deep_nesting": "{\"Q\": followed by that many nested arrays",
    "redirect_file": "302 to file:///etc/passwd",
    "redirect_http": "302 to plain http on this server",
    "redirect_https": "302 to the given location",
    "png_huge": "a PNG whose header says 50000x50000",
    "events_result": "the answer's Result member set to that value",
}

MAX_DEPTH = 10_000_000


class FaultError(ValueError):
    pass


def _number(fault, name, value, minimum):
    if isinstance(value, bool) or not isinstance(value, (int, float)) or value < minimum:
        raise FaultError("%s: %s must be a number of at least %s" % (fault, name, minimum))
    return value


def validate(spec):
    """The fault as stored: path, fault, its parameters (defaults filled in) and times."""
    if not isinstance(spec, dict):
        raise FaultError("a fault is a JSON object")
    path, name = spec.get("path"), spec.get("fault")
    if not isinstance(path, str) or not (path == "*" or path.startswith("/")) or path.startswith("/_dev"):
        raise FaultError('"path" must be "*" or a path starting with "/" (not /_dev)')
    if name not in FAULTS:
        raise FaultError('"fault" must be one of: ' + ", ".join(FAULTS))
    fault = {"path": path, "fault": name}
    for parameter, default in FAULTS[name].items():
        fault[parameter] = spec.get(parameter, default)
    if name in ("delay", "drip"):
        key = "seconds" if name == "delay" else "bytes_per_second"
        _number(name, key, fault[key], 0 if name == "delay" else 0.01)
    if name == "stall":
        fault["after_bytes"] = int(_number(name, "after_bytes", fault["after_bytes"], 0))
    if name == "status":
        fault["status"] = int(_number(name, "status", fault["status"], 100))
        if fault["status"] > 599:
            raise FaultError("status: status must be 100..599")
    if name == "deep_nesting":
        fault["depth"] = int(_number(name, "depth", fault["depth"], 1))
        if fault["depth"] > MAX_DEPTH:
            raise FaultError("deep_nesting: depth at most %d" % MAX_DEPTH)
    if name == "redirect_https" and not isinstance(fault["location"], str):
        raise FaultError("redirect_https: location must be text")
    if "times" in spec and spec["times"] is not None:
        fault["times"] = int(_number(name, "times", spec["times"], 1))
    return fault


class FaultTable:
    def __init__(self):
        self._lock = threading.Lock()
        self._faults = {}

    def set(self, spec):
        fault = validate(spec)
        with self._lock:
            self._faults[fault["path"]] = fault
        return fault

    def clear(self, path=None):
        with self._lock:
            if path is None:
                self._faults.clear()
            else:
                self._faults.pop(path, None)

    def list(self):
        with self._lock:
            return [dict(f) for f in self._faults.values()]

    def take(self, path):
        """The fault for a request to path (its own before "*"), counting one use."""
        with self._lock:
            fault = self._faults.get(path) or self._faults.get("*")
            if fault is None:
                return None
            if "times" in fault:
                fault["times"] -= 1
                if fault["times"] <= 0:
                    del self._faults[fault["path"]]
            return dict(fault)
