#!/usr/bin/env python3
"""Contact sheet of the generated tools, problems and treatment pieces, for looking at them.
    preview.py OUT.svg  [tools|problems|kit|all]
Render it with build/tools/svg2png OUT.svg OUT.png."""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from art_svg import compose  # noqa: E402
from art.sheet import ArtPic as Pic  # noqa: E402
from art.tools import icon  # noqa: E402
from art.tools.catalogue import figures  # noqa: E402


def tool_cells():
    cells = []
    for fig in figures():
        whole = Pic()
        fig.draw_assembled(whole, icon_only=False)
        cells.append([whole] + [s.pic() for s in fig.sprites()] + [_pic(icon.badge(fig))])
    return cells


def problem_cells():
    from art.problems.catalogue import sprites
    groups = {}
    for s in sprites():
        groups.setdefault(s.path.rsplit("/", 1)[0], []).append(s.pic())
    return list(groups.values())


def kit_cells():
    from art.kit.catalogue import figures as kit, sprites as kit_sprites
    out = [[s.pic() for s in kit_sprites()]]
    for fig in kit():
        whole = Pic()
        fig.draw_assembled(whole, icon_only=False)
        out.append([whole] + [s.pic() for s in fig.sprites()])
    return out


def _pic(draw):
    p = Pic()
    draw(p)
    return p


def sheet(rows, cell=0.7, gap=0.06, width=6.0, grow=False):
    """Packs the pictures left to right, wrapping into lines; each group starts a new line."""
    lines, line, x = [], [], gap
    for row in rows:
        if line:
            lines.append(line)
        line, x = [], gap
        for pic in row:
            x0, y0, x1, y1 = pic.bounds()
            k = cell / max(x1 - x0, y1 - y0)
            k = k if grow else min(1.0, k)
            w = (x1 - x0) * k
            if x + w > width and line:
                lines.append(line)
                line, x = [], gap
            line.append((pic, x - x0 * k, k, y0 * k, y1 * k))
            x += w + gap
    if line:
        lines.append(line)
    items, y = [], 0.0
    for line in lines:
        h = max(b - a for _, _, _, a, b in line)
        for pic, dx, k, a, b in line:
            items.append((pic, (dx, y - gap - h + (h - (b - a)) / 2 - a), k))
        y -= h + gap
    return compose(items, (0, y - gap, width, 0), background="#fdf0d8")


def main():
    out = Path(sys.argv[1])
    what = sys.argv[2] if len(sys.argv) > 2 else "all"
    rows = []
    if what in ("tools", "all"):
        rows += tool_cells()
    if what == "whole":
        rows += [sum(([c[0], c[-1]] for c in tool_cells()), [])]
    if what in ("problems", "all"):
        rows += [sum(problem_cells(), [])]
    if what in ("kit", "all"):
        rows += kit_cells()
    out.write_text(sheet(rows, grow=what == "problems", cell=0.5 if what == "problems" else 0.7))


if __name__ == "__main__":
    main()
