"""Problem pictures: what the tools clean, mend or take away, at Game/Problems/<class>/...,
with a rig where a problem has parts placed relative to each other (cut and dashes,
stain and glow, hole and filling); Game/Problems/index.json lists them."""
from pathlib import Path

from art.problems.catalogue import figures, single_sprites, sprites
from art.sheet import figure_jobs, json_job, sprite_jobs


def index() -> dict:
    """Every problem class with its pictures, for the gallery and for checks."""
    out = {}
    for s in sprites():
        cls = s.path.split("/")[1]
        out.setdefault(cls, []).append(f"Game/{s.path}")
    return {"problems": out}


def jobs(root: Path):
    out = [json_job("Game/Problems/index.json", index)] + sprite_jobs(single_sprites())
    for fig in figures():
        out += figure_jobs(fig)
    return out
