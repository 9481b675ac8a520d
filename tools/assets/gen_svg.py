"""Hand-drawn art: every assets/art/<path>.svg becomes the resource Game/<path>.svg,
and a sprite sidecar <path>.sprite.json beside it (pivot, pixels per unit,
nine-slice border) is copied with it."""
from pathlib import Path

from build import copy_job


def jobs(root: Path):
    art = root / "assets" / "art"
    out = []
    for p in sorted(art.rglob("*")):
        if p.is_file() and (p.suffix == ".svg" or p.name.endswith(".sprite.json")):
            out.append(copy_job(p, "Game/" + str(p.relative_to(art))))
    return out
