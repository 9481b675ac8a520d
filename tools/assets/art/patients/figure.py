"""The two figures of a patient as sprites, rigs and animator controllers.

Waiting room ("Walk" rig): a small standing figure, root at its feet, parts
Body, Head, ArmL, ArmR, LegL, LegR, Tail. Treatment room ("Game" rig): a big
seated figure, root at the torso centre, parts Body, Head, Mouth (sprite swap
closed/open), MouthAnchor (no sprite; the teeth hang under it), EyeL/EyeR with
PupilL/PupilR (the pupils are the moving eye objects)."""
from __future__ import annotations

import math
from dataclasses import dataclass

from art_svg import Pic

from . import draw

WAIT_K = 0.42          # waiting-room figure scale against the treatment figure
WAIT_LINE = 0.009      # outline weight of the small figure, world units
GAME_LINE = 0.016


@dataclass
class Part:
    name: str
    parent: str
    sprite: str | None
    pos: tuple
    order: int
    rot: float = 0.0


def _pic(k, width):
    return Pic(width=width, k=k)


# -- sprites: name -> draw() returning (pic, pivot)

def waiting_sprites(L, mod):
    k, w = WAIT_K, WAIT_LINE

    def head():
        p = _pic(k, w)
        draw.head(p, L, mod, True)
        return p, (0, 0)

    def body():
        p = _pic(k, w)
        (draw.hook(mod, "waiting_body") or (lambda p, L: draw.body(p, L, mod)))(p, L)
        return p, (0, 0)

    def arm():
        p = _pic(k, w)
        draw.arm(p, L, mod, L.arm_len)
        return p, (0, 0)

    def leg():
        p = _pic(k, w)
        draw.leg(p, L, mod, L.leg_len)
        return p, (0, 0)

    def tail():
        p = _pic(k, w)
        draw.tail(p, L, mod)
        return p, (0, 0)

    out = {"Head": head, "Body": body}
    if has_limbs(L, mod):
        out.update(Leg=leg) if L.stance == "quadruped" else out.update(Arm=arm, Leg=leg)
    if has_tail(L, mod):
        out["Tail"] = tail
    return out


def game_sprites(L, mod):
    w = GAME_LINE

    def body():
        p = _pic(1.0, w)
        seated_body(p, L, mod)
        return p, (0, 0)

    def head():
        p = _pic(1.0, w)
        draw.head(p, L, mod, False)
        return p, (0, 0)

    def mouth_open():
        p = _pic(1.0, w)
        draw.mouth_open(p, L, mod)
        return p, (0, 0)

    def mouth_closed():
        # its own smaller box; both pictures keep their pivot at the mouth's middle
        p = _pic(1.0, w)
        draw.mouth_closed(p, L, mod)
        return p, (0, 0)

    def eye():
        p = _pic(1.0, w)
        draw.eye_white(p, L)
        return p, (0, 0)

    def pupil():
        p = _pic(1.0, w)
        draw.pupil(p, L)
        return p, (0, 0)

    return {"Body": body, "Head": head, "MouthOpen": mouth_open, "MouthClosed": mouth_closed,
            "Eye": eye, "Pupil": pupil}


def seated_body(p, L, mod):
    """The treatment figure's torso with its arms, hands resting on the belly."""
    rx, ry = L.body
    if has_limbs(L, mod):
        for side in (-1, 1):
            p.push(side * rx * 0.86, ry * 0.3, side * 18)
            draw.arm(p, L, mod, L.arm_len)
            p.pop()
    draw.body(p, L, mod)
    if has_limbs(L, mod):   # in front of the belly
        for side in (-1, 1):
            p.push(side * rx * 0.62, -ry * 0.35, -side * 35)
            draw.arm(p, L, mod, L.arm_len * 0.55)
            p.pop()


def has_limbs(L, mod):
    return L.limbs != "none" or draw.hook(mod, "arm") is not None


def has_tail(L, mod):
    return L.tail != "none" or draw.hook(mod, "tail") is not None


# -- rigs

def waiting_parts(L, mod, base):
    k = WAIT_K
    if L.stance == "quadruped":
        return mod.waiting_parts(L, base, Part, k)
    rx, ry = L.body
    hx, hy = L.head
    limbs, tail = has_limbs(L, mod), has_tail(L, mod)
    hip = -0.72 * ry
    body_y = -hip + L.leg_len + 0.06 if limbs else ry * 0.98
    parts = [Part("Body", "", base + "Body", (0, body_y * k), 2)]
    if tail:
        parts.append(Part("Tail", "Body", base + "Tail", (0.5 * rx * k, -0.55 * ry * k), 0))
    if limbs:
        for side, n in ((-1, "L"), (1, "R")):
            parts.append(Part("Leg" + n, "Body", base + "Leg", (side * 0.42 * rx * k, hip * k), 1))
            parts.append(Part("Arm" + n, "Body", base + "Arm", (side * 0.86 * rx * k, 0.32 * ry * k), 3, side * 12))
    parts.append(Part("Head", "Body", base + "Head", (0, (0.72 * ry + 0.78 * hy + L.neck) * k), 4))
    return parts


def game_parts(L, mod, base):
    rx, ry = L.body
    hx, hy = L.head
    head_y = 0.7 * ry + 0.8 * hy + L.neck
    parts = [Part("Body", "", base + "Body", (0, 0), 0),
             Part("Head", "Body", base + "Head", (0, head_y), 1),
             Part("Mouth", "Body/Head", base + "MouthClosed", (0, L.mouth_y), 2),
             Part("MouthAnchor", "Body/Head", None, (0, L.mouth_y), 2)]
    for side, n in ((-1, "L"), (1, "R")):
        parts.append(Part("Eye" + n, "Body/Head", base + "Eye", (side * L.eyes[0], L.eyes[1]), 3))
        parts.append(Part("Pupil" + n, "Body/Head/Eye" + n, base + "Pupil", (0, 0), 4))
    return parts


def rig_json(parts):
    out = []
    for p in parts:
        parent = p.parent.split("/")[-1] if p.parent else ""
        out.append({"name": p.name, "parent": parent, "sprite": p.sprite,
                    "pos": [round(p.pos[0], 4), round(p.pos[1], 4)], "z": round(-0.001 * p.order, 4) + 0.0,
                    "rot": p.rot, "scale": [1, 1], "order": p.order})
    return {"parts": out}


def part_path(parts, name):
    by = {p.name: p for p in parts}
    p = by[name]
    return (p.parent + "/" if p.parent else "") + name


# -- animator controllers

def wave(t_len, base, amp, cycles=1, phase=0.0):
    """Keys of base + amp*sin over the state, at every quarter period (peaks and zero crossings)."""
    n = 4 * cycles
    return [[round(t_len * i / n, 4), round(base + amp * math.sin(2 * math.pi * i / 4 + phase), 4)]
            for i in range(n + 1)]


def _tracks(parts, wanted):
    """wanted: (part name, property, keys) for the parts this figure has."""
    names = {p.name for p in parts}
    return [{"target": part_path(parts, n), "property": prop, "keys": keys}
            for n, prop, keys in wanted if n in names]


def waiting_anim(L, mod, parts):
    by = {p.name: p for p in parts}
    by_y = by["Body"].pos[1]
    limbs = "LegL" in by
    arm_l = by["ArmL"].rot if "ArmL" in by else 0
    arm_r = by["ArmR"].rot if "ArmR" in by else 0
    sway = 0 if limbs else 1   # figures without legs walk by swaying

    idle = _tracks(parts, [("Body", "scale.y", wave(2, 1.0, 0.025)), ("Head", "rotation.z", wave(2, 0, 3, phase=math.pi / 2))])
    walk = _tracks(parts, [
        # each arm swings against the leg of its side
        ("LegL", "rotation.z", wave(0.6, 0, 20)), ("LegR", "rotation.z", wave(0.6, 0, -20)),
        ("ArmL", "rotation.z", wave(0.6, arm_l, -22)), ("ArmR", "rotation.z", wave(0.6, arm_r, 22)),
        ("Body", "position.y", wave(0.6, by_y + 0.008, 0.008, 2, math.pi / 2)),
        ("Body", "rotation.z", wave(0.6, 0, 3 + 5 * sway)),
        ("Head", "rotation.z", wave(0.6, 0, -4)), ("Tail", "rotation.z", wave(0.6, 0, 12))])
    four = L.stance == "quadruped"   # its "arms" are the far legs: they never wave
    work = _tracks(parts, [
        ("ArmR", "rotation.z", wave(1, 120, 20, 2) if not four else wave(1, 0, 0)), ("Head", "rotation.z", wave(1, -5, 3)),
        ("Body", "rotation.z", wave(1, 0, 2 + 4 * sway)), ("Tail", "rotation.z", wave(1, 0, 15, 2))])
    happy = _tracks(parts, [
        ("Body", "position.y", [[0, by_y], [0.25, by_y + 0.07], [0.5, by_y]]),
        ("Body", "scale.y", [[0, 0.94], [0.1, 1.04], [0.4, 1.0], [0.5, 0.94]]),
        ("ArmL", "rotation.z", wave(0.5, -150 * (not four), 15)),
        ("ArmR", "rotation.z", wave(0.5, 150 * (not four), -15)),
        ("LegL", "rotation.z", [[0, 0], [0.25, -12], [0.5, 0]]), ("LegR", "rotation.z", [[0, 0], [0.25, 12], [0.5, 0]]),
        ("Head", "rotation.z", wave(0.5, 0, 5)), ("Tail", "rotation.z", wave(0.5, 0, 20, 2))])
    return {"default": "Idle",
            "states": {"Idle": state(2, idle), "Walk": state(0.6, walk), "Work": state(1, work),
                       "Happy": state(0.5, happy)},
            "triggers": {"Walk": "Walk", "Work": "Work", "Happy": "Happy", "Idle": "Idle"}}


def game_anim(L, mod, parts, base):
    by = {p.name: p for p in parts}
    head_y = by["Head"].pos[1]
    mouth = part_path(parts, "Mouth")
    blink = [[0, 1], [2.6, 1], [2.7, 0.1], [2.8, 1], [3, 1]]

    def mouth_to(sprite):
        return {"target": mouth, "property": "sprite", "frames": [[0, base + sprite]]}

    idle = _tracks(parts, [("Body", "scale.y", wave(3, 1, 0.012)), ("Head", "rotation.z", wave(3, 0, 2)),
                           ("EyeL", "scale.y", blink), ("EyeR", "scale.y", blink)]) + [mouth_to("MouthClosed")]
    work = _tracks(parts, [("Body", "scale.y", wave(2, 1, 0.01)), ("Head", "rotation.z", wave(2, 0, 1)),
                           ("Head", "position.y", wave(2, head_y + 0.01, 0.01))]) + [mouth_to("MouthOpen")]
    happy = _tracks(parts, [("Head", "position.y", [[0, head_y], [0.25, head_y + 0.05], [0.5, head_y]]),
                            ("Head", "rotation.z", wave(0.5, 0, 6)),
                            ("Body", "scale.y", [[0, 0.97], [0.25, 1.03], [0.5, 0.97]])]) + [mouth_to("MouthClosed")]
    return {"default": "Idle",
            "states": {"Idle": state(3, idle), "Work": state(2, work), "Happy": state(0.5, happy)},
            "triggers": {"Work": "Work", "Happy": "Happy", "Walk": "Idle", "Idle": "Idle"}}


def state(length, tracks, loop=True):
    return {"loop": loop, "length": length, "tracks": tracks}
