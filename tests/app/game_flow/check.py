#!/usr/bin/env python3
"""Runs the game headless with a script that taps a patient, and checks that the
trace shows the visit in its order: start-up behind the SDK fader, the waiting
room, the tap, the walk and the door, the game's fade with an interstitial
request, the treatment room opening behind it."""
import json
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
# Without a backend the start-up does not wait on the network, so taps at fixed times land.
OFFLINE = Path(__file__).resolve().parent.parent / "offline.json"
NAMES = ["Bear", "Camel", "Horse", "Penguin", "Rhino", "Snake", "Turtle", "Bull", "Panther", "Suslik", "Walrus",
         "Panda", "Raccoon", "Tiger", "Zebra", "Croco", "Hippo", "Lion", "Monkey"]


def run(game: str, out: Path) -> list[dict]:
    out.mkdir(parents=True, exist_ok=True)
    trace = out / "trace.jsonl"
    subprocess.run([game, "--headless", "--seconds", "30", "--events", str(trace), "--script",
                    str(HERE / "tap.jsonl"), "--data-dir", str(out / "data"), "--config", str(OFFLINE)], check=True)
    return [json.loads(line) for line in trace.read_text().splitlines()]


def index(events, pred, after=-1, what=""):
    for i, e in enumerate(events):
        if i > after and pred(e):
            return i
    raise AssertionError(f"missing after line {after}: {what}")


def main() -> int:
    events = run(sys.argv[1], Path(sys.argv[2]))
    ev = lambda name, **kv: (lambda e: e["ev"] == name and all(e.get(k) == v for k, v in kv.items()))
    sdk = lambda field, name: (lambda e: e["ev"] == "sdk" and e.get(field) == name)

    game_scene = index(events, ev("scene", load=1), what="game scene")
    first_open = index(events, ev("level", open=0), game_scene, "waiting room opens")
    # The first level opens behind the SDK fader: no game fade, no interstitial before it.
    assert not any(e["ev"] == "fade" or sdk("call", "InterstitialShow")(e) for e in events[:first_open])
    cleared = index(events, sdk("callback", "StartingFrom50.onFader100"), game_scene, "SDK fader cleared")
    banner = index(events, sdk("call", "BannerShow"), what="banner")
    assert banner > cleared, "the banner is asked for only once the SDK fader has cleared"

    patients = events[index(events, ev("patients"), first_open, "patients drawn")]["ids"]
    assert len(patients) == 10 and len(set(patients)) == 10, patients

    # The tap lands on the target nearest to its point.
    tap = json.loads((HERE / "tap.jsonl").read_text().splitlines()[0])
    began = index(events, lambda e: e["ev"] == "input" and e.get("phase") == "began", what="the tap")
    targets = [e for e in events[:began] if e["ev"] == "targets"][-1]["items"]
    names = [t["name"] for t in targets]
    assert "button:quit" in names and "button:setting" in names, names
    nearest = min(targets, key=lambda t: (t["x"] - tap["x"]) ** 2 + (t["y"] - tap["y"]) ** 2)
    chosen = index(events, ev("patient"), began, "patient chosen")
    assert nearest["name"].startswith("patient:"), nearest
    assert events[chosen]["id"] == NAMES.index(nearest["name"].split(":")[1]), (events[chosen], nearest)

    close = index(events, ev("level", close=0), chosen, "waiting room closes")
    black = index(events, ev("fade", state="black"), close, "fade reaches black")
    ask = index(events, sdk("call", "InterstitialShow"), black - 1, "interstitial asked")
    closed = index(events, sdk("callback", "InterstitialShow.onClosed"), ask, "interstitial closed")
    opened = index(events, ev("level", open=1), closed, "treatment room opens")
    index(events, ev("fade", state="clear"), opened, "fade uncovers")
    unlocked = index(events, ev("input", locked=False), opened, "input unlocked in the treatment room")
    back = index(events, ev("targets"), unlocked - 1, "targets in the treatment room")
    assert [t["name"] for t in events[back]["items"]] == ["button:back"], events[back]
    print("game flow: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
