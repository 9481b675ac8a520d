#!/usr/bin/env python3
"""Waveform sheet of the generated clips, for looking at what cannot be heard here.
    preview_sound.py RESOURCE_DIR OUT.svg [music|effect|loop|voice ...]
One row per clip in clips.json order: its envelope over its own length, the
loudness target's RMS as a pale band, the file's name and length (the names need
a viewer that draws SVG text; build/tools/svg2png OUT.svg OUT.png leaves them out)."""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from sound import files, level  # noqa: E402

WIDTH, ROW, LABEL, COLUMNS = 520, 44, 170, 400


def envelope_path(x, y0: float, scale: float) -> str:
    """Closed outline of the clip's per-column maximum and minimum."""
    n = len(x)
    tops, bottoms = [], []
    for c in range(COLUMNS):
        seg = x[c * n // COLUMNS:(c + 1) * n // COLUMNS] or [0.0]
        px = LABEL + c * (WIDTH - LABEL) / COLUMNS
        tops.append(f"{px:.1f},{y0 - max(seg) * scale:.1f}")
        bottoms.append(f"{px:.1f},{y0 - min(seg) * scale:.1f}")
    return "M" + " L".join(tops + bottoms[::-1]) + " Z"


def row(clip: dict, tree: Path, k: int) -> str:
    x, rate = files.read_clip(tree / clip["file"])
    y0, scale = k * ROW + ROW / 2, ROW / 2 - 2
    rms = 10 ** (level.TARGET_DB / 20) * 1.414 * scale
    name = clip["file"].removeprefix("Game/Sound/")
    return (f'<rect x="{LABEL}" y="{y0 - rms:.1f}" width="{WIDTH - LABEL}" height="{2 * rms:.1f}" '
            f'fill="#e8f0ff"/>'
            f'<path d="{envelope_path(x, y0, scale)}" fill="#3a5a8a"/>'
            f'<text x="4" y="{y0 + 4:.1f}" font-size="12" font-family="sans-serif">'
            f'{name}  {len(x) / rate:.2f} s</text>'
            f'<line x1="0" y1="{(k + 1) * ROW}" x2="{WIDTH}" y2="{(k + 1) * ROW}" stroke="#ccc"/>')


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    tree, out = Path(sys.argv[1]), Path(sys.argv[2])
    kinds = set(sys.argv[3:]) or {"music", "effect", "loop", "voice"}
    clips = json.loads((tree / "Game/Sound/clips.json").read_text(encoding="utf-8"))["clips"]
    clips = [c for c in clips if c["kind"] in kinds]
    rows = "".join(row(c, tree, k) for k, c in enumerate(clips))
    out.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" '
                   f'height="{ROW * len(clips)}"><rect width="100%" height="100%" fill="white"/>'
                   f'{rows}</svg>\n', encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
