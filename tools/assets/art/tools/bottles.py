"""Tube, breath spray (with its pump head that goes down while spraying) and the germ spray."""
from art_svg import Pic
from art import palette as C
from art.sheet import Figure, Part, Sprite
from art.tools import particles

SMELL_UP = 0.355    # the pump head's rest height above the bottle's base (the tool's origin)


def tube(p: Pic):
    # A paste tube hanging from its nozzle (the tip), crimped end at the bottom.
    p.rect(-0.018, -0.05, 0.036, 0.05, C.METAL, sw=0.012, r=0.01)
    p.rect(-0.04, -0.08, 0.08, 0.04, C.SKY, r=0.012)
    p.path([("M", -0.05, -0.08), ("L", 0.05, -0.08), ("L", 0.085, -0.42), ("L", -0.085, -0.42)], C.CREAM)
    p.path([("M", -0.062, -0.2), ("L", 0.062, -0.2), ("L", 0.072, -0.3), ("L", -0.072, -0.3)], C.SKY, False)
    p.star(0, -0.25, 0.035, 0.016, fill="#ffffff", sw=0.008)
    p.rect(-0.095, -0.47, 0.19, 0.055, C.SKY, r=0.012)
    for i in range(5):
        p.line([(-0.07 + i * 0.035, -0.462), (-0.07 + i * 0.035, -0.422)], sw=0.007)
    p.rect(-0.035, -0.38, 0.014, 0.27, "#ffffff", False, opacity=0.5, r=0.007)


def smell_bottle(p: Pic):
    p.rect(-0.08, 0.0, 0.16, 0.3, C.MINT, r=0.05)
    p.rect(-0.05, 0.28, 0.1, 0.06, C.METAL, r=0.02)
    p.rect(-0.06, 0.09, 0.12, 0.12, "#ffffff", False, opacity=0.85, r=0.03)
    leaf(p, 0, 0.15)
    p.rect(-0.06, 0.03, 0.018, 0.22, "#ffffff", False, opacity=0.35, r=0.009)


def leaf(p: Pic, x, y):
    p.path([("M", x - 0.035, y - 0.03), ("Q", x - 0.03, y + 0.035, x + 0.035, y + 0.03),
            ("Q", x + 0.03, y - 0.035, x - 0.035, y - 0.03)], C.LIME, sw=0.01)
    p.line([(x - 0.03, y - 0.025), (x + 0.02, y + 0.02)], sw=0.007)


def smell_pump(p: Pic):
    # Pivot at its base; the nozzle points up at the tip.
    p.rect(-0.045, 0.0, 0.09, 0.07, C.PINK, r=0.03)
    p.rect(-0.012, 0.06, 0.024, 0.04, C.PINK, sw=0.012, r=0.008)
    p.highlight(-0.02, 0.045, 0.01, 0.018, rot=0)


def spray_bottle(p: Pic):
    # Trigger sprayer: nozzle up under the tip, trigger at the front, round bottle below.
    p.rect(-0.03, -0.07, 0.06, 0.06, C.SUN, r=0.015)
    p.path([("M", -0.06, -0.06), ("L", 0.06, -0.06), ("L", 0.05, -0.16), ("L", -0.05, -0.16)], C.SUN)
    p.path([("M", 0.05, -0.09), ("Q", 0.11, -0.1, 0.1, -0.18), ("L", 0.075, -0.18), ("Q", 0.08, -0.13, 0.045, -0.13)],
           C.CORAL)
    p.rect(-0.03, -0.2, 0.06, 0.05, C.METAL, r=0.01)
    p.rect(-0.09, -0.52, 0.18, 0.33, C.SKY, r=0.06)
    p.circle(0, -0.36, 0.05, "#ffffff", sw=0.01)
    p.path([("M", -0.02, -0.36), ("L", 0.02, -0.36)], None, stroke=C.CORAL, sw=0.016, closed=False)
    p.path([("M", 0, -0.38), ("L", 0, -0.34)], None, stroke=C.CORAL, sw=0.016, closed=False)
    p.rect(-0.07, -0.48, 0.02, 0.22, "#ffffff", False, opacity=0.35, r=0.01)


def tube_tool() -> Figure:
    return Figure("Tools/C_Tube", [Part("Body", tube), Part("Tip")],
                  extra_sprites=[Sprite("Tools/C_Tube/Particle", particles.drop("#ffffff"))], icon_rot=-30)


def smell() -> Figure:
    return Figure("Tools/C_Smell", [
        Part("Body", smell_bottle, z=0.0),
        Part("SmellUp", smell_pump, pos=(0, SMELL_UP), z=0.01),
        Part("Tip", pos=(0, 0.47)),
    ], extra_sprites=[Sprite("Tools/C_Smell/Particle", particles.mist("#e8fff0"))], icon_rot=-20)


def spray() -> Figure:
    return Figure("Tools/C_Spray", [Part("Body", spray_bottle), Part("Tip")],
                  extra_sprites=[Sprite("Tools/C_Spray/Particle", particles.mist("#dff4ff"))], icon_rot=-20)


FIGURES = [tube_tool, smell, spray]
