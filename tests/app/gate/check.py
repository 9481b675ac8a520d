#!/usr/bin/env python3
"""The settings button opens the parental gate over the game. A script reads the
question from the trace and taps the right answer where the targets line lists
it: the gate passes, the settings screen shows, and when its play button is
tapped the game hears the settings close (before-showing false, then finish)
and takes input again. A wrong answer closes it refused, with the same close
for the game and no settings screen.
Usage: check.py <toothyzoo> <work dir>"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from taps import run, target  # noqa: E402

SEED = ("--seed", "5")


def gate(events: list[dict], op: str) -> list[dict]:
    if op == "question":
        return [e for e in events if e["ev"] == "gate"]
    return [e for e in events if e["ev"] == "view" and e.get("name") == "gate" and e["op"] == op]


def callbacks(events: list[dict]) -> list[str]:
    return [e["callback"] + ("" if "isBeforeShowing" not in e else f"({e['isBeforeShowing']})")
            for e in events if e["ev"] == "sdk" and e.get("callback", "").startswith("ShowSetting")]


def main() -> int:
    binary, work = sys.argv[1], Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    _, settings = target(run(binary, work, "look", [], 6, SEED), "button:setting")
    events = run(binary, work, "question", [(6.0, settings)], 8, SEED)
    [question] = gate(events, "question")
    assert question["answer"] in question["buttons"] and len(set(question["buttons"])) == 3, question
    a, b = (int(n) for n in question["question"].split(" + "))
    assert a + b == question["answer"] and a != b, question
    shown, _ = target(events, "sdk:gate:0")
    right = question["buttons"].index(question["answer"])
    wrong = (right + 1) % 3
    _, right_button = target(events, f"sdk:gate:{right}", shown)
    _, wrong_button = target(events, f"sdk:gate:{wrong}", shown)

    events = run(binary, work, "open", [(6.0, settings), (7.5, right_button)], 13, SEED)
    _, play = target(events, "sdk:settings:play")

    for name, button, passed in (("right", right_button, True), ("wrong", wrong_button, False)):
        taps = [(6.0, settings), (7.5, button)] + ([(13.0, play)] if passed else [])
        events = run(binary, work, name, taps, 17, SEED)
        screen = [e["op"] for e in events if e["ev"] == "view" and e.get("name") == "settings"]
        assert screen == (["show", "hide"] if passed else []), screen
        [again] = gate(events, "question")
        assert again == {**question, "f": again["f"], "t": again["t"]}, "the same seed asks the same question"
        [hidden] = gate(events, "hide")
        assert hidden["passed"] is passed, hidden
        assert callbacks(events) == ["ShowSetting.onBeforeShowing(True)", "ShowSetting.onBeforeShowing(False)",
                                     "ShowSetting.onFinish"], callbacks(events)
        back = events.index(hidden)
        target(events, "button:setting", back)  # the game lists its buttons again
    print("gate ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
