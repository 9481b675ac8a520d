#!/usr/bin/env python3
"""The built-in player treats patients from the waiting room to the end of
their treatments without getting stuck, every tool of the scene gets used,
the turns of each treatment come in the order its scenario lays the tools on
the plate, a child's wrong picks from a plate with a choice are answered, the rate
dialog shows once per run without a backend and is closed before the next patient, and
two runs with the same seed write the same event trace."""
import json
import subprocess
import sys
from pathlib import Path

TREATMENTS = 8
RATE_NONE, RATE_CANCEL = 0, 1  # ERateAppResult
# No backend: a backend answers on the wall clock, and the run's frames must not depend on when.
OFFLINE = Path(__file__).resolve().parents[1] / "offline.json"


def run(game: str, out: Path, name: str) -> tuple[str, list[str]]:
    trace = out / f"{name}.jsonl"
    done = subprocess.run([game, "--headless", "--autoplay", str(TREATMENTS), "--seed", "1", "--events", str(trace),
                           "--data-dir", str(out / name), "--config", str(OFFLINE)], capture_output=True, text=True)
    assert done.returncode == 0, f"exit {done.returncode}: {done.stderr[-2000:]}"
    lines = [l for l in done.stdout.splitlines() if l.startswith("autoplay: treatment")]
    return trace.read_text(), lines


def expected_turns(scenario: dict) -> list[tuple[int, int]]:
    """(step, problem id) of every turn: turn k is the k-th tool's in step order
    (tools that serve one problem id together, as the brackets do, share the
    turn of the first of them), one turn per problem id."""
    steps = [k for k, step in enumerate(scenario["steps"]) for _ in step]
    return [(steps[i], i) for i in range(len(scenario["problems"]))]


def check_turns(events: list[dict], scenarios: list[dict]) -> None:
    played, scenario = [], None
    for e in events:
        if e["ev"] == "scenario":
            scenario, played = e["id"], []
        elif e["ev"] == "turn":
            played.append((e["step"], e["problem"]))
        elif e["ev"] == "done":
            want = expected_turns(scenarios[scenario])
            assert played == want, f"scenario {scenario}: turns {played}, laid out as {want}"


def check_wrong_tools(events: list[dict]) -> None:
    wrong = [e for e in events if e["ev"] == "wrongTool"]
    assert wrong, "the player never picked a wrong tool from a plate with a choice"
    turn = None
    for e in events:
        if e["ev"] == "turn":
            turn = e["problem"]
        elif e["ev"] == "wrongTool":
            assert e["turn"] == turn and e["problem"] != turn, e


def check_rate_dialog(events: list[dict]) -> None:
    """Every room opened after a finished treatment asks for the rate dialog. Without a backend
    nothing reopens the rate window, so only the first ask shows it (the player closes it) and
    every later one is answered _NONE at once; the next patient is chosen after the dialog."""
    asks = [e for e in events if e["ev"] == "sdk" and e.get("call") == "ShowRateApp"]
    assert len(asks) == TREATMENTS - 1, len(asks)
    answers = [e["result"] for e in events if e["ev"] == "sdk" and e.get("callback") == "ShowRateApp.onRateAppResult"]
    assert answers == [RATE_CANCEL] + [RATE_NONE] * (TREATMENTS - 2), answers
    outcomes = [e["result"] for e in events if e["ev"] == "rate"]
    assert outcomes == ["_CANCEL"], outcomes
    shown = None
    for e in events:
        if e["ev"] == "view" and e.get("name") == "rate":
            shown = e["op"] != "hide"
        elif e["ev"] == "patient":
            assert not shown, "a patient was chosen under the rate dialog"
    assert shown is False, "the rate dialog never showed"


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
    check_turns(events, scenarios["scenarios"])
    check_wrong_tools(events)
    check_rate_dialog(events)
    print("\n".join(summary))
    return 0


if __name__ == "__main__":
    sys.exit(main())
