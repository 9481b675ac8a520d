#!/usr/bin/env python3
"""Builds the runtime resource tree.

Every generator is a module in tools/assets/ named gen_<name>.py with
    def jobs(root: Path) -> list[Job]
A Job names its output (relative to the resource tree), its input files and a
function that writes the output. A job runs only when its inputs, its
generator's source or its output changed since the last build (manifest of
hashes in the output tree).
"""
from __future__ import annotations

import argparse
import hashlib
import importlib.util
import json
import shutil
import sys
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

HERE = Path(__file__).resolve().parent


@dataclass
class Job:
    output: str                      # path inside the resource tree
    inputs: list[Path]               # files whose content decides freshness
    make: Callable[[Path], None]     # writes the output file (absolute path given)
    extra: str = ""                  # anything else that decides freshness (parameters)
    generator: str = field(default="")


def digest(job: Job) -> str:
    h = hashlib.sha256()
    h.update(job.extra.encode())
    h.update((HERE / job.generator).read_bytes() if job.generator else b"")
    for p in sorted(job.inputs):
        h.update(str(p).encode())
        h.update(p.read_bytes())
    return h.hexdigest()


def copy_job(src: Path, rel: str) -> Job:
    return Job(rel, [src], lambda out, s=src: shutil.copyfile(s, out))


def resource_copies(root: Path) -> list[Job]:
    data = root / "resources"
    return [copy_job(p, str(p.relative_to(data))) for p in sorted(data.rglob("*"))
            if p.is_file() and not p.name.startswith(".")]


class Progress:
    """One live line on a terminal; in a log (CI, a file) a plain line at every
    tenth of the work and one at the end, so the log stays short and readable."""

    def __init__(self, total: int, stream):
        self.total = total
        self.stream = stream
        self.live = stream.isatty()
        self.open = False     # a live line is showing and wants a newline first
        self.shown = 0        # tenths already written as plain lines

    def step(self, i: int, name: str):
        if self.live:
            print(f"\rassets: [{i}/{self.total}] {name}".ljust(78), end="", file=self.stream, flush=True)
            self.open = True
            return
        tenth = i * 10 // self.total
        if i == 1 or tenth > self.shown:
            self.shown = tenth
            print(f"assets: [{i}/{self.total}] {name}", file=self.stream, flush=True)

    def interrupt(self):
        """Ends the live line, so that a message printed next gets a line of its own."""
        if self.open:
            print(file=self.stream, flush=True)
            self.open = False

    def finish(self, failed: int):
        self.interrupt()
        if self.total:
            print(f"assets: {self.total - failed} of {self.total} made" + (f", {failed} failed" if failed else ""),
                  file=self.stream, flush=True)


def load_generators() -> list[tuple[str, object]]:
    mods = []
    for path in sorted(HERE.glob("gen_*.py")):
        loader_spec = importlib.util.spec_from_file_location(path.stem, path)
        mod = importlib.util.module_from_spec(loader_spec)
        sys.modules[path.stem] = mod
        loader_spec.loader.exec_module(mod)
        mods.append((path.name, mod))
    return mods


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", type=Path, required=True)
    ap.add_argument("--out", type=Path, required=True)
    args = ap.parse_args()
    sys.path.insert(0, str(HERE))

    jobs = resource_copies(args.root)
    for name, mod in load_generators():
        for job in mod.jobs(args.root):
            job.generator = name
            jobs.append(job)

    out = args.out
    out.mkdir(parents=True, exist_ok=True)
    manifest_path = out / ".manifest.json"
    try:
        manifest = json.loads(manifest_path.read_text())
    except (OSError, ValueError):
        manifest = {}

    seen = set()
    todo = []
    for job in jobs:
        if job.output in seen:
            print(f"assets: two jobs write {job.output}", file=sys.stderr)
            return 1
        seen.add(job.output)
        d = digest(job)
        if manifest.get(job.output) != d or not (out / job.output).exists():
            todo.append((job, d))

    failed = 0
    progress = Progress(len(todo), sys.stdout)
    for i, (job, d) in enumerate(todo, 1):
        target = out / job.output
        target.parent.mkdir(parents=True, exist_ok=True)
        progress.step(i, job.output)
        try:
            job.make(target)
            manifest[job.output] = d
        except Exception as e:  # keep going: one broken asset must not hide the others
            failed += 1
            manifest.pop(job.output, None)
            progress.interrupt()
            print(f"assets: failed {job.output}: {e}", file=sys.stderr)
    progress.finish(failed)
    # Forget outputs no job writes any more.
    for stale in set(manifest) - seen:
        (out / stale).unlink(missing_ok=True)
        del manifest[stale]
    manifest_path.write_text(json.dumps(manifest, indent=0, sort_keys=True))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
