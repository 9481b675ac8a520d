#!/usr/bin/env python3
"""Whole runs with the desktop plug-in: every call into it and every callback is
in the trace, each callback first on the plug-in's thread and then on the main
thread; the client id is kept in the data folder for the next run; a script in
the configuration makes it silent, and the bridge's watchdog goes on without
the id.

    check.py GAME OUT"""
import json
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SHIPPED = HERE.parents[2] / "resources" / "Tambro" / "config.json"
CLIENT_ID_WAIT = 10  # seconds: the bridge's watchdog


def run(game: str, out: Path, name: str, data: Path, *args: str) -> list[dict]:
    trace = out / f"{name}.jsonl"
    done = subprocess.run([game, "--headless", "--data-dir", str(data), "--events", str(trace), *args],
                          capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, (name, done.returncode, done.stderr[-2000:])
    return [json.loads(line) for line in trace.read_text().splitlines()]


def plugin_lines(events: list[dict]) -> list[str]:
    out = []
    for e in events:
        if e["ev"] != "plugin":
            continue
        if "call" in e:
            out.append("call " + e["call"])
        elif "callback" in e:
            out.append(f"callback {e['callback']} {e['thread']}")
    return out


def check_each_callback_twice(events: list[dict]) -> None:
    """Each callback's worker line comes before its main line, in the same order."""
    callbacks = [e for e in events if e["ev"] == "plugin" and "callback" in e]
    worker = [e["callback"] for e in callbacks if e["thread"] == "worker"]
    main = [e["callback"] for e in callbacks if e["thread"] == "main"]
    assert worker == main, (worker, main)
    for name in set(worker):
        w = [e["f"] for e in callbacks if e["callback"] == name and e["thread"] == "worker"]
        m = [e["f"] for e in callbacks if e["callback"] == name and e["thread"] == "main"]
        assert all(a <= b for a, b in zip(w, m)), (name, w, m)


def main() -> int:
    game, out = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    data = out / "data"

    first = run(game, out, "first", data, "--frames", "60")
    lines = plugin_lines(first)
    assert lines[:2] == ["call ClientSDK", "call GetClientID"], lines
    for want in ["callback OnGetClientID worker", "callback OnGetClientID main", "call GetInstallRefferer",
                 "callback OnGetInstallRefferer worker", "callback OnGetInstallRefferer main"]:
        assert want in lines, (want, lines)
    check_each_callback_twice(first)
    stored = (data / "plugin_client_id").read_text().strip()
    assert len(stored) == 32, stored
    assert stored not in json.dumps(first), "the client id is in the trace"

    again = run(game, out, "again", data, "--frames", "60")
    assert (data / "plugin_client_id").read_text().strip() == stored
    assert "call GetInstallRefferer" in plugin_lines(again), "no install report went through: ask again"

    # A plug-in that never gives the id: the start goes on at the watchdog, with the referrer asked then.
    config = json.loads(SHIPPED.read_text())
    config["plugin"] = {"calls": {"GetClientID": {"never": True}}}
    silent = out / "silent.json"
    silent.write_text(json.dumps(config))
    quiet = run(game, out, "silent", out / "silent-data", "--frames", str(int(CLIENT_ID_WAIT * 60) + 30),
                "--config", str(silent))
    lines = plugin_lines(quiet)
    assert "callback OnGetClientID worker" not in lines, lines
    asked = [e for e in quiet if e.get("call") == "GetInstallRefferer"]
    assert len(asked) == 1 and asked[0]["t"] >= CLIENT_ID_WAIT, asked

    print(f"first run: {len(plugin_lines(first))} plug-in lines; id kept; the watchdog went on at {asked[0]['t']} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
