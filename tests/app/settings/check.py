#!/usr/bin/env python3
"""A parent opens the settings through the parental gate, turns music and sound
off, chooses Russian on the languages screen and goes back to the game: each
change is in the trace as it is made, the game is silent from the close on (the
settings button's own click is not heard), and the next start with the same
data folder keeps all three choices (no music, no click, Russian). The game's first
spoken line after the close (a patient's) is from the Russian voice bank when
Russian was chosen, from the default one when the languages screen was only
looked at.
Usage: check.py <toothyzoo> <work dir>"""
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from taps import run, target  # noqa: E402

SEED = ("--seed", "5")
DEFAULT_BANK, RUSSIAN_BANK = 0, 1


def plays(events: list[dict], channel: str, after: int = 0) -> list[dict]:
    return [e for e in events[after:] if e["ev"] == "sound" and e["ch"] == channel and e["op"] == "play"]


def closes(events: list[dict]) -> list[int]:
    return [i for i, e in enumerate(events) if e["ev"] == "sdk" and e.get("callback") == "ShowSetting.onFinish"]


def first_voice_after_close(binary: str, work: Path, name: str, taps: list) -> int:
    """From a fresh installation: the bank of the game's first spoken line after the settings close, a
    patient's, tapped where the first run lists one."""
    shutil.rmtree(work / "data", ignore_errors=True)
    events = run(binary, work, name, taps, 21, SEED)
    [closed] = closes(events)
    names = [item["name"] for e in events[closed:] if e["ev"] == "targets" for item in e["items"]
             if item["name"].startswith("patient:")]
    assert names, "no patient listed after the close"
    _, patient = target(events, names[0], closed)
    shutil.rmtree(work / "data")
    events = run(binary, work, name + "-voice", taps + [(21.0, patient)], 23, SEED)
    [closed] = closes(events)
    assert [e for e in events[closed:] if e["ev"] == "patient"], "the tap chose no patient"
    voices = [e.get("bank") for e in plays(events, "voice", closed)]
    assert voices, "nothing spoken after the close"
    shutil.rmtree(work / "data")  # the next runs start from a fresh installation's settings
    return voices[0]


def voices_follow_the_language(binary: str, work: Path, opening: list, language: dict, russian: dict,
                               close: dict, play: dict) -> None:
    """The same way through the languages screen with and without Russian chosen."""
    kept = opening + [(12.0, language), (15.5, close), (18.5, play)]
    chosen = opening + [(12.0, language), (14.5, russian), (15.5, close), (18.5, play)]
    assert first_voice_after_close(binary, work, "kept", kept) == DEFAULT_BANK, "the default bank speaks"
    assert first_voice_after_close(binary, work, "russian", chosen) == RUSSIAN_BANK, "Russian chosen speaks Russian"


def main() -> int:
    binary, work = sys.argv[1], Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    shutil.rmtree(work / "data", ignore_errors=True)  # a fresh installation: an earlier run turned music off
    _, settings = target(run(binary, work, "look", [], 6, SEED), "button:setting")
    events = run(binary, work, "question", [(6.0, settings)], 8, SEED)
    [question] = [e for e in events if e["ev"] == "gate"]
    shown, _ = target(events, "sdk:gate:0")
    _, right = target(events, f"sdk:gate:{question['buttons'].index(question['answer'])}", shown)
    events = run(binary, work, "open", [(6.0, settings), (7.5, right)], 13, SEED)
    opened, music = target(events, "sdk:settings:music")
    _, sound = target(events, "sdk:settings:sound", opened)
    _, play = target(events, "sdk:settings:play", opened)
    assert plays(events, "music") and plays(events, "other"), "a fresh start has music and clicks"

    _, language = target(events, "sdk:settings:language", opened)
    events = run(binary, work, "languages", [(6.0, settings), (7.5, right), (12.0, language)], 16, SEED)
    listed, russian = target(events, "sdk:languages:30")
    _, close = target(events, "sdk:languages:close", listed)
    voices_follow_the_language(binary, work, [(6.0, settings), (7.5, right)], language, russian, close, play)

    taps = [(6.0, settings), (7.5, right), (12.0, music), (12.5, sound), (13.0, language), (15.5, russian),
            (16.5, close), (19.5, play), (23.0, settings)]
    events = run(binary, work, "off", taps, 25, SEED)
    changes = [(e["key"], e["value"]) for e in events if e["ev"] == "setting"]
    assert changes == [("music", False), ("sound", False), ("language", 30)], changes
    [closed] = closes(events)
    assert not plays(events, "music", closed), "music stays off after the close"
    assert not plays(events, "other", closed), "the settings button's click is silent at once"
    assert [e for e in events if e["ev"] == "view" and e.get("name") == "gate" and e["op"] == "show"][1:], \
        "the second tap opened the gate again"

    events = run(binary, work, "restart", [(6.0, settings)], 8, SEED)
    assert not plays(events, "music"), "the next start keeps music off"
    assert not plays(events, "other"), "the next start keeps sound off"
    languages = [e["id"] for e in events if e["ev"] == "language"]
    assert languages[:1] == [30], f"the next start speaks Russian: {languages}"
    print("settings ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
