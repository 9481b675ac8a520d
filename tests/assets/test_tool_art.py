#!/usr/bin/env python3
"""Checks the generated tool and problem art in the resource tree.
    test_tool_art.py RESOURCE_DIR SVG2PNG"""
import json
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

RES = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("build/resources")
SVG2PNG = sys.argv[2] if len(sys.argv) > 2 else "build/tools/svg2png"
GAME = RES / "Game"
PPU = 360

# What the game code looks up: each tool's moving parts besides Body and Icon.
TOOLS = {
    "C_AirTool": ["Working"], "C_Breket": [], "C_Candy": ["Head", "Lupa"], "C_Drel": ["Burr"],
    "C_Forceps": ["PincetUp", "PincetBottom"], "C_Gel": ["Spoon0", "Spoon1", "Gel"], "C_Lazer": ["Lazer"],
    "C_NewZub": [], "C_Pincet": ["PincetUp", "PincetBottom"], "C_PolishingTool": ["Head"],
    "C_Sander": ["Burr"], "C_Scalpel": [], "C_ScanerWindow": [], "C_Smell": ["SmellUp"], "C_Spray": [],
    "C_Syringe": ["Water", "Porshen"], "C_Toothbrush": ["Head"], "C_Tube": [], "C_Wadding": ["Work0"],
    "C_WhiteningMachine": ["Lazer"], "C_Zond": [],
}
ANIMATED = ["C_Sander", "C_Drel"]
PROBLEMS = {
    "C_ToothbrushProblem": ["Plaque"], "C_SanderProblem": ["Tartar"], "C_WhiteningMachineProblem": ["Stain"],
    "C_TubeProblem": ["Hole", "Spot"], "C_PolishingToolProblem": ["Rough"],
    "C_ZondProblem": ["Stage0", "Stage1", "Stage2"], "C_SmellProblem": ["Cloud"],
    "C_CandyProblem": ["Candy", "Target"], "C_PinceteProblem": ["Object0", "Object1", "Object2"],
    "C_SyringeProblem": ["Marker"], "C_AirToolProblem": ["Place"], "C_SprayProblem": ["Spot0", "Spot1", "Spot2"],
    "C_FrameScanerProblem": ["Frame"], "C_ScalpelProblem": ["Cut", "Line0"], "C_WaddingProblem": ["Stain", "Flux"],
    "C_NewZubProblem": ["Gap", "Incisor", "Canine", "Molar"], "C_BreketProblem": ["Target", "Star", "Wire"],
}
TREATMENT = ["Plate/Plate", "Tray/Tray", "Progress/Frame", "Progress/Fill", "Progress/Mask"]
ALLOWED = {"svg", "path", "defs", "linearGradient", "radialGradient", "stop", "g", "rect", "circle", "ellipse"}


def expected_sprites():
    out = []
    for tool, parts in TOOLS.items():
        out += [f"Tools/{tool}/{p}" for p in ["Body", "Icon"] + parts]
    for problem, pics in PROBLEMS.items():
        out += [f"Problems/{problem}/{p}" for p in pics]
    return out + TREATMENT


def read_png(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGBA PNG."""
    data = path.read_bytes()
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
            assert (depth, colour) == (8, 6), f"{path}: not 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, rows, prev, stride = zlib.decompress(idat), [], bytearray(w * 4), w * 4
    for y in range(h):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            pred = {0: 0, 1: a, 2: b, 3: (a + b) // 2}.get(kind)
            if pred is None:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            line[i] = (line[i] + pred) & 255
        rows.append(line)
        prev = line
    return w, h, rows


def rasterise(svg, tmp):
    out = Path(tmp) / (svg.stem + ".png")
    subprocess.run([SVG2PNG, str(svg), str(out)], check=True, capture_output=True)
    return read_png(out)


def sidecar(rel):
    return json.loads((GAME / f"{rel}.sprite.json").read_text())


def svg_size(rel):
    root = ET.parse(GAME / f"{rel}.svg").getroot()
    return float(root.get("width")), float(root.get("height"))


def world_box(rel, pos):
    """The sprite's extent in its parent's units when its pivot sits at pos (no turn)."""
    w, h = svg_size(rel)
    px, py = sidecar(rel)["pivot"]
    x0, y0 = pos[0] - px * w / PPU, pos[1] - py * h / PPU
    return x0, y0, x0 + w / PPU, y0 + h / PPU


class Files(unittest.TestCase):
    def test_every_expected_sprite_exists_with_its_sidecar(self):
        missing = [r for r in expected_sprites()
                   if not (GAME / f"{r}.svg").is_file() or not (GAME / f"{r}.sprite.json").is_file()]
        self.assertEqual(missing, [])

    def test_every_svg_uses_only_what_the_rasteriser_draws(self):
        for svg in sorted(GAME.glob("Tools/**/*.svg")) + sorted(GAME.glob("Problems/**/*.svg")) + \
                [GAME / f"{r}.svg" for r in TREATMENT]:
            with self.subTest(svg=str(svg.relative_to(GAME))):
                tags = {el.tag.split("}")[-1] for el in ET.parse(svg).getroot().iter()}
                self.assertLessEqual(tags, ALLOWED)
                self.assertNotIn("<text", svg.read_text())

    def test_sidecars_have_a_pivot_inside_the_picture_and_the_art_scale(self):
        for rel in expected_sprites():
            with self.subTest(sprite=rel):
                side = sidecar(rel)
                self.assertEqual(side["ppu"], PPU)
                self.assertTrue(all(-1e-6 <= v <= 1 + 1e-6 for v in side["pivot"]), side["pivot"])

    def test_indexes_list_every_tool_and_problem_class_with_existing_pictures(self):
        tools = json.loads((GAME / "Tools/index.json").read_text())["tools"]
        problems = json.loads((GAME / "Problems/index.json").read_text())["problems"]
        self.assertEqual(set(tools), set(TOOLS))
        self.assertEqual(set(problems), set(PROBLEMS))
        listed = [s for t in tools.values() for s in t["sprites"] + [t["icon"]]] + \
            [s for pics in problems.values() for s in pics]
        self.assertEqual([s for s in listed if not (RES / f"{s}.svg").is_file()], [])
        self.assertEqual([t for t in tools.values() if not (RES / f"{t['rig']}.rig.json").is_file()], [])

    def test_moving_parts_turn_grow_and_hang_from_the_right_point(self):
        cases = {
            "Tools/C_Syringe/Water": (0.5, 1.0),          # empties towards the needle
            "Tools/C_Syringe/Porshen": (0.5, 1.0),        # its head follows the liquid's edge
            "Problems/C_ScalpelProblem/Cut": (0.5, 0.0),  # grows upwards from its start
            "Tools/C_Smell/SmellUp": (0.5, 0.0),          # sits on the bottle
            "Tools/C_Sander/Burr": (0.5, 0.0), "Tools/C_Drel/Burr": (0.5, 0.0),
            "Tools/C_PolishingTool/Head": (0.5, 0.5),     # spins in place
            "Problems/C_TubeProblem/Spot": (0.5, 0.5),    # grows from its centre
        }
        for rel, (px, py) in cases.items():
            with self.subTest(sprite=rel):
                x, y = sidecar(rel)["pivot"]
                w, h = svg_size(rel)
                # Within an outline's half width of the named point of the picture, in world units.
                self.assertAlmostEqual(x * w / PPU, px * w / PPU, delta=0.012)
                self.assertAlmostEqual(y * h / PPU, py * h / PPU, delta=0.012)

    def test_plate_border_leaves_a_stretchable_middle(self):
        l, b, r, t = sidecar("Plate/Plate")["border"]
        w, h = svg_size("Plate/Plate")
        self.assertLess(l + r, w)
        self.assertLess(b + t, h)


class Rigs(unittest.TestCase):
    def rig(self, rel):
        return json.loads((GAME / rel).read_text())["parts"]

    def test_every_rig_names_existing_sprites_and_parents(self):
        rigs = [f"Tools/{t}/Tool.rig.json" for t in TOOLS] + ["Tray/Tray.rig.json", "Progress/Progress.rig.json",
                                                             "Problems/C_ScalpelProblem/Problem.rig.json"]
        for rel in rigs:
            with self.subTest(rig=rel):
                parts = self.rig(rel)
                names = {p["name"] for p in parts}
                self.assertEqual(len(names), len(parts))
                for p in parts:
                    self.assertIn(p["parent"], names | {""})
                    if p["sprite"]:
                        self.assertTrue((RES / f"{p['sprite']}.svg").is_file(), p["sprite"])

    def test_each_tool_has_a_tip_on_its_picture_and_a_size_that_fits_the_mouth(self):
        for tool in TOOLS:
            with self.subTest(tool=tool):
                parts = {p["name"]: p for p in self.rig(f"Tools/{tool}/Tool.rig.json")}
                tips = [p for n, p in parts.items() if n.startswith("Tip")]
                self.assertTrue(tips)
                boxes = [world_box(p["sprite"][len("Game/"):], self.place(parts, p)) for p in parts.values()
                         if p["sprite"]]
                x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
                x1, y1 = max(b[2] for b in boxes), max(b[3] for b in boxes)
                self.assertLess(max(x1 - x0, y1 - y0), 0.8)        # the screen is 2 units high
                self.assertGreater(max(x1 - x0, y1 - y0), 0.06)
                for tip in tips:
                    tx, ty = self.place(parts, tip)
                    self.assertTrue(x0 - 0.03 <= tx <= x1 + 0.03 and y0 - 0.03 <= ty <= y1 + 0.03, (tx, ty))

    @staticmethod
    def place(parts, p):
        x, y = p["pos"]
        while p["parent"]:
            p = parts[p["parent"]]
            x, y = x + p["pos"][0], y + p["pos"][1]
        return x, y

    def test_animated_tools_have_idle_and_work_states_on_real_parts(self):
        for tool in ANIMATED:
            with self.subTest(tool=tool):
                anim = json.loads((GAME / f"Tools/{tool}/Tool.anim.json").read_text())
                names = {p["name"] for p in self.rig(f"Tools/{tool}/Tool.rig.json")}
                self.assertIn(anim["default"], anim["states"])
                self.assertIn("Work", anim["triggers"])
                for state in anim["states"].values():
                    for track in state["tracks"]:
                        self.assertIn(track["target"], names)

    def test_smell_pump_head_rests_where_the_tool_moves_it_from(self):
        parts = {p["name"]: p for p in self.rig("Tools/C_Smell/Tool.rig.json")}
        self.assertEqual(parts["SmellUp"]["pos"], [0, 0.355])


class Pixels(unittest.TestCase):
    def test_every_expected_picture_draws_something(self):
        with tempfile.TemporaryDirectory() as tmp:
            for rel in expected_sprites():
                with self.subTest(sprite=rel):
                    w, h, rows = rasterise(GAME / f"{rel}.svg", tmp)
                    opaque = sum(1 for row in rows for a in row[3::4] if a > 128)
                    self.assertGreater(opaque, w * h * 0.03)

    def test_progress_mask_alpha_falls_from_bottom_to_top(self):
        with tempfile.TemporaryDirectory() as tmp:
            w, h, rows = rasterise(GAME / "Progress/Mask.svg", tmp)
        column = [rows[y][(w // 2) * 4 + 3] for y in range(h)]     # top row first
        inside = column[h // 10: h - h // 10]
        self.assertTrue(all(a >= b - 2 for a, b in zip(inside[1:], inside)), "alpha must not fall downwards")
        self.assertGreater(inside[-1], 220)
        self.assertLess(inside[0], 60)
        # Half-way up the cut-off is about 0.5: a half-full bar shows the lower half.
        self.assertAlmostEqual(column[h // 2] / 255, 0.5, delta=0.08)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=1)
