"""The patients: both figures of every patient (sprites, rigs, animator
controllers), each one's teeth layout and places in the mouth, and the index
of all patients."""
from pathlib import Path

from art import patient_data, places
from art.out import json_job, sprite_jobs
from art.patients import all_patients, figure


def waiting_jobs(name, mod):
    L, b = mod.LOOK, patient_data.base(name, "Walk")
    parts = figure.waiting_parts(L, mod, b + "/")
    out = []
    for key, draw in figure.waiting_sprites(L, mod).items():
        out += sprite_jobs(f"{b}/{key}", draw)
    out.append(json_job(b + ".rig.json", lambda: figure.rig_json(parts)))
    out.append(json_job(b + ".anim.json", lambda: figure.waiting_anim(L, mod, parts)))
    return out


def game_jobs(name, mod):
    L, b = mod.LOOK, patient_data.base(name, "Game")
    parts = figure.game_parts(L, mod, b + "/")
    out = []
    for key, draw in figure.game_sprites(L, mod).items():
        out += sprite_jobs(f"{b}/{key}", draw)
    out.append(json_job(b + ".rig.json", lambda: figure.rig_json(parts)))
    out.append(json_job(b + ".anim.json", lambda: figure.game_anim(L, mod, parts, b + "/")))
    out.append(json_job(patient_data.base(name, "Teeth") + ".json", lambda: patient_data.teeth_layout(name)))
    out.append(json_job(patient_data.base(name, "Places") + ".json", lambda: places.places(name)))
    return out


def jobs(root: Path):
    out = [json_job("Game/Characters/characters.json", patient_data.index)]
    for _, name, mod in all_patients():
        out += waiting_jobs(name, mod) + game_jobs(name, mod)
    return out
