"""The tool plate that slides in from below, and the tray at the left edge.

The plate rests with its centre at y −0.6 and leaves at −1.3, so it is kept
lower than 0.6. The tray's origin is the dish's centre: in, it sits on the
screen's left edge and half the dish shows; out, 0.5 further left, none of it.
Objects dropped on the tray go under its Drop node, inside the visible half."""
from art_svg import Pic, PPU, shade
from art import palette as C
from art.sheet import Figure, Part, Sprite

PLATE_W, PLATE_H = 2.7, 0.46
RIM = 0.06
TRAY_RX, TRAY_RY = 0.4, 0.32


def plate(p: Pic):
    x, y = -PLATE_W / 2, -PLATE_H / 2
    p.rect(x, y - 0.02, PLATE_W, PLATE_H, shade(C.SKY, 0.8), False, r=0.1)           # shadow edge
    p.rect(x, y, PLATE_W, PLATE_H, shade(C.SKY, 1.45), sw=0.02, r=0.1)
    p.rect(x + RIM, y + RIM, PLATE_W - 2 * RIM, PLATE_H - 2 * RIM, "#f6fcff", sw=0.01, r=0.06)
    p.rect(x + RIM + 0.03, PLATE_H / 2 - RIM - 0.05, PLATE_W - 2 * RIM - 0.06, 0.025, "#ffffff", False,
           opacity=0.8, r=0.012)


def tray(p: Pic):
    p.ellipse(0, -0.015, TRAY_RX, TRAY_RY, shade(C.LILAC, 0.85), False)
    p.ellipse(0, 0, TRAY_RX, TRAY_RY, C.LILAC, sw=0.02)
    p.ellipse(0, 0, TRAY_RX - 0.06, TRAY_RY - 0.06, shade(C.LILAC, 1.45), sw=0.01)
    p.ellipse(0.16, 0.14, 0.07, 0.022, "#ffffff", False, opacity=0.7, rot=-30)


def plate_sprite() -> Sprite:
    b = round(0.12 * PPU)
    return Sprite("Plate/Plate", plate, border=[b, b, b, b])


def tray_figure() -> Figure:
    return Figure("Tray", [Part("Tray", tray), Part("Drop", pos=(0.2, 0.0))], rig_name="Tray", icon=False)
