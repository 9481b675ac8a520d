"""Problem pictures: what the tools clean, mend or take away, at Game/Problems/<class>/...,
with a rig where a problem has parts placed relative to each other (cut and dashes,
stain and glow, hole and filling)."""
from pathlib import Path

from art.problems.catalogue import figures, single_sprites
from art.sheet import figure_jobs, sprite_jobs


def jobs(root: Path):
    out = sprite_jobs(single_sprites())
    for fig in figures():
        out += figure_jobs(fig)
    return out
