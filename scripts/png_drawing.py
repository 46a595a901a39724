"""Drawing helpers of the scripts that make the program's small pictures: a shape is a function
shade(x, y) over 0..1 coordinates, rendered with supersampling into an RGBA PNG."""
import math
import struct
import zlib


def png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def render(size, shade, supersample):
    """shade(x, y) -> (r, g, b) opaque, (r, g, b, a) or None for transparent; averaged over
    supersample x supersample points per pixel."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(supersample):
                for sx in range(supersample):
                    colour = shade((x + (sx + 0.5) / supersample) / size, (y + (sy + 0.5) / supersample) / size)
                    if colour is None:
                        continue
                    a = colour[3] if len(colour) == 4 else 1
                    acc[0] += colour[0] * a
                    acc[1] += colour[1] * a
                    acc[2] += colour[2] * a
                    acc[3] += a
            alpha = acc[3] / (supersample * supersample)
            colour = [round(c / acc[3]) for c in acc[:3]] if alpha > 0 else [0, 0, 0]
            row.append((*colour, round(alpha * 255)))
        rows.append(row)
    return rows


def near_segment(x, y, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2
