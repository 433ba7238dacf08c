#!/usr/bin/env python3
"""Checks the host's pictures: check_pictures.py DIR COUNT WIDTH HEIGHT.

Passes when DIR holds exactly COUNT PNG files, each WIDTH x HEIGHT and not
blank (more than one colour). Reads 8-bit RGB and RGBA PNGs, as the host writes them.
"""
import os
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, width, height, depth, kind, idat = 8, 0, 0, 0, 0, b""
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind = struct.unpack(">IIBB", body[:10])
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    if depth != 8 or kind not in (2, 6):
        raise ValueError("not 8-bit RGB or RGBA")
    return width, height, 3 if kind == 2 else 4, zlib.decompress(idat)


def distinct_colours(width, height, channels, raw):
    stride = width * channels
    previous = bytearray(stride)
    colours = set()
    pos = 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        for x in range(0, stride, channels * 7):  # a sample of every seventh pixel is enough
            colours.add(bytes(line[x:x + 3]))
        if len(colours) > 1:
            return len(colours)
        previous = line
    return len(colours)


def main():
    folder, count, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    names = sorted(n for n in os.listdir(folder) if n.endswith(".png"))
    ok = len(names) == count
    if not ok:
        print("check_pictures: %d pictures in %s instead of %d" % (len(names), folder, count))
    for name in names:
        w, h, channels, raw = read_png(os.path.join(folder, name))
        blank = distinct_colours(w, h, channels, raw) <= 1
        good = (w, h) == (width, height) and not blank
        print("check_pictures: %s %dx%d%s %s" % (name, w, h, " blank" if blank else "", "ok" if good else "BAD"))
        ok = ok and good
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
