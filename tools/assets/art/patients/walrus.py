from .look import Look

TUSK = "#fffaf0"
LOOK = Look(fur="#b9826a", light="#e8bba3", head=(0.6, 0.52), jowl=0.22, ears="none", muzzle=(0, 0, 0),
            nose="round", nose_y=-0.02, nose_col="#5a3428", eyes=(0.22, 0.17), mouth=(0.74, 0.44),
            mouth_y=-0.4, jaw_col="#e8bba3", limbs="flippers", paw_col="#9a6a55", leg_len=0.12, tail="none", speed=0.7)


def on_head(p, L):
    # the whisker pads
    for side in (-1, 1):
        p.circle(side * 0.15, -0.14, 0.17, L.light)
        for dx, dy in ((0.06, 0.03), (0.12, -0.03), (0.05, -0.07)):
            p.circle(side * (0.15 + dx - 0.05), -0.14 + dy, 0.012, "#8a5a48", False)


def _tusks(p, x, y, length):
    for side in (-1, 1):
        p.smooth([(side * (x - 0.035), y), (side * (x + 0.035), y), (side * (x + 0.02), y - length),
                  (side * x, y - length - 0.03)], TUSK, tension=0.4)


def on_mouth_closed(p, L, top):
    _tusks(p, 0.2, top - 0.02, 0.3)


def on_mouth_open(p, L):
    w, h = L.mouth
    _tusks(p, w / 2 + 0.02, -h * 0.1, 0.3)
