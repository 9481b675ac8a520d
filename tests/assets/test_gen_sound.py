"""Checks the generated sound against the clip table, by measuring the files.

Needs the built resource tree (TZ_RESOURCE_DIR) and the source tree
(TZ_SOURCE_DIR); ctest passes both.
"""
from __future__ import annotations

import json
import math
import os
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(os.environ.get("TZ_SOURCE_DIR", Path(__file__).resolve().parents[2]))
RESOURCES = Path(os.environ.get("TZ_RESOURCE_DIR", SOURCE / "build" / "resources"))
sys.path.insert(0, str(SOURCE / "tools" / "assets"))

import build            # noqa: E402
import gen_sound        # noqa: E402
from sound import files as sound_files   # noqa: E402
from sound import level as sound_level   # noqa: E402
from sound import synth as sound_synth   # noqa: E402

RATE = sound_synth.RATE
LOUDNESS_TOLERANCE_DB = 1.0
PEAK_LIMIT = 0.97        # clearly below full scale: nothing clips
DC_LIMIT = 0.005
EDGE_LIMIT = 0.02        # a one-shot starts and ends at silence


def seam_jump(x: list[float], window: int = 256) -> float:
    """How much larger the step from the last sample to the first is than the
    steps around it (in RMS of those steps); below about 4 the seam is inaudible."""
    steps = [x[i + 1] - x[i] for i in range(len(x) - window, len(x) - 1)]
    steps += [x[i + 1] - x[i] for i in range(window)]
    rms = math.sqrt(sum(s * s for s in steps) / len(steps))
    return abs(x[0] - x[-1]) / (rms + 1e-4)


def sine(freq: float, seconds: float, amp: float = 0.5, offset: float = 0.0) -> list[float]:
    n = round(seconds * RATE)
    return [offset + amp * math.sin(2 * math.pi * freq * i / RATE) for i in range(n)]


def load_table() -> dict:
    return json.loads((SOURCE / "assets" / "sound" / "index.json").read_text(encoding="utf-8"))


def languages() -> list[str]:
    return sorted(p.stem for p in (SOURCE / "assets" / "voice").glob("*.json"))


class MeasuresTest(unittest.TestCase):
    """The measures used below tell good clips from broken ones."""

    def test_seam_of_whole_cycles_is_smooth_and_of_a_cut_cycle_is_a_jump(self):
        self.assertLess(seam_jump(sine(100, 1.0)), 2)           # 100 whole cycles
        self.assertGreater(seam_jump(sine(100, 1.0025)), 10)    # stops a quarter cycle early
        noise = sound_synth.render({"length": 1.0, "layers": [{"noise": "white", "gain": 0.5}]}, True)
        self.assertLess(seam_jump(noise), 4)

    def test_loudness_of_a_sine_and_the_gate_over_pauses(self):
        self.assertAlmostEqual(sound_level.loudness_db(sine(440, 1.0, amp=1.0), RATE), -3.01, places=1)
        with_pause = sine(440, 1.0, amp=1.0) + [0.0] * RATE
        self.assertAlmostEqual(sound_level.loudness_db(with_pause, RATE), -3.01, places=1)

    def test_normalise_reaches_the_target_without_clipping_or_dc(self):
        cases = {"quiet tone": sine(300, 1.0, amp=0.01), "offset tone": sine(300, 1.0, offset=0.3),
                 "click and hum": [0.99] * 20 + sine(120, 1.0, amp=0.02)}
        for name, x in cases.items():
            with self.subTest(name):
                y = sound_level.normalise(x, RATE, loop=False)
                self.assertAlmostEqual(sound_level.loudness_db(y, RATE), sound_level.TARGET_DB, delta=0.2)
                self.assertLessEqual(sound_level.peak(y), sound_level.CEILING)
                self.assertLess(abs(sound_level.dc(y)), DC_LIMIT)


class RenderTest(unittest.TestCase):
    def test_notes_ringing_past_the_loop_end_wrap_to_its_start(self):
        recipe = {"tempo": 120, "beats": 4, "layers": [
            {"instrument": "bell", "gain": 0.5, "notes": "-:3 C5:1"}]}
        looped = sound_synth.render(recipe, loop=True)
        cut = sound_synth.render(recipe, loop=False)
        self.assertEqual(len(looped), 2 * RATE)
        self.assertGreater(sound_level.peak(looped[:RATE // 4]), 0.05)   # the bell's tail
        self.assertEqual(sound_level.peak(cut[:RATE // 4]), 0.0)
        self.assertLess(seam_jump(looped), 4)

    def test_whole_clip_layers_are_crossfaded_at_the_loop_point(self):
        recipe = {"length": 1.0, "layers": [{"tone": "sine", "freq": 97.3, "env": [[0, 1]], "gain": 0.5}]}
        self.assertLess(seam_jump(sound_synth.render(recipe, loop=True)), 4)
        self.assertGreater(seam_jump(sound_synth.render(recipe, loop=False)), 10)

    def test_recipe_errors_are_named(self):
        bad = {"no length": {"layers": []},
               "notes longer than the clip": {"tempo": 120, "beats": 2,
                                               "layers": [{"notes": "C5:4", "instrument": "bell"}]},
               "unknown instrument": {"tempo": 120, "beats": 1,
                                      "layers": [{"notes": "C5:1", "instrument": "kazoo"}]},
               "a drum for the bell": {"tempo": 120, "beats": 1,
                                       "layers": [{"notes": "kick:1", "instrument": "bell"}]},
               "a note for the drums": {"tempo": 120, "beats": 1,
                                        "layers": [{"notes": "C5:1", "instrument": "drums"}]},
               "unknown wave": {"length": 1, "layers": [{"tone": "zigzag", "dur": 0.1}]}}
        for name, recipe in bad.items():
            with self.subTest(name), self.assertRaises(ValueError):
                sound_synth.render(recipe, loop=False)


class IncrementalTest(unittest.TestCase):
    """Editing one recipe or one voice line redoes only that clip and the list."""

    def digests(self, root: Path) -> dict:
        out = {}
        for job in gen_sound.jobs(root):
            job.generator = "gen_sound.py"
            out[job.output] = build.digest(job)
        return out

    def test_one_edit_changes_one_clip_and_the_list(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = Path(tmp)
            shutil.copytree(SOURCE / "assets", root / "assets")
            before = self.digests(root)
            recipe = root / "assets" / "sound" / "effect" / "3.json"
            recipe.write_text(recipe.read_text().replace("0.8", "0.7", 1))
            bank = root / "assets" / "voice" / "en.json"
            data = json.loads(bank.read_text())
            data["lines"]["7"] = "Great job, doctor!"
            bank.write_text(json.dumps(data))
            after = self.digests(root)
        changed = sorted(k for k in before if before[k] != after[k])
        self.assertEqual(changed, sorted([gen_sound.synth_output("effect", 3),
                                          gen_sound.voice_output("en", 7), "Game/Sound/clips.json"]))

    def test_every_synth_job_lists_its_recipe_and_the_generator_modules(self):
        for job in gen_sound.jobs(SOURCE):
            if "/Voice/" in job.output or job.output.endswith(".json"):
                continue
            names = {p.name for p in job.inputs}
            self.assertTrue({"synth.py", "instruments.py", "level.py"} <= names)
            self.assertTrue(any(p.suffix == ".json" for p in job.inputs), job.output)


class GeneratedClipsTest(unittest.TestCase):
    """The built resource tree holds every clip of the table, at one loudness."""

    @classmethod
    def setUpClass(cls):
        listing = RESOURCES / "Game" / "Sound" / "clips.json"
        if not listing.exists():
            raise AssertionError(f"{listing} missing: the resources were not built")
        cls.clips = json.loads(listing.read_text(encoding="utf-8"))["clips"]
        cls.samples = {c["file"]: sound_files.read_clip(RESOURCES / c["file"]) for c in cls.clips}

    def test_the_clips_are_exactly_the_table_in_every_language(self):
        table = load_table()
        expect = {(kind, None, int(i)) for kind in ("music", "effect", "loop") for i in table[kind]}
        expect |= {("voice", lang, int(i)) for lang in languages() for i in table["voice"]}
        got = [(c["kind"], c.get("language"), c["index"]) for c in self.clips]
        self.assertEqual(len(got), len(set(got)))
        self.assertEqual(set(got), expect)
        self.assertEqual(languages(), ["en", "ru", "uk"])

    def test_each_kind_is_indexed_from_zero_without_gaps(self):
        table = load_table()
        for kind, rows in table.items():
            with self.subTest(kind):
                self.assertEqual(sorted(int(i) for i in rows), list(range(len(rows))))

    def test_lengths_match_the_recipes_and_the_files(self):
        for c in self.clips:
            with self.subTest(c["file"]):
                x, rate = self.samples[c["file"]]
                self.assertEqual(rate, RATE)
                self.assertEqual(len(x), c["frames"])
                self.assertAlmostEqual(c["length"], c["frames"] / rate, places=3)
                self.assertEqual(c["path"] + Path(c["file"]).suffix, c["file"])
                if c["kind"] == "voice":
                    self.assertTrue(0.3 < c["length"] < 6.0, c["length"])
                else:
                    recipe = SOURCE / "assets" / "sound" / c["kind"] / f"{c['index']}.json"
                    want = sound_synth.clip_frames(json.loads(recipe.read_text()))
                    self.assertEqual(c["frames"], want)

    def test_levels_are_one_loudness_without_clipping_or_dc(self):
        for c in self.clips:
            with self.subTest(c["file"]):
                x, rate = self.samples[c["file"]]
                self.assertAlmostEqual(sound_level.loudness_db(x, rate), sound_level.TARGET_DB,
                                       delta=LOUDNESS_TOLERANCE_DB)
                self.assertLess(sound_level.peak(x), PEAK_LIMIT)
                self.assertLess(abs(sound_level.dc(x)), DC_LIMIT)

    def test_loops_are_seamless_and_one_shots_start_and_end_silent(self):
        for c in self.clips:
            with self.subTest(c["file"]):
                x, _ = self.samples[c["file"]]
                if c["loop"]:
                    self.assertLess(seam_jump(x), 4)
                else:
                    self.assertLess(max(abs(x[0]), abs(x[-1])), EDGE_LIMIT)

    def test_the_sound_fits_its_share_of_the_size_budget(self):
        total = sum((RESOURCES / c["file"]).stat().st_size for c in self.clips)
        self.assertLess(total, 15 * 2 ** 20)


if __name__ == "__main__":
    unittest.main(verbosity=2)
