#!/usr/bin/env python3
"""The quit button opens the SDK's exit offer over the game; its later button,
tapped where the offer's targets line lists it, closes the offer, keeps the game
running and hands input back (the game lists its targets again and a patient
can be chosen).
Usage: check.py <toothyzoo> <work dir>"""
import json
import subprocess
import sys
from pathlib import Path


def run(binary: str, work: Path, name: str, taps: list[tuple[float, dict]], seconds: float) -> list[dict]:
    script = work / f"{name}.jsonl"
    script.write_text("".join(json.dumps({"t": t + dt, "type": kind, "finger": 0, "x": at["x"], "y": at["y"]}) + "\n"
                              for t, at in taps for dt, kind in ((0, "down"), (0.05, "up"))))
    trace = work / f"{name}.trace.jsonl"
    done = subprocess.run([binary, "--headless", "--seconds", str(seconds), "--data-dir", str(work / "data"),
                           "--script", str(script), "--events", str(trace)], capture_output=True, text=True,
                          timeout=120)
    assert done.returncode == 0, done.stderr
    return [json.loads(line) for line in trace.read_text().splitlines()]


def target(events: list[dict], name: str, after: int = 0) -> tuple[int, dict]:
    for i, e in enumerate(events):
        if i >= after and e["ev"] == "targets":
            for item in e["items"]:
                if item["name"] == name:
                    return i, item
    raise AssertionError(f"no target {name} after line {after}")


def main() -> int:
    binary, work = sys.argv[1], Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    _, quit_button = target(run(binary, work, "look", [], 6), "button:quit")
    events = run(binary, work, "offer", [(6.0, quit_button)], 8)
    shown = next(i for i, e in enumerate(events) if e["ev"] == "view" and e["op"] == "show")
    _, later = target(events, "sdk:exit:later", shown)

    events = run(binary, work, "later", [(6.0, quit_button), (7.0, later)], 14)
    assert not [e for e in events if e["ev"] == "quit"], "later keeps the game"
    hidden = next(i for i, e in enumerate(events) if e["ev"] == "view" and e["op"] == "hide")
    assert events[hidden]["t"] < 7.5, events[hidden]
    back, _ = target(events, "button:quit", hidden)
    _, patient = next((i, item) for e in events[back:] if e["ev"] == "targets"
                      for i, item in enumerate(e["items"]) if item["name"].startswith("patient:"))
    # With input back, a tap on a patient chooses it.
    events = run(binary, work, "after", [(6.0, quit_button), (7.0, later), (9.0, patient)], 12)
    chosen = [e for e in events if e["ev"] == "patient"]
    assert chosen and chosen[0]["t"] > 9, chosen
    print("exit offer ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
