"""What the tools clean off or mend on a tooth, drawn to sit inside the teeth's pictures
(0.11 to 0.12 wide, 0.13 to 0.16 high; the placement tables scale and turn them per tooth)."""
import math

from art_svg import Pic, shade
from art import palette as C
from art.shapes import blob, sparkle
from art.sheet import Figure, Part, Sprite

ROOT = "Problems"
FINE = 0.009      # outline weight of these small pictures


def plaque(p: Pic):
    # Soft yellow fuzz with crumbs: what the toothbrush brushes away.
    blob(p, 0, 0, 0.045, 0.03, C.PLAQUE, wobble=0.18, lobes=6, seed=1.0)
    blob(p, -0.01, 0.005, 0.025, 0.014, shade(C.PLAQUE, 1.35), wobble=0.2, lobes=4, stroke=False)
    for x, y, r in [(-0.024, -0.008, 0.007), (0.015, 0.01, 0.006), (0.026, -0.012, 0.008), (0.0, -0.015, 0.005)]:
        p.circle(x, y, r, shade(C.PLAQUE, 0.75), sw=0.006)


def tartar(p: Pic):
    # A rough brown crust along the gum edge: what the sander grinds off.
    pts = []
    for i in range(11):
        x = -0.05 + i * 0.01
        pts.append((x, 0.02 + 0.006 * math.sin(i * 2.1)))
    for i in range(11):
        x = 0.05 - i * 0.01
        pts.append((x, -0.018 + 0.01 * math.sin(i * 1.7 + 0.5)))
    p.smooth(pts, C.TARTAR, tension=0.3)
    for x, y in [(-0.028, 0.0), (0.0, 0.006), (0.026, -0.004)]:
        p.circle(x, y, 0.007, shade(C.TARTAR, 0.75), False)


def yellow_stain(p: Pic):
    # A see-through yellow film over the whole tooth: what the whitening lamp lightens.
    blob(p, 0, 0, 0.046, 0.058, C.STAIN, wobble=0.06, lobes=3, stroke=False, opacity=0.75)
    blob(p, 0.008, -0.008, 0.028, 0.032, shade(C.STAIN, 0.85), wobble=0.1, lobes=4, stroke=False, opacity=0.6)


def hole(p: Pic):
    # A small dark hole with a crack: the tube fills it.
    blob(p, 0, 0, 0.032, 0.026, C.HOLE, wobble=0.12, lobes=5, seed=0.5, sw=0.008)
    blob(p, 0.004, -0.003, 0.02, 0.015, shade(C.HOLE, 0.7), wobble=0.1, lobes=4, stroke=False)
    p.line([(0.028, 0.01), (0.045, 0.022), (0.05, 0.04)], sw=0.008)


def filling(p: Pic):
    # The fresh filling that grows over the hole (scaled 0..1 from its centre).
    blob(p, 0, 0, 0.04, 0.033, "#f4fbff", wobble=0.08, lobes=5, seed=2.0, sw=0.01)
    p.highlight(-0.012, 0.01, 0.012, 0.007)
    sparkle(p, 0.022, 0.016, 0.012, "#ffffff", stroke=C.SKY)


def rough(p: Pic):
    # Dull scuffs on a freshly filled tooth, polished away.
    for i, (x, y, a) in enumerate([(-0.03, 0.03, 20), (0.02, 0.035, -15), (-0.01, -0.01, 10),
                                   (0.03, -0.025, 25), (-0.035, -0.035, -20)]):
        p.push(x, y, a)
        p.rect(-0.018, -0.006, 0.036, 0.012, "#d9cfb5", sw=0.006, r=0.006)
        p.pop()


def decay(p: Pic):
    # Probe stage 0: a brown spot around the hole (stays on the tooth when done, invisible).
    blob(p, 0, 0, 0.05, 0.042, C.DECAY, wobble=0.14, lobes=5, seed=0.3, opacity=0.8)
    blob(p, 0, 0, 0.032, 0.027, shade(C.DECAY, 0.8), wobble=0.1, lobes=4, stroke=False, opacity=0.8)


def crumbs(p: Pic):
    # Probe stage 1: bits of food stuck in the hole.
    for x, y, r, col in [(-0.015, 0.01, 0.012, C.ORANGE), (0.014, 0.006, 0.01, C.LIME),
                         (0.0, -0.014, 0.011, C.SUN), (0.022, -0.016, 0.008, C.ORANGE)]:
        blob(p, x, y, r, r * 0.85, col, wobble=0.12, lobes=4, sw=0.007)


def clean_hole(p: Pic):
    # Probe stage 2: the cleaned hole, waiting for the gel.
    blob(p, 0, 0, 0.028, 0.023, C.HOLE, wobble=0.1, lobes=5, seed=1.3, sw=0.008)
    p.ellipse(-0.008, 0.007, 0.009, 0.005, "#ffffff", False, opacity=0.35)


SPRITES = [
    Sprite(f"{ROOT}/C_ToothbrushProblem/Plaque", plaque, width=FINE),
    Sprite(f"{ROOT}/C_SanderProblem/Tartar", tartar, width=FINE),
    Sprite(f"{ROOT}/C_WhiteningMachineProblem/Stain", yellow_stain, width=FINE),
    Sprite(f"{ROOT}/C_PolishingToolProblem/Rough", rough, width=FINE),
    Sprite(f"{ROOT}/C_ZondProblem/Stage0", decay, width=FINE),
    Sprite(f"{ROOT}/C_ZondProblem/Stage1", crumbs, width=FINE),
    Sprite(f"{ROOT}/C_ZondProblem/Stage2", clean_hole, width=FINE),
]

FIGURES = [lambda: Figure(f"{ROOT}/C_TubeProblem", [Part("Hole", hole), Part("Spot", filling, z=-0.001, order=1)],
                          rig_name="Problem", icon=False, width=FINE)]
