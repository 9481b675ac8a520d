"""Voice lines: espeak-ng speaks a line, sox warms it up, the level is set like
every other clip.

A language file (assets/voice/<lang>.json) names the espeak-ng voice and its
speed and pitch, and holds the lines by index.
"""
from __future__ import annotations

import subprocess
import tempfile
from pathlib import Path

import sound_files
import sound_level

RATE = 22050
# Softer highs and a touch of room: espeak-ng's voices are bright and dry.
WARMTH = ["highpass", "90", "treble", "-4", "6000", "bass", "+2", "reverb", "15", "50", "40"]
SILENCE = 0.01       # below this a line's start and end count as silence
MARGIN = 0.03        # seconds kept before and after the spoken part


def espeak_args(voice: dict) -> list[str]:
    return ["espeak-ng", "-v", str(voice["voice"]), "-s", str(voice.get("speed", 140)),
            "-p", str(voice.get("pitch", 60)), "-a", "120", "--stdin"]


def trim(x: list[float], rate: int) -> list[float]:
    """Cuts the silence around the spoken part, keeping a short margin."""
    loud = [i for i, v in enumerate(x) if abs(v) > SILENCE]
    if not loud:
        raise ValueError("espeak-ng produced silence")
    m = round(MARGIN * rate)
    return x[max(0, loud[0] - m):loud[-1] + m]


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
        x, rate = sound_files.read_wav(warm)
    return sound_level.normalise(trim(x, rate), rate, loop=False)
