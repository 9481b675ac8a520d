"""The dentist's tools: every tool's parts as separate sprites, the rig that puts
them together (Game/Tools/<class>/Tool.rig.json), its progress icon and, where a
tool has them, its particle picture and animator states; Game/Tools/index.json lists them."""
from pathlib import Path

from art.sheet import figure_jobs, json_job
from art.tools import icon
from art.tools.catalogue import figures


def index() -> dict:
    """Every tool with its rig, icon and sprites, for the gallery and for checks."""
    out = {}
    for fig in figures():
        cls = fig.folder.split("/")[-1]
        out[cls] = {"rig": f"Game/{fig.folder}/Tool", "icon": f"Game/{fig.folder}/Icon",
                    "sprites": [f"Game/{s.path}" for s in fig.sprites()]}
    return {"tools": out}


def jobs(root: Path):
    out = [json_job("Game/Tools/index.json", index)]
    for fig in figures():
        out += figure_jobs(fig, icon.badge)
    return out
