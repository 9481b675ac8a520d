"""Tooth objects and each patient's teeth layout.

There are TEETH = 12 tooth objects: 0..5 the upper row from the patient's
right to left as seen on screen (left to right), 6..11 the lower row. Slots
by kind: back (0, 5, 6, 11), side (1, 4, 7, 10), front (2, 3, 8, 9). A tooth
picture is drawn crown up, root down, pivot at its centre, as a left-half
tooth; upper teeth are mirrored vertically and right-half teeth horizontally.

Jaw forms (m_zubForma): 0 round arch, 1 long straight rows, 2 small narrow arch.
"""
from __future__ import annotations

import math

from art_svg import Pic

from .patients import draw

TEETH = 12
KINDS = ["back", "side", "front", "front", "side", "back"]
PICTURES = ["Incisor", "Canine", "Molar"]
DEFAULT_SET = {"back": "Molar", "side": "Canine", "front": "Incisor"}
SIZE = {"Incisor": (0.11, 0.15), "Canine": (0.11, 0.16), "Molar": (0.12, 0.13)}   # width, height
ENAMEL = "#fffdf6"
SHADOW = "#e8e0d0"
TOOTH_LINE = 0.012
JAW_FORMS = {0: "round", 1: "long", 2: "small"}


def tooth_shape(name):
    """Outline points of a tooth, crown up, centred."""
    w, h = SIZE[name]
    a, b = w / 2, h / 2
    if name == "Incisor":
        return [(-a, b * 0.8), (-a * 0.4, b), (a * 0.4, b), (a, b * 0.8), (a * 0.9, -b * 0.6), (a * 0.5, -b),
                (-a * 0.5, -b), (-a * 0.9, -b * 0.6)]
    if name == "Canine":
        return [(-a, b * 0.3), (-a * 0.35, b * 0.85), (a * 0.05, b), (a * 0.6, b * 0.6), (a, b * 0.1),
                (a * 0.85, -b * 0.7), (a * 0.4, -b), (-a * 0.4, -b), (-a * 0.9, -b * 0.6)]
    return [(-a, b * 0.65), (-a * 0.55, b), (-a * 0.1, b * 0.75), (a * 0.3, b), (a * 0.8, b * 0.85), (a, b * 0.4),
            (a * 0.9, -b * 0.6), (a * 0.5, -b), (-a * 0.5, -b), (-a * 0.9, -b * 0.6)]


def tooth_pic(name) -> Pic:
    p = Pic(width=TOOTH_LINE)
    pts = tooth_shape(name)
    p.smooth(pts, ENAMEL, tension=0.5)
    w, h = SIZE[name]
    p.ellipse(w * 0.22, -h * 0.15, w * 0.14, h * 0.28, SHADOW, False)
    p.highlight(-w * 0.18, h * 0.18, w * 0.12, h * 0.2, rot=-10, opacity=0.9)
    return p


def hint_pic(name) -> Pic:
    """The hint outline: a thick white ring around the tooth (the game tints it green)."""
    p = Pic(width=0.02)
    pts = [(x * 1.25, y * 1.2) for x, y in tooth_shape(name)]
    p.smooth(pts, None, stroke="#ffffff", sw=0.022, tension=0.5)
    p.smooth([(x * 1.42, y * 1.35) for x, y in tooth_shape(name)], None, stroke="#ffffff", sw=0.01,
             tension=0.5, opacity=0.6)
    return p


def hint_box(name):
    w, h = SIZE[name]
    return (-w * 0.75, -h * 0.72, w * 0.75, h * 0.72)


def tooth_box(name):
    w, h = SIZE[name]
    return (-w / 2 - 0.008, -h / 2 - 0.008, w / 2 + 0.008, h / 2 + 0.008)


# -- layout

def _row_x(L, i):
    """x of the tooth centre of slot i (0..5) across the mouth."""
    w, _ = L.mouth
    spread = {0: 0.36, 1: 0.39, 2: 0.35}[L.jaw] * w
    return -spread + 2 * spread * i / 5


def _edge(L, x, upper):
    """A point on the open mouth's inner edge at x and the inward normal there."""
    w, h = L.mouth
    a, b, n = w / 2, h / 2, draw.JAW_N[L.jaw]
    u = min(abs(x) / a, 0.999)
    y = b * (1 - u ** n) ** (1 / n)
    # gradient of |x/a|^n + |y/b|^n
    gx = n * u ** (n - 1) / a * math.copysign(1, x)
    gy = n * (y / b) ** (n - 1) / b
    ln = math.hypot(gx, gy)
    nx, ny = -gx / ln, -gy / ln          # inward for the upper edge
    if not upper:
        return (x, -y), (nx, -ny)
    return (x, y), (nx, ny)


def layout(L):
    """Teeth around the mouth centre (the mouth anchor), one record per tooth."""
    sets = dict(DEFAULT_SET, **L.teeth)
    teeth = []
    for row, upper in ((0, True), (1, False)):
        for i in range(6):
            name = sets[KINDS[i]]
            w, h = SIZE[name]
            x = _row_x(L, i)
            (ex, ey), (nx, ny) = _edge(L, x, upper)
            # the tooth's root sits on the gum, a little into the mouth
            d = h / 2 + 0.012
            cx, cy = ex + nx * d, ey + ny * d
            # crown points along the inward normal: upper teeth down, lower up
            ang = math.degrees(math.atan2(ny, nx)) - 90
            if upper:
                ang += 180
            ang = max(-35.0, min(35.0, ((ang + 180) % 360) - 180)) * 0.6
            right = i >= 3
            teeth.append({"pos": [round(cx, 4), round(cy, 4), 0.0], "rot": round(ang, 2),
                          "sprite": "Game/Zub/Tooth/" + name, "help": "Game/Zub/Help/" + name,
                          "flipX": right, "flipY": upper, "flipXHelp": right, "flipYHelp": upper})
    return teeth


def tooth_corners(t):
    """World corners (around the anchor) of a laid-out tooth's picture."""
    name = t["sprite"].rsplit("/", 1)[1]
    x0, y0, x1, y1 = tooth_box(name)
    c, s = math.cos(math.radians(t["rot"])), math.sin(math.radians(t["rot"]))
    cx, cy = t["pos"][0], t["pos"][1]
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in ((x0, y0), (x1, y0), (x1, y1), (x0, y1))]


def catalogue():
    """What problems need to know to place themselves on teeth."""
    return {"count": TEETH, "rows": {"upper": list(range(6)), "lower": list(range(6, 12))},
            "kinds": {k: [i for i in range(TEETH) if KINDS[i % 6] == k] for k in ("back", "side", "front")},
            "jawForms": {str(k): v for k, v in JAW_FORMS.items()},
            "pictures": {n: {"sprite": "Game/Zub/Tooth/" + n, "help": "Game/Zub/Help/" + n,
                             "size": list(SIZE[n])} for n in PICTURES}}


def hint_anim():
    """Animator of a hint outline (on the outline's own object): a slow blink."""
    return {"default": "Blink",
            "states": {"Blink": {"loop": True, "length": 1.0, "tracks": [
                {"target": "", "property": "color.a", "keys": [[0, 0.25], [0.5, 1.0], [1.0, 0.25]]},
                {"target": "", "property": "scale", "keys": [[0, 1.0], [0.5, 1.08], [1.0, 1.0]]}]}},
            "triggers": {"Blink": "Blink"}}
