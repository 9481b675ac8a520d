"""Tools built on a dental handpiece: sander, drill, polisher, and the air tool shown with the drill."""
import math

from art_svg import Pic, shade
from art import palette as C
from art.sheet import Figure, Part, Sprite
from art.tools import particles


def handpiece(colour, top=-0.09):
    """Body of a handpiece from its grip up to the head just below the working part."""
    def draw(p: Pic):
        p.path([("M", -0.04, -0.56), ("L", -0.03, top - 0.09), ("Q", -0.03, top, 0, top),
                ("Q", 0.03, top, 0.03, top - 0.09), ("L", 0.04, -0.56),
                ("Q", 0, -0.6, -0.04, -0.56)], colour)
        p.rect(-0.022, -0.5, 0.014, 0.3, "#ffffff", False, opacity=0.4, r=0.007)
        for i in range(3):
            p.rect(-0.043, -0.52 + i * 0.045, 0.086, 0.018, shade(colour, 0.82), sw=0.008, r=0.008)
        p.rect(-0.036, top - 0.13, 0.072, 0.03, C.METAL, sw=0.01, r=0.012)
        p.circle(0, -0.58, 0.018, C.METAL_DARK, sw=0.01)
        # The round head the working part comes out of.
        p.ellipse(0, top - 0.035, 0.05, 0.042, colour)
        p.ellipse(0, top - 0.035, 0.028, 0.022, C.METAL, sw=0.01)
        p.highlight(-0.022, top - 0.02, 0.012, 0.008)
    return draw


def vibration(part: str) -> dict:
    """Animator states: still, and a fast buzz of the working part and a tiny shake of the body."""
    return {"default": "Idle",
            "states": {"Idle": {"loop": True, "length": 1.0, "tracks": [
                            {"target": part, "property": "rotation.z", "keys": [[0, 0], [1, 0]]}]},
                       "Work": {"loop": True, "length": 0.12, "tracks": [
                           {"target": part, "property": "rotation.z", "keys": [[0, -8], [0.06, 8], [0.12, -8]]},
                           {"target": "Body", "property": "position.x",
                            "keys": [[0, 0], [0.03, 0.004], [0.06, 0], [0.09, -0.004], [0.12, 0]]}]}},
            "triggers": {"Work": "Work", "Idle": "Idle"}}


def stone(p: Pic):
    # Sanding stone: a rounded, gritty cone, pivot at its base on the handpiece.
    p.path([("M", -0.036, 0), ("L", -0.03, 0.055), ("Q", 0, 0.1, 0.03, 0.055), ("L", 0.036, 0)], C.PINK)
    for x, y in [(-0.018, 0.015), (0.01, 0.025), (-0.006, 0.05), (0.02, 0.055), (0.022, 0.01), (-0.02, 0.04)]:
        p.circle(x, y, 0.005, shade(C.PINK, 0.7), False)
    p.circle(-0.012, 0.07, 0.006, "#ffffff", False, opacity=0.7)


def burr(p: Pic):
    # Drill bit: a twisted bit with a rounded end, pivot at its base.
    p.rect(-0.016, 0, 0.032, 0.09, C.SUN, r=0.016)
    for i in range(4):
        y = 0.012 + i * 0.02
        p.line([(-0.014, y), (0.014, y + 0.012)], sw=0.008)
    p.rect(-0.01, 0.014, 0.006, 0.06, "#ffffff", False, opacity=0.6, r=0.003)


def polish_head(p: Pic):
    # Rubber cup seen from the front; it spins about its centre, so it reads as a turning flower.
    p.circle(0, 0, 0.06, C.PINK)
    for i in range(6):
        a = math.radians(i * 60)
        p.path([("M", 0, 0), ("Q", 0.05 * math.cos(a + 0.5), 0.05 * math.sin(a + 0.5),
                              0.055 * math.cos(a), 0.055 * math.sin(a))], None, sw=0.01, closed=False)
    p.circle(0, 0, 0.02, C.SUN, sw=0.01)


def polish_body(p: Pic):
    handpiece(C.LILAC, top=-0.06)(p)
    p.rect(-0.018, -0.07, 0.036, 0.05, C.METAL, sw=0.01, r=0.01)


def sander() -> Figure:
    return Figure("Tools/C_Sander", [
        Part("Body", handpiece(C.SKY), z=0.01),
        Part("Burr", stone, pos=(0, -0.09), order=1),
        Part("Tip", pos=(0, 0)),
    ], extra_sprites=[Sprite("Tools/C_Sander/Particle", particles.dust)],
        extra_files={"Tool.anim.json": vibration("Burr")}, icon_rot=-35)


def drill() -> Figure:
    return Figure("Tools/C_Drel", [
        Part("Body", handpiece(C.BLUE), z=0.01),
        Part("Burr", burr, pos=(0, -0.09), order=1),
        Part("Tip", pos=(0, 0)),
    ], extra_sprites=[Sprite("Tools/C_Drel/Particle", particles.drop(C.LIQUID))],
        extra_files={"Tool.anim.json": vibration("Burr")}, icon_rot=-35)


def polisher() -> Figure:
    return Figure("Tools/C_PolishingTool", [
        Part("Body", polish_body, pos=(0, 0), z=0.01),
        Part("Head", polish_head, order=1),
        Part("Tip"),
    ], extra_sprites=[Sprite("Tools/C_PolishingTool/Particle", particles.twinkle)], icon_rot=-35)


def air_body(p: Pic):
    # A bendy blue tube with a round nozzle at the tip and a clip at its end.
    p.path([("M", -0.02, 0.0), ("C", -0.02, -0.15, 0.12, -0.18, 0.12, -0.32), ("L", 0.12, -0.5),
            ("Q", 0.15, -0.53, 0.18, -0.5), ("L", 0.18, -0.32), ("C", 0.18, -0.14, 0.04, -0.12, 0.04, 0.0)],
           C.SKY)
    p.path([("M", -0.005, -0.02), ("C", -0.005, -0.14, 0.13, -0.17, 0.135, -0.3)], None,
           stroke="#ffffff", sw=0.012, opacity=0.6, closed=False)
    p.rect(-0.03, -0.012, 0.08, 0.04, C.SUN, r=0.016)
    p.rect(0.11, -0.5, 0.08, 0.05, C.SUN, r=0.02)


def air_puffs(p: Pic):
    # Air at work: swirls and little bubbles around the nozzle.
    for i, (x, y) in enumerate([(-0.06, 0.06), (0.07, 0.07), (0.0, 0.1)]):
        p.path([("M", x - 0.03, y), ("C", x - 0.01, y + 0.03, x + 0.03, y + 0.02, x + 0.02, y - 0.005)],
               None, stroke=C.SKY, sw=0.012, closed=False)
    for x, y, r in [(-0.035, 0.03, 0.012), (0.045, 0.035, 0.01), (0.01, 0.05, 0.008)]:
        p.circle(x, y, r, "#e8f8ff", sw=0.006)


def air_tool() -> Figure:
    return Figure("Tools/C_AirTool", [
        Part("Body", air_body, pos=(-0.01, 0)),
        Part("Working", air_puffs, z=-0.01, order=1, in_icon=True),
        Part("Tip"),
    ], icon_rot=-20)


FIGURES = [sander, drill, polisher, air_tool]
