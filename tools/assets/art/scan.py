"""The scan pictures: each patient's treatment figure seen through the scanner
(a glowing blue picture of its body and head) and the hidden spot on it."""
from __future__ import annotations

import re

from art_svg import OUTLINE, Pic

from . import patient_data
from .patients import draw, figure

HEX = re.compile(r'(fill|stroke)="(#[0-9a-fA-F]{6})"')
SCAN_K = 0.5        # the scan shows the treatment figure at half its size
RAMP = [(0.0, (20, 60, 110)), (0.5, (70, 170, 220)), (1.0, (210, 245, 255))]


def _scan_colour(hex_colour, kind):
    if kind == "stroke" and hex_colour.lower() == OUTLINE:
        return "#e8fbff"
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    y = (0.3 * r + 0.59 * g + 0.11 * b) / 255
    y = 0.25 + 0.6 * y
    for (t0, c0), (t1, c1) in zip(RAMP, RAMP[1:]):
        if y <= t1:
            u = (y - t0) / (t1 - t0)
            c = [round(a + (b_ - a) * u) for a, b_ in zip(c0, c1)]
            return "#%02x%02x%02x" % tuple(c)
    return "#%02x%02x%02x" % RAMP[-1][1]


def to_scan(pic: Pic) -> Pic:
    out = Pic(width=pic.width, k=pic.k)
    for s in pic.shapes:
        xml = HEX.sub(lambda m: f'{m.group(1)}="{_scan_colour(m.group(2), m.group(1))}"', s.xml)
        out.shapes.append(type(s)(xml, s.box))
    return out


def body_pic(L, mod) -> tuple:
    p = Pic(width=figure.GAME_LINE * SCAN_K, k=SCAN_K)
    figure.seated_body(p, L, mod)
    p = to_scan(p)
    rx, ry = L.body
    # a friendly spine and ribs
    p.line([(0, ry * 0.75), (0, -ry * 0.6)], stroke="#ffffff", sw=0.03 * SCAN_K, opacity=0.7)
    for y in (0.45, 0.2, -0.05):
        p.curve([(-rx * 0.45, y * ry - 0.06), (0, y * ry), (rx * 0.45, y * ry - 0.06)], stroke="#ffffff",
                sw=0.02 * SCAN_K, opacity=0.6)
    return p, (0, 0)


def head_pic(L, mod) -> tuple:
    p = Pic(width=figure.GAME_LINE * SCAN_K, k=SCAN_K)
    draw.head(p, L, mod, True)
    return to_scan(p), (0, 0)


def spot_place(L, index):
    """The hidden spot on this patient's own head or body (figure units): on a
    cheek or the brow for a head, off the spine for a body, the side taken by
    the patient's index, so that neighbours in the room differ."""
    side = 1 if index % 2 == 0 else -1
    if L.scan_spot == "Body":
        rx, ry = L.body
        return side * 0.4 * rx, (-0.3 if index % 4 < 2 else 0.2) * ry
    rx, ry = L.head
    if index % 4 < 2:
        return side * 0.5 * rx, L.mouth_y * 0.55
    return side * 0.45 * rx, L.eyes[1] + 0.45 * (ry - L.eyes[1])


def spot_pic() -> tuple:
    """The hidden spot: a soft orange glow the scanner finds."""
    p = Pic(width=0.01)
    p.circle(0, 0, 0.09, "#ffb15e", False, opacity=0.35)
    p.circle(0, 0, 0.06, "#ff9a3c", False, opacity=0.6)
    p.circle(0, 0, 0.035, "#ff7a2a", stroke="#fff1c8")
    return p, (0, 0)


def scan_data(name, index):
    from .patients import module
    mod = module(name)
    L = mod.LOOK
    parts = {p.name: p for p in figure.game_parts(L, mod, "")}
    where = L.scan_spot
    x, y = (v * SCAN_K for v in spot_place(L, index))
    b = patient_data.base(name, "Scan")
    return {"character": name, "index": index, "body": b + "/Body", "head": b + "/Head",
            "headPos": [v * SCAN_K for v in parts["Head"].pos], "spotParent": where, "spot": [x, y],
            "spotSprite": "Game/Problem/Scan/Spot"}
