"""Tooth pictures and their hint outlines (the per-patient layouts come with the patients)."""
from pathlib import Path

from art import teeth
from art.out import json_job, sprite_jobs


def jobs(root: Path):
    out = []
    for name in teeth.PICTURES:
        out += sprite_jobs(f"Game/Zub/Tooth/{name}", lambda n=name: (teeth.tooth_pic(n), (0, 0)))
        out += sprite_jobs(f"Game/Zub/Help/{name}", lambda n=name: (teeth.hint_pic(n), (0, 0), teeth.hint_box(n)))
    out.append(json_job("Game/Zub/teeth.json", teeth.catalogue))
    out.append(json_job("Game/Zub/Help.anim.json", teeth.hint_anim))
    return out
