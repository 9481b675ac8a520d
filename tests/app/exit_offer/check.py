#!/usr/bin/env python3
"""The quit button opens the SDK's exit offer over the game; its later button,
tapped where the offer's targets line lists it, closes the offer, keeps the game
running and hands input back (the game lists its targets again and a patient
can be chosen).
Usage: check.py <toothyzoo> <work dir>"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from taps import run, target  # noqa: E402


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
