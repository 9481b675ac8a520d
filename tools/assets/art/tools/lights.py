"""Tools with a beam: the laser pen and the whitening lamp. The tip is the beam's end."""
from art_svg import Pic
from art import palette as C
from art.shapes import handle, sparkle, gradient
from art.sheet import Figure, Part


def laser_pen(p: Pic):
    p.path([("M", -0.012, -0.12), ("L", 0.012, -0.12), ("L", 0.03, -0.18), ("L", -0.03, -0.18)], C.SUN)
    handle(p, 0, -0.56, -0.17, 0.07, C.LILAC, rings=3)
    p.circle(0, -0.13, 0.014, C.BEAM_RED, sw=0.01)
    p.rect(0.035, -0.34, 0.02, 0.06, C.CORAL, sw=0.01, r=0.008)             # button


def laser_beam(p: Pic):
    gradient(p, "laserBeam", -0.12, 0.0, [(0, C.BEAM_RED, 0.2), (1, C.BEAM_RED, 0.6)])
    p.rect(-0.016, -0.12, 0.032, 0.12, "url(#laserBeam)", False, r=0.016)
    p.rect(-0.006, -0.12, 0.012, 0.12, C.BEAM_RED, False, opacity=0.9, r=0.006)
    p.circle(0, 0, 0.03, C.BEAM_RED, False, opacity=0.35)
    sparkle(p, 0, 0, 0.028, "#ffffff", stroke=C.BEAM_RED)


def lamp_body(p: Pic):
    # A friendly lamp: round head with a wide face pointing up, on a handle.
    p.path([("M", -0.1, -0.16), ("L", 0.1, -0.16), ("Q", 0.1, -0.26, 0, -0.27), ("Q", -0.1, -0.26, -0.1, -0.16)],
           C.MINT)
    p.rect(-0.11, -0.175, 0.22, 0.03, C.METAL, r=0.015)
    p.rect(-0.08, -0.17, 0.16, 0.016, C.BEAM_BLUE, False, r=0.008)
    handle(p, 0, -0.58, -0.25, 0.075, C.MINT, rings=3)
    p.highlight(-0.05, -0.21, 0.025, 0.012, rot=-20)


def lamp_beam(p: Pic):
    gradient(p, "lampBeam", -0.16, 0.02, [(0, C.BEAM_BLUE, 0.85), (1, C.BEAM_BLUE, 0.15)])
    p.path([("M", -0.085, -0.16), ("L", 0.085, -0.16), ("L", 0.12, 0.0), ("Q", 0, 0.03, -0.12, 0.0)],
           "url(#lampBeam)", False)
    for x in (-0.05, 0.0, 0.05):
        p.line([(x * 0.8, -0.15), (x * 1.4, -0.02)], stroke="#ffffff", sw=0.01, opacity=0.6)
    for x, y in [(-0.06, -0.04), (0.05, -0.08), (0.0, -0.02)]:
        sparkle(p, x, y, 0.018, "#ffffff", stroke=False)


def laser() -> Figure:
    return Figure("Tools/C_Lazer", [
        Part("Body", laser_pen, z=0.01),
        Part("Lazer", laser_beam, order=1),
        Part("Tip"),
    ], icon_rot=-35)


def whitening() -> Figure:
    return Figure("Tools/C_WhiteningMachine", [
        Part("Body", lamp_body, z=0.01),
        Part("Lazer", lamp_beam, order=1),
        Part("Tip"),
    ], icon_rot=-30)


FIGURES = [laser, whitening]
