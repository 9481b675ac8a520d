from .look import Look

LOOK = Look(fur="#dba75f", light="#f4dcaa", head=(0.52, 0.6), jowl=-0.05, ears="small", ear_pos=(0.47, 0.32),
            ear_size=0.17, muzzle=(0.4, 0.3, -0.24), nose="nostrils", nose_y=-0.08, eyes=(0.22, 0.16),
            mouth=(0.76, 0.48), mouth_y=-0.4, jaw=1, teeth={"side": "Incisor"}, limbs="hooves",
            paw_col="#8a5a32", tail="tuft", tail_col="#8a5a32", speed=1.0)


def behind_body(p, L):
    # two humps peeking over the shoulders
    rx, ry = L.body
    for side in (-1, 1):
        p.ellipse(side * rx * 0.55, ry * 0.72, rx * 0.42, ry * 0.5, L.fur)


def on_head(p, L):
    # the shaggy tuft on top of the head
    p.smooth([(-0.22, 0.5), (-0.12, 0.66), (0.0, 0.58), (0.1, 0.68), (0.22, 0.52), (0.0, 0.46)], "#b97f3e",
             tension=0.6)


def on_face(p, L, features):
    # sleepy lashes
    for side in (-1, 1):
        x, y = side * L.eyes[0], L.eyes[1] + 0.13
        p.curve([(x - 0.06 * side, y - 0.01), (x + 0.02 * side, y + 0.03), (x + 0.09 * side, y + 0.02)], sw=0.012)
