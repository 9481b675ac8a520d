#!/usr/bin/env python3
"""Plays treatments with the built-in player and checks the progress bar turn by
turn: every turn's `progress` lines end at 1 (each turn fills the bar exactly
once, whichever tools and problems it has), and every turn gets one word of
praise (voice 7 to 10) soon after its bar is full.

    check.py GAME OUT [TREATMENTS [SEED]]"""
import json
import subprocess
import sys
from pathlib import Path

PRAISE = range(7, 11)
PRAISE_WITHIN = 1.0  # seconds of game time: the share's 0.33 s, behind a last turn's share and drain at most
FULL = 0.01


def play(game: str, out: Path, treatments: int, seed: int) -> list[dict]:
    out.mkdir(parents=True, exist_ok=True)
    trace = out / f"seed{seed}.jsonl"
    done = subprocess.run([game, "--headless", "--autoplay", str(treatments), "--seed", str(seed), "--events",
                           str(trace), "--data-dir", str(out / f"data{seed}")], capture_output=True, text=True)
    assert done.returncode == 0, f"exit {done.returncode}: {done.stderr[-2000:]}"
    return [json.loads(line) for line in trace.read_text().splitlines()]


def turns(events: list[dict]) -> list[dict]:
    """Each turn with its progress lines and the praise that came while it was the last one filled
    (praise before any full bar goes to a turn of its own at frame -1)."""
    out, filled = [], {"at": {"f": -1, "step": None, "problem": None}, "fills": [], "praise": []}
    for e in events:
        if e["ev"] == "turn":
            out.append({"at": e, "fills": [], "praise": []})
        elif e["ev"] == "progress" and out:
            out[-1]["fills"].append(e)
            if abs(e["fill"] - 1) <= FULL:
                filled = out[-1]
        elif e["ev"] == "sound" and e.get("ch") == "voice" and e.get("op") == "play" and e.get("id") in PRAISE:
            filled["praise"].append(e)
            if filled["at"]["f"] < 0 and filled not in out:
                out.insert(0, filled)
    return out


def check(events: list[dict], treatments: int) -> list[str]:
    faults = []
    assert sum(e["ev"] == "done" for e in events) == treatments
    for t in turns(events):
        where = f"turn at frame {t['at']['f']} (step {t['at']['step']}, problem {t['at']['problem']})"
        if not t["fills"]:
            faults.append(f"{where}: no progress lines")
            continue
        last = t["fills"][-1]
        if abs(last["fill"] - 1) > FULL:
            faults.append(f"{where}: progress ends at {last['fill']:.3f}")
        if len(t["praise"]) != 1:
            faults.append(f"{where}: {len(t['praise'])} words of praise")
        elif t["praise"][0]["t"] - last["t"] > PRAISE_WITHIN:
            faults.append(f"{where}: praise {t['praise'][0]['t'] - last['t']:.2f} s after the full bar")
    return faults


def main() -> int:
    game, out = sys.argv[1], Path(sys.argv[2])
    treatments = int(sys.argv[3]) if len(sys.argv) > 3 else 8
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    events = play(game, out, treatments, seed)
    faults = check(events, treatments)
    print(f"{treatments} treatments, seed {seed}: {len(turns(events))} turns, {len(faults)} faults")
    for f in faults[:40]:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
