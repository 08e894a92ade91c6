#!/usr/bin/env python3
"""Writes the grid's sort arrows BBUP, BBDOWN and the blank NON into resources/controls/.

Each picture is 8 x 9 pixels: an engraved triangle (left and top edges dark grey, right and
bottom edges white) on silver, with a silver row at the top and at the bottom.
Each is also written at twice the size (@2x) for a HiDPI screen.
Run it again after changing a picture here; the PNGs are committed.
"""
import pathlib
import struct
import zlib

SILVER = (192, 192, 192)
DARK = (128, 128, 128)
WHITE = (255, 255, 255)
COLOURS = {".": SILVER, "d": DARK, "w": WHITE}

# Rows 0 and 8 are the silver margins.
PICTURES = {
    "BBUP": [
        "........",
        "...dw...",
        "..d..w..",
        "..d..w..",
        ".d....w.",
        ".d....w.",
        "d......w",
        "wwwwwwww",
        "........",
    ],
    "BBDOWN": [
        "........",
        "dddddddw",
        "d......w",
        ".d....w.",
        ".d....w.",
        "..d..w..",
        "..d..w..",
        "...dw...",
        "........",
    ],
    "NON": ["........"] * 9,
}


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    width, height = len(rows[0]), len(rows)
    raw = b"".join(b"\0" + b"".join(bytes(COLOURS[p]) for p in row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "resources" / "controls"
    folder.mkdir(parents=True, exist_ok=True)
    for name, rows in PICTURES.items():
        assert len(rows) == 9 and all(len(r) == 8 for r in rows), name
        (folder / f"{name}.png").write_bytes(png(rows))
        # Twice the size for a HiDPI screen: each pixel a 2 x 2 block, as sharp as the original.
        doubled = [row.replace(".", "..").replace("d", "dd").replace("w", "ww") for row in rows for _ in (0, 1)]
        (folder / f"{name}@2x.png").write_bytes(png(doubled))


if __name__ == "__main__":
    main()
