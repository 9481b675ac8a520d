"""Sprites and multi-part figures described as data, turned into build jobs.

A sprite is drawn by a function around its own origin, which becomes the
sprite's pivot. A figure (a tool, the tray, the bar) is a list of parts, each
a sprite or an empty node, with its place relative to its parent; it is
written as a rig the game builds its objects from.
"""
from __future__ import annotations

import json
import math
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable, Optional

from art_svg import Pic, write_sprite
from build import Job

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent


# Own modules, and the teeth whose shapes the new-tooth outlines follow.
OWN = ["sheet.py", "palette.py", "shapes.py", "tools", "problems", "kit", "teeth.py", "patients/draw.py"]


def sources() -> list[Path]:
    """The drawing modules of the tool and problem art: a change in any of them redraws it."""
    files = []
    for name in OWN:
        p = HERE / name
        files += sorted(p.rglob("*.py")) if p.is_dir() else [p]
    return files + [ASSETS / "art_svg.py"]


class ArtPic(Pic):
    """A picture whose outlines thin out (a little less than the shapes) where a
    drawing is placed smaller, so a tool drawn into an icon keeps its look."""

    def _style(self, fill, stroke, sw, opacity):
        sc = 1.0
        for _, _, _, s in self.stack:
            sc *= s
        if stroke and sc < 1:
            sw = (self.width if sw is None else sw) * sc ** 0.6
        return super()._style(fill, stroke, sw, opacity)


@dataclass
class Sprite:
    path: str                          # resource path below Game/, e.g. "Tools/C_Gel/Jar"
    draw: Callable[[Pic], None]        # draws around the sprite's origin (its pivot)
    border: Optional[list] = None      # nine-slice border in SVG units
    margin: float = 0.0                # transparent space around the drawing, world units
    width: float = 0.016               # outline weight; small pictures use a finer one

    def pic(self) -> Pic:
        p = ArtPic(width=self.width)
        self.draw(p)
        return p

    def write(self, svg_path: Path):
        p = self.pic()
        x0, y0, x1, y1 = p.bounds(self.margin)
        # The picture always contains its pivot, so the pivot stays within 0..1.
        box = (min(x0, 0.0), min(y0, 0.0), max(x1, 0.0), max(y1, 0.0))
        write_sprite(p, svg_path, (0.0, 0.0), box, self.border)


@dataclass
class Part:
    name: str
    draw: Optional[Callable[[Pic], None]] = None   # None: an empty node (a tip, an anchor)
    pos: tuple[float, float] = (0.0, 0.0)          # relative to the parent, world units
    parent: str = ""
    z: float = 0.0                                  # smaller is nearer
    rot: float = 0.0
    order: int = 0
    in_icon: bool = True                            # drawn in the figure's icon
    sprite_name: str = ""                           # reuse another part's sprite


@dataclass
class Figure:
    folder: str                        # below Game/, e.g. "Tools/C_Toothbrush"
    parts: list[Part]
    rig_name: str = "Tool"
    extra_sprites: list[Sprite] = field(default_factory=list)   # swaps, particles
    extra_files: dict = field(default_factory=dict)             # name -> JSON data (anim)
    icon: bool = True
    icon_rot: float = 0.0
    width: float = 0.016

    def sprites(self) -> list[Sprite]:
        out = [Sprite(f"{self.folder}/{p.name}", p.draw, width=self.width) for p in self.parts
               if p.draw is not None and not p.sprite_name]
        return out + self.extra_sprites

    def sprite_path(self, part: Part) -> Optional[str]:
        if part.draw is None:
            return None
        return f"Game/{self.folder}/{part.sprite_name or part.name}"

    def rig(self) -> dict:
        return {"parts": [{"name": p.name, "parent": p.parent, "sprite": self.sprite_path(p),
                           "pos": [p.pos[0], p.pos[1]], "z": p.z, "rot": p.rot, "scale": [1, 1],
                           "order": p.order} for p in self.parts]}

    def world(self, part: Part) -> tuple[float, float, float, float]:
        """The part's place in the figure (position, turn and depth), following its parents."""
        x, y, r, z = part.pos[0], part.pos[1], part.rot, part.z
        parent = part.parent
        while parent:
            q = next(p for p in self.parts if p.name == parent)
            c, s = math.cos(math.radians(q.rot)), math.sin(math.radians(q.rot))
            x, y, r, z = q.pos[0] + x * c - y * s, q.pos[1] + x * s + y * c, r + q.rot, z + q.z
            parent = q.parent
        return x, y, r, z

    def draw_assembled(self, p: Pic, icon_only=True):
        """All parts at their places, farthest first (used by icons and previews)."""
        parts = [q for q in self.parts if q.draw is not None and (q.in_icon or not icon_only)]
        for q in sorted(parts, key=lambda q: (-self.world(q)[3], q.order)):
            x, y, r, _ = self.world(q)
            p.push(x, y, r)
            q.draw(p)
            p.pop()


def fitted(draw: Callable[[Pic], None], size: float, rot: float = 0.0):
    """A drawing turned by rot and scaled so its larger side is `size`, centred on the origin."""
    probe = ArtPic()
    probe.push(0, 0, rot)
    draw(probe)
    x0, y0, x1, y1 = probe.bounds()
    k = size / max(x1 - x0, y1 - y0)
    cx, cy = (x0 + x1) / 2 * k, (y0 + y1) / 2 * k

    def out(p: Pic):
        p.push(-cx, -cy, 0, k)
        p.push(0, 0, rot)
        draw(p)
        p.pop()
        p.pop()
    return out


def sprite_jobs(sprites: list[Sprite]) -> list[Job]:
    src = sources()
    out = []
    for s in sprites:
        rel = f"Game/{s.path}"

        def make_svg(target, s=s):
            s.write(target)

        def make_side(target, s=s):
            # The sidecar is written with the picture; rewrite both so each output stands alone.
            tmp = target.with_name(target.name[:-len(".sprite.json")] + ".svg")
            s.write(tmp)
        out.append(Job(rel + ".svg", src, make_svg))
        out.append(Job(rel + ".sprite.json", src, make_side))
    return out


def json_job(rel: str, data_fn: Callable[[], dict]) -> Job:
    def make(target):
        target.write_text(json.dumps(data_fn(), indent=1) + "\n")
    return Job(rel, sources(), make)


def figure_jobs(fig: Figure, icon_draw: Optional[Callable] = None) -> list[Job]:
    sprites = fig.sprites()
    if fig.icon and icon_draw:
        sprites.append(Sprite(f"{fig.folder}/Icon", icon_draw(fig)))
    jobs = sprite_jobs(sprites)
    jobs.append(json_job(f"Game/{fig.folder}/{fig.rig_name}.rig.json", fig.rig))
    for name, data in fig.extra_files.items():
        jobs.append(json_job(f"Game/{fig.folder}/{name}", lambda d=data: d))
    return jobs
