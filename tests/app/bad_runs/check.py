#!/usr/bin/env python3
"""Whole runs given bad input end with a clear message and the right exit code,
and lose nothing: a trace that cannot be written fails the run, an output
that names an input is refused before the input is touched, an unbounded
frame step is refused. The quit button opens the exit offer, whose quit ends the run
with a quit event and exit code 0.
Usage: check.py <toothyzoo> <work dir>"""
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path
# Without a backend the start-up does not wait on the network, so taps at fixed times land.
OFFLINE = Path(__file__).resolve().parent.parent / "offline.json"


def run(binary: str, work: Path, *args: str) -> subprocess.CompletedProcess:
    return subprocess.run([binary, "--headless", "--data-dir", str(work / "data"), "--config", str(OFFLINE), *args],
                          capture_output=True, text=True, timeout=120)


def events(path: Path) -> list[dict]:
    return [json.loads(line) for line in path.read_text().splitlines()]


def main() -> int:
    binary, work = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)

    if Path("/dev/full").exists():
        done = run(binary, work, "--frames", "30", "--events", "/dev/full")
        assert done.returncode != 0, "a trace that cannot be written ends with exit 0"
        assert "cannot write the event trace to /dev/full" in done.stderr, done.stderr

    script = work / "script.jsonl"
    script.write_text('{"t":0.5,"type":"quit"}\n')
    os.symlink(script, work / "alias.jsonl")
    for trace in (script, work / "alias.jsonl", work / "data" / ".." / "script.jsonl"):
        done = run(binary, work, "--frames", "30", "--script", str(script), "--events", str(trace))
        assert done.returncode == 2, f"{trace}: exit {done.returncode}"
        assert "--script" in done.stderr and "--events" in done.stderr, done.stderr
        assert script.read_text() == '{"t":0.5,"type":"quit"}\n', f"{trace}: the script was overwritten"

    for step in ("1e-30", "inf", "1e9"):
        done = run(binary, work, "--fixed-dt", step, "--seconds", "1")
        assert done.returncode == 2 and "0.001 to 10" in done.stderr, (step, done.returncode, done.stderr)

    # The quit button, found where the game lists it, tapped through the touch path, opens the exit
    # offer; its quit button, found where the offer's targets line lists it, ends the run with 0.
    looked = work / "look.jsonl"
    assert run(binary, work, "--seconds", "6", "--events", str(looked)).returncode == 0
    quit_at = next(item for e in events(looked) if e["ev"] == "targets"
                   for item in e["items"] if item["name"] == "button:quit")
    tap = work / "tap.jsonl"
    taps = lambda at, t0: [json.dumps({"t": t, "type": kind, "finger": 0, "x": at["x"], "y": at["y"]}) + "\n"
                           for t, kind in ((t0, "down"), (t0 + 0.05, "up"))]
    tap.write_text("".join(taps(quit_at, 6.0)))
    offered = work / "offer.jsonl"
    done = run(binary, work, "--seconds", "8", "--script", str(tap), "--events", str(offered))
    assert done.returncode == 0, done.stderr
    assert not [e for e in events(offered) if e["ev"] == "quit"], "the quit button asks first"
    shown = next(i for i, e in enumerate(events(offered)) if e["ev"] == "view" and e["op"] == "show")
    offer = next(e for e in events(offered)[shown:] if e["ev"] == "targets")["items"]
    assert {i["name"] for i in offer} == {"sdk:exit:quit", "sdk:exit:later"}, offer
    tap.write_text("".join(taps(quit_at, 6.0) + taps(next(i for i in offer if i["name"] == "sdk:exit:quit"), 7.0)))
    trace = work / "quit.jsonl"
    done = run(binary, work, "--seconds", "20", "--script", str(tap), "--events", str(trace))
    assert done.returncode == 0, done.stderr
    quits = [e for e in events(trace) if e["ev"] == "quit"]
    assert [q["by"] for q in quits] == ["game"], quits
    assert quits[0]["t"] < 8, "the run ended at the tap, not at its time limit"
    print("bad runs ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
