"""The scalpel's dashed cut and the stain it leaves, the new tooth's gap and outlines,
and the braces' target, star and wire."""
from art_svg import Pic, shade
from art import palette as C
from art.shapes import blob, dashed, smooth_ring, sparkle
from art.teeth import PICTURES, tooth_shape
from art.sheet import Figure, Part, Sprite

ROOT = "Problems"
FINE = 0.009      # outline weight of these small pictures
CUT = 0.2          # length of the cut; it grows upwards from its pivot
DASHES = 5


def cut(p: Pic):
    p.rect(-0.008, 0, 0.016, CUT, C.BLOOD, sw=0.008, r=0.008)


def dash(p: Pic):
    p.rect(-0.007, -0.014, 0.014, 0.028, "#ffffff", stroke=C.CORAL, sw=0.007, r=0.007)


def stain(p: Pic):
    # The spot the cotton soaks up: soft pink-red, round, never dark.
    blob(p, 0, 0, 0.07, 0.05, C.BLOOD, wobble=0.1, lobes=5, seed=0.7, opacity=0.9)
    p.highlight(-0.02, 0.015, 0.02, 0.01, opacity=0.5)


def flux(p: Pic):
    # The glow along the finished cut, shrinking away as the stain grows in.
    p.rect(-0.02, -CUT / 2, 0.04, CUT, C.SUN, False, opacity=0.5, r=0.02)
    sparkle(p, 0, 0, 0.03, "#ffffff", stroke=C.SUN)


def gap(p: Pic):
    # The empty place in the gum after a tooth has come out.
    blob(p, 0, -0.02, 0.05, 0.03, shade(C.GUM, 0.8), wobble=0.06, lobes=3, sw=0.01)
    p.ellipse(0, -0.015, 0.03, 0.012, shade(C.GUM, 0.65), False)


def outline(kind):
    """The dashed place of a pulled tooth: the tooth picture's own shape, crown up, drawn the
    same way round as the tooth (the code copies the tooth's flips)."""
    def draw(p: Pic):
        pts = smooth_ring(tooth_shape(kind), 5)
        p.smooth(tooth_shape(kind), "#ffffff", False, opacity=0.35, tension=0.5)
        dashed(p, pts, dash=0.02, gap=0.012, stroke="#ffffff", sw=0.018)
        dashed(p, pts, dash=0.02, gap=0.012, stroke=C.MINT, sw=0.01)
    return draw


def breket_target(p: Pic):
    pts = [(-0.035, -0.035), (0.035, -0.035), (0.035, 0.035), (-0.035, 0.035)]
    p.rect(-0.035, -0.035, 0.07, 0.07, C.SKY, False, opacity=0.25, r=0.01)
    dashed(p, pts, dash=0.016, gap=0.01, stroke=C.BLUE, sw=0.008)


def star(p: Pic):
    p.star(0, 0, 0.05, 0.022, fill=C.SUN, sw=0.01)
    p.highlight(-0.01, 0.015, 0.01, 0.006)


def wire(p: Pic):
    # A short piece of the wire, for the line joining the brackets (stretched along x).
    p.rect(-0.05, -0.006, 0.1, 0.012, C.METAL, sw=0.006, r=0.006)


def scalpel_problem() -> Figure:
    dashes = [Part(f"Line{i}", dash, pos=(0, (i + 0.5) * CUT / DASHES), z=-0.001, order=1,
                   sprite_name="Line0" if i else "") for i in range(DASHES)]
    return Figure(f"{ROOT}/C_ScalpelProblem", [Part("Cut", cut)] + dashes, rig_name="Problem", icon=False, width=FINE)


def wadding_problem() -> Figure:
    return Figure(f"{ROOT}/C_WaddingProblem", [Part("Stain", stain), Part("Flux", flux, pos=(0, 0), z=-0.001)],
                  rig_name="Problem", icon=False, width=FINE)


SPRITES = [Sprite(f"{ROOT}/C_NewZubProblem/Gap", gap, width=FINE)] + \
    [Sprite(f"{ROOT}/C_NewZubProblem/{k}", outline(k), width=FINE) for k in PICTURES] + [
    Sprite(f"{ROOT}/C_BreketProblem/Target", breket_target, width=FINE),
    Sprite(f"{ROOT}/C_BreketProblem/Star", star, width=FINE),
    Sprite(f"{ROOT}/C_BreketProblem/Wire", wire, width=FINE),
]
FIGURES = [scalpel_problem, wadding_problem]
