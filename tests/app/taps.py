"""Whole runs driven by taps at the points the trace's targets line lists."""
import json
import subprocess
from pathlib import Path
# Without a backend the start-up does not wait on the network, so taps at fixed times land.
OFFLINE = Path(__file__).resolve().parent / "offline.json"


def run(binary: str, work: Path, name: str, taps: list[tuple[float, dict]], seconds: float,
        extra: tuple[str, ...] = ()) -> list[dict]:
    """A headless run of `seconds` with a tap (down, up 0.05 s later) at each (time, target); its trace."""
    script = work / f"{name}.jsonl"
    script.write_text("".join(json.dumps({"t": t + dt, "type": kind, "finger": 0, "x": at["x"], "y": at["y"]}) + "\n"
                              for t, at in taps for dt, kind in ((0, "down"), (0.05, "up"))))
    trace = work / f"{name}.trace.jsonl"
    done = subprocess.run([binary, "--headless", "--config", str(OFFLINE), *extra, "--seconds", str(seconds), "--data-dir", str(work / "data"),
                           "--script", str(script), "--events", str(trace)], capture_output=True, text=True,
                          timeout=120)
    assert done.returncode == 0, done.stderr
    return [json.loads(line) for line in trace.read_text().splitlines()]


def target(events: list[dict], name: str, after: int = 0) -> tuple[int, dict]:
    """The first targets line from `after` on that lists `name`: its index and the item."""
    for i, e in enumerate(events):
        if i >= after and e["ev"] == "targets":
            for item in e["items"]:
                if item["name"] == name:
                    return i, item
    raise AssertionError(f"no target {name} after line {after}")
