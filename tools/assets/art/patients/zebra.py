from . import draw
from .look import Look

STRIPE = "#2e2e38"
LOOK = Look(fur="#ffffff", light="#ffffff", dark=STRIPE, head=(0.5, 0.62), jowl=-0.1, ears="tall",
            ear_pos=(0.3, 0.5), ear_size=0.17, ear_tilt=12, inner_ear="#d8d2dc", muzzle=(0.42, 0.3, -0.28),
            muzzle_col="#6b6470", jaw_col="#6b6470", nose="nostrils", nose_y=-0.13, nose_col="#2e2e38",
            eyes=(0.22, 0.16), mouth=(0.78, 0.46), mouth_y=-0.42, jaw=1, teeth={"side": "Incisor"},
            limbs="hooves", paw_col=STRIPE, tail="tuft", tail_col=STRIPE, speed=1.5)


def behind_head(p, L):
    # standing striped mane
    for i in range(-3, 4):
        x = i * 0.07
        p.ellipse(x, 0.62 - abs(i) * 0.04, 0.05, 0.12, STRIPE if i % 2 else "#ffffff")


def _band(p, x0, x1, y, h):
    p.smooth([(x0, y + h / 2), ((x0 + x1) / 2, y + h * 0.7), (x1, y + h * 0.2), (x1, y - h * 0.2),
              ((x0 + x1) / 2, y - h * 0.3), (x0, y - h / 2)], STRIPE, False, tension=0.5)


def on_head(p, L):
    for y in (0.44, 0.3):
        _band(p, -0.16, 0.16, y, 0.05)
    for side in (-1, 1):
        for y in (0.15, 0.0, -0.15):
            if side < 0:
                _band(p, -0.52, -0.3, y, 0.06)
            else:
                _band(p, 0.3, 0.52, y, 0.06)


def on_body(p, L):
    rx, ry = L.body
    for y in (0.5, 0.15, -0.2, -0.55):
        _band(p, -rx * 0.98, -rx * 0.55, y * ry, 0.07)
        _band(p, rx * 0.55, rx * 0.98, y * ry, 0.07)


def arm(p, L, length):
    draw.arm(p, L, None, length)
    draw.limb_stripes(p, L, length, 0.15)


def leg(p, L, length):
    draw.leg(p, L, None, length)
    draw.limb_stripes(p, L, length, 0.19, every=0.09)
