"""Where things lie in each patient's open mouth: the candy's tongue anchor,
the cuts, the objects for the tweezers, the air tool's place and the spray's
germs in the close-up frame. Computed from the patient's own mouth and teeth,
so that every place is in the open part of that mouth - the band between the
two rows, which is narrow for the small jaws and wide for the long ones - and
where its teeth stand, not at one place for all.

Each key but "tongue" is a list of places, the k-th for a treatment's k-th
problem of that kind: {"pos", "rotate"} or a bare position. Positions are local to the mouth anchor (the teeth root hangs under it at
local (0, 0, -1) with no scale, so the same numbers serve both), in the
treatment figure's units; the spray's are local to the scan frame."""
from __future__ import annotations

import math

from . import teeth
from .patients import NAMES, module

CUT_LENGTH = 0.2        # the cut picture's length at full size
FRAME_SPOTS = 0.2       # the germs stand on an ellipse of this half-width in the frame
FRAME_SQUASH = 0.62     # the frame is wider than high
TONGUE_TOP = -0.04      # the top of the drawn tongue, in mouth heights from the middle
CANDY_SPREAD = 0.05     # the second candy lies this far right of the first


def _front_lower_top(L):
    """The highest point of the lower front teeth (the middle two columns)."""
    lay = teeth.layout(L)
    return max(y for t in lay[8:10] for _, y in teeth.tooth_corners(t))


def _gap_x(L, between):
    """x halfway between two tooth columns of the upper row."""
    lay = teeth.layout(L)
    a, b = between
    return (lay[a]["pos"][0] + lay[b]["pos"][0]) / 2


def _p(x, y, z):
    return [round(x, 4), round(y, 4), z]


def places(name):
    L = module(name).LOOK
    index = NAMES.index(name)
    _, h = L.mouth
    # The rows stand mirrored about the mouth's middle: the open band is centred on y 0.
    # The cut lies across the middle; its picture grows from its pivot towards local +y,
    # which the 90 degree turn points to the left.
    cut = {"pos": _p(CUT_LENGTH / 2, 0.0, -0.15), "rotate": 90}
    # Things for the tweezers are stuck between the back teeth, clear of the cut; a third
    # (for a treatment without a cut) in the middle.
    left, right = _gap_x(L, (0, 1)), _gap_x(L, (4, 5))
    objects = [{"pos": _p(left, 0.0, -0.2), "rotate": 20},
               {"pos": _p(right, 0.0, -0.2), "rotate": -35},
               {"pos": _p(0.0, 0.0, -0.2), "rotate": 70}]
    # The candy on the strip of tongue seen above the lower front teeth.
    tongue_y = (_front_lower_top(L) + TONGUE_TOP * h) / 2
    # Germs in the close-up: three on an ellipse, turned a little per patient.
    turn = math.radians(25 + 47 * index)
    spray = [_p(FRAME_SPOTS * math.cos(turn + k * 2 * math.pi / 3),
                FRAME_SPOTS * FRAME_SQUASH * math.sin(turn + k * 2 * math.pi / 3), -0.1) for k in range(3)]
    return {"character": name, "index": index,
            "tongue": _p(-CANDY_SPREAD / 2, tongue_y, 0.0),
            "cuts": [cut],
            "objects": objects,
            "air": [_p(right, 0.0, -0.2)],
            "spray": spray}
