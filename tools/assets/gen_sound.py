"""Music, effects, work loops and voice lines of the game.

assets/sound/index.json is the clip table: for each kind the indices the game
plays and what each is for. Every music, effect and loop index has a recipe
assets/sound/<kind>/<index>.json (sound/synth.py); every voice index has a line
in each assets/voice/<lang>.json (sound/voice.py). Outputs:
  Game/Sound/Music/<i>, Effect/<i>, Loop/<i>, Voice/<lang>/<i>  (.wav or .ogg)
  Game/Sound/clips.json  every clip with its kind, index, file and length.
Looping clips (music and work loops) are WAV: a lossy encoder smears the first
samples, and the loop point must be exact. One-shots are OGG where sox has Vorbis.
"""
from __future__ import annotations

import json
import zlib
from pathlib import Path

from build import Job
from sound import files, level, synth
from sound import voice as speech

HERE = Path(__file__).resolve().parent
MODULES = [HERE / "sound" / m for m in ("synth.py", "instruments.py", "notes.py", "level.py",
                                        "files.py")]
VOICE_MODULES = [HERE / "sound" / m for m in ("voice.py", "level.py", "files.py")]
SYNTH_KINDS = {"music": "Music", "effect": "Effect", "loop": "Loop"}
LOOPING = {"music", "loop"}
LANGUAGES = ("en", "ru", "uk")
RATE = synth.RATE


def load_json(path: Path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        raise ValueError(f"{path}: {e}") from None


def clip_extension(kind: str) -> str:
    return ".wav" if kind in LOOPING else files.extension()


def synth_output(kind: str, index: int) -> str:
    return f"Game/Sound/{SYNTH_KINDS[kind]}/{index}{clip_extension(kind)}"


def voice_output(lang: str, index: int) -> str:
    return f"Game/Sound/Voice/{lang}/{index}{clip_extension('voice')}"


def make_synth(recipe_path: Path, kind: str, index: int):
    def make(out: Path) -> None:
        recipe = load_json(recipe_path)
        loop = kind in LOOPING
        try:
            x = synth.render(recipe, loop, seed=zlib.crc32(f"{kind}/{index}".encode()))
            x = level.normalise(x, RATE, loop)
        except (ValueError, KeyError, TypeError) as e:
            raise ValueError(f"{recipe_path}: {e!r}") from None
        write_levelled(out, x)
    return make


def write_levelled(out: Path, x: list[float]) -> None:
    """Writes a normalised clip. A lossy encoder shifts the level of noisy or
    very short clips by a dB or so, so the decoded file is measured and the gain
    corrected until the file itself is at the target loudness."""
    for _ in range(4):
        files.write_clip(out, x, RATE)
        if out.suffix == ".wav":
            return
        decoded, _ = files.read_clip(out)
        error = level.TARGET_DB - level.loudness_db(decoded, RATE)
        if abs(error) < 0.2:
            return
        x = level.limit([v * 10 ** (error / 20) for v in x])


def make_voice(text: str, voice: dict):
    def make(out: Path) -> None:
        write_levelled(out, speech.speak(text, voice))
    return make


def failing(message: str):
    def make(out: Path) -> None:
        raise ValueError(message)
    return make


def voice_jobs(root: Path, table: dict) -> list[Job]:
    """One job per line and language. A job depends on its own text and voice
    settings only, so editing one line speaks only that line again."""
    jobs = []
    for lang in LANGUAGES:
        path = root / "assets" / "voice" / f"{lang}.json"
        try:
            bank = load_json(path)
            voice = {k: bank[k] for k in ("voice", "speed", "pitch") if k in bank}
            lines = bank["lines"]
        except (ValueError, KeyError) as e:
            jobs += [Job(voice_output(lang, int(i)), [path], failing(f"{path}: {e}")) for i in table]
            continue
        for i in table:
            text = lines.get(i)
            make = make_voice(text, voice) if text else failing(f"{path}: no line {i}")
            extra = json.dumps([voice, text], ensure_ascii=False, sort_keys=True)
            jobs.append(Job(voice_output(lang, int(i)), list(VOICE_MODULES), make, extra=extra))
    return jobs


def clip_entries(index: dict) -> list[dict]:
    """Every clip the table asks for, in table order."""
    entries = []
    for kind in SYNTH_KINDS:
        for i, use in index.get(kind, {}).items():
            entries.append({"kind": kind, "index": int(i), "use": use,
                            "file": synth_output(kind, int(i)), "loop": kind in LOOPING})
    for lang in LANGUAGES:
        for i, use in index.get("voice", {}).items():
            entries.append({"kind": "voice", "language": lang, "index": int(i), "use": use,
                            "file": voice_output(lang, int(i)), "loop": False})
    return entries


def make_clip_list(entries: list[dict]):
    def make(out: Path) -> None:
        tree = out.parents[2]          # out is <tree>/Game/Sound/clips.json
        clips = []
        for e in entries:
            path = tree / e["file"]
            if not path.exists():
                raise ValueError(f"{e['file']} was not generated")
            frames, rate = files.clip_info(path)
            clips.append(dict(e, path=e["file"].rsplit(".", 1)[0], frames=frames, rate=rate,
                              length=round(frames / rate, 4)))
        out.write_text(json.dumps({"clips": clips}, indent=1, ensure_ascii=False) + "\n",
                       encoding="utf-8")
    return make


def jobs(root: Path) -> list[Job]:
    index_path = root / "assets" / "sound" / "index.json"
    try:
        index = load_json(index_path)
    except ValueError as e:
        return [Job("Game/Sound/clips.json", [], failing(str(e)))]
    out, recipes = [], []
    for kind in SYNTH_KINDS:
        for i in index.get(kind, {}):
            recipe = root / "assets" / "sound" / kind / f"{i}.json"
            if recipe.exists():
                recipes.append(recipe)
                out.append(Job(synth_output(kind, int(i)), [recipe] + MODULES,
                               make_synth(recipe, kind, int(i))))
            else:
                out.append(Job(synth_output(kind, int(i)), list(MODULES),
                               failing(f"no recipe {recipe}")))
    out += voice_jobs(root, index.get("voice", {}))
    # Last: it reads the lengths of the clips written above.
    voices = [root / "assets" / "voice" / f"{lang}.json" for lang in LANGUAGES]
    inputs = [index_path] + recipes + [v for v in voices if v.exists()] + MODULES + VOICE_MODULES
    out.append(Job("Game/Sound/clips.json", sorted(set(inputs)), make_clip_list(clip_entries(index))))
    return out
