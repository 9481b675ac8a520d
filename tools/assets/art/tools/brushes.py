"""Toothbrush and the candy tool (a round tongue brush with a magnifier)."""
from art_svg import Pic, shade
from art import palette as C
from art.shapes import handle, capsule
from art.sheet import Figure, Part, Sprite
from art.tools import particles

BOB = 0.07   # the head's bob; the handle reaches under the head by more than this


def toothbrush_handle(p: Pic):
    p.path([("M", 0.02, -0.06), ("C", 0.03, -0.12, 0.045, -0.16, 0.045, -0.22),
            ("L", 0.045, -0.5), ("C", 0.045, -0.55, -0.035, -0.55, -0.035, -0.5), ("L", -0.035, -0.22),
            ("C", -0.035, -0.16, -0.005, -0.12, -0.005, -0.06)], C.PINK)
    p.rect(-0.02, -0.46, 0.05, 0.17, "#ffffff", False, opacity=0.35, r=0.02)
    for i in range(3):
        p.rect(-0.03, -0.44 + i * 0.05, 0.07, 0.016, shade(C.PINK, 0.85), sw=0.008, r=0.008)


def toothbrush_head(p: Pic):
    # Side view: the head plate on the right, tufts sticking out to the left; tip = tufts' centre.
    p.rect(0.0, -0.13, 0.045, 0.22, C.PINK, r=0.02)
    p.highlight(0.02, 0.0, 0.008, 0.06, rot=0)
    for i in range(5):
        y = -0.085 + i * 0.04
        p.rect(-0.07, y - 0.016, 0.075, 0.032, "#ffffff", sw=0.012, r=0.012)
        p.rect(-0.07, y - 0.016, 0.03, 0.032, C.SKY, False, r=0.012)


def toothbrush() -> Figure:
    return Figure("Tools/C_Toothbrush", [
        Part("Body", toothbrush_handle, z=0.01),
        Part("Head", toothbrush_head, order=1),
        Part("Tip"),
    ], extra_sprites=[Sprite("Tools/C_Toothbrush/Particle", particles.bubble)], icon_rot=-35)


def candy_handle(p: Pic):
    handle(p, 0, -0.5, -0.06, 0.075, C.ORANGE, rings=3)
    p.rect(-0.018, -0.1, 0.036, 0.08, shade(C.ORANGE, 0.9), r=0.015)


def candy_head(p: Pic):
    # A round brush seen from the front: a ring of soft tufts.
    p.circle(0, 0, 0.075, C.ORANGE)
    p.circle(0, 0, 0.058, "#ffffff", sw=0.01)
    for i in range(8):
        import math
        a = math.radians(i * 45)
        p.circle(0.034 * math.cos(a), 0.034 * math.sin(a), 0.014, C.MINT, sw=0.008)
    p.circle(0, 0, 0.014, C.MINT, sw=0.008)


def magnifier(p: Pic):
    # Lens centred on the tip so the candy shows through it, handle to the lower right.
    p.push(0.1, -0.1, 45)
    capsule(p, 0, -0.14, 0.01, 0.05, C.PLUM)
    p.pop()
    p.circle(0, 0, 0.135, C.GLASS, opacity=0.35, stroke=False)
    p.circle(0, 0, 0.135, None, sw=0.03)
    p.circle(0, 0, 0.135, None, stroke=C.PLUM, sw=0.018)
    p.highlight(-0.05, 0.06, 0.04, 0.018, opacity=0.7)


def candy() -> Figure:
    return Figure("Tools/C_Candy", [
        Part("Body", candy_handle, z=0.01),
        Part("Head", candy_head, order=1),
        Part("Lupa", magnifier, z=-0.02, order=2, in_icon=True),
        Part("Tip"),
    ], icon_rot=-30)


FIGURES = [toothbrush, candy]
