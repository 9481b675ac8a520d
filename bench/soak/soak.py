#!/usr/bin/env python3
"""Soak: an hour of game time of autoplay in one process, with its resident
memory sampled against game time (read from the event trace as it grows).
    soak.py TOOTHYZOO [--minutes 60] [--out DIR]
Prints the memory at game minutes 10 and 60 (and the largest in between), the
log's error lines, and fails when the run fails, logs an error or a leak, or
when memory grows by more than 5 MB between minute 10 and the end."""
import argparse
import json
import os
import subprocess
import sys
import time
from pathlib import Path


def rss_kb(pid: int) -> int:
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    return 0


def last_time(trace: Path) -> float:
    try:
        with trace.open("rb") as f:
            f.seek(0, 2)
            f.seek(max(0, f.tell() - 4096))
            lines = f.read().decode(errors="replace").splitlines()
        for line in reversed(lines[1:] if len(lines) > 1 else lines):
            try:
                return float(json.loads(line)["t"])
            except (ValueError, KeyError):
                continue
    except OSError:
        pass
    return 0.0


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("game")
    ap.add_argument("--minutes", type=float, default=60)
    ap.add_argument("--out", default="out/soak")
    a = ap.parse_args()
    out = Path(a.out)
    out.mkdir(parents=True, exist_ok=True)
    trace, log = out / "trace.jsonl", out / "stderr.txt"
    seconds = a.minutes * 60
    # ASan holds freed memory back in a quarantine (256 MB by default), which
    # would show as growth; leaks are still reported at exit.
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "quarantine_size_mb=0")
    with log.open("w") as err:
        p = subprocess.Popen([a.game, "--headless", "--no-realtime", "--seconds", str(seconds), "--autoplay", "100000",
                              "--seed", "3",
                              "--events", str(trace), "--data-dir", str(out / "data"),
                              "--cache-dir", str(out / "cache")],
                             stdout=subprocess.DEVNULL, stderr=err, env=env)
        samples = []  # (game seconds, rss kB)
        while p.poll() is None:
            try:
                samples.append((last_time(trace), rss_kb(p.pid)))
            except OSError:
                break
            time.sleep(0.2)
    code = p.returncode
    errors = [l for l in log.read_text(errors="replace").splitlines() if "[error]" in l or "ERROR: " in l
              or "LeakSanitizer" in l]
    # Memory per game minute: the largest sample taken during that minute.
    per_minute = {}
    for t, kb in samples:
        per_minute[int(t // 60)] = max(per_minute.get(int(t // 60), 0), kb)
    minutes = sorted(m for m in per_minute if m >= 10)
    start = per_minute.get(10, per_minute[minutes[0]] if minutes else 0)
    end = per_minute[minutes[-1]] if minutes else 0
    peak = max((per_minute[m] for m in minutes), default=end)
    print(f"soak: {a.minutes:g} game minutes, exit {code}, {len(samples)} samples")
    print("soak: resident MB by game minute: " +
          ", ".join(f"{m}: {per_minute[m] / 1024:.1f}" for m in minutes if m % 10 == 0 or m == minutes[-1]))
    print(f"soak: minute 10 {start / 1024:.1f} MB, end {end / 1024:.1f} MB, largest after minute 10 {peak / 1024:.1f} MB")
    for e in errors[:10]:
        print("soak: " + e)
    ok = code == 0 and not errors and (peak - start) <= 5 * 1024
    print("soak: " + ("ok" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
