#!/usr/bin/env python3
"""Rasters kept in the cache folder between runs: a second run rasterises
nothing and writes the same trace and the same screenshots as the first; a
damaged cache file is reported once and made again, and a cache folder that
cannot be written is reported once; neither changes a pixel or an event.
Usage: check.py <toothyzoo> <work dir>"""
import shutil
import subprocess
import sys
from pathlib import Path

SHOTS = (90, 1000, 2250)  # the waiting room, the treatment room, the scalpel at work
# No backend: a backend answers on the wall clock, and the run's frames must not depend on when.
OFFLINE = Path(__file__).resolve().parents[1] / "offline.json"


def run(game: str, work: Path, name: str, cache: Path) -> tuple[str, dict[int, bytes], str]:
    folder = work / name
    folder.mkdir()
    args = [game, "--headless", "--autoplay", "1", "--seed", "1", "--frames", str(SHOTS[-1] + 1), "--verbose",
            "--events", "trace.jsonl", "--data-dir", "data", "--cache-dir", str(cache), "--config", str(OFFLINE)]
    for f in SHOTS:
        args += ["--screenshot", f"{f}:shot{f}.png"]
    done = subprocess.run(args, cwd=folder, capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, f"{name}: exit {done.returncode}: {done.stderr[-2000:]}"
    shots = {f: (folder / f"shot{f}.png").read_bytes() for f in SHOTS}
    return (folder / "trace.jsonl").read_text(), shots, done.stderr


def lines(stderr: str, part: str) -> list[str]:
    return [l for l in stderr.splitlines() if part in l]


def main() -> int:
    game, work = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    cache = work / "cache"

    trace, shots, err = run(game, work, "cold", cache)
    made = len(lines(err, "rasterised "))
    files = sorted(cache.glob("rasters-*/720/*.raster"))
    assert made > 10 and len(files) == made, (made, len(files))
    assert not list(cache.rglob("*.tmp*")), "temporary files left behind"

    again = run(game, work, "warm", cache)
    assert again[0] == trace, "the trace changed with the cache"
    assert again[1] == shots, "a screenshot changed with the cache"
    assert not lines(again[2], "rasterised "), lines(again[2], "rasterised ")[:3]
    assert not lines(again[2], "[error]"), lines(again[2], "[error]")

    # One file cut short, one with a byte changed in its pixels.
    files[0].write_bytes(files[0].read_bytes()[:100])
    data = bytearray(files[1].read_bytes())
    data[len(data) // 2] ^= 0x40
    files[1].write_bytes(bytes(data))
    damaged = run(game, work, "damaged", cache)
    assert damaged[0] == trace and damaged[1] == shots, "a damaged cache changed the run"
    reported = lines(damaged[2], "raster cache:")
    assert len(reported) == 2, reported
    assert all(any(f.name in l for l in reported) for f in files[:2]), reported
    assert len(lines(damaged[2], "rasterised ")) == 2

    mended = run(game, work, "mended", cache)
    assert not lines(mended[2], "raster cache:") and not lines(mended[2], "rasterised "), mended[2][-2000:]

    (work / "blocker").write_text("a file where the cache folder should be")
    blocked = run(game, work, "blocked", work / "blocker" / "cache")
    assert blocked[0] == trace and blocked[1] == shots, "an unwritable cache changed the run"
    assert len(lines(blocked[2], "raster cache: cannot write")) == 1, lines(blocked[2], "raster cache:")
    print(f"raster cache ok: {made} rasters made once, read back by the next runs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
