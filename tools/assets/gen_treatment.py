"""Pieces of the treatment screen around the tools: the plate (Game/Plate/), the tray
(Game/Tray/) and the progress bar with its mask (Game/Progress/)."""
from pathlib import Path

from art.kit.catalogue import figures, sprites
from art.sheet import figure_jobs, sprite_jobs


def jobs(root: Path):
    out = sprite_jobs(sprites())
    for fig in figures():
        out += figure_jobs(fig)
    return out
