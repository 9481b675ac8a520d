"""The three corner buttons and the app icon."""
from __future__ import annotations

import math

from art_svg import Pic, shade

BUTTONS = {"Quit": "#ff7b6b", "Setting": "#4db7f5", "Back": "#6fd06a"}
R = 0.13                      # button radius, world units


def _disc(p, col):
    p.circle(0, -0.012, R, shade(col, 0.75))
    p.circle(0, 0.0, R * 0.94, col, False)
    p.highlight(-R * 0.35, R * 0.45, R * 0.35, R * 0.16, rot=20, opacity=0.4)


def _quit(p):
    # an open door with an arrow going out
    p.rect(-0.06, -0.07, 0.08, 0.14, "#ffffff", sw=0.01, r=0.01)
    p.path([("M", 0.0, 0.0), ("L", 0.07, 0.0)], None, stroke="#ffffff", sw=0.03, closed=False)
    p.poly([(0.055, 0.035), (0.1, 0.0), (0.055, -0.035)], "#ffffff", False)


def _gear(p):
    pts = []
    for i in range(32):
        a = 2 * math.pi * i / 32
        r = 0.085 if (i // 2) % 2 == 0 else 0.065
        pts.append((r * math.cos(a), r * math.sin(a)))
    p.poly(pts, "#ffffff", sw=0.008)
    p.circle(0, 0, 0.03, BUTTONS["Setting"], sw=0.008)


def _back(p):
    p.path([("M", 0.07, -0.02), ("C", 0.07, 0.05, 0.0, 0.05, -0.03, 0.05)], None, stroke="#ffffff", sw=0.034,
           closed=False)
    p.poly([(-0.02, 0.1), (-0.09, 0.05), (-0.02, 0.0)], "#ffffff", False)


ICONS = {"Quit": _quit, "Setting": _gear, "Back": _back}


def button_pic(name) -> tuple:
    p = Pic(width=0.012)
    _disc(p, BUTTONS[name])
    ICONS[name](p)
    return p, (0, 0)


def icon_pic() -> tuple:
    """The app icon: a happy tooth with a sparkle on a warm rounded square, 1 x 1 world unit."""
    p = Pic(width=0.02)
    p.rect(-0.5, -0.5, 1, 1, "#ffb347", False, r=0.2)
    p.circle(0, 0.02, 0.4, "#ffd27a", False)
    tooth = [(-0.26, 0.2), (-0.12, 0.28), (0.0, 0.22), (0.12, 0.28), (0.26, 0.2), (0.27, 0.0), (0.2, -0.22),
             (0.14, -0.36), (0.07, -0.3), (0.03, -0.16), (-0.03, -0.16), (-0.07, -0.3), (-0.14, -0.36),
             (-0.2, -0.22), (-0.27, 0.0)]
    p.smooth(tooth, "#ffffff", sw=0.025)
    p.highlight(-0.15, 0.14, 0.05, 0.08, rot=-20, opacity=0.9)
    for side in (-1, 1):
        p.ellipse(side * 0.09, 0.06, 0.055, 0.07, "#ffffff", sw=0.014)
        p.circle(side * 0.09 + 0.01, 0.05, 0.035, "#3b2620", False)
        p.circle(side * 0.09 + 0.022, 0.065, 0.012, "#ffffff", False)
        p.ellipse(side * 0.17, -0.04, 0.04, 0.025, "#ff8a8a", False, opacity=0.6)
    p.path([("M", -0.08, -0.04), ("Q", 0.0, -0.14, 0.08, -0.04), ("Q", 0.0, -0.07, -0.08, -0.04)], "#8c2f39",
           sw=0.014)
    p.star(0.3, 0.3, 0.1, 0.035, n=4, fill="#fff7a8", sw=0.012, rot=90)
    p.star(-0.32, -0.28, 0.06, 0.022, n=4, fill="#fff7a8", sw=0.01, rot=90)
    return p, (0, 0), (-0.5, -0.5, 0.5, 0.5)
