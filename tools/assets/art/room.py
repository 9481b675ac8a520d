"""The waiting room (a long wall cut into tiles) and the treatment-room door.

Room space: x from 0 (the room's left end) to WIDTH (its far end, at the door),
y in world units with the camera's middle at 0 (the room fills -1..1)."""
from __future__ import annotations

import math

from art_svg import Pic, shade

from .patient_data import GROUPS

WIDTH = 12.0                 # 3.4 screen widths at 16:9 (a screen is 3.56 wide)
TILE = 2.0
TILES = int(WIDTH / TILE)
FLOOR_Y = -0.35              # where the wall meets the floor
DOOR_X = WIDTH - 0.42        # the door's middle
DOOR_Y = -0.45               # the door's sill
DOOR_W, DOOR_H = 0.62, 1.15
GROUP_X = [1.5, 3.7, 5.9, 8.1, 10.1]
GROUP_Y = -0.62              # patients' feet
PLACES = [[-0.42, 0.0, 0.0], [0.42, 0.0, 0.0]]

WALL = "#ffe6b3"
WAINSCOT = "#ffc98a"
FLOOR = "#e9b98a"
SKY = "#9fdcff"
FRAME = "#ffffff"
DOOR = "#7cc6f5"
INSIDE = "#dff6ff"


def _window(p, x, y):
    p.rect(x - 0.42, y - 0.3, 0.84, 0.6, FRAME, r=0.06)
    p.rect(x - 0.36, y - 0.24, 0.72, 0.48, SKY, False, r=0.04)
    p.circle(x + 0.2, y + 0.1, 0.08, "#ffe14d", False)
    for cx, cy, s in ((x - 0.15, y + 0.05, 1.0), (x + 0.05, y - 0.12, 0.7)):
        for dx, r in ((-0.06, 0.045), (0.0, 0.06), (0.06, 0.045)):
            p.circle(cx + dx * s, cy, r * s, "#ffffff", False)
    p.line([(x, y - 0.24), (x, y + 0.24)], stroke=FRAME, sw=0.03)
    p.line([(x - 0.36, y), (x + 0.36, y)], stroke=FRAME, sw=0.03)


def _picture(p, x, y, kind):
    p.rect(x - 0.2, y - 0.24, 0.4, 0.48, "#f59e5b", r=0.04)
    p.rect(x - 0.15, y - 0.19, 0.3, 0.38, "#fff8ec", False, r=0.02)
    if kind == 0:          # a smiling tooth
        p.push(x, y)
        p.smooth([(-0.08, 0.1), (0.0, 0.07), (0.08, 0.1), (0.09, -0.02), (0.05, -0.12), (0.02, -0.05),
                  (-0.02, -0.05), (-0.05, -0.12), (-0.09, -0.02)], "#ffffff", sw=0.008)
        p.circle(-0.03, 0.03, 0.01, "#3b2620", False)
        p.circle(0.03, 0.03, 0.01, "#3b2620", False)
        p.curve([(-0.03, -0.01), (0.0, -0.03), (0.03, -0.01)], sw=0.008)
        p.pop()
    elif kind == 1:        # a star
        p.star(x, y, 0.1, 0.045, sw=0.008)
    else:                  # a heart
        p.push(x, y - 0.02)
        p.smooth([(0, 0.05), (0.05, 0.1), (0.1, 0.05), (0, -0.08), (-0.1, 0.05), (-0.05, 0.1)], "#ff7a8a",
                 sw=0.008, tension=0.6)
        p.pop()


def _plant(p, x):
    y = FLOOR_Y - 0.1
    for ang in (-35, -12, 12, 35):
        p.push(x, y + 0.16, ang)
        p.ellipse(0, 0.14, 0.06, 0.16, "#6cc46a")
        p.pop()
    p.smooth([(x - 0.12, y + 0.18), (x + 0.12, y + 0.18), (x + 0.09, y - 0.05), (x - 0.09, y - 0.05)], "#e07a4f",
             tension=0.2)


def _bench(p, x):
    y = FLOOR_Y + 0.02
    p.rect(x - 0.75, y, 1.5, 0.28, "#8fd0ff", r=0.08)
    p.rect(x - 0.8, y - 0.1, 1.6, 0.12, "#62b4ec", r=0.05)
    for dx in (-0.66, 0.66):
        p.rect(x + dx - 0.03, y - 0.3, 0.06, 0.22, "#4a8fc2", r=0.02)


def _lamp(p, x):
    p.line([(x, 1.0), (x, 0.82)], sw=0.012)
    p.smooth([(x - 0.12, 0.72), (x + 0.12, 0.72), (x + 0.05, 0.84), (x - 0.05, 0.84)], "#ffd24d", tension=0.2)
    p.circle(x, 0.71, 0.035, "#fff6c8", False)


def _door_frame(p):
    x0, x1 = DOOR_X - DOOR_W / 2, DOOR_X + DOOR_W / 2
    top = DOOR_Y + DOOR_H
    p.rect(x0 - 0.07, DOOR_Y - 0.02, DOOR_W + 0.14, DOOR_H + 0.09, "#ffffff", r=0.04)
    p.rect(x0, DOOR_Y, DOOR_W, DOOR_H, shade(DOOR, 0.6), False)
    # a round sign with a tooth above the door
    p.circle(DOOR_X, top + 0.15, 0.11, "#7ed37e")
    p.push(DOOR_X, top + 0.15, 0, 0.85)
    p.smooth([(-0.07, 0.07), (0.0, 0.05), (0.07, 0.07), (0.075, -0.01), (0.04, -0.09), (0.015, -0.03),
              (-0.015, -0.03), (-0.04, -0.09), (-0.075, -0.01)], "#ffffff", sw=0.008)
    p.pop()


def room_pic() -> Pic:
    p = Pic(width=0.014)
    p.rect(0, FLOOR_Y, WIDTH, 1.0 - FLOOR_Y, WALL, False)
    for i in range(int(WIDTH / 0.5)):   # soft vertical wallpaper stripes
        p.rect(i * 0.5 + 0.2, FLOOR_Y + 0.35, 0.1, 1.0 - FLOOR_Y - 0.35, "#fff1cf", False)
    p.rect(0, FLOOR_Y, WIDTH, 0.35, WAINSCOT, False)
    p.line([(0, FLOOR_Y + 0.35), (WIDTH, FLOOR_Y + 0.35)], stroke="#e9a866", sw=0.03)
    p.rect(0, -1.0, WIDTH, 1.0 + FLOOR_Y, FLOOR, False)
    p.line([(0, FLOOR_Y), (WIDTH, FLOOR_Y)], stroke="#c98f5e", sw=0.02)
    for i in range(int(WIDTH / 0.6) + 1):   # floor boards in perspective
        x = i * 0.6
        p.line([(x, FLOOR_Y), (x - 0.3 + (x - WIDTH / 2) * 0.04, -1.0)], stroke="#d9a577", sw=0.012)
    for k, x in enumerate(GROUP_X):
        _bench(p, x)
        _window(p, x - 0.1 if k % 2 else x, 0.45)
    for k, x in enumerate(g + 1.1 for g in GROUP_X[:-1]):
        _picture(p, x, 0.4, k % 3)
        _plant(p, x)
    for x in GROUP_X:
        _lamp(p, x + 0.55)
    _door_frame(p)
    return p


def tile_pic(full: Pic, i: int) -> tuple:
    """Tile i of the room: only the shapes that reach into it; pivot at its left middle."""
    x0, x1 = i * TILE, (i + 1) * TILE
    t = Pic(width=full.width)
    t.shapes = [s for s in full.shapes if s.box[2] > x0 and s.box[0] < x1]
    return t, (x0, 0.0), (x0, -1.0, x1, 1.0)


def room_data():
    return {"width": WIDTH, "height": 2.0, "floorY": FLOOR_Y,
            "tiles": [{"sprite": f"Game/ChoiseCharacter/Room/{i}", "pos": [i * TILE, 0.0]} for i in range(TILES)],
            "target": [WIDTH, 0.0],
            "door": {"pos": [DOOR_X, DOOR_Y], "inside": "Game/ChoiseCharacter/Door/Inside",
                     "frames": [f"Game/ChoiseCharacter/Door/{i}" for i in range(9)]},
            "groups": [{"label": " / ".join(g), "patients": g, "pos": [x, GROUP_Y], "places": PLACES}
                       for g, x in zip(GROUPS, GROUP_X)]}


# -- the door: the bright treatment room seen through the doorway, and the
# leaf in 9 frames from closed (0) to open (8). They are two pictures so that
# a patient can stand between them: in the doorway, behind the closing leaf.

def _door_box() -> tuple:
    return (-DOOR_W / 2 - 0.01, -0.07, DOOR_W / 2 + 0.01, DOOR_H + 0.07)


def door_inside_pic() -> tuple:
    p = Pic(width=0.014)
    w, h = DOOR_W, DOOR_H
    p.rect(-w / 2, 0, w, h, INSIDE, False)
    p.rect(-w / 2, 0, w, h * 0.3, "#bfe9c9", False)
    p.circle(0.05, h * 0.72, 0.09, "#fff3a8", False)
    p.star(0.05, h * 0.72, 0.06, 0.03, fill="#ffd84a", sw=0.006)
    return p, (0, 0), _door_box()


def door_pic(frame: int) -> tuple:
    p = Pic(width=0.014)
    w, h = DOOR_W, DOOR_H
    a = math.radians(82 * frame / 8)
    # the leaf, hinged at the left jamb, swinging towards the room
    lw = w * math.cos(a)
    grow = 0.1 * math.sin(a)
    x0, x1 = -w / 2, -w / 2 + lw
    p.path([("M", x0, 0), ("L", x1, -grow * 0.5), ("L", x1, h + grow * 0.5), ("L", x0, h)], DOOR)
    if lw > 0.12:
        cx = x0 + lw * 0.5
        p.ellipse(cx, h * 0.7, 0.11 * lw / w, 0.11, "#e8f8ff")
        p.ellipse(x0 + lw * 0.85, h * 0.45, 0.025 * max(lw / w, 0.3), 0.035, "#ffd24d")
        p.ellipse(cx, h * 0.3, 0.12 * lw / w, 0.12, shade(DOOR, 1.2), False)
    p.rect(-w / 2 - 0.005, -0.06, w + 0.01, 0.005, None, False)
    return p, (0, 0), _door_box()
