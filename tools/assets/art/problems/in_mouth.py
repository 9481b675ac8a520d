"""Things in the mouth: tweezers objects, candy, the smell cloud, the syringe marker,
the air tool's place, spray spots and the scan frame."""
import math

from art_svg import Pic, shade
from art import palette as C
from art.shapes import blob, puff, sparkle
from art.sheet import Sprite

ROOT = "Problems"
FINE = 0.009      # outline weight of these small pictures


def fish_bone(p: Pic):
    p.line([(-0.07, 0), (0.05, 0)], stroke=True, sw=0.026)
    p.line([(-0.07, 0), (0.05, 0)], stroke="#ffffff", sw=0.012)
    for x in (-0.04, -0.015, 0.01):
        for s in (-1, 1):
            p.line([(x, 0), (x + 0.012, 0.028 * s)], stroke=True, sw=0.02)
            p.line([(x, 0), (x + 0.012, 0.028 * s)], stroke="#ffffff", sw=0.008)
    p.path([("M", 0.045, 0), ("L", 0.085, 0.03), ("L", 0.085, -0.03)], "#ffffff", sw=0.01)   # tail
    p.circle(-0.08, 0, 0.02, "#ffffff", sw=0.01)                                            # head
    p.circle(-0.084, 0.005, 0.005, C.HOLE, False)


def leaf(p: Pic):
    p.path([("M", -0.07, -0.02), ("Q", -0.04, 0.06, 0.06, 0.03), ("Q", 0.03, -0.05, -0.07, -0.02)], C.LIME)
    p.curve([(-0.06, -0.015), (0.0, 0.01), (0.05, 0.025)], sw=0.008)
    p.line([(-0.07, -0.02), (-0.09, -0.035)], sw=0.012)


def popcorn(p: Pic):
    for x, y, r in [(-0.025, 0.01, 0.028), (0.02, 0.018, 0.026), (0.0, -0.012, 0.03), (0.03, -0.015, 0.02)]:
        p.circle(x, y, r, C.CREAM, sw=0.01)
    p.circle(-0.005, -0.03, 0.014, C.SUN, sw=0.008)


def candy_picture(ring=False):
    """A round peppermint sweet with white wedges; the second picture has a glow round it."""
    def draw(p: Pic):
        if ring:
            p.circle(0, 0, 0.07, C.SUN, False, opacity=0.4)
        p.circle(0, 0, 0.045, C.PINK)
        r = 0.039
        for i in range(4):
            a0, a1 = math.radians(i * 90 + 10), math.radians(i * 90 + 55)
            p.path([("M", 0, 0), ("L", r * math.cos(a0), r * math.sin(a0)),
                    ("Q", r * 1.2 * math.cos((a0 + a1) / 2), r * 1.2 * math.sin((a0 + a1) / 2),
                     r * math.cos(a1), r * math.sin(a1))], "#ffffff", False)
        p.circle(0, 0, 0.045, None)
        p.circle(0, 0, 0.01, C.PINK, False)
        p.highlight(-0.016, 0.018, 0.012, 0.007)
        if ring:
            sparkle(p, 0.05, 0.045, 0.02, "#ffffff", stroke=C.SUN)
    return draw


def smell_cloud(p: Pic):
    # A grumpy-free green puff with wavy lines: bad breath, gently.
    puff(p, 0, 0, 0.13, 0.085, C.SMELL, bumps=7, opacity=0.85)
    puff(p, -0.02, 0.015, 0.07, 0.04, shade(C.SMELL, 1.3), bumps=5, stroke=False, opacity=0.8)
    for x in (-0.05, 0.0, 0.05):
        p.curve([(x, 0.1), (x + 0.015, 0.125), (x - 0.01, 0.15), (x + 0.01, 0.175)], stroke=shade(C.SMELL, 0.7),
                sw=0.012)


def marker(p: Pic):
    # Where the needle goes: a bright target that pulses.
    p.circle(0, 0, 0.04, C.SUN, opacity=0.5, sw=0.01)
    p.circle(0, 0, 0.025, C.ORANGE, sw=0.01)
    p.circle(0, 0, 0.01, "#ffffff", False)


def air_place(p: Pic):
    # Where the air tool is put: a soft ring with a dot.
    p.circle(0, 0, 0.05, C.SKY, opacity=0.35, sw=0.01)
    p.circle(0, 0, 0.015, C.SKY, sw=0.008)


def germ(seed):
    def draw(p: Pic):
        blob(p, 0, 0, 0.045, 0.04, [C.GERM, C.LIME, "#7fd3a0"][seed], wobble=0.12, lobes=5 + seed, seed=seed)
        for i in range(5 + seed):
            a = 2 * math.pi * i / (5 + seed) + seed
            p.line([(0.045 * math.cos(a), 0.04 * math.sin(a)), (0.062 * math.cos(a), 0.056 * math.sin(a))], sw=0.008)
            p.circle(0.064 * math.cos(a), 0.058 * math.sin(a), 0.006, C.SUN, sw=0.005)
        p.circle(-0.014, 0.008, 0.009, "#ffffff", sw=0.006)
        p.circle(0.014, 0.008, 0.009, "#ffffff", sw=0.006)
        p.circle(-0.012, 0.006, 0.004, C.HOLE, False)
        p.circle(0.016, 0.006, 0.004, C.HOLE, False)
        p.curve([(-0.012, -0.014), (0.0, -0.02), (0.012, -0.014)], sw=0.007)
    return draw


def scan_frame(p: Pic):
    # The close-up that opens over the scan: a rounded panel with a bright border.
    p.rect(-0.42, -0.32, 0.84, 0.64, C.SKY, r=0.08, sw=0.024)
    p.rect(-0.38, -0.28, 0.76, 0.56, "#eaf7ff", r=0.06)
    p.highlight(-0.25, 0.2, 0.12, 0.03, rot=0, opacity=0.7)
    for x, y in [(-0.42, 0.32), (0.42, 0.32), (-0.42, -0.32), (0.42, -0.32)]:
        p.circle(x * 0.93, y * 0.9, 0.02, C.SUN, sw=0.01)


SPRITES = [
    Sprite(f"{ROOT}/C_PinceteProblem/Object0", fish_bone, width=FINE),
    Sprite(f"{ROOT}/C_PinceteProblem/Object1", leaf, width=FINE),
    Sprite(f"{ROOT}/C_PinceteProblem/Object2", popcorn, width=FINE),
    Sprite(f"{ROOT}/C_CandyProblem/Candy", candy_picture(), width=FINE),
    Sprite(f"{ROOT}/C_CandyProblem/Target", candy_picture(ring=True), width=FINE),
    Sprite(f"{ROOT}/C_SmellProblem/Cloud", smell_cloud, width=FINE),
    Sprite(f"{ROOT}/C_SyringeProblem/Marker", marker, width=FINE),
    Sprite(f"{ROOT}/C_AirToolProblem/Place", air_place, width=FINE),
    Sprite(f"{ROOT}/C_SprayProblem/Spot0", germ(0), width=FINE),
    Sprite(f"{ROOT}/C_SprayProblem/Spot1", germ(1), width=FINE),
    Sprite(f"{ROOT}/C_SprayProblem/Spot2", germ(2), width=FINE),
    Sprite(f"{ROOT}/C_FrameScanerProblem/Frame", scan_frame, width=FINE),
]
FIGURES = []
