#!/usr/bin/env python3
"""A parent's way through the SDK's screens in a headless run against the development
backend: the settings button, the parental gate passed by the question the trace gives,
music off, Russian on the languages screen, the privacy policy opened from the legal tab
and closed, back to the game; the next start with the same data folder keeps music off and
Russian.
Usage: check.py <toothyzoo> <work dir>"""
import json
import shutil
import sys
import urllib.request
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from devrun import Backend, play, tap_script  # noqa: E402
from taps import target  # noqa: E402

SEED = ("--seed", "5")
RUSSIAN = 30
# The run steps game time as fast as it goes while the backend answers on the wall clock, so the
# init answer is held: every start goes through the start-up deadline at the same game time, and
# each run's screens open at the same frames whatever the machine's speed or load.
T0 = 9.0


def hold_init(url: str) -> None:
    fault = json.dumps({"path": "/api/init", "fault": "stall"}).encode()
    request = urllib.request.Request(url + "/_dev/faults", data=fault, method="POST",
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=10) as answer:
        assert answer.status == 200, answer.status


def shown_at(events: list[dict], name: str, op: str = "show") -> int:
    """The trace line where the SDK screen `name` first did `op`."""
    return next(i for i, e in enumerate(events) if e["ev"] == "view" and e.get("name") == name and e["op"] == op)


def main() -> int:
    binary, work = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    with Backend(work) as backend:
        hold_init(backend.url)

        def run(name: str, taps: list, seconds: float, data: str = "") -> list[dict]:
            data_dir = ("--data-dir", str(work / (data or name)))
            return play(binary, work, name, backend.config, *SEED, *data_dir, "--no-realtime", "--seconds", str(seconds),
                        "--script", str(tap_script(work, name, taps)))

        events = run("look", [], T0)
        steps = [e["step"] for e in events if e["ev"] == "sdk" and "step" in e]
        assert "deadline" in steps and "initAnswer" not in steps, steps
        _, settings = target(events, "button:setting")
        events = run("question", [(T0, settings)], T0 + 2)
        [question] = [e for e in events if e["ev"] == "gate"]
        shown, _ = target(events, "sdk:gate:0")
        _, right = target(events, f"sdk:gate:{question['buttons'].index(question['answer'])}", shown)
        taps = [(T0, settings), (T0 + 1.5, right)]
        events = run("open", taps, T0 + 7)
        opened, music = target(events, "sdk:settings:music")
        _, language = target(events, "sdk:settings:language", opened)
        _, play_button = target(events, "sdk:settings:play", opened)

        taps += [(T0 + 6.0, music), (T0 + 6.5, language)]
        _, russian = target(run("languages", taps, T0 + 9), f"sdk:languages:{RUSSIAN}")
        taps += [(T0 + 8.5, russian)]
        events = run("russian", taps, T0 + 11)
        # Trace lines are counted in each run: a start with the init answer writes fewer than one
        # with the deadline.
        _, close_languages = target(events, "sdk:languages:close", shown_at(events, "languages"))
        taps += [(T0 + 10.0, close_languages)]
        events = run("back", taps, T0 + 12)
        # In Russian the tab links stand elsewhere.
        _, tab_legal = target(events, "sdk:settings:tabLegal", shown_at(events, "languages", "hide"))
        taps += [(T0 + 12.0, tab_legal)]
        events = run("legaltab", taps, T0 + 16)
        _, policy = target(events, "sdk:settings:privacyPolicy", shown_at(events, "settings"))
        taps += [(T0 + 15.5, policy)]
        events = run("policy", taps, T0 + 19)
        _, close_legal = target(events, "sdk:legal:close", shown_at(events, "legal"))
        taps += [(T0 + 19.0, close_legal), (T0 + 21.0, play_button)]

        events = run("parent", taps, T0 + 25)
        [asked] = [e for e in events if e["ev"] == "gate"]
        assert asked == question, f"the gate asked another question: {asked} after {question}"
        changes = [(e["key"], e["value"]) for e in events if e["ev"] == "setting"]
        assert changes == [("music", False), ("language", RUSSIAN)], changes
        views = [(e["name"], e["op"]) for e in events if e["ev"] == "view" and e.get("name") in ("legal", "settings")]
        assert ("legal", "show") in views and ("legal", "hide") in views, views
        assert views.index(("legal", "show")) < views.index(("legal", "hide")), views
        finished = [i for i, e in enumerate(events) if e.get("callback") == "ShowSetting.onFinish"]
        assert len(finished) == 1, "the settings did not hand the game back once"
        plays = [e for e in events[finished[0]:] if e["ev"] == "sound" and e["ch"] == "music" and e["op"] == "play"]
        assert not plays, "music plays after it was turned off"

        events = run("restart", [], T0, data="parent")
        assert not [e for e in events if e["ev"] == "sound" and e["ch"] == "music" and e["op"] == "play"], \
            "the next start plays music"
        languages = [e["id"] for e in events if e["ev"] == "language"]
        assert languages[:1] == [RUSSIAN], f"the next start does not speak Russian: {languages}"
    print("parents ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
