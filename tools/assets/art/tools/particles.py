"""Small particle pictures of the tools' effects (foam, dust, drops, mist, twinkles)."""
from art_svg import Pic
from art import palette as C
from art.shapes import sparkle, puff


def bubble(p: Pic):
    p.circle(0, 0, 0.018, "#e8f8ff", sw=0.006)
    p.circle(-0.006, 0.006, 0.005, "#ffffff", False)


def dust(p: Pic):
    p.circle(0, 0, 0.012, "#f3e6c8", sw=0.005)


def drop(colour):
    def draw(p: Pic):
        p.smooth([(0, 0.02), (0.012, -0.004), (0, -0.016), (-0.012, -0.004)], colour, sw=0.006, tension=0.6)
        p.circle(-0.004, -0.004, 0.003, "#ffffff", False)
    return draw


def twinkle(p: Pic):
    sparkle(p, 0, 0, 0.022, C.SUN)


def mist(colour):
    def draw(p: Pic):
        puff(p, 0, 0, 0.022, 0.018, colour, bumps=5, opacity=0.8, stroke=False)
    return draw
