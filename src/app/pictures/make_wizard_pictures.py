#!/usr/bin/env python3
"""Draws the pictures of the backup wizard: the status pictures of the backup overview (failed,
saved, absent, working) in the three sizes the program carries (16, 24 and 32 pixels for 100, 150
and 200 per cent) and the pictograms of its title band (backup and automation, white and black for
light and dark bands). Run it from this folder; the PNG files are checked in next to it."""
import math
import struct
import zlib

SUPER = 6  # supersampling for smooth edges


def png(path, size, pixels):
    raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def render(size, shade):
    """shade(x, y) -> (r, g, b, a) in 0..1 coordinates, or None for transparent."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SUPER):
                for sx in range(SUPER):
                    colour = shade((x + (sx + 0.5) / SUPER) / size, (y + (sy + 0.5) / SUPER) / size)
                    if colour is None:
                        continue
                    acc[0] += colour[0]
                    acc[1] += colour[1]
                    acc[2] += colour[2]
                    acc[3] += 1
            alpha = acc[3] / (SUPER * SUPER)
            colour = [round(c / acc[3]) for c in acc[:3]] if acc[3] else [0, 0, 0]
            row.append((*colour, round(alpha * 255)))
        rows.append(row)
    return rows


def near_segment(x, y, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2


def strokes(colour, lines, width):
    def shade(x, y):
        return colour if any(near_segment(x, y, *line, width) for line in lines) else None
    return shade


failed = strokes((205, 32, 32), [(0.22, 0.22, 0.78, 0.78), (0.78, 0.22, 0.22, 0.78)], 0.19)
saved = strokes((30, 140, 50), [(0.14, 0.54, 0.40, 0.80), (0.40, 0.80, 0.88, 0.22)], 0.19)
absent = strokes((128, 128, 128), [(0.22, 0.5, 0.78, 0.5)], 0.17)


def working(x, y):
    """An hourglass: dark frame bars, glass outline, amber sand settling in the lower half."""
    frame = (40, 70, 120)
    sand = (230, 150, 20)
    if 0.16 <= x <= 0.84 and (0.06 <= y <= 0.16 or 0.84 <= y <= 0.94):
        return frame
    half = abs(y - 0.5)  # the glass is narrow in the middle
    inner = 0.05 + half * 0.62
    if 0.16 < y < 0.84 and abs(x - 0.5) <= inner + 0.07:
        if abs(x - 0.5) > inner - 0.02:
            return frame
        if y > 0.62 or (y < 0.5 and y > 0.30):
            return sand
        return None
    return None


def backup_pictogram(colour):
    """A tray with an arrow going down into it."""
    lines = [(0.14, 0.56, 0.14, 0.86), (0.14, 0.86, 0.86, 0.86), (0.86, 0.86, 0.86, 0.56),
             (0.5, 0.10, 0.5, 0.62), (0.30, 0.44, 0.5, 0.64), (0.70, 0.44, 0.5, 0.64)]
    return strokes(colour, lines, 0.09)


def automat_pictogram(colour):
    """A clock."""
    def shade(x, y):
        r = math.hypot(x - 0.5, y - 0.5)
        if 0.33 <= r <= 0.42:
            return colour
        if near_segment(x, y, 0.5, 0.5, 0.5, 0.24, 0.085) or near_segment(x, y, 0.5, 0.5, 0.68, 0.58, 0.085):
            return colour
        return None
    return shade


if __name__ == "__main__":
    for name, shade in (("StatusFailed", failed), ("StatusSaved", saved), ("StatusAbsent", absent),
                        ("StatusWorking", working)):
        for suffix, size in (("100", 16), ("150", 24), ("200", 32)):
            png(f"{name}_{suffix}.png", size, render(size, shade))
    for tone, colour in (("white", (255, 255, 255)), ("black", (0, 0, 0))):
        png(f"WizardBackup_{tone}.png", 64, render(64, backup_pictogram(colour)))
        png(f"WizardAutomat_{tone}.png", 64, render(64, automat_pictogram(colour)))
