"""The gel jar with its spoon. Only the spoon is dragged; its bowl is the tip.

Spoon0 rests in the jar (handle up, bowl at the jar's mouth), Spoon1 is held
(handle down towards the finger). The gel blob sits on the bowl."""
from art_svg import Pic
from art import palette as C
from art.shapes import capsule, blob
from art.sheet import Figure, Part, Sprite

REST = (-0.02, 0.01)


def jar(p: Pic):
    p.rect(-0.11, -0.25, 0.22, 0.24, C.GLASS, opacity=0.8, r=0.05)
    p.rect(-0.095, -0.235, 0.19, 0.15, C.GEL, False, r=0.04)
    p.rect(-0.11, -0.25, 0.22, 0.24, None, r=0.05)
    p.rect(-0.125, -0.03, 0.25, 0.045, C.PINK, r=0.02)                    # rim
    p.rect(-0.08, -0.18, 0.03, 0.1, "#ffffff", False, opacity=0.5, r=0.015)
    p.circle(0.04, -0.15, 0.018, "#ffffff", False, opacity=0.6)           # bubbles in the gel
    p.circle(0.06, -0.19, 0.01, "#ffffff", False, opacity=0.6)


def bowl(p: Pic):
    p.ellipse(0, 0, 0.05, 0.032, C.METAL)
    p.ellipse(-0.012, 0.008, 0.018, 0.008, "#ffffff", False, opacity=0.7)


def spoon_rest(p: Pic):
    p.push(0, 0, -25)
    capsule(p, 0, 0.02, 0.3, 0.032, C.SUN)
    p.pop()
    bowl(p)


def spoon_held(p: Pic):
    capsule(p, 0, -0.32, -0.02, 0.032, C.SUN)
    bowl(p)


def gel_blob(p: Pic):
    blob(p, 0, 0.018, 0.04, 0.026, C.GEL, wobble=0.08, lobes=3)
    p.circle(-0.012, 0.026, 0.007, "#ffffff", False, opacity=0.8)


def gel() -> Figure:
    return Figure("Tools/C_Gel", [
        Part("Body", jar, z=0.0),
        Part("Spoon", spoon_rest, pos=REST, z=-0.01, order=1, sprite_name="Spoon0"),
        Part("Gel", gel_blob, parent="Spoon", z=-0.001, order=2),
        Part("Tip", parent="Spoon", pos=(0, 0.01)),
    ], extra_sprites=[Sprite("Tools/C_Gel/Spoon0", spoon_rest), Sprite("Tools/C_Gel/Spoon1", spoon_held)],
        icon_rot=0)


FIGURES = [gel]
