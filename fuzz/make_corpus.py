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
                    '"Entrance":{"Id":0,"Feeds":[1,2]},"Exit":{"Id":9},'
                    '"Pens":[{"Id":1,"Depth":0.25,"Animals":["penguin","seal"],"Pens":[{"Id":2}]},{"Id":3}],'
                    '"Unknown":{"x":[null,1e10]}}',
        "edges.json": '{"Count":-2147483648,"Opened":-9223372036854775808,"Area":3.4028234e38,'
                      '"Entrance":{"Feeds":[2147483647],"Depth":-1.17549435e-38}}',
        "empty.json": "{}",
        "wrong_type.json": '{"Pens":[{"Id":1.5}]}',
    },
    "TOrvex_InitFuzz": {
        "full.json": '{"G":{"P":"https://pic.example","RD":"https://click.example","V":"https://video.example",'
                     '"SessionPeriod":45,"K":1,"F":3,"PV":"2.1","CR":2,"Banner_IO_Screen_H":90,'
                     '"Banner_IO_Screen_W":728,"Banner_Icon_H":64,"Banner_Screen_H":100,"Banner_Screen_W":640.5,'
                     '"Inter_Icon_H":128,"Inter_Screen_H":1280,"Inter_Screen_W":720},'
                     '"R":{"I":false,"D":4,"S":1,"N":1766553600},"A":{"N":1766640000,"Q":12},"E":"",'
                     '"Q":[{"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":38,"P":2}]}]}',
        "error.json": '{"E":"x","G":{"SessionPeriod":60}}',
        "zero_period.json": '{"G":{"SessionPeriod":0,"Banner_Screen_H":-1}}',
        "no_settings.json": '{"Q":[]}',
        "wrong_type.json": '{"G":{"K":true}}',
    },
    "TOrvex_ScenarioFuzz": {
        "queues.json": '{"Q":[{"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":38,"P":2}]},'
                       '{"A":1,"R":[{"U":5,"A":0,"L":1,"V":0,"S":3,"P":2,"B":[{"Y":"cr-1","C":"c/1","S":"s/1.png",'
                       '"I":"i/1.png","V":"v/1.mp4","T":"Title","D":"Desc"}]}]},'
                       '{"A":3,"R":[{"T":"Top","D":"Top desc","I":"top.png","C":"top/click","Y":"gt-9","iP":1,'
                       '"iB":0,"R":4}]}]}',
        "edges.json": '{"Q":[{"A":-2147483648,"R":[{"U":2147483647,"L":0}]}]}',
        "empty.json": "{}",
        "wrong_type.json": '{"Q":[{"R":[{"B":[{"Y":7}]}]}]}',
    },
    # The first byte picks the kind (value % 6 - 2) and the default flag (0x40).
    "TOrvex_ScenarioRulesFuzz": {
        "select.json": '\x00{"Q":[{"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":38,"P":2},{"U":1,"A":0,"L":1,'
                       '"B":[{"Y":"a"},{"Y":"b"}]}]},{"A":3,"R":[{"Y":"g","iP":1}]},{"A":1,"R":[{"A":9,"L":1}]}]}',
        "banner_bad_price.json": '\x02{"Q":[{"A":0,"R":[{"U":0,"A":4,"L":2,"P":3},{"A":10,"L":1}]}]}',
        "default_empty.json": 'E',  # an interstitial default parse
        "unreadable.json": '\x01[1,2]',
    },
    "RewardRateEventsFuzz": {
        "reward.json": '{"I":false,"D":5,"S":2,"N":1766560000}',
        "ignored.json": '{"I":true,"D":5}',
        "rate.json": '{"N":1766640000,"Q":31}',
        "events.json": '{"Result":3}',
        "negative.json": '{"Result":-1}',
        "wrong_type.json": '{"Result":"3","D":1.5}',
        "empty.json": "",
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
