#!/usr/bin/env python3
"""Draws the pictures of the wizards: the status pictures of the overview (failed, saved, absent,
working) in the three sizes the program carries (16, 24 and 32 pixels for 100, 150 and 200 per
cent) and the pictograms of the title bands (backup, automation, restore; white and black for
light and dark bands). Run it from this folder; the PNG files are checked in next to it."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
from png_drawing import near_segment, png, render  # noqa: E402

SUPER = 6  # supersampling for smooth edges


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


def restore_pictogram(colour):
    """A tray with an arrow coming up out of it."""
    lines = [(0.14, 0.56, 0.14, 0.86), (0.14, 0.86, 0.86, 0.86), (0.86, 0.86, 0.86, 0.56),
             (0.5, 0.70, 0.5, 0.12), (0.30, 0.32, 0.5, 0.10), (0.70, 0.32, 0.5, 0.10)]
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
            png(f"{name}_{suffix}.png", size, size, render(size, shade, SUPER))
    for tone, colour in (("white", (255, 255, 255)), ("black", (0, 0, 0))):
        png(f"WizardBackup_{tone}.png", 64, 64, render(64, backup_pictogram(colour), SUPER))
        png(f"WizardAutomat_{tone}.png", 64, 64, render(64, automat_pictogram(colour), SUPER))
        png(f"WizardRestore_{tone}.png", 64, 64, render(64, restore_pictogram(colour), SUPER))
