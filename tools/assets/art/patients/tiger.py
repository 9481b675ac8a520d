from . import draw
from .look import Look

STRIPE = "#3b2a22"
LOOK = Look(fur="#f28c28", light="#fff4e2", dark=STRIPE, head=(0.6, 0.52), jowl=0.22, ears="round",
            ear_pos=(0.42, 0.4), ear_size=0.15, muzzle=(0.34, 0.25, -0.2), nose="cat", nose_col="#e5798a",
            nose_y=-0.06, eyes=(0.23, 0.13), teeth={"side": "Canine"}, tail="long", speed=1.6)


def _stripe(p, x, y, ang, length, w=0.045):
    p.push(x, y, ang)
    p.smooth([(0, w / 2), (length, w * 0.2), (length + 0.02, 0), (length, -w * 0.2), (0, -w / 2)], STRIPE, False,
             tension=0.4)
    p.pop()


def on_head(p, L):
    for x, ang, ln in ((-0.08, 80, 0.14), (0.0, 90, 0.18), (0.08, 100, 0.14)):
        _stripe(p, x, 0.34, -ang, -ln)
    for side in (-1, 1):
        for y, ln in ((0.0, 0.14), (-0.12, 0.12)):
            _stripe(p, side * 0.6, y, 0 if side < 0 else 180, ln)


def on_body(p, L):
    rx, ry = L.body
    for side in (-1, 1):
        for y in (0.35, 0.0, -0.35):
            _stripe(p, side * rx * 0.95, y * ry, 0 if side < 0 else 180, rx * 0.25)


def on_face(p, L, features):
    for side in (-1, 1):
        p.line([(side * 0.2, -0.14), (side * 0.44, -0.1)], stroke="#ffffff", sw=0.01)


def arm(p, L, length):
    draw.arm(p, L, None, length)
    draw.limb_stripes(p, L, length, 0.15)


def leg(p, L, length):
    draw.leg(p, L, None, length)
    draw.limb_stripes(p, L, length, 0.19, every=0.09)
