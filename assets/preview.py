#!/usr/bin/python3
"""Previews of the two pictures as the window shows them.

    preview.py ASSETS_DIR OUT_DIR

frame_diagram_box.png  the diagram in its 432 x 298 picture box: button face
                       everywhere, the diagram at the top-left corner, each
                       pixel with alpha below 255 blended with the background
                       as the picture box does it (see blend()).
frame_diagram_x2.png   the same, doubled, to read the small lettering.
app_icon.png           the icon at 128, 32 and 16 pixels over button face, and
                       the two small ones again enlarged 4 and 8 times.
Standard library only; the PNG reader knows just the 8-bit RGBA files we draw.
"""

import os
import struct
import sys
import zlib

BUTTON_FACE = (240, 240, 240)
BOX_WIDTH, BOX_HEIGHT = 432, 298


def blend(c, a, b):
    """The picture box's blend of channel c with alpha a over background b:
    c*f + b*(1-f) with f = a*(1/255), truncated toward zero, limited to 0..255;
    alpha 255 leaves the pixel as it is."""
    if a == 255:
        return c
    f = a * (1.0 / 255.0)
    return max(0, min(255, int(c * f + b * (1.0 - f))))


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, ctype, interlace) != (8, 6, 0):
                sys.exit(f"{path}: only 8-bit RGBA, not interlaced")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride, rows, prior = w * 4, [], bytearray(w * 4)
    for y in range(h):
        at = y * (stride + 1)
        kind, row = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        for i in range(stride):
            left = row[i - 4] if i >= 4 else 0
            up = prior[i]
            corner = prior[i - 4] if i >= 4 else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + ((left + up) >> 1)) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                row[i] = (row[i] + pred) & 255
        rows.append([tuple(row[i:i + 4]) for i in range(0, stride, 4)])
        prior = row
    return rows


def read_icon(path):
    """The single 32-bit image of an icon file, rows top to bottom, RGBA."""
    data = open(path, "rb").read()
    _, _, count = struct.unpack("<HHH", data[:6])
    w, h, _, _, _, bpp, size, offset = struct.unpack("<BBBBHHII", data[6:22])
    if count != 1 or bpp != 32:
        sys.exit(f"{path}: expected one 32-bit image")
    w, h = w or 256, h or 256
    pixels = data[offset + 40:offset + 40 + w * h * 4]
    rows = []
    for y in range(h - 1, -1, -1):
        line = pixels[y * w * 4:(y + 1) * w * 4]
        rows.append([(line[i + 2], line[i + 1], line[i], line[i + 3]) for i in range(0, len(line), 4)])
    return rows


def shrink(rows, factor):
    """Area average with premultiplied alpha, by a whole factor."""
    out = []
    n = factor * factor
    for y in range(0, len(rows), factor):
        line = []
        for x in range(0, len(rows[0]), factor):
            acc = [0, 0, 0, 0]
            for j in range(factor):
                for i in range(factor):
                    r, g, b, a = rows[y + j][x + i]
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            if acc[3] == 0:
                line.append((0, 0, 0, 0))
            else:
                line.append(tuple(round(c / acc[3]) for c in acc[:3]) + (round(acc[3] / n),))
        out.append(line)
    return out


def canvas(w, h, colour=BUTTON_FACE):
    return [[colour] * w for _ in range(h)]


def paste(dst, src, x0, y0, scale=1):
    for y, row in enumerate(src):
        for x, (r, g, b, a) in enumerate(row):
            px = tuple(blend(c, a, bg) for c, bg in zip((r, g, b), BUTTON_FACE))
            for j in range(scale):
                for i in range(scale):
                    yy, xx = y0 + y * scale + j, x0 + x * scale + i
                    if 0 <= yy < len(dst) and 0 <= xx < len(dst[0]):
                        dst[yy][xx] = px


def enlarge(rows, scale):
    return [[px for px in row for _ in range(scale)] for row in rows for _ in range(scale)]


def write_png(path, rows):
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: preview.py ASSETS_DIR OUT_DIR")
    assets, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)

    diagram = read_png(os.path.join(assets, "frame_diagram.png"))
    box = canvas(BOX_WIDTH, BOX_HEIGHT)
    paste(box, diagram, 0, 0)
    write_png(os.path.join(out, "frame_diagram_box.png"), box)
    write_png(os.path.join(out, "frame_diagram_x2.png"), enlarge(box, 2))

    icon = read_icon(os.path.join(assets, "app_icon.ico"))
    small, tiny = shrink(icon, 4), shrink(icon, 8)
    sheet = canvas(128 + 32 + 16 + 128 + 128 + 60, 148)
    x = 10
    for picture, scale in ((icon, 1), (small, 1), (tiny, 1), (small, 4), (tiny, 8)):
        paste(sheet, picture, x, 10, scale)
        x += len(picture) * scale + 10
    write_png(os.path.join(out, "app_icon.png"), sheet)


if __name__ == "__main__":
    main()
