from .look import Look

LOOK = Look(fur="#dba75f", light="#f4dcaa", head=(0.46, 0.58), jowl=-0.05, ears="small", ear_pos=(0.42, 0.32),
            ear_size=0.17, muzzle=(0.4, 0.3, -0.24), nose="nostrils", nose_y=-0.08, eyes=(0.22, 0.16),
            mouth=(0.76, 0.48), mouth_y=-0.4, jaw=1, teeth={"side": "Incisor"}, limbs="hooves",
            paw_col="#8a5a32", tail="tuft", tail_col="#8a5a32", neck=0.55, speed=1.0)


def behind_body(p, L):
    # two big humps rising behind the shoulders, either side of the long neck
    rx, ry = L.body
    for side in (-1, 1):
        p.ellipse(side * 0.46, ry * 0.95, 0.27, 0.34, L.fur)
        p.highlight(side * 0.5, ry * 0.95 + 0.17, 0.08, 0.04, opacity=0.35)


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
