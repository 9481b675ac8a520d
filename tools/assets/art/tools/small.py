"""Probe, scalpel, bracket, new tooth, scanner window and cotton pieces."""
from art_svg import Pic, shade
from art import palette as C
from art.shapes import handle, capsule, sparkle
from art.teeth import tooth_pic
from art.sheet import Figure, Part

COTTON = [(0.077, -0.015), (-0.019, -0.035)]    # rest places of the two pieces


def probe(p: Pic):
    # A round handle and a thin shaft ending in a gentle hook; the tip is the hook's end.
    p.path([("M", 0.0, 0.0), ("Q", 0.05, 0.005, 0.045, -0.04), ("Q", 0.04, -0.07, 0.005, -0.08)], None,
           stroke=True, sw=0.032, closed=False)
    p.path([("M", 0.0, 0.0), ("Q", 0.05, 0.005, 0.045, -0.04), ("Q", 0.04, -0.07, 0.005, -0.08)], None,
           stroke=C.METAL, sw=0.016, closed=False)
    p.rect(-0.008, -0.2, 0.016, 0.125, C.METAL, sw=0.012)
    handle(p, 0, -0.56, -0.19, 0.075, C.SUN, rings=3)
    p.circle(0, 0, 0.011, C.METAL, sw=0.008)


def scalpel(p: Pic):
    # A butter-knife blade with a rounded end and a fat friendly handle.
    p.path([("M", -0.006, -0.17), ("L", -0.006, -0.03), ("Q", -0.006, 0.0, 0.012, 0.0),
            ("Q", 0.04, -0.04, 0.035, -0.17)], C.METAL)
    p.line([(0.005, -0.04), (0.02, -0.15)], stroke="#ffffff", sw=0.008, opacity=0.8)
    handle(p, 0.015, -0.56, -0.16, 0.08, C.CORAL, rings=3)


def bracket(p: Pic):
    # A small square bracket with a bright elastic, centred on its pivot.
    p.rect(-0.032, -0.032, 0.064, 0.064, C.METAL, sw=0.012, r=0.012)
    p.rect(-0.032, -0.009, 0.064, 0.018, C.METAL_DARK, sw=0.008)
    p.circle(0, 0, 0.022, None, stroke=C.PINK, sw=0.014)
    p.circle(-0.016, 0.018, 0.005, "#ffffff", False)


def new_tooth(p: Pic):
    # The teeth's own molar, with a twinkle: the code swaps in the pulled tooth's picture.
    p.shapes += tooth_pic("Molar").shapes
    sparkle(p, 0.05, 0.055, 0.026, C.SUN)


def scanner(p: Pic):
    # A rounded window with a glass and a cross, on a short handle; the tip is the window's centre.
    capsule(p, 0, -0.42, -0.1, 0.07, C.PLUM)
    p.rect(-0.09, -0.09, 0.18, 0.18, C.GLASS, False, opacity=0.3, r=0.03)
    # The frame is a thick ring, so the scan under the window shows through it.
    p.rect(-0.105, -0.105, 0.21, 0.21, None, sw=0.046, r=0.04)
    p.rect(-0.105, -0.105, 0.21, 0.21, None, stroke=C.SUN, sw=0.03, r=0.04)
    p.line([(-0.05, 0), (0.05, 0)], stroke=C.CORAL, sw=0.012)
    p.line([(0, -0.05), (0, 0.05)], stroke=C.CORAL, sw=0.012)
    p.highlight(-0.045, 0.05, 0.03, 0.012)


def cotton_dish(p: Pic):
    p.path([("M", -0.1, -0.03), ("L", 0.16, -0.03), ("Q", 0.15, -0.1, 0.03, -0.1), ("Q", -0.09, -0.1, -0.1, -0.03)],
           C.SKY)
    p.rect(-0.11, -0.045, 0.28, 0.025, shade(C.SKY, 1.3), r=0.012)


def cotton_piece(p: Pic):
    # White so that its tint (green and blue falling) shows it soaking.
    for x, y, r in [(-0.03, 0, 0.03), (0.0, 0.012, 0.034), (0.03, 0, 0.03), (0, -0.012, 0.03)]:
        p.circle(x, y, r, "#ffffff", sw=0.012)
    for x, y, r in [(-0.03, 0, 0.03), (0.0, 0.012, 0.034), (0.03, 0, 0.03), (0, -0.012, 0.03)]:
        p.circle(x, y, r - 0.006, "#ffffff", False)
    p.curve([(-0.03, -0.003), (-0.015, 0.01), (0.0, 0.002)], sw=0.006, opacity=0.35)


def zond() -> Figure:
    return Figure("Tools/C_Zond", [Part("Body", probe), Part("Tip")], icon_rot=-35)


def scalpel_tool() -> Figure:
    return Figure("Tools/C_Scalpel", [Part("Body", scalpel), Part("Tip")], icon_rot=-35)


def breket() -> Figure:
    return Figure("Tools/C_Breket", [Part("Body", bracket), Part("Tip")], width=0.01)


def newzub() -> Figure:
    return Figure("Tools/C_NewZub", [Part("Body", new_tooth), Part("Tip")])


def scaner() -> Figure:
    return Figure("Tools/C_ScanerWindow", [Part("Body", scanner), Part("Tip")], icon_rot=-20)


def wadding() -> Figure:
    return Figure("Tools/C_Wadding", [
        Part("Body", cotton_dish, z=0.0),
        Part("Work0", cotton_piece, pos=COTTON[0], z=-0.01, order=1),
        Part("Work1", cotton_piece, pos=COTTON[1], z=-0.02, order=2, sprite_name="Work0"),
        Part("Tip0", parent="Work0"),
        Part("Tip1", parent="Work1"),
    ])


FIGURES = [zond, scalpel_tool, breket, newzub, scaner, wadding]
