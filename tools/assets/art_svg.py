"""Small SVG writer for the generated art.

Pictures are drawn in world units with y up (the game's own axes); the writer
flips them into SVG user units at PPU units per world unit, so a figure's parts
can be placed by the same numbers that the rig data uses. Only what the game's
rasteriser understands is written: path, rect, circle, ellipse, fills, strokes,
opacity, transforms and plain gradients.
"""
from __future__ import annotations

import json
import math
from dataclasses import dataclass, field
from pathlib import Path

PPU = 360            # SVG user units per world unit (1440p shows 720 px per unit)
OUTLINE = "#5a3a2a"  # the one outline colour of the whole art set
HIGHLIGHT = "#ffffff"


def f(v: float) -> str:
    s = f"{v:.4f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def shade(hex_colour: str, k: float) -> str:
    """Darker (k < 1) or lighter (k > 1, towards white) variant of a colour."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if k <= 1:
        r, g, b = (round(c * k) for c in (r, g, b))
    else:
        t = min(k - 1, 1)
        r, g, b = (round(c + (255 - c) * t) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


@dataclass
class Shape:
    xml: str
    box: tuple[float, float, float, float]   # xmin, ymin, xmax, ymax in world units


@dataclass
class Pic:
    """One picture. `width` is the outline weight in world units at scale 1;
    `k` scales the whole drawing (the same drawing code makes a small and a
    large version of a head) while strokes keep their weight on screen."""
    width: float = 0.016
    k: float = 1.0
    shapes: list[Shape] = field(default_factory=list)
    stack: list[tuple[float, float, float, float]] = field(default_factory=list)  # dx, dy, rot, scale

    # -- placement of what follows (a small transform stack in world units)
    def push(self, dx=0.0, dy=0.0, rot=0.0, scale=1.0):
        self.stack.append((dx, dy, rot, scale))

    def pop(self):
        self.stack.pop()

    def _xf(self, x, y):
        for dx, dy, rot, sc in reversed(self.stack):
            c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
            x, y = (x * c - y * s) * sc + dx, (x * s + y * c) * sc + dy
        return x * self.k, y * self.k

    def _scale(self):
        sc = self.k
        for _, _, _, s in self.stack:
            sc *= s
        return sc

    def _style(self, fill, stroke, sw, opacity):
        out = [f'fill="{fill}"' if fill else 'fill="none"']
        if stroke:
            w = (self.width if sw is None else sw) * PPU
            col = OUTLINE if stroke is True else stroke
            out.append(f'stroke="{col}" stroke-width="{f(w)}" stroke-linejoin="round" stroke-linecap="round"')
        if opacity < 1:
            out.append(f'opacity="{f(opacity)}"')
        return " ".join(out)

    def _add(self, xml, pts, sw, stroke):
        pad = ((self.width if sw is None else sw) / 2 if stroke else 0) + 0.002
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self.shapes.append(Shape(xml, (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)))

    # -- shapes
    def path(self, cmds, fill=None, stroke=True, sw=None, opacity=1.0, closed=True):
        """cmds: list of ("M", x, y) | ("L", x, y) | ("Q", x1, y1, x, y) | ("C", x1, y1, x2, y2, x, y)."""
        parts, pts = [], []
        for c in cmds:
            op, vals = c[0], c[1:]
            xy = [self._xf(vals[i], vals[i + 1]) for i in range(0, len(vals), 2)]
            pts += xy
            parts.append(op + " ".join(f"{f(x * PPU)},{f(-y * PPU)}" for x, y in xy))
        d = " ".join(parts) + (" Z" if closed else "")
        self._add(f'<path d="{d}" {self._style(fill, stroke, sw, opacity)}/>', pts, sw, stroke)

    def poly(self, pts, fill=None, stroke=True, sw=None, opacity=1.0, closed=True):
        self.path([("M", *pts[0])] + [("L", *p) for p in pts[1:]], fill, stroke, sw, opacity, closed)

    def smooth(self, pts, fill=None, stroke=True, sw=None, opacity=1.0, closed=True, tension=0.5):
        """A closed (or open) curve through the points (Catmull-Rom as cubic Beziers)."""
        n = len(pts)
        cmds = [("M", *pts[0])]
        rng = range(n) if closed else range(n - 1)
        for i in rng:
            p0 = pts[(i - 1) % n] if closed or i > 0 else pts[i]
            p1, p2 = pts[i], pts[(i + 1) % n]
            p3 = pts[(i + 2) % n] if closed or i + 2 < n else p2
            t = tension / 3 * 2
            c1 = (p1[0] + (p2[0] - p0[0]) * t / 2, p1[1] + (p2[1] - p0[1]) * t / 2)
            c2 = (p2[0] - (p3[0] - p1[0]) * t / 2, p2[1] - (p3[1] - p1[1]) * t / 2)
            cmds.append(("C", *c1, *c2, *p2))
        self.path(cmds, fill, stroke, sw, opacity, closed)

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=True, sw=None, opacity=1.0, rot=0.0):
        # Written as a path so that the transform stack (rotation, scale) applies exactly.
        kappa = 0.5523
        c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))

        def p(x, y):
            return (cx + x * c - y * s, cy + x * s + y * c)
        cmds = [("M", *p(rx, 0)),
                ("C", *p(rx, ry * kappa), *p(rx * kappa, ry), *p(0, ry)),
                ("C", *p(-rx * kappa, ry), *p(-rx, ry * kappa), *p(-rx, 0)),
                ("C", *p(-rx, -ry * kappa), *p(-rx * kappa, -ry), *p(0, -ry)),
                ("C", *p(rx * kappa, -ry), *p(rx, -ry * kappa), *p(rx, 0))]
        self.path(cmds, fill, stroke, sw, opacity)

    def circle(self, cx, cy, r, fill=None, stroke=True, sw=None, opacity=1.0):
        self.ellipse(cx, cy, r, r, fill, stroke, sw, opacity)

    def rect(self, x, y, w, h, fill=None, stroke=True, sw=None, opacity=1.0, r=0.0):
        r = min(r, w / 2, h / 2)
        if r <= 0:
            self.poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], fill, stroke, sw, opacity)
            return
        k = r * 0.4477
        self.path([("M", x + r, y), ("L", x + w - r, y), ("C", x + w - k, y, x + w, y + k, x + w, y + r),
                   ("L", x + w, y + h - r), ("C", x + w, y + h - k, x + w - k, y + h, x + w - r, y + h),
                   ("L", x + r, y + h), ("C", x + k, y + h, x, y + h - k, x, y + h - r),
                   ("L", x, y + r), ("C", x, y + k, x + k, y, x + r, y)], fill, stroke, sw, opacity)

    def line(self, pts, stroke=True, sw=None, opacity=1.0):
        self.path([("M", *pts[0])] + [("L", *p) for p in pts[1:]], None, stroke, sw, opacity, closed=False)

    def curve(self, pts, stroke=True, sw=None, opacity=1.0):
        self.smooth(pts, None, stroke, sw, opacity, closed=False)

    def star(self, cx, cy, r_out, r_in, n=5, fill="#ffd84a", stroke=True, sw=None, rot=90.0, opacity=1.0):
        pts = []
        for i in range(2 * n):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(rot + i * 180 / n)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.smooth(pts, fill, stroke, sw, opacity, tension=0.12)

    def highlight(self, cx, cy, rx, ry, rot=-30.0, opacity=0.45):
        self.ellipse(cx, cy, rx, ry, HIGHLIGHT, False, opacity=opacity, rot=rot)

    # -- output
    def bounds(self, margin=0.0):
        xs0 = min(s.box[0] for s in self.shapes) - margin
        ys0 = min(s.box[1] for s in self.shapes) - margin
        xs1 = max(s.box[2] for s in self.shapes) + margin
        ys1 = max(s.box[3] for s in self.shapes) + margin
        return xs0, ys0, xs1, ys1

    def svg(self, box=None) -> str:
        x0, y0, x1, y1 = box or self.bounds()
        w, h = (x1 - x0) * PPU, (y1 - y0) * PPU
        body = "\n".join(s.xml for s in self.shapes)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" '
                f'viewBox="{f(x0 * PPU)} {f(-y1 * PPU)} {f(w)} {f(h)}">\n{body}\n</svg>\n')

    def sprite(self, pivot_xy=(0.0, 0.0), box=None, border=None) -> dict:
        """Sidecar: the pivot is the world point pivot_xy (already in this picture's scaled units)."""
        x0, y0, x1, y1 = box or self.bounds()
        out = {"pivot": [round((pivot_xy[0] - x0) / (x1 - x0), 5), round((pivot_xy[1] - y0) / (y1 - y0), 5)],
               "ppu": PPU}
        if border:
            out["border"] = border
        return out


def write_sprite(pic: Pic, out_svg: Path, pivot=(0.0, 0.0), box=None, border=None):
    """Writes the picture and its sidecar; the pivot is given in drawing units (scaled by pic.k)."""
    box = box or pic.bounds()
    out_svg.write_text(pic.svg(box))
    side = out_svg.with_name(out_svg.name[:-4] + ".sprite.json")
    side.write_text(json.dumps(pic.sprite((pivot[0] * pic.k, pivot[1] * pic.k), box, border)) + "\n")


def compose(items, box, background=None) -> str:
    """A preview picture: other pictures' SVG bodies placed in world units.
    items: (Pic, (x, y) world offset of the picture's own origin, scale)."""
    x0, y0, x1, y1 = box
    w, h = (x1 - x0) * PPU, (y1 - y0) * PPU
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" '
           f'viewBox="{f(x0 * PPU)} {f(-y1 * PPU)} {f(w)} {f(h)}">']
    if background:
        out.append(f'<rect x="{f(x0 * PPU)}" y="{f(-y1 * PPU)}" width="{f(w)}" height="{f(h)}" fill="{background}"/>')
    for pic, (dx, dy), sc in items:
        body = "\n".join(s.xml for s in pic.shapes)
        out.append(f'<g transform="translate({f(dx * PPU)},{f(-dy * PPU)}) scale({f(sc)})">\n{body}\n</g>')
    out.append("</svg>\n")
    return "\n".join(out)
