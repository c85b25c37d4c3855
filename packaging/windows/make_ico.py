#!/usr/bin/env python3
"""Writes a Windows .ico from square PNG files, one image per size, each stored as the PNG it is
(Windows Vista and later read PNG entries; the sizes here are 16, 32, 48 and 256)."""
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("not a PNG file")
    return struct.unpack(">II", data[16:24])


def main():
    out, *pngs = sys.argv[1:]
    images = [open(p, "rb").read() for p in pngs]
    header = struct.pack("<HHH", 0, 1, len(images))
    entries = b""
    offset = 6 + 16 * len(images)
    for data in images:
        w, h = png_size(data)
        if w != h or w > 256:
            raise SystemExit(f"an icon image must be square and at most 256 px, not {w}x{h}")
        # 0 stands for 256 in the one-byte width and height.
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(out, "wb") as f:
        f.write(header + entries + b"".join(images))


if __name__ == "__main__":
    main()
