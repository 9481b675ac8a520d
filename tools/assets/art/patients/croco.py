from art_svg import shade

from . import draw
from .look import Look

LOOK = Look(fur="#6cbf4f", light="#d8ee9a", dark="#3f8a35", head=(0.62, 0.5), ears="none", muzzle=(0, 0, 0),
            nose="none", eyes=(0.26, 0.36), mouth=(0.92, 0.42), mouth_y=-0.3, nose_y=0.04, jaw=1, jaw_col="#8ed06c",
            teeth={"back": "Canine", "front": "Canine"}, tail="long", speed=1.2)


def head(p, L, features):
    # wide flat head: eye bumps on a low skull and a broad snout with nostril bumps
    for side in (-1, 1):
        p.circle(side * L.eyes[0], L.eyes[1], 0.17, L.fur)
    p.ellipse(0, 0.14, 0.52, 0.3, L.fur)
    p.smooth([(-0.58, 0.05), (0.58, 0.05), (0.6, -0.4), (0.44, -0.72), (0.0, -0.8), (-0.44, -0.72),
              (-0.6, -0.4)], L.fur, tension=0.45)
    p.ellipse(0, 0.16, 0.4, 0.2, L.fur, False)        # hides the seam between skull and snout
    for x, y in ((-0.3, 0.2), (0.3, 0.2), (-0.12, 0.3), (0.12, 0.3), (0.0, 0.18)):
        p.circle(x, y, 0.03, L.dark, False)
    for side in (-1, 1):                               # nostril bumps at the tip of the snout
        p.circle(side * 0.12, -0.66, 0.065, shade(L.fur, 0.9))
        p.circle(side * 0.12, -0.65, 0.02, L.dark, False)
        p.ellipse(side * 0.42, -0.02, 0.08, 0.05, draw.BLUSH, False, opacity=0.45)
    if features:
        for side in (-1, 1):
            draw.eye(p, L, side * L.eyes[0], L.eyes[1])
        p.push(0, L.mouth_y)
        draw.mouth_closed(p, L, _self())
        p.pop()


def mouth_closed(p, L):
    # a long grin across the snout with little pointed teeth peeking out
    w = L.mouth[0]
    y = 0.02
    for x in (-0.32, -0.2, 0.2, 0.32):
        yy = y + 0.06 * abs(x) / 0.32 - 0.03
        p.smooth([(x - 0.035, yy), (x + 0.035, yy), (x, yy - 0.08)], "#fffdf6", sw=0.008, tension=0.2)
    p.curve([(-w * 0.44, y + 0.08), (-w * 0.25, y - 0.01), (0, y - 0.05), (w * 0.25, y - 0.01),
             (w * 0.44, y + 0.08)], sw=0.016)


def on_body(p, L):
    rx, ry = L.body
    for y in (0.3, 0.0, -0.3):
        p.line([(-rx * 0.45, y * ry), (rx * 0.45, y * ry)], sw=0.01, opacity=0.4)


def tail(p, L):
    # thick tapering tail with little spikes
    p.smooth([(0, 0.14), (0.35, 0.12), (0.65, 0.28), (0.74, 0.4), (0.6, 0.08), (0.3, -0.12), (0, -0.12)], L.fur,
             tension=0.5)
    for x, y in ((0.22, 0.16), (0.4, 0.18), (0.56, 0.27)):
        p.smooth([(x - 0.05, y - 0.02), (x, y + 0.08), (x + 0.05, y - 0.01)], L.dark, tension=0.3)


def _self():
    import sys
    return sys.modules[__name__]
