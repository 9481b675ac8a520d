#!/usr/bin/env python3
"""Contact sheet of the generated tools, problems and treatment pieces, for looking at them.
    preview.py OUT.svg  [tools|whole|problems|kit|all|scene [TOOL,TOOL,...]]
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
    if what == "scene":
        tools = sys.argv[3].split(",") if len(sys.argv) > 3 else ["C_Toothbrush", "C_Drel", "C_Syringe", "C_Forceps"]
        scene(tools, [("C_ToothbrushProblem/Plaque", 1), ("C_ZondProblem/Stage0", 1), ("C_SanderProblem/Tartar", 1),
                      ("C_TubeProblem/Hole", 1), ("C_WhiteningMachineProblem/Stain", 1), ("C_SprayProblem/Spot0", 1),
                      ("C_PolishingToolProblem/Rough", 1), ("C_ZondProblem/Stage1", 1), ("C_BreketProblem/Target", 1),
                      ("C_SyringeProblem/Marker", 1), ("C_NewZubProblem/Canine", 1), ("C_ZondProblem/Stage2", 1)], out)
        return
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


def scene(tool_names, problems, out_path):
    """The treatment screen at game scale (2 units high, 16:9): a stand-in mouth with problems on
    its teeth, the plate with tools, the tray, the progress bar with an icon."""
    from art.kit.catalogue import figures as kit, sprites as kit_sprites
    from art.problems.catalogue import sprites as problem_sprites
    from art.teeth import tooth_pic
    items = []
    mouth = Pic()
    mouth.ellipse(0, 0, 0.5, 0.3, "#c2455d")
    mouth.ellipse(0, -0.14, 0.3, 0.09, "#ff8fa3", False)
    items.append((mouth, (0, 0.3), 1))
    teeth = []
    for row, y in ((0, 0.17), (1, -0.17)):
        for i in range(6):
            x = -0.34 + i * 0.136
            kind = "Molar" if i in (0, 5) else ("Canine" if i in (1, 4) else "Incisor")
            items.append((tooth_pic(kind), (x, y + 0.3), 1))
            teeth.append((x, y))
    byname = {s.path.split("/", 1)[1]: s for s in problem_sprites()}
    for (name, k), (x, y) in zip(problems, teeth):
        items.append((byname[name].pic(), (x, y + 0.3), k))
    plate = kit_sprites()[0].pic()
    items.append((plate, (0, -0.6), 1))
    figs = {f.folder.split("/")[-1]: f for f in figures()}
    n = len(tool_names)
    for i, name in enumerate(tool_names):
        p = Pic()
        figs[name].draw_assembled(p)
        items.append((p, (-1.0 + 2.0 * (i + 0.5) / n, -0.42), 0.72))
    tray, bar = kit()
    t = Pic()
    tray.draw_assembled(t)
    items.append((t, (-16 / 9, 0.1), 1))
    b = Pic()
    bar.draw_assembled(b)
    items.append((b, (16 / 9 - 0.13, 0.15), 1))
    ic = Pic()
    icon.badge(figs[tool_names[0]])(ic)
    items.append((ic, (16 / 9 - 0.13, 0.15 + 0.51), 1))
    out_path.write_text(compose(items, (-16 / 9, -1, 16 / 9, 1), background="#ffe8c4"))


if __name__ == "__main__":
    main()
