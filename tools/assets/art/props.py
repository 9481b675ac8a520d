"""The treatment room: its backdrop, the dentist's chair and the tool table."""
from __future__ import annotations

from art_svg import Pic, shade

CHAIR = "#5ec4b6"
METAL = "#c9d3dc"
WALL = "#e4f6f1"


def room_pic() -> tuple:
    """Backdrop, 4.6 x 2 world units (covers screens up to 2.3:1), pivot in the middle."""
    p = Pic(width=0.014)
    W, H = 4.6, 2.0
    p.rect(-W / 2, -1, W, H, WALL, False)
    for i in range(12):
        p.rect(-W / 2 + i * 0.4 + 0.15, -0.3, 0.12, 1.3, "#eefbf7", False)
    p.rect(-W / 2, -1, W, 0.7, "#bfe3da", False)
    p.line([(-W / 2, -0.3), (W / 2, -0.3)], stroke="#9fd1c6", sw=0.03)
    # window with sky on the left, a shelf with a toothbrush cup on the right
    p.rect(-1.75, 0.05, 0.8, 0.62, "#ffffff", r=0.06)
    p.rect(-1.69, 0.11, 0.68, 0.5, "#a8e0ff", False, r=0.04)
    for cx, cy in ((-1.5, 0.42), (-1.22, 0.25)):
        for dx, r in ((-0.06, 0.045), (0.0, 0.065), (0.06, 0.045)):
            p.circle(cx + dx, cy, r, "#ffffff", False)
    p.rect(1.0, 0.25, 0.8, 0.05, "#f2b279", r=0.02)
    p.rect(1.15, 0.3, 0.16, 0.2, "#ff9f9f", r=0.03)
    p.rect(1.19, 0.48, 0.02, 0.18, "#7ec8f5", False)
    p.rect(1.24, 0.48, 0.02, 0.16, "#ffd24d", False)
    p.rect(1.45, 0.3, 0.22, 0.14, "#8fd0ff", r=0.03)
    # the ceiling light over the chair
    p.line([(0, 1.0), (0, 0.9)], sw=0.02)
    p.ellipse(0, 0.86, 0.3, 0.07, "#ffe98a")
    p.ellipse(0, 0.83, 0.2, 0.03, "#fffbe0", False)
    return p, (0, 0), (-W / 2, -1, W / 2, 1)


def chair_pic() -> tuple:
    """Front view: the tall back behind the patient, seat, arm rests, the column and foot.
    Pivot at the foot's bottom middle."""
    p = Pic(width=0.016)
    p.rect(-0.1, 0.0, 0.2, 0.5, METAL, r=0.03)             # column
    p.ellipse(0, 0.04, 0.45, 0.07, shade(METAL, 0.85))      # foot
    p.rect(-0.62, 0.45, 1.24, 1.45, CHAIR, r=0.3)           # back
    p.rect(-0.5, 0.58, 1.0, 1.2, shade(CHAIR, 1.15), False, r=0.24)
    p.rect(-0.28, 1.7, 0.56, 0.3, CHAIR, r=0.12)            # head rest
    p.rect(-0.7, 0.42, 1.4, 0.2, shade(CHAIR, 0.9), r=0.09)  # seat
    for side in (-1, 1):                                    # arm rests
        p.rect(side * 0.72 - 0.1, 0.55, 0.2, 0.5, CHAIR, r=0.08)
        p.highlight(side * 0.72 - 0.03, 0.95, 0.03, 0.07, rot=0, opacity=0.35)
    p.highlight(-0.35, 1.55, 0.08, 0.18, rot=0, opacity=0.35)
    return p, (0, 0)


def table_pic() -> tuple:
    """The tool table on its arm; pivot at the middle of its top, where the plate lies."""
    p = Pic(width=0.016)
    p.rect(-0.04, -0.9, 0.08, 0.86, METAL, r=0.03)          # pole
    p.ellipse(0, -0.9, 0.28, 0.05, shade(METAL, 0.85))
    p.rect(-0.62, -0.08, 1.24, 0.1, shade(METAL, 0.9), r=0.04)
    p.rect(-0.58, -0.01, 1.16, 0.05, "#ffffff", False, r=0.02)
    return p, (0, 0)


SEAT_TOP = 0.62         # chair picture: top of the seat above the foot
CHAIR_SCALE = (0.75, 0.85)


def treatment_layout():
    """Where the chair and table stand in the treatment room (camera middle at 0) on the contact
    sheet, for the rest pose [0] and the work pose [1]: the seat meets a seated patient of
    average size in the patient's matching pose (see characters.json "poses")."""
    from . import patient_data
    from .patients import module
    mod = module("Bear")
    poses = patient_data.poses(mod.LOOK, mod)
    ry = mod.LOOK.body[1]
    chair = []
    for i, pose in enumerate(poses):
        seat = pose["posY"] - pose["scale"] * ry * 0.6
        chair.append({"posY": round(seat - SEAT_TOP * CHAIR_SCALE[i], 4), "scale": CHAIR_SCALE[i]})
    return {"background": {"sprite": "Game/Game/Room", "pos": [0, 0]},
            "chair": {"sprite": "Game/Game/Chair", "x": 0.0, "poses": chair},
            "table": {"sprite": "Game/Game/Table", "x": 1.3,
                      "poses": [{"posY": -1.35, "scale": 0.7}, {"posY": -0.62, "scale": 0.8}]}}
