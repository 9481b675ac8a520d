"""Screenshots and the gallery from whole runs: --screenshot saves each asked
frame at the offscreen size; a frame the run never reaches or a file that
cannot be written fails the run; --gallery saves a contact sheet, and --places
one of every patient's placements (a cell of two shots per patient, without
errors on the way).
Usage: check.py <toothyzoo> <work dir>"""
import shutil
import struct
import subprocess
import sys
from pathlib import Path


def png_size(path: Path) -> tuple[int, int]:
    data = path.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", data[16:24])


def main() -> int:
    binary, work = sys.argv[1], Path(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    demo = [binary, "--headless", "--demo", "--size", "640x360", "--frames", "30"]
    run = subprocess.run(demo + ["--screenshot", f"2:{work}/early.png", "--screenshot", f"30:{work}/last.png"],
                         capture_output=True, text=True, timeout=120)
    assert run.returncode == 0, run.stderr
    for name in ("early", "last"):
        assert png_size(work / f"{name}.png") == (640, 360), name
    assert (work / "early.png").read_bytes() != (work / "last.png").read_bytes(), "the demo moves between frames"

    # A screenshot that never came, or that cannot be written, fails the run with a message;
    # the ones that could be saved still are.
    for shot, why in ((f"99:{work}/never.png", "the run ended before frame 99"),
                      (f"5:{work}/no/such/folder/shot.png", "cannot save screenshot")):
        (work / "kept.png").unlink(missing_ok=True)
        run = subprocess.run(demo + ["--screenshot", f"3:{work}/kept.png", "--screenshot", shot],
                             capture_output=True, text=True, timeout=120)
        assert run.returncode != 0, f"{shot}: exit 0"
        assert why in run.stderr and shot.split(":", 1)[1] in run.stderr, run.stderr
        assert png_size(work / "kept.png") == (640, 360), shot
    assert not (work / "never.png").exists()

    sheet = work / "gallery.png"
    run = subprocess.run([binary, "--gallery", str(sheet)], capture_output=True, text=True, timeout=300)
    assert run.returncode == 0, run.stderr
    w, h = png_size(sheet)
    assert w >= 4 * 180 and h > 48, (w, h)

    places = work / "places.png"
    run = subprocess.run([binary, "--headless", "--places", str(places)], capture_output=True, text=True,
                         timeout=300)
    assert run.returncode == 0, run.stderr
    assert "[error]" not in run.stdout + run.stderr, run.stdout + run.stderr
    w, h = png_size(places)
    assert (w, h) == (3 * 800, 7 * 300), (w, h)
    print("screenshots, gallery and places ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
