"""Generated bodies: pictures, videos, gzip variants and the streamed oversized answers."""

import gzip
import hashlib
import struct
import threading
import zlib

MAX_PICTURE_SIDE = 2048
VIDEO_BYTES = 256 * 1024
HUGE_BYTES = 200 * 1024 * 1024
BOMB_BYTES = 1024 * 1024 * 1024
CHUNK = 64 * 1024


def _png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def _png(width, height, rows):
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", header) +
            _png_chunk(b"IDAT", rows) + _png_chunk(b"IEND", b""))


def _colours(name):
    digest = hashlib.sha256(name.encode("utf-8")).digest()
    light = bytes(128 + b // 2 for b in digest[0:3])
    dark = bytes(b // 2 for b in digest[3:6])
    return light, dark


def picture(width, height, name):
    """A checkerboard PNG in two colours taken from the name (the same name, the same picture)."""
    light, dark = _colours(name)
    square = max(8, min(width, height) // 8)
    cells = (width + square - 1) // square
    row_a = (b"".join((light if c % 2 == 0 else dark) * square for c in range(cells)))[:width * 3]
    row_b = (b"".join((dark if c % 2 == 0 else light) * square for c in range(cells)))[:width * 3]
    raw = b"".join(b"\x00" + (row_a if (y // square) % 2 == 0 else row_b) for y in range(height))
    return _png(width, height, zlib.compress(raw, 6))


def png_claiming(width, height):
    """A PNG whose header says width x height; its data holds a single row."""
    return _png(width, height, zlib.compress(b"\x00" * 64))


def video(name):
    """Deterministic bytes for a video name (SHA-256 in counter mode)."""
    seed = name.encode("utf-8")
    blocks = (hashlib.sha256(seed + struct.pack(">I", i)).digest() for i in range(VIDEO_BYTES // 32))
    return b"".join(blocks)


def gzipped(data):
    return gzip.compress(data, mtime=0)


def truncated_gzip(data):
    """The stream without its last half (and so without its trailer)."""
    whole = gzipped(data)
    return whole[:max(10, len(whole) // 2)] if len(whole) > 20 else whole[:-8]


def bad_crc(data):
    whole = bytearray(gzipped(data))
    whole[-8] ^= 0xFF  # first byte of the CRC32 trailer
    return bytes(whole)


_bomb_lock = threading.Lock()
_bomb = None


def bomb():
    """A single gzip member of BOMB_BYTES zeros, about 1 MiB, built once.

    A full flush leaves deflate without history, so every 1 MiB of zeros compresses to the
    same bytes; the member is that block repeated, without compressing a whole GiB.
    """
    global _bomb
    with _bomb_lock:
        if _bomb is None:
            step = 1024 * 1024
            compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
            block = compressor.compress(bytes(step)) + compressor.flush(zlib.Z_FULL_FLUSH)
            tail = compressor.flush(zlib.Z_FINISH)
            crc = 0
            zeros = bytes(step)
            for _ in range(BOMB_BYTES // step):
                crc = zlib.crc32(zeros, crc)
            header = b"\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\xff"
            trailer = struct.pack("<II", crc, BOMB_BYTES & 0xFFFFFFFF)
            _bomb = header + block * (BOMB_BYTES // step) + tail + trailer
        return _bomb


def huge_chunks(total=HUGE_BYTES):
    """A JSON object padded with spaces to `total` bytes, in CHUNK pieces, never whole in memory."""
    head, tail = b'{"Result":0', b"}"
    yield head
    padding = total - len(head) - len(tail)
    spaces = b" " * CHUNK
    while padding > 0:
        piece = spaces[:min(CHUNK, padding)]
        padding -= len(piece)
        yield piece
    yield tail
