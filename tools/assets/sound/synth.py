"""Small pure-Python synthesiser for the game's music, effects and work loops.

A recipe (assets/sound/<kind>/<index>.json) is a list of layers mixed into one
mono buffer:
  - "notes": a note list played by an instrument of instruments.py,
  - "tone":  an oscillator with frequency and volume breakpoints,
  - "noise": filtered noise with cutoff and volume breakpoints.
A layer with a "dur" is an event (it may repeat with "every"/"count"); a layer
without one lasts the whole clip. Looping clips are folded so that their end
runs into their start: events wrap round, whole-clip layers are cross-faded.
"""
from __future__ import annotations

import math
import random

from sound import instruments as inst
from sound.notes import parse_notes

RATE = inst.RATE
FOLD = 0.12          # seconds a whole-clip layer is cross-faded over at the loop point


class RecipeError(ValueError):
    pass


def clip_seconds(recipe: dict) -> float:
    """The clip's length: "length" in seconds, or "beats" at "tempo"."""
    if "length" in recipe:
        return float(recipe["length"])
    if "beats" in recipe and "tempo" in recipe:
        return float(recipe["beats"]) * 60.0 / float(recipe["tempo"])
    raise RecipeError("a recipe needs \"length\" or \"beats\" and \"tempo\"")


def clip_frames(recipe: dict) -> int:
    return round(clip_seconds(recipe) * RATE)


# ---- breakpoint curves ------------------------------------------------------

def curve(shape, n: int, log: bool = False) -> list[float]:
    """n samples of a value that is a number or [[t, v], ...] breakpoints in
    seconds (held outside, linear between keys, or linear in log for pitches)."""
    if isinstance(shape, (int, float)):
        return [float(shape)] * n
    keys = [(float(t) * RATE, float(v)) for t, v in shape]
    if not keys:
        raise RecipeError("empty breakpoint list")
    if log:
        keys = [(t, math.log(max(v, 1e-6))) for t, v in keys]
    out = [0.0] * n
    k = 0
    for i in range(n):
        while k + 1 < len(keys) and keys[k + 1][0] <= i:
            k += 1
        t0, v0 = keys[k]
        if i <= t0 or k + 1 == len(keys):
            v = v0
        else:
            t1, v1 = keys[k + 1]
            v = v0 + (v1 - v0) * (i - t0) / (t1 - t0)
        out[i] = v
    return [math.exp(v) for v in out] if log else out


def envelope(layer: dict, n: int) -> list[float]:
    """Volume of an event: "env" breakpoints, or attack / decay / release."""
    if "env" in layer:
        return curve(layer["env"], n)
    att = max(1, round(float(layer.get("attack", 0.005)) * RATE))
    rel = max(1, round(float(layer.get("release", 0.02)) * RATE))
    decay = layer.get("decay")
    k = -1.0 / (float(decay) * RATE) if decay else 0.0
    out = []
    for i in range(n):
        v = min(1.0, i / att, (n - i) / rel)
        if k:
            v *= math.exp(k * i)
        out.append(v)
    return out


def modulated(values: list[float], layer: dict, key: str, semitones: bool) -> list[float]:
    """Applies a [rate Hz, depth] sine wobble to a curve (vibrato or tremolo)."""
    if key not in layer:
        return values
    rate, depth = (float(x) for x in layer[key])
    w = 2 * math.pi * rate / RATE
    if semitones:
        return [v * 2 ** (depth * math.sin(w * i) / 12) for i, v in enumerate(values)]
    return [v * (1 - depth * 0.5 * (1 - math.cos(w * i))) for i, v in enumerate(values)]


# ---- layer renderers ---------------------------------------------------------

def render_tone(layer: dict, n: int, rng: random.Random) -> list[float]:
    wave = inst.WAVES.get(layer.get("tone", "sine"))
    if wave is None:
        raise RecipeError(f"unknown wave {layer.get('tone')!r}")
    freq = modulated(curve(layer.get("freq", 440), n, log=True), layer, "vibrato", True)
    shift = 2 ** (rng.uniform(-1, 1) * float(layer.get("jitter", 0)) / 12)
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        out[i] = wave(phase)
        phase = (phase + freq[i] * shift / RATE) % 1.0
    return out


def render_noise(layer: dict, n: int, rng: random.Random) -> list[float]:
    colour = layer.get("noise", "white")
    src = inst.noise(colour, n, rng)
    if "lowpass" in layer:
        src = inst.lowpass(src, curve(layer["lowpass"], n, log=True))
    if "highpass" in layer:
        src = inst.highpass(src, curve(layer["highpass"], n, log=True))
    if "bandpass" in layer:
        src = inst.bandpass(src, curve(layer["bandpass"], n, log=True), float(layer.get("q", 2.0)))
    return src


def render_event(layer: dict, n: int, rng: random.Random) -> list[float]:
    body = render_tone(layer, n, rng) if "tone" in layer else render_noise(layer, n, rng)
    env = modulated(envelope(layer, n), layer, "tremolo", False)
    return [b * e for b, e in zip(body, env)]


# ---- mixing -----------------------------------------------------------------

def add_at(buf: list[float], part, start: int, gain: float, wrap: bool) -> None:
    """Adds part into buf from start; past the end it wraps round (loops) or is cut."""
    n = len(buf)
    while part and start < n:
        m = min(len(part), n - start)
        buf[start:start + m] = [a + gain * b for a, b in zip(buf[start:start + m], part[:m])]
        part = part[m:] if wrap else []
        start = 0


def fold_crossfade(long: list[float], n: int) -> list[float]:
    """Folds a buffer rendered past the loop point back onto its start with an
    equal-power fade, so the end of the loop runs into its start."""
    x = min(round(FOLD * RATE), len(long) - n)
    out = long[:n]
    for i in range(x):
        a = math.sin(0.5 * math.pi * i / x)
        b = math.cos(0.5 * math.pi * i / x)
        out[i] = a * long[i] + b * long[n + i]
    return out


def seconds_per_beat(recipe: dict, layer: dict) -> float:
    return 60.0 / float(layer.get("tempo", recipe.get("tempo", 120)))


def event_starts(layer: dict) -> list[float]:
    """Start times in seconds of an event and its repeats."""
    t0 = float(layer.get("start", 0))
    every = float(layer.get("every", 0))
    count = int(layer.get("count", 1))
    return [t0 + k * every for k in range(count)]


def render_notes_layer(recipe: dict, layer: dict, buf: list[float], wrap: bool, rng) -> None:
    spb = seconds_per_beat(recipe, layer)
    voice = layer.get("instrument", "marimba")
    if voice not in inst.INSTRUMENTS:
        raise RecipeError(f"unknown instrument {voice!r}")
    notes = parse_notes(layer["notes"], int(layer.get("transpose", 0)))
    for pitches, _ in notes:
        for p in pitches:
            if (p not in inst.DRUMS) if voice == "drums" else not isinstance(p, int):
                raise RecipeError(f"{voice} cannot play {p!r}")
    total = sum(d for _, d in notes)
    expect = float(layer.get("beats", recipe.get("beats", total)))
    if abs(total * int(layer.get("repeat", 1)) - expect) > 1e-6:
        raise RecipeError(f"{voice}: notes last {total} beats x {layer.get('repeat', 1)},"
                          f" the clip {expect}")
    gain = float(layer.get("gain", 0.5))
    start = float(layer.get("start", 0)) * spb
    for _ in range(int(layer.get("repeat", 1))):
        beat = 0.0
        for pitches, dur in notes:
            for p in pitches:
                vel = 0.85 + 0.15 * rng.random()
                part = inst.play(voice, p, round(dur * spb * RATE), round(vel * 100))
                add_at(buf, part, round((start + beat * spb) * RATE), gain, wrap)
            beat += dur
        start += total * spb


def render(recipe: dict, loop: bool, seed: int = 1) -> list[float]:
    """Mixes every layer of a recipe into one buffer of the clip's length."""
    n = clip_frames(recipe)
    if n <= 0:
        raise RecipeError("the clip has no length")
    rng = random.Random(seed)
    buf = [0.0] * n
    whole = [0.0] * (n + round(FOLD * RATE)) if loop else None
    for layer in recipe.get("layers", []):
        gain = float(layer.get("gain", 0.5))
        if "notes" in layer:
            render_notes_layer(recipe, layer, buf, loop, rng)
        elif "dur" in layer:
            m = max(1, round(float(layer["dur"]) * RATE))
            for t in event_starts(layer):
                add_at(buf, render_event(layer, m, rng), round(t * RATE), gain, loop)
        elif loop:
            add_at(whole, render_event(layer, len(whole), rng), 0, gain, False)
        else:
            add_at(buf, render_event(layer, n, rng), 0, gain, False)
    if loop:
        buf = [a + b for a, b in zip(buf, fold_crossfade(whole, n))]
    return buf
