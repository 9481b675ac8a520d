#!/usr/bin/env python3
"""The configuration in whole runs: the shipped file by default, --config FILE
instead; the start-up's config event names the file and says whether a backend
is configured and whether the run is paced to real time; a missing, broken or
mistyped file is one error line naming it and the member, and the game plays
on offline; the configuration's secrets reach neither the log nor the trace.
Usage: check.py <toothyzoo> <work dir> (the binary is run with --no-realtime first)."""
import json
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
DEV = HERE.parents[2] / "resources" / "Tambro" / "config.dev.json"
TOKEN, ACCOUNT = "dev-token-5f2c9a71", "dev-account"


def run(binary: str, work: Path, name: str, *args: str) -> tuple[list[dict], str]:
    trace = work / f"{name}.jsonl"
    done = subprocess.run([binary, "--headless", "--verbose", "--data-dir", str(work / "data"), "--events",
                           str(trace), *args], capture_output=True, text=True, timeout=120)
    assert done.returncode == 0, (name, done.returncode, done.stderr)
    return [json.loads(line) for line in trace.read_text().splitlines()], done.stderr


def config_event(events: list[dict]) -> dict:
    found = [e for e in events if e["ev"] == "config"]
    assert len(found) == 1 and events[0] is found[0], events[:3]
    return found[0]


def main() -> int:
    binary, work = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)

    # The shipped file: read, a backend named; the launcher's --no-realtime wins over the default.
    events, err = run(binary, work, "shipped", "--frames", "3")
    event = config_event(events)
    assert event["file"].endswith("resources/Tambro/config.json"), event
    assert (event["read"], event["backend"], event["realtime"]) == (True, True, False), event
    events, _ = run(binary, work, "paced", "--frames", "3", "--realtime")
    assert config_event(events)["realtime"] is True, events[0]

    # The development file, in a folder named after its secrets, so that the
    # file's name in the trace carries both, and so does the log line about a
    # bad line of a script beside it.
    secret_dir = work / f"{ACCOUNT}-{TOKEN}"
    secret_dir.mkdir()
    dev = secret_dir / "config.json"
    shutil.copyfile(DEV, dev)
    script = secret_dir / "script.jsonl"
    script.write_text('{"t":"soon","type":"down"}\n')
    events, err = run(binary, work, "dev", "--frames", "3", "--config", str(dev), "--script", str(script))
    event = config_event(events)
    assert (event["read"], event["backend"]) == (True, True), event
    assert event["file"] == str(work / "***-***" / "config.json"), event
    assert f"{work}/***-***/script.jsonl:1: skipped" in err, err
    assert TOKEN not in err + json.dumps(events) and ACCOUNT not in err + json.dumps(events), err

    # Faulty files: one error line each, naming the file and what is wrong; no
    # backend; play goes on; nothing of the token in the file shows.
    faulty = work / "faulty"
    faulty.mkdir()
    (faulty / "broken.json").write_text(DEV.read_text().replace(f'"{TOKEN}"', f'"{TOKEN}'))
    mistyped = json.loads(DEV.read_text())
    mistyped["VivuriDev"]["vivuriDevToken"] = 40213377
    (faulty / "mistyped.json").write_text(json.dumps(mistyped))
    faults = {"absent.json": "No such file", "broken.json": "invalid JSON at line",
              "mistyped.json": "VivuriDev.vivuriDevToken: expected a string"}
    for name, why in faults.items():
        events, err = run(binary, work, name, "--seconds", "2", "--config", str(faulty / name))
        event = config_event(events)
        assert (event["read"], event["backend"]) == (False, False), (name, event)
        errors = [line for line in err.splitlines() if line.startswith("[error]")]
        assert len(errors) == 1, (name, errors)
        assert f"configuration {faulty / name} not used" in errors[0] and why in errors[0], (name, errors)
        assert any(e["ev"] == "scene" and e.get("load") == 1 for e in events), f"{name}: the game never started"
        for secret in (TOKEN, "40213377"):
            assert secret not in err and secret not in json.dumps(events), (name, secret, err)
    print("config: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
