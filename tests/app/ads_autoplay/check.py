#!/usr/bin/env python3
"""Ten treatments played headless against the development backend with kids mode off, so
that level switches ask for interstitials, filled by the own network and by the plug-in's
simulated ones: every request is answered once, a shown one with before(true), before(false)
and closed in that order; every switch ends with the screen uncovered; no interstitial shows
before the first switch nor over an SDK screen; no interstitial is clicked (the player taps only its close button).
The player awaits a loading interstitial before each action (--await-ads), so that the own network's
creatives, downloaded at the machine's pace, are loaded by the switches however fast frames step.
Usage: check.py <toothyzoo> <work dir>"""
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from devrun import Backend, play  # noqa: E402

TREATMENTS = 10
FULL_SCREENS = {"interstitial", "reward"}


def requests(events: list[dict]) -> list[list[dict]]:
    """The interstitial's ad lines, one list per request."""
    out = []
    for e in events:
        if e["ev"] != "ad" or e["kind"] != "Interstitial":
            continue
        if e["op"] == "request":
            out.append([])
        assert out, f"an answer before any request: {e}"
        out[-1].append(e)
    return out


def check_answers(asked: list[list[dict]]) -> list[str]:
    """Each request's answers in order; the networks of those shown."""
    shown = []
    for lines in asked:
        ops = [(e["op"], e.get("callback"), e.get("status")) for e in lines[1:]]
        closed = [e for e in lines if e["op"] == "closed" and e["callback"] == "closed"]
        assert len(closed) == 1, f"answered {len(closed)} times: {lines}"
        if ops[0][0] == "show":
            assert ops[1:] == [("show", "before", True), ("closed", "before", False), ("closed", "closed", "_SHOWED")], lines
            shown.append(lines[1]["network"])
        else:
            assert ops == [("closed", "closed", closed[0]["status"])] and closed[0]["status"] != "_SHOWED", lines
    return shown


def played(events: list[dict]) -> list[dict]:
    """The run up to the player's end: the quit comes during the last treatment's switch."""
    end = max(i for i, e in enumerate(events) if e["ev"] == "autoplay")
    last_close = max(i for i, e in enumerate(events[:end]) if e["ev"] == "level" and "close" in e)
    return events[:last_close]


def check_switches(events: list[dict]) -> None:
    fades = [e["state"] for e in events if e["ev"] == "fade"]
    assert fades and fades[-1] == "clear", f"the run ends behind the fade: {fades[-4:]}"
    assert all(a != b for a, b in zip(fades, fades[1:])), fades
    closes = [i for i, e in enumerate(events) if e["ev"] == "level" and "close" in e]
    opens = [i for i, e in enumerate(events) if e["ev"] == "level" and "open" in e]
    assert len(opens) == len(closes) + 1, "a level switch never opened the next level"
    assert all(c < o for c, o in zip(closes, opens[1:])), (closes, opens)


def check_placement(events: list[dict]) -> None:
    first_switch = next(i for i, e in enumerate(events) if e["ev"] == "level" and "close" in e)
    on_screen = set()
    for i, e in enumerate(events):
        if e["ev"] != "view" or "name" not in e:
            continue
        if e["op"] == "show" and e["name"] in FULL_SCREENS:
            assert i > first_switch, f"an ad at launch: {e}"
            others = on_screen - {"banner", "gametop"}
            assert not others, f"an ad over an SDK screen {others}: {e}"
        (on_screen.add if e["op"] == "show" else on_screen.discard)(e["name"])


def main() -> int:
    binary, work = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    with Backend(work, kids_mode=0) as backend:
        events = play(binary, work, "autoplay", backend.config, "--autoplay", str(TREATMENTS), "--seed", "1",
                      "--await-ads")
    assert [e["treatments"] for e in events if e["ev"] == "autoplay"][-1:] == [TREATMENTS], "the player did not finish"
    events = played(events)
    asked = requests(events)
    switches = sum(1 for e in events if e["ev"] == "level" and "close" in e)
    assert len(asked) == switches, f"{len(asked)} interstitial requests for {switches} level switches"
    shown = check_answers(asked)
    assert "_CROSS_PROMOTION" in shown, f"no own-network interstitial shown: {shown}"
    assert set(shown) - {"_CROSS_PROMOTION"}, f"no simulated network's interstitial shown: {shown}"
    check_switches(events)
    check_placement(events)
    # The player taps only the close button of a full-screen ad: a click there is a view left taking taps.
    clicks = [e for e in events if e["ev"] == "ad" and e["op"] == "click" and e["kind"] == "Interstitial"]
    assert not clicks, f"interstitial clicks no one made: {clicks[:3]}"
    print(f"ads_autoplay ok: {len(asked)} requests, shown by {shown}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
