#!/usr/bin/python3
"""Draws the game's application icon: the window's icon and the desktop's.

A ship of square tiles seen from above, flying up out of a dark, star-flecked tile: a glowing
cyan control room in the middle, cargo holds on either side, a turret on the nose and two
boosters burning at the stern, in the cyan chrome of the title. Drawn once at 1024 pixels
and scaled down, so every size is the same picture; the smallest sizes keep only what reads.

    /usr/bin/python3 tools/images/app_icon.py

Writes data/Assets/Icon/App/quillane_<size>.png for 16, 24, 32, 48, 64, 128, 256 and 512.
Every random choice has a fixed seed and no metadata is saved, so a re-run writes the same
bytes (with the same Pillow version).
"""

import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "Assets", "Icon", "App")
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
N = 1024  # the drawing's own size

CYAN = (84, 226, 240)
DEEP = (8, 18, 38)
STEEL = (58, 86, 116)
STEEL_LIGHT = (150, 190, 214)
CARGO = (236, 150, 52)
CARGO_DARK = (150, 80, 24)


def rounded_mask(size, radius):
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, size - 1, size - 1), radius=radius, fill=255)
    return mask


def backdrop():
    """The tile: a deep blue field lit from above, a few stars, a thin cyan rim."""
    y = np.linspace(0.0, 1.0, N)[:, None]
    x = np.linspace(-1.0, 1.0, N)[None, :]
    glow = np.clip(1.0 - np.sqrt(x * x * 0.8 + (y - 0.42) ** 2 * 1.6), 0.0, 1.0) ** 2
    rgb = np.zeros((N, N, 3))
    for c in range(3):
        rgb[..., c] = DEEP[c] + glow * (30, 70, 110)[c] * 0.6
    rng = np.random.default_rng(1024)
    for _ in range(70):
        sx, sy = rng.integers(40, N - 40, 2)
        r = rng.choice((3, 4, 6))
        b = rng.uniform(0.35, 1.0)
        rgb[sy - r:sy + r, sx - r:sx + r] = np.maximum(rgb[sy - r:sy + r, sx - r:sx + r], 255 * b * 0.8)
    image = Image.fromarray(np.clip(rgb, 0, 255).astype(np.uint8), "RGB").convert("RGBA")
    rim = Image.new("RGBA", (N, N), (0, 0, 0, 0))
    ImageDraw.Draw(rim).rounded_rectangle((10, 10, N - 11, N - 11), radius=190, outline=CYAN + (150,), width=14)
    image = Image.alpha_composite(image, rim)
    image.putalpha(rounded_mask(N, 200))
    return image


def tile(draw, x, y, s, face, edge, inset=0.12):
    """A square hull tile with a bevelled edge: edge colour outside, face inside."""
    draw.rectangle((x, y, x + s - 1, y + s - 1), fill=edge)
    i = int(s * inset)
    draw.rectangle((x + i, y + i, x + s - 1 - i, y + s - 1 - i), fill=face)


def ship():
    """The ship on a clear layer, with its glow drawn beneath it."""
    layer = Image.new("RGBA", (N, N), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    s = 172  # a tile's side
    cx, cy = N // 2, N // 2 + 10
    left, top = cx - s // 2, cy - s // 2
    # Boosters' flames first, so the hull covers their roots.
    flames = Image.new("RGBA", (N, N), (0, 0, 0, 0))
    fd = ImageDraw.Draw(flames)
    for bx in (left - s, left + s):
        fx = bx + s // 2
        fd.polygon([(fx - 50, top + 2 * s - 10), (fx + 50, top + 2 * s - 10), (fx, top + 2 * s + 230)],
                   fill=CYAN + (230,))
        fd.polygon([(fx - 24, top + 2 * s - 10), (fx + 24, top + 2 * s - 10), (fx, top + 2 * s + 130)],
                   fill=(235, 255, 255, 255))
    layer = Image.alpha_composite(layer, flames.filter(ImageFilter.GaussianBlur(10)))
    d = ImageDraw.Draw(layer)
    # Cargo holds either side of the control room, boosters behind them, a turret port ahead.
    for gx, gy, kind in ((-1, 0, "cargo"), (1, 0, "cargo"), (-1, 1, "boost"), (1, 1, "boost"),
                         (0, 1, "steel"), (0, -1, "port")):
        x, y = left + gx * s, top + gy * s
        if kind == "cargo":
            tile(d, x, y, s, CARGO, CARGO_DARK)
            for k in range(3):  # the container's ribs
                rx = x + int(s * (0.3 + 0.2 * k))
                d.rectangle((rx - 5, y + 28, rx + 5, y + s - 29), fill=CARGO_DARK)
        elif kind == "boost":
            tile(d, x, y, s, STEEL, (28, 42, 60))
            d.ellipse((x + 38, y + 38, x + s - 39, y + s - 39), fill=(20, 30, 44), outline=CYAN, width=10)
        elif kind == "port":
            tile(d, x, y, s, STEEL, (28, 42, 60))
            d.ellipse((x + 32, y + 40, x + s - 33, y + s - 24), fill=STEEL_LIGHT)
            d.rectangle((x + s // 2 - 16, y - 110, x + s // 2 + 15, y + 70), fill=STEEL_LIGHT)
            d.rectangle((x + s // 2 - 16, y - 110, x + s // 2 + 15, y - 86), fill=CYAN)
        else:
            tile(d, x, y, s, STEEL, (28, 42, 60))
    # The control room: a steel tile with a glowing diamond canopy.
    tile(d, left, top, s, (40, 70, 100), (22, 36, 54))
    diamond = [(cx, top + 18), (left + s - 18, cy), (cx, top + s - 18), (left + 18, cy)]
    glow = Image.new("RGBA", (N, N), (0, 0, 0, 0))
    ImageDraw.Draw(glow).polygon(diamond, fill=CYAN + (255,))
    layer = Image.alpha_composite(glow.filter(ImageFilter.GaussianBlur(40)), layer)
    d = ImageDraw.Draw(layer)
    d.polygon(diamond, fill=CYAN)
    inner = [(cx, top + 48), (left + s - 48, cy), (cx, top + s - 48), (left + 48, cy)]
    d.polygon(inner, fill=(220, 252, 255))
    return layer


def main():
    os.makedirs(OUT, exist_ok=True)
    icon = Image.alpha_composite(backdrop(), ship())
    # Nothing of the ship outside the tile's rounded corners.
    alpha = np.minimum(np.asarray(icon.getchannel("A")), np.asarray(rounded_mask(N, 200)))
    icon.putalpha(Image.fromarray(alpha))
    for size in SIZES:
        small = icon.resize((size, size), Image.LANCZOS)
        small.save(os.path.join(OUT, f"quillane_{size}.png"), optimize=True)


if __name__ == "__main__":
    main()
