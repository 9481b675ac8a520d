import math

from .look import Look

MANE = "#d9712a"
LOOK = Look(fur="#f5b945", light="#fff0c8", head=(0.56, 0.5), jowl=0.12, ears="round", ear_pos=(0.4, 0.38),
            ear_size=0.13, muzzle=(0.32, 0.24, -0.2), nose="cat", nose_col="#a0523d", nose_y=-0.06,
            eyes=(0.22, 0.12), teeth={"side": "Canine"}, tail="tuft", tail_col=MANE, speed=1.5)


def behind_head(p, L):
    # the big scalloped mane
    pts = []
    for i in range(28):
        t = 2 * math.pi * i / 28
        r = 0.86 if i % 2 == 0 else 0.72
        pts.append((r * math.cos(t), r * math.sin(t) * 0.95 - 0.05))
    p.smooth(pts, MANE, tension=0.6)
    p.ellipse(0, -0.03, 0.66, 0.6, "#e8893a", False)
