"""Reading and writing clip files: 16-bit mono WAV, and OGG Vorbis through sox.

OGG is used when sox can write Vorbis; otherwise clips stay WAV (the game's
loader tries both extensions).
"""
from __future__ import annotations

import array
import functools
import shutil
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

OGG_QUALITY = "3"


@functools.lru_cache(maxsize=1)
def extension() -> str:
    """".ogg" when sox can encode Vorbis here, else ".wav"."""
    if not shutil.which("sox"):
        return ".wav"
    try:
        text = subprocess.run(["sox", "-h"], capture_output=True, text=True, check=False).stdout
    except OSError:
        return ".wav"
    formats = text.split("AUDIO FILE FORMATS:")[-1].split("\n")[0].split()
    return ".ogg" if "vorbis" in formats else ".wav"


def to_pcm16(x) -> array.array:
    pcm = array.array("h", (max(-32767, min(32767, round(v * 32767))) for v in x))
    if sys.byteorder == "big":
        pcm.byteswap()
    return pcm


def write_wav(path: Path, x, rate: int) -> None:
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(to_pcm16(x).tobytes())


def read_wav(path: Path) -> tuple[list[float], int]:
    with wave.open(str(path), "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError(f"{path}: not 16-bit")
        ch, rate = w.getnchannels(), w.getframerate()
        pcm = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        pcm.byteswap()
    if ch > 1:
        pcm = pcm[::ch]
    return [v / 32767 for v in pcm], rate


def write_clip(path: Path, x, rate: int) -> None:
    """Writes samples to path; the suffix (.ogg or .wav) picks the format."""
    if path.suffix == ".wav":
        write_wav(path, x, rate)
        return
    with tempfile.TemporaryDirectory() as tmp:
        src = Path(tmp) / "clip.wav"
        write_wav(src, x, rate)
        subprocess.run(["sox", "-q", str(src), "-C", OGG_QUALITY, str(path)], check=True,
                       capture_output=True)


def read_clip(path: Path) -> tuple[list[float], int]:
    """Decoded samples of a WAV or OGG clip (OGG through sox)."""
    if path.suffix == ".wav":
        return read_wav(path)
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / "clip.wav"
        subprocess.run(["sox", "-q", str(path), "-b", "16", str(out)], check=True,
                       capture_output=True)
        return read_wav(out)


def clip_info(path: Path) -> tuple[int, int]:
    """(frames, rate) from the file's headers, without decoding."""
    if path.suffix == ".wav":
        with wave.open(str(path), "rb") as w:
            return w.getnframes(), w.getframerate()
    data = path.read_bytes()
    ident = data.find(b"\x01vorbis")
    last = data.rfind(b"OggS")
    if ident < 0 or last < 0:
        raise ValueError(f"{path}: not an OGG Vorbis file")
    rate = int.from_bytes(data[ident + 12:ident + 16], "little")
    frames = int.from_bytes(data[last + 6:last + 14], "little")
    return frames, rate
