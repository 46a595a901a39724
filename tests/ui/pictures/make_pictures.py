#!/usr/bin/env python3
"""Draws the pictures of the UI gallery (tests/ui): an archive emblem in the three sizes the
program carries (100, 150 and 200 per cent), two status pictures and the side-menu button in white
and black. Run it from this folder; the PNG files are checked in next to it."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
from png_drawing import near_segment, png, render  # noqa: E402

SUPER = 4  # supersampling for smooth edges


def inside_rounded(x, y, x0, y0, x1, y1, radius):
    cx = min(max(x, x0 + radius), x1 - radius)
    cy = min(max(y, y0 + radius), y1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 and x0 <= x <= x1 and y0 <= y <= y1


def emblem(x, y):
    """A blue archive box with a white envelope and a green check mark."""
    if near_segment(x, y, 0.56, 0.74, 0.67, 0.85, 0.09) or near_segment(x, y, 0.67, 0.85, 0.90, 0.58, 0.09):
        return (40, 160, 70, 1)
    if (x - 0.72) ** 2 + (y - 0.72) ** 2 <= 0.22 ** 2:
        return (255, 255, 255, 1)
    if inside_rounded(x, y, 0.22, 0.28, 0.78, 0.66, 0.03):
        if near_segment(x, y, 0.24, 0.31, 0.50, 0.50, 0.04) or near_segment(x, y, 0.50, 0.50, 0.76, 0.31, 0.04):
            return (0, 84, 153, 1)
        return (255, 255, 255, 1)
    if inside_rounded(x, y, 0.08, 0.12, 0.92, 0.88, 0.12):
        shade = 1 - 0.35 * y
        return (round(0 * shade), round(110 * shade), round(200 * shade), 1)
    return (0, 0, 0, 0)


def badge(colour, strokes):
    """A round status picture: white strokes on a coloured disc."""
    def shade(x, y):
        if any(near_segment(x, y, *stroke, 0.13) for stroke in strokes):
            return (255, 255, 255, 1)
        if (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.46 ** 2:
            return (*colour, 1)
        return (0, 0, 0, 0)
    return shade


status_ok = badge((34, 139, 34), [(0.27, 0.52, 0.44, 0.69), (0.44, 0.69, 0.75, 0.33)])
status_fail = badge((200, 30, 30), [(0.32, 0.32, 0.68, 0.68), (0.68, 0.32, 0.32, 0.68)])


def menu_bars(colour):
    """The side-menu button: three bars."""
    def shade(x, y):
        for top in (0.22, 0.46, 0.70):
            if 0.16 <= x <= 0.84 and top <= y <= top + 0.09:
                return (*colour, 1)
        return (0, 0, 0, 0)
    return shade


if __name__ == "__main__":
    for suffix, size in (("100", 96), ("150", 144), ("200", 192)):
        png(f"Emblem_{suffix}.png", size, size, render(size, emblem, SUPER))
    png("StatusOk.png", 32, 32, render(32, status_ok, SUPER))
    png("StatusFail.png", 32, 32, render(32, status_fail, SUPER))
    png("MenuWhite.png", 48, 48, render(48, menu_bars((255, 255, 255)), SUPER))
    png("MenuBlack.png", 48, 48, render(48, menu_bars((0, 0, 0)), SUPER))
