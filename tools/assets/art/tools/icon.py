"""The round progress icon of a tool: a badge with the whole tool inside."""
from art_svg import Pic
from art.sheet import Figure, fitted

RADIUS = 0.12


def badge(fig: Figure):
    inner = fitted(lambda p: fig.draw_assembled(p), RADIUS * 1.72, fig.icon_rot)

    def draw(p: Pic):
        p.circle(0, 0, RADIUS, "#fff6dc", sw=0.02)
        p.circle(0, 0, RADIUS * 0.86, "#ffe9b0", False)
        p.highlight(-RADIUS * 0.35, RADIUS * 0.45, RADIUS * 0.35, RADIUS * 0.16, opacity=0.6)
        inner(p)
    return draw
