"""Whole headless runs against the development backend: the backend on a free port, the
development configuration pointed at it, and a run's trace."""
import json
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DEV = ROOT / "resources" / "Tambro" / "config.dev.json"
BACKEND = ROOT / "tools" / "devbackend" / "run"


class Backend:
    """The development backend for one check; `kids_mode` is its init answer's K."""

    def __init__(self, work: Path, kids_mode: int = 1):
        self.process = subprocess.Popen([str(BACKEND), "--port", "0", "--quiet", "--kids-mode", str(kids_mode)],
                                        stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().strip()
        assert self.url.startswith("http://127.0.0.1:"), self.url
        config = json.loads(DEV.read_text())
        config["backend"] = {k: v.replace("http://127.0.0.1:8765", self.url) for k, v in config["backend"].items()}
        self.config = work / f"config-{kids_mode}.json"
        self.config.write_text(json.dumps(config))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait(timeout=30)


def play(binary: str, work: Path, name: str, config: Path, *args: str) -> list[dict]:
    """A headless run with this configuration and its own data folder unless `args` names one; its trace."""
    trace = work / f"{name}.jsonl"
    data = () if "--data-dir" in args else ("--data-dir", str(work / name))
    done = subprocess.run([binary, "--headless", "--config", str(config), *data, *args, "--events", str(trace)],
                          capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, (name, done.returncode, done.stderr[-3000:])
    errors = [line for line in done.stderr.splitlines() if line.startswith("[error]")]
    assert not errors, (name, errors[:10])
    return [json.loads(line) for line in trace.read_text().splitlines()]


def tap_script(work: Path, name: str, taps: list[tuple[float, dict]]) -> Path:
    """An input script with a tap (down, up 0.05 s later) at each (time, target)."""
    script = work / f"{name}.taps.jsonl"
    script.write_text("".join(json.dumps({"t": t + dt, "type": kind, "finger": 0, "x": at["x"], "y": at["y"]}) + "\n"
                              for t, at in taps for dt, kind in ((0, "down"), (0.05, "up"))))
    return script
