"""The shared drawing of a patient, front view, parametrised by a Look.

Every function draws around its own origin in treatment-figure units (y up):
head() around the head centre, body() around the torso centre, arm() and leg()
hanging down from the joint, tail() growing to +x from its root. A patient
module may replace any of them or add to them through hooks of the same names
as below (behind_head, on_head, on_face, behind_body, on_body, head, body,
arm, leg, tail, eye_shape)."""
from __future__ import annotations

import math

from art_svg import OUTLINE, Pic, shade

WHITE = "#ffffff"
PUPIL = "#3b2620"
MOUTH = "#8c2f39"
TONGUE = "#f28b9b"
BLUSH = "#ff8a8a"


def hook(mod, name):
    return getattr(mod, name, None)


def superellipse(a, b, n, count=56, cx=0.0, cy=0.0):
    pts = []
    for i in range(count):
        t = 2 * math.pi * i / count
        c, s = math.cos(t), math.sin(t)
        pts.append((cx + a * math.copysign(abs(c) ** (2 / n), c), cy + b * math.copysign(abs(s) ** (2 / n), s)))
    return pts


def tube(p: Pic, pts, w, col, outline=True):
    """A soft round tube along a curve: outline stroke under a coloured stroke."""
    if outline:
        p.curve(pts, stroke=OUTLINE, sw=w + 2 * p.width)
    p.curve(pts, stroke=col, sw=w)


def blob(p, cx, cy, rx, ry, jowl, col, stroke=True):
    pts = []
    for i in range(40):
        t = 2 * math.pi * i / 40
        c, s = math.cos(t), math.sin(t)
        pts.append((cx + rx * c * (1 + jowl * max(0.0, -s)), cy + ry * s))
    p.smooth(pts, col, stroke)


# -- head -----------------------------------------------------------------

def ears(p, L):
    dx, dy = L.ear_pos
    s = L.ear_size
    for side in (-1, 1):
        x = dx * side
        tilt = -L.ear_tilt * side
        if L.ears in ("round", "small", "side"):
            r = s * (0.65 if L.ears == "small" else 1.0)
            p.circle(x, dy, r, L.fur)
            p.circle(x + 0.1 * r * side * (L.ears != "side"), dy - 0.05 * r, r * 0.6, L.inner_ear, False)
        elif L.ears == "pointed":
            p.push(x, dy, tilt)
            p.smooth([(-s * 0.8, -s * 0.3), (0, s * 1.25), (s * 0.8, -s * 0.3)], L.fur, tension=0.25)
            p.smooth([(-s * 0.45, -s * 0.1), (0, s * 0.85), (s * 0.45, -s * 0.1)], L.inner_ear, False, tension=0.25)
            p.pop()
        elif L.ears == "tall":
            p.push(x, dy, tilt)
            p.ellipse(0, s * 0.6, s * 0.5, s * 1.1, L.fur)
            p.ellipse(0, s * 0.55, s * 0.28, s * 0.8, L.inner_ear, False)
            p.pop()


def eye(p, L, x, y, look=(0.015, -0.01)):
    """A baked eye for the waiting-room head."""
    es = L.eye_size
    p.ellipse(x, y, 0.1 * es, 0.12 * es, WHITE)
    pupil(p, L, x + look[0], y + look[1])


def eye_white(p, L):
    es = L.eye_size
    p.ellipse(0, 0, 0.105 * es, 0.125 * es, WHITE)


def pupil(p, L, x=0.0, y=0.0):
    es = L.eye_size
    if L.iris:
        p.circle(x, y, 0.064 * es, L.iris, False)
        p.circle(x, y, 0.038 * es, PUPIL, False)
    else:
        p.circle(x, y, 0.06 * es, PUPIL, False)
    p.circle(x + 0.022 * es, y + 0.025 * es, 0.022 * es, WHITE, False)
    p.circle(x - 0.02 * es, y - 0.022 * es, 0.01 * es, WHITE, False)


def nose(p, L):
    y, k, col = L.nose_y, L.nose_size, L.nose_col
    if L.nose == "round":
        p.smooth([(-0.09 * k, y + 0.035 * k), (0.09 * k, y + 0.035 * k), (0, y - 0.055 * k)], col, tension=0.7)
        p.highlight(-0.03 * k, y + 0.02 * k, 0.03 * k, 0.015 * k, rot=0)
    elif L.nose == "cat":
        p.smooth([(-0.06 * k, y + 0.025 * k), (0.06 * k, y + 0.025 * k), (0, y - 0.04 * k)], col, tension=0.5)
    elif L.nose == "nostrils":
        for side in (-1, 1):
            p.ellipse(side * 0.1 * k, y, 0.035 * k, 0.05 * k, col, False, rot=side * 20)


def head(p: Pic, L, mod, features: bool):
    """features: bake the eyes and the closed smile in (waiting-room head)."""
    if hook(mod, "head"):
        return mod.head(p, L, features)
    if hook(mod, "behind_head"):
        mod.behind_head(p, L)
    ears(p, L)
    blob(p, 0, 0, L.head[0], L.head[1], L.jowl, L.fur)
    if hook(mod, "on_head"):
        mod.on_head(p, L)
    rx, ry, my = L.muzzle
    if rx > 0:
        p.ellipse(0, my, rx, ry, L.muzzle_col, False)
    if L.cheeks:
        for side in (-1, 1):
            p.ellipse(side * (L.eyes[0] + 0.1), L.eyes[1] - 0.2, 0.08, 0.05, BLUSH, False, opacity=0.45)
    nose(p, L)
    if features:
        for side in (-1, 1):
            eye(p, L, side * L.eyes[0], L.eyes[1], (-0.012 * side + 0.01, -0.01))
        p.push(0, L.mouth_y)
        mouth_closed(p, L, mod)
        p.pop()
    if hook(mod, "on_face"):
        mod.on_face(p, L, features)


# -- mouth ----------------------------------------------------------------

JAW_N = {0: 2.6, 1: 4.0, 2: 2.2}   # how square each jaw form's open mouth is


def mouth_box(L, rim=True):
    """Box of the open mouth (and its rim) around the mouth centre."""
    w, h = L.mouth
    r = rim_width(L) if rim else 0.0
    return (-w / 2 - r, -h / 2 - r, w / 2 + r, h / 2 + r)


def rim_width(L):
    return 0.05


def mouth_open(p: Pic, L, mod):
    w, h = L.mouth
    n = JAW_N[L.jaw]
    r = rim_width(L)
    p.smooth(superellipse(w / 2 + r, h / 2 + r, n), L.jaw_col)
    p.smooth(superellipse(w / 2, h / 2, n), MOUTH)
    p.ellipse(0, h * 0.08, w * 0.22, h * 0.16, shade(MOUTH, 0.7), False)
    p.ellipse(0, -h / 2 + h * 0.26, w * 0.3, h * 0.2, TONGUE, False)
    p.curve([(0, -h / 2 + h * 0.4), (0, -h / 2 + h * 0.18)], stroke=shade(TONGUE, 0.8), sw=0.012)
    if hook(mod, "on_mouth_open"):
        mod.on_mouth_open(p, L)


def mouth_closed(p: Pic, L, mod):
    """A wide smile in the upper part of the mouth box (the mouth centre is the origin)."""
    if hook(mod, "mouth_closed"):
        return mod.mouth_closed(p, L)
    w, h = L.mouth
    top = h / 2 - 0.02 + (L.nose_y - L.mouth_y - h / 2) * 0.5
    sw = max(p.width, 0.014)
    if L.nose in ("round", "cat"):
        p.line([(0, L.nose_y - L.mouth_y - 0.05), (0, top - 0.02)], sw=sw)
    p.curve([(-w * 0.28, top + 0.02), (-w * 0.12, top - 0.06), (0, top - 0.02), (w * 0.12, top - 0.06),
             (w * 0.28, top + 0.02)], sw=sw)
    p.ellipse(0, top - 0.075, 0.045, 0.03, TONGUE, True, sw=sw * 0.7)
    if hook(mod, "on_mouth_closed"):
        mod.on_mouth_closed(p, L, top)


# -- body and limbs --------------------------------------------------------

def body(p: Pic, L, mod):
    if hook(mod, "body"):
        return mod.body(p, L)
    if hook(mod, "behind_body"):
        mod.behind_body(p, L)
    rx, ry = L.body
    if L.neck:
        tube(p, [(0, ry * 0.5), (0, ry * 0.8 + L.neck)], 0.32, L.fur)
    blob(p, 0, 0, rx * 0.92, ry, 0.16, L.fur)
    if L.belly:
        p.ellipse(0, -ry * 0.12, rx * 0.6, ry * 0.66, L.light, False)
    if hook(mod, "on_body"):
        mod.on_body(p, L)


def arm(p: Pic, L, mod, length=0.42):
    if hook(mod, "arm"):
        return mod.arm(p, L, length)
    if L.limbs == "none":
        return
    if L.limbs == "flippers":
        p.smooth([(-0.06, 0.02), (0.06, 0.02), (0.1, -length * 0.6), (0.02, -length), (-0.08, -length * 0.55)],
                 L.limb_col, tension=0.6)
        return
    tube(p, [(0, 0), (0.01, -length * 0.5), (0, -length + 0.05)], 0.15, L.limb_col)
    if L.limbs == "hooves":
        p.rect(-0.075, -length - 0.02, 0.15, 0.09, L.paw_col, r=0.03)
    else:
        p.circle(0, -length + 0.03, 0.095, L.paw_col)


def leg(p: Pic, L, mod, length=0.3):
    if hook(mod, "leg"):
        return mod.leg(p, L, length)
    if L.limbs == "none":
        return
    if L.limbs == "flippers":
        p.ellipse(0, -length + 0.02, 0.15, 0.07, L.paw_col)
        return
    tube(p, [(0, 0), (0, -length + 0.06)], 0.19, L.limb_col)
    if L.limbs == "hooves":
        p.rect(-0.1, -length - 0.04, 0.2, 0.1, L.paw_col, r=0.035)
    else:
        p.ellipse(0, -length + 0.02, 0.14, 0.08, L.paw_col)


def tail(p: Pic, L, mod):
    if hook(mod, "tail"):
        return mod.tail(p, L)
    col = L.tail_col
    if L.tail == "short":
        p.circle(0.06, 0.04, 0.1, col)
    elif L.tail in ("long", "tuft"):
        tube(p, [(0, 0), (0.2, 0.05), (0.32, 0.22), (0.3, 0.38)], 0.07, L.fur)
        if L.tail == "tuft":
            p.smooth([(0.3, 0.34), (0.38, 0.44), (0.32, 0.56), (0.22, 0.46)], col, tension=0.6)
    elif L.tail == "curl":
        tube(p, [(0, 0), (0.25, 0.0), (0.38, 0.18), (0.3, 0.34), (0.18, 0.3), (0.2, 0.2)], 0.07, col)
    elif L.tail == "ringed":
        p.push(0.2, 0.2, 40)
        p.ellipse(0, 0, 0.3, 0.12, col)
        for x in (-0.14, 0.02, 0.17):
            p.ellipse(x, 0, 0.045, 0.11, L.dark, False)
        p.pop()
    elif L.tail == "fluffy":
        p.smooth([(0, 0.05), (0.25, 0.1), (0.4, -0.1), (0.32, -0.35), (0.2, -0.15), (0.05, -0.05)], col, tension=0.6)


def limb_stripes(p: Pic, L, length, width, every=0.1):
    """Dark bands across a limb tube (zebra, tiger), drawn over the default limb."""
    y = -0.08
    while y > -length + 0.12:
        p.rect(-width / 2 + 0.008, y - 0.02, width - 0.016, 0.04, L.dark, False, r=0.02)
        y -= every
