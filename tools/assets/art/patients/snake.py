from art_svg import shade

from .look import Look

LOOK = Look(fur="#7cc35a", light="#f3e79b", head=(0.58, 0.48), jowl=-0.12, ears="none", muzzle=(0, 0, 0),
            nose="nostrils", nose_y=-0.04, nose_size=0.6, nose_col="#3f7d2e", eyes=(0.22, 0.12), eye_size=1.05,
            mouth=(0.78, 0.42), mouth_y=-0.32, jaw=2, teeth={"front": "Canine"}, body=(0.55, 0.5),
            limbs="none", tail="none", speed=1.0)
SPOT = "#5aa33f"


def on_head(p, L):
    for x, y, r in ((0.0, 0.32, 0.07), (-0.22, 0.34, 0.05), (0.22, 0.34, 0.05), (-0.4, 0.05, 0.04), (0.4, 0.05, 0.04)):
        p.circle(x, y, r, SPOT, False)


def body(p, L):
    # a coil of three rings, the tail tip curling out at the right
    rx, ry = L.body
    tube_w = ry * 0.5
    p.curve([(rx * 0.7, -ry * 0.85), (rx * 1.1, -ry * 0.75), (rx * 1.25, -ry * 0.45), (rx * 1.12, -ry * 0.3)],
            stroke=True, sw=tube_w * 0.5 + 2 * p.width)
    p.curve([(rx * 0.7, -ry * 0.85), (rx * 1.1, -ry * 0.75), (rx * 1.25, -ry * 0.45), (rx * 1.12, -ry * 0.3)],
            stroke=L.fur, sw=tube_w * 0.5)
    for i, (y, w) in enumerate(((-ry * 0.55, rx * 1.0), (-ry * 0.05, rx * 0.85), (ry * 0.42, rx * 0.68))):
        p.ellipse(0, y, w, tube_w * 0.62, L.fur)
        p.ellipse(0, y - tube_w * 0.18, w * 0.7, tube_w * 0.3, L.light, False)
        p.circle(-w * 0.65, y + tube_w * 0.2, tube_w * 0.1, SPOT, False)
        p.circle(w * 0.55, y + tube_w * 0.25, tube_w * 0.08, SPOT, False)


def on_mouth_closed(p, L, top):
    # a little forked tongue
    t = shade("#e8506a", 1.0)
    p.path([("M", -0.012, top - 0.1), ("L", -0.012, top - 0.17), ("L", -0.04, top - 0.21), ("L", 0.0, top - 0.185),
            ("L", 0.04, top - 0.21), ("L", 0.012, top - 0.17), ("L", 0.012, top - 0.1)], t, True, sw=0.008)
