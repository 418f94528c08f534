#!/usr/bin/python3
"""Draws the application icon: a round loudspeaker driver seen face-on.

    draw_icon.py OUT.ico

The picture is computed pixel by pixel (4 x 4 samples each, averaged with
premultiplied alpha) and written as an icon file holding exactly one image:
128 x 128, 32 bits per pixel, an uncompressed BITMAPINFOHEADER bitmap with its
AND mask, so the file is always 6 + 16 + 40 + 128*128*4 + 128*16 = 67,646
bytes. Only the standard library is used, and the output depends on nothing
but this file.

Layout, in pixels from the centre of the square:
    r < 14        dust cap: glossy dark grey, a soft highlight up and left
    14 <= r < 37  cone: silver grey with radial metallic reflections, lighter
                  and faintly pink towards the bottom
    37 <= r < 64  black surround and rim, thin grey rings at r = 46 and 59
    r >= 64       transparent, so the four corners are empty
"""

import math
import struct
import sys

SIZE = 128
CENTRE = SIZE / 2
SAMPLES = 4  # per axis and pixel

CAP_RADIUS = 14.0
CONE_RADIUS = 37.0
RING_RADII = (46.0, 59.0)
DISC_RADIUS = 64.0


def clamp(v, lo=0.0, hi=255.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def dust_cap(dx, dy, r):
    # A dome: darker towards its edge, with a broad soft highlight offset up
    # and to the left and a faint second glint below right.
    edge = r / CAP_RADIUS
    base = mix((78, 78, 82), (34, 34, 37), edge ** 1.6)
    hx, hy = dx + 4.0, dy + 4.5
    glow = math.exp(-(hx * hx + hy * hy) / (2 * 3.6 ** 2))
    base = mix(base, (196, 197, 202), 0.85 * glow)
    gx, gy = dx - 5.0, dy - 5.5
    glint = math.exp(-(gx * gx + gy * gy) / (2 * 2.2 ** 2))
    base = mix(base, (120, 120, 126), 0.35 * glint)
    # The cap's rim sits a little above the cone: a dark seam just inside it.
    seam = smoothstep(CAP_RADIUS - 1.6, CAP_RADIUS, r)
    return mix(base, (22, 22, 24), 0.8 * seam)


def cone(dx, dy, r):
    # Brushed metal under a light: brightness depends on the angle only, so
    # the reflections run along the radii; a few harmonics break the symmetry.
    a = math.atan2(dy, dx)
    sheen = (0.55 * math.cos(2 * (a + 0.75))
             + 0.25 * math.cos(4 * a + 0.4)
             + 0.12 * math.cos(7 * a + 1.3)
             + 0.06 * math.cos(13 * a + 2.1))
    level = 168 + 52 * sheen
    grey = (level, level, level + 4)
    # Lighter and faintly pink towards the bottom.
    down = smoothstep(-10.0, CONE_RADIUS, dy)
    colour = mix(grey, (238, 222, 224), 0.55 * down)
    # Depth: the cone falls away into shadow by the cap and by the surround.
    t = (r - CAP_RADIUS) / (CONE_RADIUS - CAP_RADIUS)
    shade = 1.0 - 0.38 * math.exp(-t / 0.12) - 0.30 * smoothstep(0.82, 1.0, t)
    return tuple(c * shade for c in colour)


def surround(dx, dy, r):
    # Black rubber and rim; a faint roll of light on the surround's upper left
    # keeps it from reading as a hole.
    roll = math.exp(-((r - 41.5) / 2.8) ** 2)
    light = 0.5 + 0.5 * (-(dx + dy) / (r * math.sqrt(2)))
    level = 10 + 16 * roll * light
    colour = (level, level, level)
    for ring in RING_RADII:
        k = clamp(1.0 - abs(r - ring) / 0.9, 0.0, 1.0)
        colour = mix(colour, (128, 128, 130), k)
    return colour


def sample(x, y):
    """Straight RGBA of one sample point; alpha 0 or 1."""
    dx, dy = x - CENTRE, y - CENTRE
    r = math.hypot(dx, dy)
    if r >= DISC_RADIUS:
        return (0.0, 0.0, 0.0, 0.0)
    if r < CAP_RADIUS:
        c = dust_cap(dx, dy, r)
    elif r < CONE_RADIUS:
        c = cone(dx, dy, r)
    else:
        c = surround(dx, dy, r)
    return c + (1.0,)


def render():
    """Rows top to bottom of (r, g, b, a) byte tuples."""
    rows = []
    n = SAMPLES * SAMPLES
    for j in range(SIZE):
        row = []
        for i in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sj in range(SAMPLES):
                for si in range(SAMPLES):
                    r, g, b, a = sample(i + (si + 0.5) / SAMPLES, j + (sj + 0.5) / SAMPLES)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / n
            if alpha == 0:
                row.append((0, 0, 0, 0))
                continue
            # Back to straight alpha: icon bitmaps are not premultiplied.
            rgb = [int(round(clamp(c / acc[3]))) for c in acc[:3]]
            row.append((rgb[0], rgb[1], rgb[2], int(round(alpha * 255))))
        rows.append(row)
    return rows


def icon_file(rows):
    colour = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bitmaps are stored bottom-up
        bits = 0
        for i, (r, g, b, a) in enumerate(row):
            colour += bytes((b, g, r, a))
            if a == 0:  # the AND mask marks the transparent pixels
                bits |= 1 << (SIZE - 1 - i)
        mask += bits.to_bytes(SIZE // 8, "big")
    # Mask rows are padded to 32 bits; 128 pixels need no padding.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    image = header + colour + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    # Width and height 128 fit a byte; 0 colours means "more than 256".
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw_icon.py OUT.ico")
    data = icon_file(render())
    assert len(data) == 67646, len(data)
    with open(sys.argv[1], "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
