#!/usr/bin/env python3
"""Writes the plain-colour images into Resources/Images/ui: black.png and white.png.

The files in Resources/ are what the game reads; this script is how they were made.
Run it from anywhere: python3 tools/make_plain_images.py

Each image is a 64 x 64 square of one opaque colour, an 8-bit RGB PNG with no
other chunk than IHDR, IDAT and IEND, so that the same input always gives the same
bytes. The screens scale them over the whole screen (W / 64 by H / 64) and set the
opacity themselves: black.png darkens behind the modal panels and the loading
overlay, white.png is the white fade into a bonus run. Their size must stay the one
Resources/image_manifest.txt lists (64 64).
"""

import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Images", "ui")
SIZE = 64
IMAGES = {"black.png": (0, 0, 0), "white.png": (255, 255, 255)}


def chunk(tag, body):
    return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)


def plain_png(colour, size=SIZE):
    row = b"\x00" + bytes(colour) * size  # filter 0 on every row
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(row * size, 9)) +
            chunk(b"IEND", b""))


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, colour in IMAGES.items():
        path = os.path.join(ROOT, name)
        with open(path, "wb") as f:
            f.write(plain_png(colour))
        print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main()
