#!/usr/bin/env python3
"""Contact sheets of the generated art, for looking at it:
    preview_patients.py OUT_DIR [PATIENT...]
writes patients.svg (both figures of every patient; every other one with its
mouth open and teeth in), mouths.svg (every treatment figure with its teeth),
scans.svg (the scan pictures with their spots), room.svg (the waiting room with patients at their
places), door.svg (the nine door frames), props.svg (treatment room, chair,
table, buttons, icon, effects, teeth, scans) and one sheet per named patient.
Rasterise with build/tools/svg2png to look at them."""
from __future__ import annotations

import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from art import patient_sheet as sheet  # noqa: E402


def main() -> int:
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    (out / "patients.svg").write_text(sheet.patients_sheet())
    (out / "mouths.svg").write_text(sheet.mouths_sheet())
    (out / "scans.svg").write_text(sheet.scans_sheet())
    (out / "room.svg").write_text(sheet.room_sheet())
    (out / "door.svg").write_text(sheet.door_sheet())
    (out / "props.svg").write_text(sheet.props_sheet())
    for name in sys.argv[2:]:
        (out / f"{name}.svg").write_text(sheet.patients_sheet([name]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
