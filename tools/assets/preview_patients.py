#!/usr/bin/env python3
"""Contact sheets of the generated art, for looking at it:
    preview_patients.py OUT_DIR   writes patients.svg (both figures of every patient,
                         the open mouth with its teeth) and rooms.svg."""
from __future__ import annotations

import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from art_svg import Pic, compose  # noqa: E402
from art import patients, patient_sheet as sheet  # noqa: E402


def main() -> int:
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    (out / "patients.svg").write_text(sheet.patients_sheet())
    if len(sys.argv) > 2:
        (out / "patient.svg").write_text(sheet.patients_sheet([sys.argv[2]]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
