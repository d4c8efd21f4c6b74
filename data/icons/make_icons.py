#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the window icon: a blue tile with a white box above a light-green box and a pair of
arrows between them, the two boxes the program converts between. Writes it as two 32 by 32
palette PNGs, one with 16 colours (bit depth 4) and one with 256 (bit depth 8).

Standard library only. Run from any folder; the files land next to this script."""

import os
import struct
import zlib

SIZE = 32
SUPERSAMPLE = 4  # the 256-colour picture smooths edges and the tile's shading

TRANSPARENT = (0, 0, 0, 0)
TILE_TOP = (70, 130, 225, 255)
TILE_BOTTOM = (30, 80, 175, 255)
OUTLINE = (20, 40, 90, 255)
WHITE = (255, 255, 255, 255)
GREEN = (236, 255, 236, 255)
INK = (60, 60, 70, 255)
ARROW = (255, 210, 60, 255)


def inside_rounded(x, y, left, top, right, bottom, radius):
    """Whether the point lies in the rectangle with rounded corners."""
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 and left <= x <= right and top <= y <= bottom


def arrow(x, y, centre, tip, tail):
    """Whether the point lies in a vertical arrow from `tail` to `tip` around `centre`."""
    down = tip > tail
    along = (y - tail) if down else (tail - y)
    length = abs(tip - tail)
    if not 0 <= along <= length:
        return False
    head = 3.0
    if along >= length - head:
        half = (length - along) * 1.1
    else:
        half = 1.0
    return abs(x - centre) <= half


def colour_at(x, y, shaded):
    """The colour of the point (x, y) in pixel units, 0..32."""
    if not inside_rounded(x, y, 0.5, 0.5, 31.5, 31.5, 5.0):
        return TRANSPARENT
    for top, fill in ((3.0, WHITE), (20.0, GREEN)):
        if 3.0 <= x <= 29.0 and top <= y <= top + 9.0:
            inner = 4.0 <= x <= 28.0 and top + 1.0 <= y <= top + 8.0
            if not inner:
                return OUTLINE
            if 7.0 <= x <= 16.0 and top + 4.0 <= y <= top + 5.0:
                return INK
            return fill
    if arrow(x, y, 11.0, 12.5, 19.5) or arrow(x, y, 21.0, 19.5, 12.5):
        return ARROW
    if not shaded:
        return TILE_TOP
    t = y / SIZE
    return tuple(round(a + (b - a) * t) for a, b in zip(TILE_TOP, TILE_BOTTOM))


def render(shaded):
    """The picture as rows of RGBA tuples."""
    samples = SUPERSAMPLE if shaded else 1
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            total = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at(px + (sx + 0.5) / samples, py + (sy + 0.5) / samples, shaded)
                    # Premultiplied, so that transparent samples do not darken the edges.
                    for i in range(3):
                        total[i] += c[i] * c[3]
                    total[3] += c[3]
            alpha = total[3] / samples ** 2
            if total[3] == 0:
                row.append(TRANSPARENT)
            else:
                row.append(tuple(round(total[i] / total[3]) for i in range(3)) + (round(alpha),))
        rows.append(row)
    return rows


def quantise(rows, limit, step):
    """Maps the picture onto at most `limit` colours, rounding channels to `step`."""
    while True:
        def snap(c):
            return tuple(min(255, round(v / step) * step) for v in c) if c[3] else TRANSPARENT
        palette = sorted({snap(c) for row in rows for c in row}, key=lambda c: (c[3] != 0, c))
        if len(palette) <= limit:
            index = {c: i for i, c in enumerate(palette)}
            return palette, [[index[snap(c)] for c in row] for row in rows]
        step *= 2


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def write_png(path, palette, pixels, depth):
    entries = 1 << depth
    palette = palette + [(0, 0, 0, 255)] * (entries - len(palette))
    raw = bytearray()
    per_byte = 8 // depth
    for row in pixels:
        raw.append(0)  # no filter
        for i in range(0, SIZE, per_byte):
            byte = 0
            for j in range(per_byte):
                byte = (byte << depth) | row[i + j]
            raw.append(byte)
    alphas = bytes(c[3] for c in palette)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, depth, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(c[:3]) for c in palette))
    png += chunk(b"tRNS", alphas.rstrip(b"\xff") or b"\xff")
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, shaded, depth in (("glyphora-32-16.png", False, 4), ("glyphora-32-256.png", True, 8)):
        palette, pixels = quantise(render(shaded), 1 << depth, 1)
        write_png(os.path.join(here, name), palette, pixels, depth)


if __name__ == "__main__":
    main()
