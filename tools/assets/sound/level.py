"""Levels of the clips: one loudness for all, no clipping, no DC, no clicks.

Loudness is a gated RMS over 50 ms blocks (blocks more than 10 dB below the
clip's average are left out, so pauses in a voice line or between footsteps do
not count), in dB of full scale. Every clip is brought to TARGET_DB; peaks are
kept under CEILING by a soft limiter, so loud clicks do not force quiet clips.
"""
from __future__ import annotations

import math

TARGET_DB = -20.0
CEILING = 0.89           # -1 dBFS: room for the encoder's small overshoots
BLOCK = 0.05


def db(x: float) -> float:
    return 20 * math.log10(max(x, 1e-12))


def loudness_db(x, rate: int) -> float:
    """Gated RMS loudness in dBFS (-inf-ish for silence)."""
    m = max(1, round(BLOCK * rate))
    energies = []
    for i in range(0, len(x), m):
        block = x[i:i + m]
        energies.append(sum(v * v for v in block) / len(block))
    loud = [e for e in energies if e > 1e-7]
    if not loud:
        return -120.0
    mean = sum(loud) / len(loud)
    gated = [e for e in loud if e >= mean / 10]
    return 10 * math.log10(sum(gated) / len(gated))


def peak(x) -> float:
    return max((abs(v) for v in x), default=0.0)


def dc(x) -> float:
    return sum(x) / len(x) if len(x) else 0.0


def limit(x: list[float], knee: float = 0.6, ceiling: float = CEILING) -> list[float]:
    """Soft limiter: linear up to the knee, then bends towards the ceiling."""
    room = ceiling - knee
    out = []
    for v in x:
        a = abs(v)
        if a > knee:
            a = knee + room * math.tanh((a - knee) / room)
            v = a if v > 0 else -a
        out.append(v)
    return out


def fade_ends(x: list[float], rate: int, fade_in=0.003, fade_out=0.06) -> list[float]:
    """One-shot clips start and end at silence, so they never click; a ringing
    tail is let down over up to 60 ms (a sixth of a short clip)."""
    n = len(x)
    a, b = round(fade_in * rate), max(1, min(round(fade_out * rate), n // 6))
    for i in range(min(a, n)):
        x[i] *= i / a
    for i in range(min(b, n)):
        x[n - 1 - i] *= i / b
    return x


def normalise(x: list[float], rate: int, loop: bool) -> list[float]:
    """DC removed, brought to TARGET_DB under the ceiling; one-shots faded at
    both ends. Subtracting the mean keeps a loop's seam intact."""
    m = dc(x)
    x = [v - m for v in x]
    if not loop:
        x = fade_ends(x, rate)
    if loudness_db(x, rate) < -100:
        raise ValueError("the clip is silent")
    y = x
    gain = 1.0
    for _ in range(6):
        now = loudness_db(y, rate)
        if abs(now - TARGET_DB) < 0.1:
            break
        gain *= 10 ** ((TARGET_DB - now) / 20)
        y = limit([v * gain for v in x])
        m = dc(y)                      # the limiter bends lopsided peaks into a little DC
        y = [v - m for v in y]
    top = peak(y)
    return [v * CEILING / top for v in y] if top > CEILING else y
