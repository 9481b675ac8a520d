"""The progress bar at the right edge: frame, fill, and the fill's mask.

The mask has the fill's shape and an alpha that falls from 1 at the bottom to
almost 0 at the top; the bar shows the fill where the mask's alpha is above
the cut-off 1 − fill, so the fill rises from the bottom as the work goes on."""
from art_svg import Pic
from art import palette as C
from art.sheet import Figure, Part
from art.shapes import gradient

W, H = 0.17, 0.9            # frame
FW, FH = 0.11, 0.82         # fill and mask
ICON = (0.0, H / 2 + 0.06)  # centre of the tool's icon, above the bar


def frame(p: Pic):
    p.rect(-W / 2, -H / 2, W, H, "#fff6dc", sw=0.02, r=W / 2)
    p.rect(-FW / 2 - 0.008, -FH / 2 - 0.008, FW + 0.016, FH + 0.016, "#e8d9b8", False, r=FW / 2)
    for i in range(1, 4):
        y = -FH / 2 + FH * i / 4
        p.line([(W / 2 - 0.035, y), (W / 2 - 0.012, y)], sw=0.008)


def fill(p: Pic):
    gradient(p, "fill", -FH / 2, FH / 2, [(0, C.MINT, 1), (0.5, C.LIME, 1), (1, C.SUN, 1)])
    p.rect(-FW / 2, -FH / 2, FW, FH, "url(#fill)", False, r=FW / 2)
    p.rect(-FW / 2 + 0.018, -FH / 2 + 0.05, 0.018, FH - 0.1, "#ffffff", False, opacity=0.5, r=0.009)


def mask(p: Pic):
    gradient(p, "ramp", -FH / 2, FH / 2, [(0, "#ffffff", 1), (1, "#ffffff", 0.01)])
    p.rect(-FW / 2, -FH / 2, FW, FH, "url(#ramp)", False, r=FW / 2)


def bar() -> Figure:
    return Figure("Progress", [
        Part("Frame", frame, z=0.01, order=0),
        Part("Fill", fill, order=1),
        Part("Mask", mask, in_icon=False),
        Part("Icon", pos=ICON, z=-0.01, order=2),
    ], rig_name="Progress", icon=False)
