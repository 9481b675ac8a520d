"""Jobs for generated art: sprites with their sidecars, JSON data files.

Every job lists all drawing modules as inputs, so a change to any of them
redraws what depends on it (the build only hashes the gen_*.py file itself)."""
from __future__ import annotations

import json
from pathlib import Path
from typing import Callable

from build import Job

ART = Path(__file__).resolve().parent


def sources() -> list[Path]:
    return sorted(ART.rglob("*.py")) + [ART.parent / "art_svg.py"]


def sprite_jobs(rel: str, draw: Callable[[], tuple], extra: str = "") -> list[Job]:
    """rel: resource path without extension ("Game/Door/0"); draw() returns
    (pic, pivot) or (pic, pivot, box). Two outputs: the SVG and its sidecar."""
    def make_svg(out: Path):
        pic, pivot, box = _drawn(draw)
        out.write_text(pic.svg(box))

    def make_side(out: Path):
        pic, pivot, box = _drawn(draw)
        out.write_text(json.dumps(pic.sprite((pivot[0] * pic.k, pivot[1] * pic.k), box)) + "\n")

    src = sources()
    return [Job(rel + ".svg", src, make_svg, extra), Job(rel + ".sprite.json", src, make_side, extra)]


def _drawn(draw):
    r = draw()
    pic, pivot = r[0], r[1]
    box = r[2] if len(r) > 2 and r[2] is not None else pic.bounds()
    return pic, pivot, box


def json_job(rel: str, data: Callable[[], object], extra: str = "") -> Job:
    def make(out: Path):
        out.write_text(json.dumps(data(), indent=1) + "\n")
    return Job(rel, sources(), make, extra)
