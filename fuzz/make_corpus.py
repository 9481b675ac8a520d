#!/usr/bin/env python3
"""Writes the seed corpora (fuzz/corpus/<program>/) from a built resource tree:
small copies of real files. Sound files are cut to what their headers need.
Programs that read text from outside the tree get the small texts of TEXTS.
Usage: fuzz/make_corpus.py [RESOURCE_DIR] (default build/resources)."""
import gzip
import io
import shutil
import struct
import zlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent
RES = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "resources"

COPIES = {
    "InputScriptFuzz": [ROOT / "tests/app/scripted_input/script.jsonl", ROOT / "tests/app/game_flow/tap.jsonl"],
    "SpriteSidecarFuzz": ["Game/Plate/Plate.sprite.json", "Demo/Panel.sprite.json", "Demo/Head.sprite.json"],
    "RigFuzz": ["Demo/Figure.rig.json", "Game/Tray/Tray.rig.json", "Game/Characters/Penguin/Walk.rig.json",
                "Game/Problems/C_ScalpelProblem/Problem.rig.json", "Game/Game/Particle/Burst.rig.json"],
    "AnimatorControllerFuzz": ["Demo/Figure.anim.json", "Game/Zub/Help.anim.json",
                               "Game/Tools/C_Sander/Tool.anim.json", "Game/Characters/Penguin/Game.anim.json"],
    "ParticlesFuzz": ["Demo/Burst.particles.json", "Demo/Sparks.particles.json"],
}
TEXTS = {
    "RecordReaderFuzz": {
        "zoo.json": '{"Count":3,"Opened":1700000000123,"Area":12.5,"Open":true,"Title":"North",'
                    '"Entrance":{"Id":0,"Feeds":[1,2]},'
                    '"Pens":[{"Id":1,"Depth":0.25,"Animals":["penguin","seal"],"Pens":[{"Id":2}]},{"Id":3}],'
                    '"Unknown":{"x":[null,1e10]}}',
        "edges.json": '{"Count":-2147483648,"Opened":-9223372036854775808,"Area":3.4028234e38,'
                      '"Entrance":{"Feeds":[2147483647],"Depth":-1.17549435e-38}}',
        "empty.json": "{}",
        "wrong_type.json": '{"Pens":[{"Id":1.5}]}',
    },
}
WAVS = ["Game/Sound/Music/1.wav", "Game/Sound/Loop/0.wav"]
OGGS = ["Game/Sound/Effect/0.ogg", "Game/Sound/Voice/en/2.ogg"]
GZIP_TEXT = "Demo/Figure.rig.json"


def gzip_member(data, name=None):
    """One member as gzip writes it, with a file name when given."""
    out = io.BytesIO()
    with gzip.GzipFile(filename=name or "", mode="wb", fileobj=out, mtime=0) as f:
        f.write(data)
    return out.getvalue()


def gzip_flagged(data):
    """A member with every optional header field: extra, name, comment and header CRC."""
    head = b"\x1f\x8b\x08\x1e" + bytes(6)
    head += struct.pack("<H", 4) + b"TZ\x00\x00" + b"name\x00" + b"comment\x00"
    head += struct.pack("<H", zlib.crc32(head) & 0xffff)
    body = zlib.compressobj(9, zlib.DEFLATED, -15)
    return head + body.compress(data) + body.flush() + struct.pack("<II", zlib.crc32(data), len(data))


def gzips(text):
    return {
        "text.gz": gzip_member(text),
        "named.gz": gzip_member(text[:200], "Figure.rig.json"),
        "empty.gz": gzip_member(b""),
        "two_members.gz": gzip_member(b"first, ") + gzip_member(b"second"),
        "flagged.gz": gzip_flagged(text[:100]),
    }


def wav_head(data, keep=64):
    """The chunks up to the data chunk, and the first bytes of the data."""
    at = 12
    while at + 8 <= len(data):
        size = struct.unpack_from("<I", data, at + 4)[0]
        if data[at:at + 4] == b"data":
            return data[:at + 8 + keep]
        at += 8 + size + (size & 1)
    return data


def ogg_pages(data):
    at = 0
    while at + 27 <= len(data) and data[at:at + 4] == b"OggS":
        count = data[at + 26]
        size = 27 + count + sum(data[at + 27:at + 27 + count])
        yield data[at:at + size]
        at += size


def ogg_ends(data):
    """The first page (the identification header) and the last (the sample count)."""
    pages = list(ogg_pages(data))
    return pages[0] + pages[-1] if len(pages) > 1 else data


def write(program, name, data):
    folder = HERE / "corpus" / program
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def main():
    for program, files in COPIES.items():
        for f in files:
            src, name = (f, f.name) if isinstance(f, Path) else (RES / f, f.replace("/", "_"))
            write(program, name, src.read_bytes())
    for program, texts in TEXTS.items():
        for name, text in texts.items():
            write(program, name, text.encode())
    for f in WAVS:
        write("WavLengthFuzz", f.replace("/", "_"), wav_head((RES / f).read_bytes()))
    for f in OGGS:
        write("OggLengthFuzz", f.replace("/", "_"), ogg_ends((RES / f).read_bytes()))
    for name, data in gzips((RES / GZIP_TEXT).read_bytes()).items():
        write("GzipFuzz", name, data)


if __name__ == "__main__":
    main()
