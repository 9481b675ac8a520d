"""Drawing pieces several pictures share: handles, shafts, sparkles, teeth, puffs."""
from __future__ import annotations

import math

from art_svg import Pic, Shape, PPU, f, shade
from art import palette as C


def capsule(p: Pic, x: float, y0: float, y1: float, w: float, fill: str, shine=True):
    """An upright rounded bar from y0 to y1, centred on x."""
    p.rect(x - w / 2, y0, w, y1 - y0, fill, r=w / 2)
    if shine:
        p.rect(x - w * 0.28, y0 + w * 0.35, w * 0.16, (y1 - y0) - w * 0.7, "#ffffff", False, opacity=0.45, r=w * 0.08)


def handle(p: Pic, x: float, y0: float, y1: float, w: float, fill: str, rings=2):
    """A chunky handle with grip rings near its lower end."""
    capsule(p, x, y0, y1, w, fill)
    for i in range(rings):
        y = y0 + w * 0.9 + i * w * 0.55
        p.rect(x - w / 2, y, w, w * 0.22, shade(fill, 0.82), sw=0.01, r=w * 0.1)


def shaft(p: Pic, x0: float, y0: float, x1: float, y1: float, w: float = 0.022, fill=C.METAL):
    """A short metal rod between two points."""
    a = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(a) * w / 2, math.cos(a) * w / 2
    p.poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], fill)


def sparkle(p: Pic, x: float, y: float, r: float, fill="#ffffff", stroke=True):
    """A four-pointed twinkle."""
    p.star(x, y, r, r * 0.32, n=4, fill=fill, stroke=stroke, sw=0.008)


def puff(p: Pic, cx: float, cy: float, rx: float, ry: float, fill: str, bumps=7, opacity=1.0, stroke=True, seed=0):
    """A soft cloud made of overlapping round bumps around an oval."""
    pts = []
    n = bumps * 4
    for i in range(n):
        a = 2 * math.pi * i / n
        bump = 1 + 0.12 * math.cos(bumps * a + seed)
        pts.append((cx + rx * bump * math.cos(a), cy + ry * bump * math.sin(a)))
    p.smooth(pts, fill, stroke, opacity=opacity)


def blob(p: Pic, cx, cy, rx, ry, fill, wobble=0.15, lobes=5, seed=0.0, stroke=True, opacity=1.0, sw=None):
    """An irregular rounded patch (stains, plaque)."""
    pts = []
    n = 18
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + wobble * math.sin(lobes * a + seed) + wobble * 0.5 * math.sin((lobes + 2) * a + 2 * seed)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    p.smooth(pts, fill, stroke, sw=sw, opacity=opacity)


def dashed(p: Pic, pts, dash=0.02, gap=0.014, stroke=True, sw=None, closed=True):
    """A dashed line through the points, made of short open strokes."""
    ring = list(pts) + ([pts[0]] if closed else [])
    cum = [0.0]
    for (ax, ay), (bx, by) in zip(ring, ring[1:]):
        cum.append(cum[-1] + math.hypot(bx - ax, by - ay))

    def at(d):
        for i in range(1, len(cum)):
            if d <= cum[i] or i == len(cum) - 1:
                seg = cum[i] - cum[i - 1] or 1.0
                t = (d - cum[i - 1]) / seg
                (ax, ay), (bx, by) = ring[i - 1], ring[i]
                return (ax + (bx - ax) * t, ay + (by - ay) * t)

    d = 0.0
    while d < cum[-1]:
        e = min(d + dash, cum[-1])
        inner = [ring[i] for i in range(len(cum)) if d < cum[i] < e]
        p.line([at(d)] + inner + [at(e)], stroke, sw)
        d += dash + gap


def smooth_ring(pts, samples=6):
    """Points along a closed Catmull-Rom curve through pts (for dashing a soft outline)."""
    out = []
    n = len(pts)
    for i in range(n):
        p0, p1, p2, p3 = pts[(i - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        for s in range(samples):
            t = s / samples
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in (0, 1)))
    return out


def gradient(p: Pic, gid: str, y0: float, y1: float, stops):
    """A vertical gradient from height y0 to y1 (drawing units), usable as fill="url(#gid)" by
    the shapes drawn after it. stops: (offset, colour, opacity)."""
    s = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
    x, y0w = p._xf(0, y0)
    _, y1w = p._xf(0, y1)
    p.shapes.append(Shape(f'<defs><linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{f(x * PPU)}" '
                          f'y1="{f(-y0w * PPU)}" x2="{f(x * PPU)}" y2="{f(-y1w * PPU)}">{s}</linearGradient></defs>',
                          (x, min(y0w, y1w), x, max(y0w, y1w))))
