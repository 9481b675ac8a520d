"""Forceps and tweezers: a fixed body and two jaws that turn about their hinge.

"Up" is the jaw on the right of the upright tool and "Bottom" the one on the
left, so a negative turn of Up and a positive turn of Bottom open them."""
from art_svg import Pic
from art import palette as C
from art.shapes import capsule
from art.sheet import Figure, Part

HINGE = -0.15        # forceps hinge below the tip
JOINT = -0.42        # tweezers' joined end below the tip


def forceps_jaw(side):
    """One beak from the hinge (pivot) to the tip, bulging outwards to fit round a tooth."""
    def draw(p: Pic):
        s = side
        p.path([("M", -0.012 * s, 0), ("C", 0.05 * s, 0.04, 0.05 * s, 0.11, 0.006 * s, -HINGE),
                ("L", 0.022 * s, -HINGE - 0.004), ("C", 0.075 * s, 0.1, 0.07 * s, 0.02, 0.02 * s, -0.02)],
               C.METAL)
        p.path([("M", 0.018 * s, 0.02), ("C", 0.045 * s, 0.05, 0.045 * s, 0.09, 0.03 * s, 0.12)],
               None, stroke="#ffffff", sw=0.008, opacity=0.8, closed=False)
    return draw


def forceps_body(p: Pic):
    # Two handles crossing below the hinge, with soft pink grips.
    for s in (-1, 1):
        p.path([("M", 0.0, HINGE), ("C", 0.05 * s, HINGE - 0.1, 0.07 * s, HINGE - 0.25, 0.06 * s, HINGE - 0.4),
                ("L", 0.02 * s, HINGE - 0.4), ("C", 0.03 * s, HINGE - 0.25, 0.015 * s, HINGE - 0.1, -0.015 * s, HINGE)],
               C.METAL)
        p.push(0.045 * s, HINGE - 0.33, -5 * s)
        capsule(p, 0, -0.08, 0.06, 0.05, C.PINK)
        p.pop()
    p.circle(0, HINGE, 0.022, C.SUN, sw=0.012)


def forceps() -> Figure:
    return Figure("Tools/C_Forceps", [
        Part("Body", forceps_body, z=0.0, order=0),
        Part("PincetUp", forceps_jaw(1), pos=(0, HINGE), z=0.001, order=1),
        Part("PincetBottom", forceps_jaw(-1), pos=(0, HINGE), z=0.002, order=1),
        Part("Tip", pos=(0, -0.01)),
    ], icon_rot=-35)


def tweezers_arm(side):
    """One arm from the joined end (pivot) up to the tip, bowing outwards so the two read apart."""
    def draw(p: Pic):
        s = side
        L = -JOINT
        outer = [(0.0, 0.0), (0.05, 0.08), (0.062, 0.2), (0.042, 0.33), (0.014, L)]
        inner = [(0.003, L - 0.005), (0.02, 0.33), (0.03, 0.2), (0.02, 0.09), (-0.002, 0.045)]
        p.smooth([(x * s, y) for x, y in outer + inner], C.LILAC, tension=0.4)
        p.push(0.046 * s, 0.19, -4 * s)
        capsule(p, 0, -0.06, 0.06, 0.026, C.PINK, shine=False)
        p.pop()
        p.curve([(0.048 * s, 0.27), (0.036 * s, 0.34), (0.016 * s, L - 0.02)], stroke="#ffffff", sw=0.007,
                opacity=0.8)
    return draw


def tweezers_end(p: Pic):
    p.path([("M", -0.035, 0.05), ("Q", -0.035, -0.03, 0, -0.03), ("Q", 0.035, -0.03, 0.035, 0.05)], C.PLUM)


def tweezers() -> Figure:
    return Figure("Tools/C_Pincet", [
        Part("Body", tweezers_end, pos=(0, JOINT), z=-0.001, order=2),
        Part("PincetUp", tweezers_arm(1), pos=(0, JOINT), order=1),
        Part("PincetBottom", tweezers_arm(-1), pos=(0, JOINT), order=1),
        Part("Tip", pos=(0, -0.01)),
    ], icon_rot=-35)


FIGURES = [forceps, tweezers]
