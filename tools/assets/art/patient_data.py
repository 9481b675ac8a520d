"""Data files of the patients: the index of all patients and each one's teeth layout."""
from __future__ import annotations

from . import teeth
from .patients import NAMES, figure, module

# Waiting-room groups in room order; each shows two of its patients at a time.
GROUPS = [["Bear", "Camel", "Horse", "Penguin"], ["Rhino", "Snake", "Turtle", "Bull"],
          ["Panther", "Suslik", "Walrus", "Panda"], ["Raccoon", "Tiger", "Zebra", "Croco"],
          ["Hippo", "Lion", "Monkey"]]

MOUTH_AT = (0.0, -0.05)            # where every patient's mouth sits on screen
POSE_SCALE = (0.7, 0.85)          # mouth closed (resting), mouth open (work)
MOUTH_DROP = (0.22, 0.0)           # the resting pose sits lower


def base(name, figure_name):
    return f"Game/Characters/{name}/{figure_name}"


def mouth_local(L, mod):
    """The mouth anchor's position in the treatment rig's root space."""
    parts = {p.name: p for p in figure.game_parts(L, mod, "")}
    hx, hy = parts["Head"].pos
    return hx, hy + parts["MouthAnchor"].pos[1]


def poses(L, mod):
    _, my = mouth_local(L, mod)
    return [{"posY": round(MOUTH_AT[1] - MOUTH_DROP[i] - POSE_SCALE[i] * my, 4), "scale": POSE_SCALE[i]}
            for i in range(2)]


def group_of(name):
    return next(i for i, g in enumerate(GROUPS) if name in g)


def index():
    out = []
    for i, n in enumerate(NAMES):
        mod = module(n)
        L = mod.LOOK
        out.append({"name": n, "index": i, "group": group_of(n), "speed": L.speed,
                    "walk": base(n, "Walk"), "game": base(n, "Game"),
                    "teeth": base(n, "Teeth") + ".json", "scan": base(n, "Scan") + ".json",
                    "poses": poses(L, mod)})
    return {"characters": out, "groups": [{"label": " / ".join(g), "patients": g} for g in GROUPS]}


def teeth_layout(name):
    mod = module(name)
    L = mod.LOOK
    w, h = L.mouth
    return {"character": name, "index": NAMES.index(name), "jawForm": L.jaw,
            "figure": base(name, "Game"), "mouthAnchor": "Body/Head/MouthAnchor",
            "mouthBox": [round(-w / 2, 4), round(-h / 2, 4), round(w / 2, 4), round(h / 2, 4)],
            "teeth": teeth.layout(L)}
