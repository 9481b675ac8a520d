#!/usr/bin/env python3
"""Checks the generated patient and room art in the resource tree: every expected
file exists and parses, rigs and animator controllers fit together, pictures use
only what the game's SVG rasteriser draws, and each patient's teeth sit inside its
figure's open mouth.

    test_patient_art.py --resources BUILD/resources [--svg2png BUILD/tools/svg2png]
"""
from __future__ import annotations

import argparse
import json
import math
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

RES: Path = Path()
SVG2PNG: str | None = None

CHARACTERS = ["Bear", "Camel", "Horse", "Penguin", "Rhino", "Snake", "Turtle", "Bull", "Panther", "Suslik",
              "Walrus", "Panda", "Raccoon", "Tiger", "Zebra", "Croco", "Hippo", "Lion", "Monkey"]
PROPERTIES = {"position.x", "position.y", "position.z", "rotation.z", "scale", "scale.x", "scale.y", "color.a",
              "sprite"}
SVG_ELEMENTS = {"svg", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "defs",
                "linearGradient", "radialGradient", "stop"}
MY_PREFIXES = ["Game/Characters", "Game/ChoiseCharacter", "Game/Zub", "Game/Game/Room", "Game/Game/Chair",
               "Game/Game/Table", "Game/Game/Particle", "Game/Other/Fade", "Game/UI/Button", "App",
               "Game/Problem/Scan"]


def my_svgs():
    out = []
    for pre in MY_PREFIXES:
        if (RES / pre).is_dir():
            out += sorted((RES / pre).rglob("*.svg"))
        if (RES / (pre + ".svg")).is_file():
            out.append(RES / (pre + ".svg"))
    return out


def load(rel: str):
    return json.loads((RES / rel).read_text())


class Sprite:
    """A sprite's box in world units around its pivot, from the SVG size and the sidecar."""

    def __init__(self, path: str):
        root = ET.parse(RES / (path + ".svg")).getroot()
        side = json.loads((RES / (path + ".sprite.json")).read_text())
        self.ppu = float(side["ppu"])
        self.w = float(root.get("width")) / self.ppu
        self.h = float(root.get("height")) / self.ppu
        px, py = side.get("pivot", [0.5, 0.5])
        self.pivot = (px, py)
        self.box = (-px * self.w, -py * self.h, (1 - px) * self.w, (1 - py) * self.h)


def rig_parts(rel):
    parts = load(rel)["parts"]
    return {p["name"]: p for p in parts}, parts


def part_path(by, name):
    out = [name]
    while by[out[0]]["parent"]:
        out.insert(0, by[out[0]]["parent"])
    return "/".join(out)


def world_pos(by, name):
    """Position of a part in its rig's root space (rigs here carry no rotation on parents of interest)."""
    x = y = 0.0
    while name:
        p = by[name]
        x += p["pos"][0]
        y += p["pos"][1]
        name = p["parent"]
    return x, y


class Files(unittest.TestCase):
    def test_every_expected_output_exists(self):
        expected = ["Game/Characters/characters.json", "Game/ChoiseCharacter/room.json", "Game/Zub/teeth.json",
                    "Game/Game/Particle/Burst.rig.json", "Game/Game/Particle/Burst.anim.json",
                    "Game/Game/Particle/Balloons.rig.json", "Game/Game/Particle/Balloons.anim.json"]
        sprites = ["Game/Game/Room", "Game/Game/Chair", "Game/Game/Table", "Game/Other/Fade", "App/icon",
                   "Game/UI/Button/Quit", "Game/UI/Button/Setting", "Game/UI/Button/Back", "Game/Problem/Scan/Spot"]
        sprites += [f"Game/ChoiseCharacter/Door/{i}" for i in range(9)] + ["Game/ChoiseCharacter/Door/Inside"]
        for n in CHARACTERS:
            b = f"Game/Characters/{n}"
            expected += [f"{b}/Walk.rig.json", f"{b}/Walk.anim.json", f"{b}/Game.rig.json", f"{b}/Game.anim.json",
                         f"{b}/Teeth.json", f"{b}/Scan.json"]
            sprites += [f"{b}/Scan/Body", f"{b}/Scan/Head", f"{b}/Game/MouthOpen", f"{b}/Game/MouthClosed"]
        missing = [p for p in expected if not (RES / p).is_file()]
        missing += [p + ext for p in sprites for ext in (".svg", ".sprite.json") if not (RES / (p + ext)).is_file()]
        self.assertEqual(missing, [])
        for p in expected:
            load(p)

    def test_pictures_use_only_what_the_rasteriser_draws(self):
        svgs = my_svgs()
        self.assertGreater(len(svgs), 10 * len(CHARACTERS))
        bad = []
        for p in svgs:
            root = ET.parse(p).getroot()
            for el in root.iter():
                tag = el.tag.split("}")[-1]
                if tag not in SVG_ELEMENTS or any(a in el.attrib for a in ("filter", "mask", "clip-path")):
                    bad.append(f"{p.relative_to(RES)}: {tag}")
            if float(root.get("width")) <= 0 or float(root.get("height")) <= 0:
                bad.append(f"{p.relative_to(RES)}: empty")
        self.assertEqual(bad, [])

    @unittest.skipUnless(SVG2PNG or "--svg2png" in sys.argv, "svg2png not given")
    def test_pictures_rasterise(self):
        svgs = my_svgs()
        failed = []
        with tempfile.TemporaryDirectory() as tmp:
            for p in svgs:
                r = subprocess.run([SVG2PNG, str(p), f"{tmp}/o.png", "32", "32"], capture_output=True)
                if r.returncode != 0:
                    failed.append(str(p.relative_to(RES)))
        self.assertEqual(failed, [])


class Rigs(unittest.TestCase):
    def rigs(self):
        return sorted(p for pre in ("Game/Characters", "Game/Game/Particle") for p in RES.glob(pre + "/**/*.rig.json"))

    def test_rigs_are_trees_of_existing_sprites(self):
        rigs = self.rigs()
        self.assertEqual(len(rigs), 2 * len(CHARACTERS) + 2)
        for rig in rigs:
            with self.subTest(rig=str(rig.relative_to(RES))):
                seen = set()
                for part in json.loads(rig.read_text())["parts"]:
                    self.assertNotIn(part["name"], seen)
                    self.assertTrue(part["parent"] == "" or part["parent"] in seen, part["name"])
                    seen.add(part["name"])
                    self.assertEqual(len(part["pos"]), 2)
                    self.assertEqual(len(part["scale"]), 2)
                    if part["sprite"] is not None:
                        Sprite(part["sprite"])

    def test_animations_drive_existing_parts(self):
        for rig in self.rigs():
            anim = rig.with_name(rig.name.replace(".rig.json", ".anim.json"))
            with self.subTest(anim=str(anim.relative_to(RES))):
                by, _ = rig_parts(str(rig.relative_to(RES)))
                paths = {part_path(by, n) for n in by} | {""}
                a = json.loads(anim.read_text())
                self.assertIn(a["default"], a["states"])
                for trig, st in a["triggers"].items():
                    self.assertIn(st, a["states"], trig)
                for name, st in a["states"].items():
                    self.assertGreater(st["length"], 0)
                    for t in st["tracks"]:
                        self.assertIn(t["target"], paths, name)
                        self.assertIn(t["property"], PROPERTIES)
                        keys = t.get("keys") or t.get("frames")
                        self.assertTrue(keys, name)
                        times = [k[0] for k in keys]
                        self.assertEqual(times, sorted(times), f"{name} {t['target']}")
                        self.assertLessEqual(times[-1], st["length"] + 1e-6)
                        if t["property"] == "sprite":
                            for _, s in t["frames"]:
                                Sprite(s)

    def test_waiting_figures_walk_work_and_cheer(self):
        for n in CHARACTERS:
            a = load(f"Game/Characters/{n}/Walk.anim.json")
            for state in ("Walk", "Work", "Happy"):
                self.assertIn(state, a["states"], n)
                self.assertEqual(a["triggers"][state], state, n)
                self.assertTrue(a["states"][state]["tracks"], f"{n} {state}")
                self.assertTrue(a["states"][state]["loop"])

    def test_treatment_figures_open_the_mouth_and_move_their_pupils(self):
        for n in CHARACTERS:
            with self.subTest(n=n):
                by, _ = rig_parts(f"Game/Characters/{n}/Game.rig.json")
                for side in "LR":
                    eye, pupil = by["Eye" + side], by["Pupil" + side]
                    self.assertEqual(pupil["parent"], "Eye" + side)
                    self.assertNotEqual(pupil["sprite"], eye["sprite"])
                    # the pupils drift up to 0.04 from the middle: they must stay inside the eye
                    e, p = Sprite(eye["sprite"]), Sprite(pupil["sprite"])
                    self.assertLessEqual(p.box[2] + 0.04, e.box[2] + 0.01)
                    self.assertLessEqual(p.box[3] + 0.04, e.box[3] + 0.01)
                self.assertIsNone(by["MouthAnchor"]["sprite"])
                a = load(f"Game/Characters/{n}/Game.anim.json")
                mouth = part_path(by, "Mouth")

                def mouth_sprite(state):
                    tr = [t for t in a["states"][state]["tracks"] if t["target"] == mouth and t["property"] == "sprite"]
                    return tr[0]["frames"][-1][1]
                self.assertTrue(mouth_sprite(a["triggers"]["Work"]).endswith("/MouthOpen"))
                self.assertTrue(mouth_sprite(a["triggers"]["Happy"]).endswith("/MouthClosed"))
                # the swap keeps the smile inside the open mouth's place
                o, c = Sprite(mouth_sprite("Work")).box, Sprite(mouth_sprite("Happy")).box
                self.assertTrue(o[0] <= c[0] and c[2] <= o[2] and o[1] <= c[1] and c[3] <= o[3] + 0.2, n)


class Teeth(unittest.TestCase):
    def test_index_lists_every_patient_in_order(self):
        idx = load("Game/Characters/characters.json")
        self.assertEqual([c["name"] for c in idx["characters"]], CHARACTERS)
        self.assertEqual([c["index"] for c in idx["characters"]], list(range(19)))
        for c in idx["characters"]:
            self.assertEqual(len(c["poses"]), 2)
            self.assertGreater(c["speed"], 0)

    def test_every_layout_sits_inside_its_figures_open_mouth(self):
        cat = load("Game/Zub/teeth.json")
        for i, n in enumerate(CHARACTERS):
            with self.subTest(n=n):
                lay = load(f"Game/Characters/{n}/Teeth.json")
                self.assertEqual(lay["index"], i)
                self.assertIn(str(lay["jawForm"]), cat["jawForms"])
                self.assertEqual(len(lay["teeth"]), cat["count"])
                by, _ = rig_parts(f"Game/Characters/{n}/Game.rig.json")
                anchor = lay["mouthAnchor"].split("/")[-1]
                self.assertEqual(part_path(by, anchor), lay["mouthAnchor"])
                # the open mouth picture's box, seen from the anchor
                mouth = Sprite(f"Game/Characters/{n}/Game/MouthOpen")
                mx, my = world_pos(by, "Mouth")
                ax, ay = world_pos(by, anchor)
                box = (mouth.box[0] + mx - ax, mouth.box[1] + my - ay, mouth.box[2] + mx - ax, mouth.box[3] + my - ay)
                inner = lay["mouthBox"]
                for k, t in enumerate(lay["teeth"]):
                    tooth = Sprite(t["sprite"])
                    Sprite(t["help"])
                    c, s = math.cos(math.radians(t["rot"])), math.sin(math.radians(t["rot"]))
                    for x, y in ((tooth.box[0], tooth.box[1]), (tooth.box[2], tooth.box[1]),
                                 (tooth.box[2], tooth.box[3]), (tooth.box[0], tooth.box[3])):
                        wx = t["pos"][0] + x * c - y * s
                        wy = t["pos"][1] + x * s + y * c
                        self.assertTrue(box[0] <= wx <= box[2] and box[1] <= wy <= box[3], f"tooth {k} off the mouth")
                        self.assertTrue(inner[0] - 0.01 <= wx <= inner[2] + 0.01 and
                                        inner[1] - 0.01 <= wy <= inner[3] + 0.01, f"tooth {k} out of the mouth box")
                # rows: upper teeth mirrored vertically and above the lower ones
                up = [t for t in lay["teeth"][:6]]
                low = [t for t in lay["teeth"][6:]]
                self.assertTrue(all(t["flipY"] and t["flipYHelp"] for t in up))
                self.assertFalse(any(t["flipY"] for t in low))
                self.assertGreater(min(t["pos"][1] for t in up), max(t["pos"][1] for t in low))

    def test_hint_outline_blinks(self):
        a = load("Game/Zub/Help.anim.json")
        blink = a["states"][a["default"]]
        self.assertTrue(blink["loop"])
        alpha = [t for t in blink["tracks"] if t["target"] == "" and t["property"] == "color.a"]
        self.assertEqual(len(alpha), 1)
        values = [v for _, v in alpha[0]["keys"]]
        self.assertLess(min(values), 0.5)
        self.assertEqual(max(values), 1.0)
        self.assertEqual(values[0], values[-1])   # loops without a jump

    def test_teeth_do_not_sit_on_each_other(self):
        for n in CHARACTERS:
            teeth = load(f"Game/Characters/{n}/Teeth.json")["teeth"]
            for i, a in enumerate(teeth):
                for b in teeth[i + 1:]:
                    d = math.dist(a["pos"][:2], b["pos"][:2])
                    self.assertGreater(d, 0.085, n)


class Room(unittest.TestCase):
    def test_room_is_three_screens_wide_with_a_place_for_every_group(self):
        r = load("Game/ChoiseCharacter/room.json")
        self.assertGreaterEqual(r["width"], 3 * 2.0 * 16 / 9)
        x = 0.0
        for t in r["tiles"]:
            s = Sprite(t["sprite"])
            self.assertAlmostEqual(t["pos"][0] + s.box[0], x, places=3)
            self.assertAlmostEqual(s.box[3] - s.box[1], 2.0, places=3)
            x = t["pos"][0] + s.box[2]
        self.assertAlmostEqual(x, r["width"], places=3)
        names = [n for g in r["groups"] for n in g["patients"]]
        self.assertEqual(sorted(names), sorted(CHARACTERS))
        for g in r["groups"]:
            self.assertGreaterEqual(len(g["patients"]), 2)
            self.assertEqual(len(g["places"]), 2)
            for p in g["places"]:
                self.assertTrue(0.5 < g["pos"][0] + p[0] < r["door"]["pos"][0] - 0.5)
        self.assertLess(abs(r["target"][0] - r["width"]), 1e-6)

    def test_door_has_nine_frames_of_one_size(self):
        r = load("Game/ChoiseCharacter/room.json")
        self.assertEqual(len(r["door"]["frames"]), 9)
        boxes = {Sprite(f).box for f in r["door"]["frames"]}
        self.assertEqual(len(boxes), 1)
        texts = {(RES / (f + ".svg")).read_text() for f in r["door"]["frames"]}
        self.assertEqual(len(texts), 9)
        # The doorway lies under the leaf, so it covers the same place.
        self.assertEqual(Sprite(r["door"]["inside"]).box, boxes.pop())


class Scan(unittest.TestCase):
    def test_every_patient_has_a_scan_with_its_spot_on_the_picture(self):
        for i, n in enumerate(CHARACTERS):
            d = load(f"Game/Characters/{n}/Scan.json")
            self.assertEqual(d["index"], i)
            pic = Sprite(d["head"] if d["spotParent"] == "Head" else d["body"])
            x, y = d["spot"]
            self.assertTrue(pic.box[0] < x < pic.box[2] and pic.box[1] < y < pic.box[3], n)
            Sprite(d["spotSprite"])


def main():
    global RES, SVG2PNG
    ap = argparse.ArgumentParser()
    ap.add_argument("--resources", type=Path, required=True)
    ap.add_argument("--svg2png")
    args, rest = ap.parse_known_args()
    RES, SVG2PNG = args.resources, args.svg2png
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=1)


if __name__ == "__main__":
    main()
