#!/usr/bin/python3
"""Makes the clear screen's picture: a bright sky with a warm sun,
a rainbow, clouds, stars and confetti over rolling green hills dotted
with flowers.

Writes assets/picture/clear.jpg: 2480 x 1748 pixels, a baseline JFIF 1.02
JPEG with three 8-bit YCbCr components at full chroma resolution (4:4:4),
300 dots per inch, with an embedded sRGB colour profile. All randomness is seeded, so every run gives the same
bytes with the same Pillow; made with Pillow 9.4.0 (Debian 12's
python3-pil). The four corners are sky blue and grass green, far from
the magenta back colour of the window, so the picture's edges can be
told apart from it.

Usage: make_picture.py           write clear.jpg next to this script
       make_picture.py --check   regenerate into a temporary file and
                                 report whether the committed one matches
"""

import filecmp
import math
import os
import random
import sys
import tempfile

from PIL import Image, ImageCms, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
JPEG_NAME = "clear.jpg"
WIDTH, HEIGHT = 2480, 1748
SCALE = 2  # drawn at twice the size and reduced, for smooth edges
W, H = WIDTH * SCALE, HEIGHT * SCALE
SEED = 20240615
QUALITY = 95

SKY_TOP = (52, 132, 235)
SKY_HORIZON = (178, 226, 255)
SUN_CENTRE = (0.19 * W, 0.26 * H)
SUN_RADIUS = 0.085 * W
CONFETTI_COLOURS = [
    (255, 82, 82), (255, 171, 64), (255, 235, 59), (105, 240, 174),
    (64, 196, 255), (124, 77, 255), (255, 64, 129), (255, 255, 255),
]
FLOWER_COLOURS = [(255, 255, 255), (255, 235, 59), (255, 112, 67), (240, 98, 146)]
RAINBOW = [
    (238, 64, 53), (255, 148, 40), (255, 221, 51), (92, 200, 80),
    (52, 152, 219), (94, 84, 196), (155, 89, 182),
]


def uniform(rng, low, high):
    return low + (high - low) * rng.random()


def pick(rng, items):
    return items[int(rng.random() * len(items))]


def sky():
    """A vertical gradient from deep blue at the top to pale at the horizon."""
    column = Image.new("RGB", (1, H))
    for y in range(H):
        t = min(1.0, y / (0.72 * H)) ** 1.3
        column.putpixel((0, y), tuple(round(a + (b - a) * t)
                                      for a, b in zip(SKY_TOP, SKY_HORIZON)))
    return column.resize((W, H))


def sun(image):
    """A warm glow, alternating rays and a golden disc."""
    glow = Image.radial_gradient("L").resize((int(SUN_RADIUS * 7),) * 2)
    glow = glow.point(lambda v: max(0, 150 - v * 150 // 170))
    corner = (int(SUN_CENTRE[0] - glow.width / 2), int(SUN_CENTRE[1] - glow.height / 2))
    image.paste((255, 244, 190), corner, glow)

    draw = ImageDraw.Draw(image)
    cx, cy = SUN_CENTRE
    rays = 16
    for k in range(rays):
        angle = 2 * math.pi * k / rays
        length = SUN_RADIUS * (1.85 if k % 2 == 0 else 1.5)
        spread = math.pi / rays * 0.45
        points = [
            (cx + SUN_RADIUS * 1.15 * math.cos(angle - spread),
             cy + SUN_RADIUS * 1.15 * math.sin(angle - spread)),
            (cx + length * math.cos(angle), cy + length * math.sin(angle)),
            (cx + SUN_RADIUS * 1.15 * math.cos(angle + spread),
             cy + SUN_RADIUS * 1.15 * math.sin(angle + spread)),
        ]
        draw.polygon(points, fill=(255, 214, 64))
    r = SUN_RADIUS
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(255, 200, 40))
    r = SUN_RADIUS * 0.86
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(255, 226, 70))


def rainbow(image):
    """A rainbow arc on the right, half transparent, rising from behind the hills."""
    layer = Image.new("RGB", (W, H))
    mask = Image.new("L", (W, H), 0)
    draw, mask_draw = ImageDraw.Draw(layer), ImageDraw.Draw(mask)
    cx, cy = 0.70 * W, 0.86 * H
    outer, band = 0.36 * W, 0.016 * W
    for k, colour in enumerate(RAINBOW):
        r = outer - k * band
        box = (cx - r, cy - r, cx + r, cy + r)
        draw.ellipse(box, fill=colour)
        mask_draw.ellipse(box, fill=165)
    r = outer - len(RAINBOW) * band
    mask_draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=0)
    image.paste(layer, (0, 0), mask.filter(ImageFilter.GaussianBlur(SCALE * 3)))


def cloud(draw, x, y, size):
    """A puffy cloud of overlapping circles on a flat base."""
    puffs = [(-0.9, 0.15, 0.45), (-0.45, -0.15, 0.6), (0.15, -0.3, 0.7),
             (0.7, -0.05, 0.55), (1.1, 0.2, 0.4)]
    for dx, dy, r in puffs:
        cx, cy, rr = x + dx * size, y + dy * size, r * size
        draw.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), fill=(255, 255, 255))
    draw.rectangle((x - 0.9 * size, y + 0.1 * size, x + 1.1 * size, y + 0.6 * size),
                   fill=(255, 255, 255))


def star(draw, x, y, r, angle, colour):
    points = []
    for k in range(10):
        radius = r if k % 2 == 0 else r * 0.45
        a = angle + math.pi * k / 5
        points.append((x + radius * math.sin(a), y - radius * math.cos(a)))
    draw.polygon(points, fill=colour)


def hill_line(base, amplitude, waves, phase):
    """Points along the top of a rolling hill, left to right."""
    points = []
    for i in range(0, 201):
        x = W * i / 200
        y = base
        for k, (count, weight) in enumerate(waves):
            y -= amplitude * weight * math.sin(2 * math.pi * count * x / W + phase * (k + 1))
        points.append((x, y))
    return points


def hills(image, rng):
    """Three layers of hills, far ones paler, with flowers on the nearest."""
    draw = ImageDraw.Draw(image)
    layers = [
        (0.70 * H, 0.05 * H, [(1.3, 0.7), (2.9, 0.3)], 0.8, (126, 200, 120)),
        (0.79 * H, 0.06 * H, [(0.9, 0.8), (2.2, 0.2)], 2.1, (84, 178, 78)),
        (0.89 * H, 0.05 * H, [(0.7, 0.7), (1.9, 0.3)], 4.0, (60, 160, 58)),
    ]
    for base, amplitude, waves, phase, colour in layers:
        line = hill_line(base, amplitude, waves, phase)
        draw.polygon(line + [(W, H), (0, H)], fill=colour)
    middle = hill_line(*layers[1][:4])
    for _ in range(190):
        x = uniform(rng, 0.04, 0.96) * W
        top = middle[int(x / W * 200)][1]
        y = uniform(rng, top + 0.03 * H, H * 0.96)
        r = uniform(rng, 0.0045, 0.008) * W
        colour = pick(rng, FLOWER_COLOURS)
        for k in range(5):
            a = 2 * math.pi * k / 5
            px, py = x + r * math.cos(a), y + r * math.sin(a)
            draw.ellipse((px - r * 0.7, py - r * 0.7, px + r * 0.7, py + r * 0.7), fill=colour)
        draw.ellipse((x - r * 0.5, y - r * 0.5, x + r * 0.5, y + r * 0.5), fill=(255, 200, 40))


def confetti_and_stars(image, rng):
    """Confetti pieces and stars scattered over the sky, kept away from the
    corners and from the sun's disc."""
    draw = ImageDraw.Draw(image)
    placed = 0
    while placed < 260:
        x, y = uniform(rng, 0.02, 0.98) * W, uniform(rng, 0.02, 0.74) * H
        near_corner = (x < 0.1 * W or x > 0.9 * W) and y < 0.12 * H
        near_sun = math.hypot(x - SUN_CENTRE[0], y - SUN_CENTRE[1]) < SUN_RADIUS * 2.1
        if near_corner or near_sun:
            continue
        placed += 1
        angle = uniform(rng, 0, math.pi)
        colour = pick(rng, CONFETTI_COLOURS)
        if placed % 9 == 0:
            star(draw, x, y, uniform(rng, 0.012, 0.022) * W, angle, (255, 236, 80))
            continue
        half_long, half_short = uniform(rng, 0.006, 0.012) * W, uniform(rng, 0.002, 0.004) * W
        c, s = math.cos(angle), math.sin(angle)
        draw.polygon([(x + dx * c - dy * s, y + dx * s + dy * c)
                      for dx, dy in ((-half_long, -half_short), (half_long, -half_short),
                                     (half_long, half_short), (-half_long, half_short))],
                     fill=colour)


def picture():
    rng = random.Random(SEED)
    image = sky()
    sun(image)
    rainbow(image)
    draw = ImageDraw.Draw(image)
    for x, y, size in ((0.47, 0.17, 0.055), (0.80, 0.30, 0.045), (0.33, 0.46, 0.04)):
        cloud(draw, x * W, y * H, size * W)
    hills(image, rng)
    confetti_and_stars(image, rng)
    return image.resize((WIDTH, HEIGHT), Image.LANCZOS)


def srgb_profile():
    """Little CMS's sRGB profile with a fixed creation date, so that the
    embedded profile is the same on every run."""
    profile = bytearray(ImageCms.ImageCmsProfile(ImageCms.createProfile("sRGB")).tobytes())
    profile[24:36] = bytes.fromhex("07e8 0001 0001 0000 0000 0000")  # 2024-01-01 00:00:00
    return bytes(profile)


def write(path):
    picture().save(path, "JPEG", quality=QUALITY, subsampling=0, dpi=(300, 300),
                   progressive=False, optimize=True, icc_profile=srgb_profile())
    # Pillow writes JFIF version 1.01; stamp the header with 1.02.
    with open(path, "r+b") as jpeg:
        head = jpeg.read(13)
        assert head[2:4] == b"\xff\xe0" and head[6:11] == b"JFIF\0", "no JFIF header"
        jpeg.seek(12)
        jpeg.write(b"\x02")


def main(argv):
    target = os.path.join(HERE, JPEG_NAME)
    if argv[1:] == ["--check"]:
        with tempfile.TemporaryDirectory() as folder:
            fresh = os.path.join(folder, JPEG_NAME)
            write(fresh)
            same = os.path.exists(target) and filecmp.cmp(fresh, target, shallow=False)
        print("make_picture.py: " + (JPEG_NAME + " is up to date" if same
                                     else JPEG_NAME + " is out of date"))
        return 0 if same else 1
    if argv[1:]:
        print(__doc__)
        return 2
    write(target)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
