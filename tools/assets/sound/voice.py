"""Voice lines: espeak-ng speaks a line, sox warms it up, the level is set like
every other clip.

A language file (assets/voice/<lang>.json) names the espeak-ng voice and its
speed and pitch, and holds the lines by index.
"""
from __future__ import annotations

import subprocess
import tempfile
from pathlib import Path

from sound import files, level

RATE = 22050
# Softer highs and a touch of room: espeak-ng's voices are bright and dry.
WARMTH = ["highpass", "90", "treble", "-4", "6000", "bass", "+2", "reverb", "15", "50", "40"]
SILENCE = 0.02       # of the line's peak: quieter counts as silence
LEAD, TAIL = 0.03, 0.12    # seconds kept before the first and after the last sound
LONGEST_PAUSE = 0.25       # pauses between sentences are shortened to this
BLOCK = 0.01


def espeak_args(voice: dict) -> list[str]:
    return ["espeak-ng", "-v", str(voice["voice"]), "-s", str(voice.get("speed", 140)),
            "-p", str(voice.get("pitch", 60)), "-a", "120", "--stdin"]


def tighten(x: list[float], rate: int) -> list[float]:
    """Cuts the silence around the spoken part and shortens long pauses inside
    it, so a line says its words without waiting."""
    floor = SILENCE * max((abs(v) for v in x), default=0.0)
    m = max(1, round(BLOCK * rate))
    blocks = [x[i:i + m] for i in range(0, len(x), m)]
    sound = [max(abs(v) for v in b) > floor for b in blocks]
    if floor <= 0 or not any(sound):
        raise ValueError("espeak-ng produced silence")
    first = sound.index(True)
    last = len(sound) - 1 - sound[::-1].index(True)
    lead, tail, pause = (round(t / BLOCK) for t in (LEAD, TAIL, LONGEST_PAUSE))
    out, quiet = [], 0
    for k in range(max(0, first - lead), min(len(blocks), last + 1 + tail)):
        quiet = 0 if sound[k] or k > last else quiet + 1
        if quiet <= pause:
            out += blocks[k]
    return out


def speak(text: str, voice: dict) -> list[float]:
    """Samples of one spoken line at RATE, trimmed and normalised."""
    if not text.strip():
        raise ValueError("empty voice line")
    with tempfile.TemporaryDirectory() as tmp:
        raw, warm = Path(tmp) / "raw.wav", Path(tmp) / "warm.wav"
        subprocess.run(espeak_args(voice) + ["-w", str(raw)], input=text.encode(), check=True,
                       capture_output=True)
        subprocess.run(["sox", "-q", str(raw), "-r", str(RATE), "-c", "1", "-b", "16", str(warm)]
                       + WARMTH, check=True, capture_output=True)
        x, rate = files.read_wav(warm)
    return level.normalise(tighten(x, rate), rate, loop=False)
