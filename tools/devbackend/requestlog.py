"""The record of every request the backend answered, oldest first, with the token masked."""

import collections
import re
import threading
import time

MAX_RECORDS = 10000  # the oldest go first; a long play session must not grow without end
_TOKEN = re.compile(r"(^|[?&])(token=)[^&\s\"]*")


def mask_query(text):
    """The text (a query, or a log line holding one) with the token's value as ***."""
    return _TOKEN.sub(r"\1\2***", text)


def headers_of(message):
    headers = {}
    for name, value in message.items():
        headers[name] = headers[name] + ", " + value if name in headers else value
    return headers


class RequestLog:
    def __init__(self):
        self._lock = threading.Lock()
        self._records = collections.deque(maxlen=MAX_RECORDS)
        self._next = 1

    def add(self, method, path, query, headers, fields):
        record = {"method": method, "path": path, "query": mask_query(query), "headers": headers,
                  "fields": fields, "seq": 0, "time": round(time.time() * 1000), "status": None,
                  "fault": None, "error": None, "notes": []}
        with self._lock:
            record["seq"] = self._next
            self._next += 1
            self._records.append(record)
        return record

    def list(self):
        with self._lock:
            return [dict(r) for r in self._records]

    def clear(self):
        with self._lock:
            self._records.clear()
