"""The syringe: barrel with a blunt cartoon needle, a plunger and the liquid it pushes out.

The tip (origin) is the needle's end. The liquid hangs from the needle end of the
barrel (pivot at its top), so scaling its height to 0 empties it towards the
needle; the plunger's head (its pivot) follows the liquid's lower edge."""
from art_svg import Pic
from art import palette as C
from art.sheet import Figure, Part

TOP = -0.1          # liquid top (needle end of the barrel)
STROKE = 0.2        # plunger travel = full liquid height
FULL = TOP - STROKE  # plunger head when full
W = 0.1             # barrel width


def barrel(p: Pic):
    p.rect(-0.008, -0.09, 0.016, 0.075, C.METAL, sw=0.012, r=0.006)     # needle, blunt and short
    p.circle(0, -0.008, 0.009, C.METAL, sw=0.01)
    p.rect(-0.025, -0.1, 0.05, 0.03, C.METAL_DARK, sw=0.012, r=0.01)      # hub
    p.rect(-W / 2, FULL - 0.03, W, STROKE + 0.04, C.GLASS, opacity=0.55, r=0.025)
    p.rect(-W / 2, FULL - 0.03, W, STROKE + 0.04, None, r=0.025)
    for i in range(4):
        y = TOP - 0.04 - i * 0.045
        p.line([(W / 2 - 0.03, y), (W / 2 - 0.008, y)], sw=0.008)
    p.rect(-0.09, FULL - 0.05, 0.18, 0.03, C.SKY, r=0.015)                # finger flanges
    p.rect(-W / 2 + 0.012, TOP - STROKE + 0.02, 0.014, STROKE - 0.04, "#ffffff", False, opacity=0.6, r=0.007)


def liquid(p: Pic):
    p.rect(-W / 2 + 0.012, -STROKE, W - 0.024, STROKE, C.LIQUID, False, opacity=0.9, r=0.012)
    p.rect(-W / 2 + 0.02, -STROKE + 0.02, 0.012, STROKE - 0.05, "#ffffff", False, opacity=0.6, r=0.006)


def plunger(p: Pic):
    p.rect(-W / 2 + 0.01, -0.03, W - 0.02, 0.03, C.PINK, sw=0.012, r=0.01)   # rubber head at the pivot
    p.rect(-0.012, -0.26, 0.024, 0.235, C.METAL, sw=0.012)
    p.rect(-0.06, -0.29, 0.12, 0.035, C.SKY, r=0.017)                      # thumb pad
    p.highlight(-0.03, -0.272, 0.02, 0.006, rot=0)


def syringe() -> Figure:
    return Figure("Tools/C_Syringe", [
        Part("Body", barrel, z=0.0, order=2),
        Part("Water", liquid, pos=(0, TOP), z=0.01, order=1),
        Part("Porshen", plunger, pos=(0, FULL), z=0.02, order=0),
        Part("Tip"),
    ], icon_rot=-40)


FIGURES = [syringe]
