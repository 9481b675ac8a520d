#!/usr/bin/env python3
"""A headless run against the development backend, paced to real time as a
device is: the backend's record shows what a start sends, each request with
its fields in order and the token masked in its query. The first run of an
installation reports the install, the next one (same data folder) does not and
keeps the client id; the init answer is applied to the local store; a pause
and the end of the run report the seconds played, without the paused time.
The token reaches neither the log nor the trace.
Usage: check.py <toothyzoo> <work dir> (the binary is run with --no-realtime first)."""
import json
import shutil
import sqlite3
import subprocess
import sys
import urllib.request
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[2]
DEV = ROOT / "resources" / "Tambro" / "config.dev.json"
BACKEND = ROOT / "tools" / "devbackend" / "run"
FACADE = json.loads(DEV.read_text())["VivuriDev"]
ACCOUNT, TOKEN = FACADE["vivuriDevAccountId"], FACADE["vivuriDevToken"]  # the development login, from its file
SECONDS = 3

DEFAULT = ["Bundle", "GAID", "GaidType", "OSint"]
INSTALL = DEFAULT + ["SDKVerC", "UtmRaw"]  # the desktop plug-in's referrer
INIT = DEFAULT + ["Test", "SDKVerC", "BundleVer", "H", "W", "ScreenOrientation", "Lang", "OSV", "Make", "Model",
                  "AdTypeId", "ResetQueue", "AdTypeList"]  # no "YOB", no "Gender" for a children's rating
SESSION = DEFAULT + ["OSV", "BundleVer", "TimerSec", "SDKVerC"]
# Paused for half a second of the three.
SCRIPT = '{"t":1.5,"type":"pause"}\n{"t":2.0,"type":"resume"}\n'


def start_backend() -> tuple[subprocess.Popen, str]:
    backend = subprocess.Popen([str(BACKEND), "--port", "0", "--quiet"], stdout=subprocess.PIPE, text=True)
    url = backend.stdout.readline().strip()
    assert url.startswith("http://127.0.0.1:"), url
    return backend, url


def control(url: str, method: str, path: str) -> list:
    with urllib.request.urlopen(urllib.request.Request(url + path, method=method), timeout=30) as answer:
        body = answer.read()
    return json.loads(body) if body else []


def run(binary: str, work: Path, name: str, config: Path, url: str) -> tuple[list[dict], list[dict], str]:
    control(url, "DELETE", "/_dev/requests")
    trace = work / f"{name}.jsonl"
    args = [binary, "--headless", "--realtime", "--verbose", "--seconds", str(SECONDS), "--data-dir",
            str(work / "data"), "--config", str(config), "--script", str(work / "pause.jsonl"), "--events", str(trace)]
    done = subprocess.run(args, capture_output=True, text=True, timeout=120)
    assert done.returncode == 0, (name, done.returncode, done.stderr[-2000:])
    events = [json.loads(line) for line in trace.read_text().splitlines()]
    record = control(url, "GET", "/_dev/requests")
    # The own network's creatives are downloads of the content server, not reports of the start.
    content = [r for r in record if r["path"].startswith("/content/")]
    assert all(r["method"] == "GET" and r["status"] == 200 for r in content), (name, content)
    return [r for r in record if r not in content], events, done.stderr


def names(request: dict) -> list[str]:
    return [f[0] for f in request["fields"]]


def value(request: dict, name: str) -> str:
    return dict(request["fields"])[name]


def check_record(name: str, record: list[dict], expected: list[tuple[str, list[str]]]) -> None:
    assert [(r["path"], names(r)) for r in record] == expected, (name, [(r["path"], names(r)) for r in record])
    for r in record:
        assert r["method"] == "POST" and r["status"] == 200, (name, r)
        assert r["query"] == "id=dev-account&token=***", (name, r["query"])
        assert not r["notes"], (name, r["path"], r["notes"])


def main() -> int:
    binary, work = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    (work / "pause.jsonl").write_text(SCRIPT)
    backend, url = start_backend()
    try:
        config = json.loads(DEV.read_text())
        config["backend"] = {k: v.replace("http://127.0.0.1:8765", url) for k, v in config["backend"].items()}
        config_file = work / "config.json"
        config_file.write_text(json.dumps(config))

        first, events, err = run(binary, work, "first", config_file, url)
        sessions = [("/api/session", SESSION)] * 2
        check_record("first", first, [("/api/init", INIT), ("/api/install", INSTALL)] + sessions)
        init, install = first[0], first[1]
        assert (value(init, "Test"), value(init, "AdTypeId"), value(init, "ResetQueue")) == ("1", "-2", "1"), init
        assert (value(init, "H"), value(init, "W"), value(init, "AdTypeList")) == ("720", "1280", "0,1,3"), init
        assert value(init, "Bundle") == "com.toothyzoo.dentist" and value(init, "SDKVerC") == "6.1.5.2", init
        assert value(install, "GAID") == value(init, "GAID") != "", install
        assert "utm_medium=organic" in value(install, "UtmRaw"), install
        # Played 1.5 s, paused, then played to the end: 1.5 s and 2.5 s, less a frame, in whole seconds.
        assert [value(r, "TimerSec") for r in first[2:]] == ["1", "2"], first[2:]
        assert any(e["ev"] == "http" and e.get("endpoint") == "/api/init" for e in events), "no request traced"
        for secret in (TOKEN, ACCOUNT):
            assert secret not in err and secret not in json.dumps(events), secret

        # The init answer's content servers are in the local store.
        with sqlite3.connect(work / "data" / "prefs.sqlite") as db:
            stored = dict(db.execute("SELECT key, value FROM prefs WHERE key LIKE 'mk_domenUrl%'"))
        assert stored.get("mk_domenUrlImage") == url + "/content/pic", stored

        second, _, err = run(binary, work, "second", config_file, url)
        check_record("second", second, [("/api/init", INIT)] + sessions)
        assert value(second[0], "GAID") == value(init, "GAID"), "the client id changed between runs"
        assert TOKEN not in err
    finally:
        backend.terminate()
        backend.wait(timeout=30)
    print("backend_run: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
