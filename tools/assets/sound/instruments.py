"""Waves, noise, filters and the instruments that play note lists.

Every instrument is a function (frequency Hz, held frames) -> samples; a note
rings on after it is released for the instrument's tail. Notes are cached, so a
tune that repeats its phrases renders each distinct note once.
"""
from __future__ import annotations

import functools
import math
import random

RATE = 22050
TAU = 2 * math.pi


# ---- waves over a phase 0..1 --------------------------------------------------

def _triangle(p: float) -> float:
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


WAVES = {
    "sine": lambda p: math.sin(TAU * p),
    "triangle": _triangle,
    # band-limited enough for the rates used here: a few odd harmonics
    "square": lambda p: (math.sin(TAU * p) + math.sin(3 * TAU * p) / 3 + math.sin(5 * TAU * p) / 5) * 0.9,
    "saw": lambda p: (math.sin(TAU * p) + math.sin(2 * TAU * p) / 2 + math.sin(3 * TAU * p) / 3
                      + math.sin(4 * TAU * p) / 4) * 0.6,
}


# ---- noise and filters --------------------------------------------------------

def noise(colour: str, n: int, rng: random.Random) -> list[float]:
    white = [rng.uniform(-1.0, 1.0) for _ in range(n)]
    if colour == "white":
        return white
    if colour == "pink":       # Paul Kellet's economy filter
        b0 = b1 = b2 = 0.0
        out = []
        for w in white:
            b0 = 0.99765 * b0 + w * 0.0990460
            b1 = 0.96300 * b1 + w * 0.2965164
            b2 = 0.57000 * b2 + w * 1.0526913
            out.append((b0 + b1 + b2 + w * 0.1848) * 0.25)
        return out
    if colour == "brown":
        y, out = 0.0, []
        for w in white:
            y = 0.98 * y + 0.1 * w
            out.append(y * 2.0)
        return out
    raise ValueError(f"unknown noise {colour!r}")


def lowpass(x: list[float], cutoff: list[float]) -> list[float]:
    """Two one-pole stages (12 dB per octave), cutoff per sample."""
    a = b = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        k = 1.0 - math.exp(-TAU * min(cutoff[i], RATE * 0.45) / RATE)
        a += k * (v - a)
        b += k * (a - b)
        out[i] = b
    return out


def highpass(x: list[float], cutoff: list[float]) -> list[float]:
    low = lowpass(x, cutoff)
    return [v - l for v, l in zip(x, low)]


def bandpass(x: list[float], centre: list[float], q: float) -> list[float]:
    """State-variable filter, band output, centre per sample."""
    low = band = 0.0
    damp = 1.0 / q
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        f = 2 * math.sin(math.pi * min(centre[i], RATE * 0.2) / RATE)
        low += f * band
        high = v - low - damp * band
        band += f * high
        out[i] = band * damp
    return out


# ---- instruments --------------------------------------------------------------

def _partials(freq: float, n: int, parts, attack: float) -> list[float]:
    """Sum of decaying sine partials: parts = [(ratio, amplitude, decay s), ...]."""
    out = [0.0] * n
    att = max(1, round(attack * RATE))
    for ratio, amp, decay in parts:
        f = freq * ratio
        if f >= RATE * 0.45:
            continue
        w = TAU * f / RATE
        k = math.exp(-1.0 / (decay * RATE))
        g = amp
        for i in range(n):
            out[i] += g * math.sin(w * i)
            g *= k
    for i in range(min(att, n)):
        out[i] *= i / att
    return out


def _release(x: list[float], held: int, tail: int) -> list[float]:
    """Fades a note out over tail frames after it is let go."""
    n = min(len(x), held + tail)
    x = x[:n]
    for i in range(held, n):
        x[i] *= 1.0 - (i - held) / tail
    return x


def marimba(freq, held):
    n = held + round(0.5 * RATE)
    return _release(_partials(freq, n, [(1, 1.0, 0.35), (4.0, 0.25, 0.06), (9.9, 0.06, 0.02)], 0.002),
                    held, round(0.5 * RATE))


def bell(freq, held):
    n = held + round(0.9 * RATE)
    return _release(_partials(freq, n, [(1, 1.0, 0.6), (2.0, 0.35, 0.3), (3.01, 0.2, 0.15),
                                        (5.4, 0.1, 0.06)], 0.002), held, round(0.9 * RATE))


def pluck(freq, held):
    """Karplus-Strong string: a burst of noise in a delay line that averages itself."""
    n = held + round(0.3 * RATE)
    period = max(2, round(RATE / freq))
    rng = random.Random(round(freq * 100))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    out = [0.0] * n
    for i in range(n):
        j = i % period
        v = line[j]
        out[i] = v
        line[j] = 0.5 * (v + line[(j + 1) % period]) * 0.996
    return _release(_smooth_attack(out), held, round(0.3 * RATE))


def _smooth_attack(x, seconds=0.003):
    m = max(1, round(seconds * RATE))
    for i in range(min(m, len(x))):
        x[i] *= i / m
    return x


def _sustained(freq, held, wave, attack, tail, vibrato=0.0, amp=1.0):
    """A held note: attack, sustain with gentle vibrato, linear tail."""
    n = held + round(tail * RATE)
    att = max(1, round(attack * RATE))
    out, phase = [0.0] * n, 0.0
    w_vib = TAU * 5.5 / RATE
    late = round(0.12 * RATE)
    for i in range(n):
        f = freq * (1 + vibrato * math.sin(w_vib * i)) if i > late else freq
        phase = (phase + f / RATE) % 1.0
        out[i] = amp * wave(phase) * min(1.0, i / att)
    return _release(out, held, round(tail * RATE))


def flute(freq, held):
    return _sustained(freq, held, lambda p: math.sin(TAU * p) + 0.25 * math.sin(2 * TAU * p)
                      + 0.1 * math.sin(3 * TAU * p), 0.03, 0.08, 0.004, 0.8)


def chip(freq, held):
    return _sustained(freq, held, WAVES["square"], 0.005, 0.05, 0.003, 0.6)


def pad(freq, held):
    return _sustained(freq, held, _triangle, 0.08, 0.25, 0.0, 0.7)


def bass(freq, held):
    n = held + round(0.1 * RATE)
    return _release(_partials(freq, n, [(1, 1.0, 0.5), (2, 0.35, 0.2), (3, 0.12, 0.1)], 0.004),
                    held, round(0.1 * RATE))


# ---- drums: the "pitch" of a drum note picks the drum ----------------------------

def _noise_hit(n, decay, cutoff, seed, high=False):
    rng = random.Random(seed)
    x = [rng.uniform(-1, 1) for _ in range(n)]
    x = highpass(x, [cutoff] * n) if high else lowpass(x, [cutoff] * n)
    k = math.exp(-1.0 / (decay * RATE))
    g = 1.0
    for i in range(n):
        x[i] *= g
        g *= k
    return _smooth_attack(x, 0.001)


def kick(n):
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        phase += (45 + 110 * math.exp(-t * 30)) / RATE
        out[i] = math.sin(TAU * phase) * math.exp(-t * 9)
    return _smooth_attack(out, 0.001)


def snare(n):
    body = _partials(190, n, [(1, 0.5, 0.05)], 0.001)
    hiss = _noise_hit(n, 0.08, 1500, 7, high=True)
    return [a + 0.8 * b for a, b in zip(body, hiss)]


def hat(n):
    return [0.5 * v for v in _noise_hit(n, 0.025, 6000, 11, high=True)]


def shaker(n):
    x = _noise_hit(n, 0.05, 4000, 13, high=True)
    m = round(0.02 * RATE)
    return [0.4 * v * min(1.0, i / m) for i, v in enumerate(x)]


def wood(n):
    return _partials(820, n, [(1, 1.0, 0.04), (2.7, 0.3, 0.015)], 0.0005)


def clap(n):
    x = _noise_hit(n, 0.06, 1200, 17, high=True)
    for burst in (0.01, 0.02):
        b = round(burst * RATE)
        for i in range(min(b, n)):
            x[i] *= 0.6
    return x


DRUMS = {"kick": kick, "snare": snare, "hat": hat, "shaker": shaker, "wood": wood, "clap": clap}
DRUM_FRAMES = round(0.35 * RATE)

INSTRUMENTS = {"marimba": marimba, "bell": bell, "pluck": pluck, "flute": flute, "chip": chip,
               "pad": pad, "bass": bass, "drums": None}


def midi_hz(m: int) -> float:
    return 440.0 * 2 ** ((m - 69) / 12)


@functools.lru_cache(maxsize=4096)
def _note(voice: str, pitch, held: int) -> tuple:
    if voice == "drums":
        return tuple(DRUMS[pitch](DRUM_FRAMES))
    return tuple(INSTRUMENTS[voice](midi_hz(pitch), held))


def play(voice: str, pitch, held: int, velocity: int) -> list[float]:
    """One note (a MIDI number, or a drum name for "drums"), scaled by velocity %."""
    g = velocity / 100.0
    return [g * v for v in _note(voice, pitch, held)]
