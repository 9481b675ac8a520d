"""The Debian package: made by CPack from this build, unpacked into a scratch
root with dpkg -x, its installed binary played headless, lintian without errors.

usage: check.py CPACK BUILD_DIR WORK_DIR
"""
from __future__ import annotations

import gzip
import os
import shutil
import struct
import subprocess
import sys
from pathlib import Path

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
RUN_TIMEOUT = 300  # seconds of wall clock; the run itself is bounded by --seconds of game time


def fail(message: str):
    print(f"package: FAIL: {message}")
    sys.exit(1)


def run(args, **kw) -> subprocess.CompletedProcess:
    return subprocess.run([str(a) for a in args], capture_output=True, text=True, **kw)


def make_package(cpack: str, build: Path, out: Path) -> Path:
    r = run([cpack, "--config", build / "CPackConfig.cmake", "-B", out])
    if r.returncode != 0:
        fail(f"cpack failed:\n{r.stdout}{r.stderr}")
    debs = sorted(out.glob("toothyzoo_*.deb"))
    if len(debs) != 1:
        fail(f"expected one .deb in {out}, found {debs}")
    deb = debs[0]
    print(f"package: {deb.name}, {deb.stat().st_size / 1e6:.1f} MB")
    return deb


def check_control(deb: Path):
    depends = run(["dpkg-deb", "-f", deb, "Depends"]).stdout
    print(f"package: Depends: {depends.strip()}")
    # Library packages come from what the binary links; the font is named by hand.
    for needed in ("libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsqlite3-0", "libc6", "fonts-dejavu-core"):
        if needed not in depends:
            fail(f"Depends lacks {needed}")
    for field, value in (("Package", "toothyzoo"), ("Section", "games"), ("Architecture", None)):
        got = run(["dpkg-deb", "-f", deb, field]).stdout.strip()
        if not got or (value and got != value):
            fail(f"control field {field} is {got!r}")


def png_size(path: Path) -> tuple[int, int]:
    head = path.read_bytes()[:24]
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def check_files(root: Path):
    usr = root / "usr"
    wanted = [usr / "games/toothyzoo", usr / "share/toothyzoo/Game/Scene/game.json",
              usr / "share/toothyzoo/App/icon.svg", usr / "share/applications/toothyzoo.desktop",
              usr / "share/icons/hicolor/scalable/apps/toothyzoo.svg", usr / "share/man/man6/toothyzoo.6.gz",
              usr / "share/doc/toothyzoo/copyright", usr / "share/doc/toothyzoo/changelog.gz"]
    for path in wanted:
        if not path.is_file():
            fail(f"missing {path.relative_to(root)}")
    if (usr / "share/toothyzoo/.manifest.json").exists():
        fail("the asset build's manifest was packaged")
    for size in ICON_SIZES:
        png = usr / f"share/icons/hicolor/{size}x{size}/apps/toothyzoo.png"
        if not png.is_file() or png_size(png) != (size, size):
            fail(f"icon {png.relative_to(root)} is missing or not {size}x{size}")
    sections = run(["readelf", "-S", "-W", usr / "games/toothyzoo"]).stdout
    if ".symtab" in sections or ".debug_info" in sections:
        fail("the installed binary is not stripped")
    man = gzip.decompress((usr / "share/man/man6/toothyzoo.6.gz").read_bytes()).decode()
    if not man.startswith(".\\\"") or '.TH TOOTHYZOO "6"' not in man or "\\-\\-autoplay" not in man:
        fail(f"the manual page is not the game's, in section 6, with its options:\n{man[:400]}")
    r = run(["desktop-file-validate", usr / "share/applications/toothyzoo.desktop"])
    if r.returncode != 0 or r.stdout.strip():
        fail(f"desktop entry:\n{r.stdout}{r.stderr}")


def play(binary: Path, work: Path, *args) -> subprocess.CompletedProcess:
    """A headless run of the installed binary, with its user folders in `work`
    and started from elsewhere, so that only its own folder leads to its data."""
    env = {**os.environ, "SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy", "HOME": str(work / "home"),
           "XDG_DATA_HOME": str(work / "xdg-data"), "XDG_CACHE_HOME": str(work / "xdg-cache")}
    (work / "home").mkdir(parents=True, exist_ok=True)
    # As fast as it can, where the binary can also pace itself to the wall clock.
    fast = ["--no-realtime"] if "--no-realtime" in run([binary, "--help"]).stdout else []
    return run([binary, "--headless", *fast, *args], env=env, cwd=work / "home", timeout=RUN_TIMEOUT)


def check_installed_run(root: Path, work: Path):
    binary = root / "usr/games/toothyzoo"
    shot = work / "shot.png"
    r = play(binary, work, "--autoplay", "1", "--seconds", "600", "--screenshot", f"600:{shot}")
    print(r.stdout, end="")
    errors = [line for line in r.stderr.splitlines() if line.startswith("[error]")]
    if r.returncode != 0 or "treatment 1/1" not in r.stdout or errors:
        fail(f"installed run: exit {r.returncode}\n{r.stdout}{r.stderr}")
    if png_size(shot) != (1280, 720):
        fail("the installed run's screenshot is not 1280x720")
    if not (work / "xdg-data/toothyzoo/prefs.sqlite").is_file():
        fail("settings are not in the XDG data folder")
    rasters = list((work / "xdg-cache/toothyzoo").glob("rasters-*/*/*"))
    if not rasters:
        fail("no rasters in the XDG cache folder")

    # The binary reads the installed tree, not the build tree it was made in:
    # take a file out of the installed one and the run misses it.
    scene = root / "usr/share/toothyzoo/Game/Scene/game.json"
    aside = work / "game.json"
    shutil.move(scene, aside)
    r = play(binary, work, "--frames", "300")
    shutil.move(aside, scene)
    if "missing resource: Game/Scene/game" not in r.stderr:
        fail(f"the installed binary did not read its installed tree:\n{r.stderr}")


def check_lintian(deb: Path):
    r = run(["lintian", "--fail-on", "error", deb])
    tags = [line for line in r.stdout.splitlines() if line[:2] in ("E:", "W:")]
    print("package: lintian: " + ("no errors or warnings" if not tags else f"{len(tags)} tags"))
    for line in tags:
        print(f"  {line}")
    if r.returncode != 0 or any(line.startswith("E:") for line in tags):
        fail(f"lintian reports errors:\n{r.stdout}{r.stderr}")


def main() -> int:
    cpack, build, work = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    deb = make_package(cpack, build, work / "out")
    check_control(deb)
    root = work / "root"
    r = run(["dpkg", "-x", deb, root])
    if r.returncode != 0:
        fail(f"dpkg -x: {r.stderr}")
    check_files(root)
    check_installed_run(root, work)
    check_lintian(deb)
    print("package: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
