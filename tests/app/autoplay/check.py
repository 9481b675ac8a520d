#!/usr/bin/env python3
"""The built-in player treats patients from the waiting room to the end of
their treatments without getting stuck, every tool of the scene gets used,
and two runs with the same seed write the same event trace."""
import json
import subprocess
import sys
from pathlib import Path

TREATMENTS = 8


def run(game: str, out: Path, name: str) -> tuple[str, list[str]]:
    trace = out / f"{name}.jsonl"
    done = subprocess.run([game, "--headless", "--autoplay", str(TREATMENTS), "--seed", "1", "--events", str(trace),
                           "--data-dir", str(out / name)], capture_output=True, text=True)
    assert done.returncode == 0, f"exit {done.returncode}: {done.stderr[-2000:]}"
    lines = [l for l in done.stdout.splitlines() if l.startswith("autoplay: treatment")]
    return trace.read_text(), lines


def main() -> int:
    game, out = sys.argv[1], Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    first, summary = run(game, out, "first")
    assert len(summary) == TREATMENTS, summary
    second, _ = run(game, out, "second")
    assert first == second, "two runs with the same seed wrote different traces"
    events = [json.loads(l) for l in first.splitlines()]
    assert sum(e["ev"] == "done" for e in events) == TREATMENTS
    used = {e["class"] for e in events if e["ev"] == "tool"}
    scenarios = json.loads((Path(__file__).resolve().parents[3] / "resources/Game/Scene/scenarios.json").read_text())
    wanted = {t if isinstance(t, str) else t["class"] for s in scenarios["scenarios"] for step in s["steps"] for t in step}
    assert wanted <= used, f"tools never used: {sorted(wanted - used)}"
    print("\n".join(summary))
    return 0


if __name__ == "__main__":
    sys.exit(main())
