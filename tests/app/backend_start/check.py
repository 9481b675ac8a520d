#!/usr/bin/env python3
"""A headless start against the development backend, paced to real time as a device is:
the backend's rules are installed (with their source), the outside networks they name are
initialised through the plug-in, each once and before their rules, and the game reaches the
waiting room.
Usage: check.py <toothyzoo> <work dir>"""
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from devrun import Backend, play  # noqa: E402

OUTSIDE = {3: "_ADMOB"}  # the outside networks the backend's and the stored scenarios name


def main() -> int:
    binary, work = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    with Backend(work) as backend:
        events = play(binary, work, "start", backend.config, "--realtime", "--seconds", "6")
    index = {id(e): i for i, e in enumerate(events)}
    rules = [e for e in events if e["ev"] == "rules"]
    from_backend = {e["kind"] for e in rules if e["source"] == "backend"}
    assert {"Banner", "Interstitial"} <= from_backend, rules
    assert all(e["source"] in ("backend", "mirror", "defaults") and e["n"] > 0 for e in rules), rules

    asked = [e["network"] for e in events if e["ev"] == "plugin" and e.get("call") == "AddNetworkInit"]
    assert sorted(asked) == sorted(OUTSIDE), f"each outside network initialised once: {asked}"
    answered = [e for e in events if e["ev"] == "plugin" and e.get("callback") == "OnAddNetworkInit"
                and e["thread"] == "main"]
    assert [(e["network"], e["permission"]) for e in answered] == [(n, True) for n in OUTSIDE], answered
    first_rules = index[id(rules[0])]
    assert all(index[id(e)] < first_rules for e in answered), "rules installed before their networks answered"
    own = [(e["kind"], e["op"]) for e in events if e["ev"] == "adunit" and e["network"] == "_CROSS_PROMOTION"]
    assert ("_INTERSTITIAL", "loaded") in own, f"the backend's own interstitial was not downloaded: {own}"

    opened = [i for i, e in enumerate(events) if e["ev"] == "level" and e.get("open") == 0]
    assert opened, "the waiting room never opened"
    steps = [e["step"] for e in events if e["ev"] == "sdk" and "step" in e]
    assert "started" in steps and steps.index("rulesStore") < steps.index("started"), steps
    print("backend_start ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
