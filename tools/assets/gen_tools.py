"""The dentist's tools: every tool's parts as separate sprites, the rig that puts
them together (Game/Tools/<class>/Tool.rig.json), its progress icon and, where a
tool has them, its particle picture and animator states."""
from pathlib import Path

from art.sheet import figure_jobs
from art.tools import icon
from art.tools.catalogue import figures


def jobs(root: Path):
    out = []
    for fig in figures():
        out += figure_jobs(fig, icon.badge)
    return out
