"""Note lists: "C5:1 E5 G5:0.5 - | C4,E4,G4:2 | kick:1 hat".

A token is pitches joined by commas (a chord) with an optional ":beats"; without
it the previous length is kept. "-" is a rest, "|" is a bar line (only for the
reader). A pitch is a note name with # or b and an octave (C4 = MIDI 60), or a
drum name for the drum kit. Lists may be given as one string or a list of lines.
"""
from __future__ import annotations

import re

_NAME = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_PITCH = re.compile(r"^([A-G])([#b]?)(-?\d)$")


def midi(name: str) -> int:
    m = _PITCH.match(name)
    if not m:
        raise ValueError(f"bad pitch {name!r}")
    step, accidental, octave = m.groups()
    shift = {"#": 1, "b": -1, "": 0}[accidental]
    return 12 * (int(octave) + 1) + _NAME[step] + shift


def parse_pitch(name: str, transpose: int):
    if name[0].isupper():
        return midi(name) + transpose
    return name     # a drum


def parse_notes(text, transpose: int = 0) -> list[tuple[list, float]]:
    """[(pitches, beats), ...]; a rest has no pitches."""
    if isinstance(text, list):
        text = " ".join(text)
    notes, beats = [], 1.0
    for token in text.split():
        if token == "|":
            continue
        name, _, length = token.partition(":")
        if length:
            beats = float(length)
            if beats <= 0:
                raise ValueError(f"bad length in {token!r}")
        pitches = [] if name in ("-", "r") else [parse_pitch(p, transpose) for p in name.split(",")]
        notes.append((pitches, beats))
    return notes
