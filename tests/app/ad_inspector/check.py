#!/usr/bin/env python3
"""The ad inspector in whole runs. Without a test configuration (the shipped
file) both of its flags are refused with one error line and play goes on, with
no dump. On a test configuration, closed, it changes nothing of play: the
trace of an autoplay run is the one of the same run without it. Against the
development backend, the dump written at exit lists, per kind, the trace's
last ad events exactly, units only of networks the trace shows for that kind,
and no rule counting more showings than the trace shows of it; --ad-inspector
opens its view at start.
Usage: check.py <toothyzoo> <work dir> (the binary is run with --no-realtime first)."""
import json
import shutil
import subprocess
import sys
import urllib.request
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[2]
DEV = ROOT / "resources" / "Tambro" / "config.dev.json"
OFFLINE = HERE.parent / "offline.json"
BACKEND = ROOT / "tools" / "devbackend" / "run"
KEPT = 16
ENUMERATORS = {"Banner": "_BANNER", "Interstitial": "_INTERSTITIAL", "Reward": "_REWARD", "gametop": "_GAME_TOP"}


def run(binary: str, work: Path, name: str, *args: str) -> tuple[subprocess.CompletedProcess, list[dict]]:
    trace = work / f"{name}.jsonl"
    done = subprocess.run([binary, "--headless", "--seed", "1", "--data-dir", str(work / name), "--events", str(trace),
                           *args], capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, (name, done.returncode, done.stderr[-2000:])
    return done, [json.loads(line) for line in trace.read_text().splitlines()]


def with_inspector(source: Path, target: Path, backend: str = "") -> Path:
    config = json.loads(source.read_text())
    if backend:
        config["backend"] = {k: v.replace("http://127.0.0.1:8765", backend) for k, v in config["backend"].items()}
    config["qa"] = {"adInspector": True}
    target.write_text(json.dumps(config))
    return target


def check_refused(binary: str, work: Path) -> None:
    for flags in (["--ad-inspector", "--ad-inspector-dump", str(work / "refused.json")],
                  ["--ad-inspector-dump", str(work / "refused.json")]):
        done, events = run(binary, work, "shipped", "--seconds", "1", *flags)
        lines = [l for l in done.stderr.splitlines() if "ad inspector" in l]
        assert len(lines) == 1 and lines[0].startswith("[error] ad inspector refused: the configuration "), lines
        assert "config.json" in lines[0] and "is not a test configuration" in lines[0], lines[0]
        assert not (work / "refused.json").exists(), "a refused dump was written"
        assert not any(e["ev"] == "view" and e.get("name") == "adInspector" for e in events)


def without_config_line(events: list[dict]) -> list[dict]:
    return [e for e in events if e["ev"] != "config"]


def check_closed_changes_nothing(binary: str, work: Path) -> None:
    test = with_inspector(OFFLINE, work / "offline-qa.json")
    _, plain = run(binary, work, "plain", "--autoplay", "1", "--config", str(OFFLINE))
    _, closed = run(binary, work, "closed", "--autoplay", "1", "--config", str(test))
    assert any(e["ev"] == "done" for e in plain), "the treatment was not played"
    assert without_config_line(plain) == without_config_line(closed), "the closed inspector changed the run"


def traced_events(events: list[dict], kind: str) -> list[dict]:
    out = [{k: v for k, v in e.items() if k != "ev"} for e in events if e["ev"] == "ad" and e["kind"] == kind]
    return out[-KEPT:]


def check_dump(binary: str, work: Path) -> None:
    backend = subprocess.Popen([str(BACKEND), "--port", "0", "--quiet"], stdout=subprocess.PIPE, text=True)
    try:
        url = backend.stdout.readline().strip()
        assert url.startswith("http://127.0.0.1:"), url
        config = with_inspector(DEV, work / "dev-qa.json", url)
        dump = work / "dump.json"
        _, events = run(binary, work, "backend", "--autoplay", "1", "--config", str(config),
                        "--ad-inspector", "--ad-inspector-dump", str(dump))
        assert urllib.request.urlopen(url + "/_dev/requests", timeout=30).status == 200
    finally:
        backend.terminate()
        backend.wait(timeout=30)
    snapshot = json.loads(dump.read_text())
    assert snapshot["f"] >= max(e["f"] for e in events), "the dump was written before the run's end"
    assert set(snapshot["kinds"]) == set(ENUMERATORS), snapshot["kinds"].keys()
    asked = 0
    for kind, record in snapshot["kinds"].items():
        assert record["events"] == traced_events(events, kind), (kind, record["events"], traced_events(events, kind))
        asked += sum(e["op"] == "request" for e in record["events"])
        traced = {e["network"] for e in events if e["ev"] == "adunit" and e["kind"] == ENUMERATORS[kind]}
        for unit in record.get("units", []):
            # A unit made for a rule that never came up (status _NULL) has done nothing to trace.
            assert unit["network"] in traced or unit["status"] == "_NULL", (kind, unit, traced)
            assert len(unit["locks"]) == 3, unit
        # A rule counts a showing only after the scheduler traced it on screen (a reinstalled list starts at 0).
        shown = [e.get("rule") for e in events
                 if e["ev"] == "ad" and e["kind"] == kind and e["op"] == "show" and "callback" not in e]
        for rule in record.get("rules", []):
            assert rule["limit"] < 0 or rule["count"] <= rule["limit"], (kind, rule)
            assert rule["count"] <= shown.count(rule["rule"]), (kind, rule, shown)
    assert asked > 0, "the run asked for no ad at all"
    opened = [e for e in events if e["ev"] == "view" and e.get("name") == "adInspector"]
    assert [e["op"] for e in opened] == ["show"], opened


def main() -> int:
    binary, work = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    check_refused(binary, work)
    check_closed_changes_nothing(binary, work)
    check_dump(binary, work)
    print("ad_inspector: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
