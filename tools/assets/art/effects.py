"""Sparks, balloons and the game's black fade."""
from __future__ import annotations

import math

from art_svg import Pic, shade

BALLOONS = ["#ff6b6b", "#ffd23f", "#4dc3ff", "#7ddc6f", "#c48cff"]
SPARKS = {"Spark": "#ffe14d", "Star": "#ffb84d", "Dot": "#ffffff"}


def spark_pic(kind) -> tuple:
    p = Pic(width=0.008)
    col = SPARKS[kind]
    if kind == "Spark":      # a four-pointed twinkle
        pts = []
        for i in range(8):
            r = 0.09 if i % 2 == 0 else 0.025
            a = math.radians(90 + i * 45)
            pts.append((r * math.cos(a), r * math.sin(a)))
        p.smooth(pts, col, tension=0.15)
    elif kind == "Star":
        p.star(0, 0, 0.07, 0.032, fill=col)
    else:
        p.circle(0, 0, 0.03, col, stroke="#ffe14d")
    return p, (0, 0)


def balloon_pic(i) -> tuple:
    p = Pic(width=0.012)
    col = BALLOONS[i]
    p.curve([(0, -0.17), (0.03, -0.3), (-0.02, -0.42), (0.01, -0.52)], sw=0.008)
    p.smooth([(-0.02, -0.14), (0.02, -0.14), (0.03, -0.18), (-0.03, -0.18)], shade(col, 0.85), tension=0.2)
    p.smooth([(0, 0.16), (0.12, 0.1), (0.13, -0.02), (0.05, -0.13), (0, -0.15), (-0.05, -0.13), (-0.13, -0.02),
              (-0.12, 0.1)], col, tension=0.55)
    p.highlight(-0.05, 0.06, 0.03, 0.055, rot=-20, opacity=0.55)
    return p, (0, 0)


def fade_pic() -> tuple:
    """A black square one world unit wide; the fade object scales it over the screen."""
    p = Pic()
    p.rect(-0.5, -0.5, 1, 1, "#000000", False)
    return p, (0, 0), (-0.5, -0.5, 0.5, 0.5)


# -- the burst and the balloons as rigs with their animations

BURST_N = 8


def burst_rig():
    parts = []
    for i in range(BURST_N):
        kind = ("Spark", "Star")[i % 2]
        parts.append({"name": f"P{i}", "parent": "", "sprite": f"Game/Game/Particle/{kind}", "pos": [0, 0],
                      "z": 0.0, "rot": 0.0, "scale": [1, 1], "order": 0})
    parts.append({"name": "Core", "parent": "", "sprite": "Game/Game/Particle/Spark", "pos": [0, 0], "z": -0.001,
                  "rot": 0.0, "scale": [1.6, 1.6], "order": 1})
    return {"parts": parts}


def burst_anim():
    """Play: sparks fly out in a ring, grow, spin and fade in 0.6 s (not looping)."""
    tracks = []
    for i in range(BURST_N):
        a = 2 * math.pi * i / BURST_N
        r = 0.28 if i % 2 == 0 else 0.2
        for prop, v in (("position.x", math.cos(a) * r), ("position.y", math.sin(a) * r)):
            tracks.append({"target": f"P{i}", "property": prop, "keys": [[0, 0], [0.45, round(v, 4)], [0.6, round(v * 1.1, 4)]]})
        tracks.append({"target": f"P{i}", "property": "scale", "keys": [[0, 0.3], [0.2, 1.2], [0.6, 0.6]]})
        tracks.append({"target": f"P{i}", "property": "rotation.z", "keys": [[0, 0], [0.6, 90 if i % 2 else -90]]})
        tracks.append({"target": f"P{i}", "property": "color.a", "keys": [[0, 1], [0.35, 1], [0.6, 0]]})
    tracks.append({"target": "Core", "property": "scale", "keys": [[0, 0.4], [0.12, 2.0], [0.35, 0.0]]})
    return {"default": "Play", "states": {"Play": {"loop": False, "length": 0.6, "tracks": tracks}},
            "triggers": {"Play": "Play"}}


BALLOON_X = [-1.5, -1.05, -0.6, -0.2, 0.25, 0.65, 1.1, 1.5, -1.3, 0.9]


def balloons_rig():
    parts = []
    for i, x in enumerate(BALLOON_X):
        parts.append({"name": f"B{i}", "parent": "", "sprite": f"Game/Game/Particle/Balloon/{i % len(BALLOONS)}",
                      "pos": [x, -1.6], "z": round(-0.001 * (i % 3), 4), "rot": 0.0, "scale": [1, 1], "order": i % 3})
    return {"parts": parts}


def balloons_anim():
    """Rise: the balloons float up from below the screen and out at the top, swaying (3.5 s, once)."""
    tracks = []
    for i, x in enumerate(BALLOON_X):
        t0 = round(0.12 * ((i * 7) % 5), 3)
        tracks.append({"target": f"B{i}", "property": "position.y",
                       "keys": [[0, -1.6], [t0, -1.6], [round(t0 + 2.9, 3), 1.7]]})
        sway = 0.08 if i % 2 else -0.08
        tracks.append({"target": f"B{i}", "property": "position.x",
                       "keys": [[round(t0 + k * 0.7, 3), round(x + (sway if k % 2 else -sway), 4)] for k in range(5)]})
        tracks.append({"target": f"B{i}", "property": "rotation.z",
                       "keys": [[round(t0 + k * 0.7, 3), 6 if k % 2 else -6] for k in range(5)]})
    return {"default": "Rise", "states": {"Rise": {"loop": False, "length": 3.5, "tracks": tracks}},
            "triggers": {"Rise": "Rise"}}
