from . import draw
from .look import Look

LOOK = Look(fur="#dba75f", light="#f4dcaa", head=(0.46, 0.58), jowl=-0.05, ears="small", ear_pos=(0.42, 0.32),
            ear_size=0.17, muzzle=(0.4, 0.3, -0.24), nose="nostrils", nose_y=-0.08, eyes=(0.22, 0.16),
            mouth=(0.76, 0.48), mouth_y=-0.4, jaw=1, teeth={"side": "Incisor"}, limbs="hooves",
            paw_col="#8a5a32", tail="tuft", tail_col="#8a5a32", neck=0.55, stance="quadruped", leg_len=0.42, speed=1.0)


def on_head(p, L):
    # the shaggy tuft on top of the head
    p.smooth([(-0.22, 0.5), (-0.12, 0.66), (0.0, 0.58), (0.1, 0.68), (0.22, 0.52), (0.0, 0.46)], "#b97f3e",
             tension=0.6)


def on_face(p, L, features):
    # sleepy lids and lashes
    for side in (-1, 1):
        if features:
            x, y, r = side * L.eyes[0], L.eyes[1], 0.1 * L.eye_size
            p.path([("M", x - r - 0.01, y + 0.01), ("C", x - r, y + 0.17, x + r, y + 0.17, x + r + 0.01, y + 0.01),
                    ("Q", x, y + 0.05, x - r - 0.01, y + 0.01)], L.fur)
        x, y = side * L.eyes[0], L.eyes[1] + 0.13
        p.curve([(x - 0.06 * side, y - 0.01), (x + 0.02 * side, y + 0.03), (x + 0.09 * side, y + 0.02)], sw=0.012)


# The waiting-room camel stands on four legs, seen from the side, its head turned to the child.
NECK_TOP = (-0.56, 0.62)


def waiting_body(p, L):
    rx, ry = 0.62, 0.34
    draw.tube(p, [(-0.42, 0.1), (-0.52, 0.4), NECK_TOP], 0.26, L.fur)
    for x, r in ((-0.16, 0.24), (0.24, 0.22)):
        p.ellipse(x, ry * 1.05, r, r * 1.1, L.fur)
        p.highlight(x - 0.05, ry * 1.05 + r * 0.65, 0.07, 0.03, opacity=0.35)
    p.ellipse(0, 0, rx, ry, L.fur)
    p.ellipse(0.02, -ry * 0.35, rx * 0.6, ry * 0.45, L.light, False)


def waiting_parts(L, base, Part, k):
    hip = -0.22
    body_y = -hip + L.leg_len + 0.06
    return [Part("Body", "", base + "Body", (0, body_y * k), 2),
            Part("Tail", "Body", base + "Tail", (0.58 * k, 0.05 * k), 0),
            Part("ArmL", "Body", base + "Leg", (-0.3 * k, hip * k), 1),
            Part("ArmR", "Body", base + "Leg", (0.48 * k, hip * k), 1),
            Part("LegL", "Body", base + "Leg", (-0.44 * k, hip * k), 1),
            Part("LegR", "Body", base + "Leg", (0.34 * k, hip * k), 1),
            Part("Head", "Body", base + "Head", (NECK_TOP[0] * k, (NECK_TOP[1] + 0.3) * k), 4)]


def leg(p, L, length):
    draw.tube(p, [(0, 0), (0, -length + 0.05)], 0.12, L.fur)
    p.rect(-0.075, -length - 0.03, 0.15, 0.08, L.paw_col, r=0.03)
