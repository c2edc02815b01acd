#!/usr/bin/python3
"""Generates the game's built-in images.

Run from anywhere:  /usr/bin/python3 tools/images/make_images.py
Needs only Pillow (Debian package python3-pil). Every random choice comes from
a fixed seed and the PNGs carry no metadata, so running it twice writes
byte-identical files.

TileSheet.png (4 columns x 2 rows of 32x32 cells) has a flat, fully opaque
8x8 lamp at the centre of each cell (pixels 12..19 of the cell on both axes),
one colour per frame so frames can be told apart. Frame 0 is top-left, then
left to right, then down:
    frame 0: (230,  57,  70, 255)  red
    frame 1: (247, 140,  40, 255)  orange
    frame 2: (250, 214,  60, 255)  yellow
    frame 3: ( 80, 200,  90, 255)  green
    frame 4: ( 50, 210, 220, 255)  cyan
    frame 5: ( 60, 110, 240, 255)  blue
    frame 6: (150,  90, 230, 255)  violet
    frame 7: (235,  80, 190, 255)  pink

The mouse cursors (Cursor/CURSOR_*.png, 64x64, drawn by the game at 50x50
centred on the mouse) all keep their aim point on the image centre; tool
badges sit in the top-right corner and never cover it.

Particle images (Graphics/Particle/) are white with their shape in alpha, so
the colour each particle is given shows as it is; they fade to nothing before
the border. The top of an image is up in the world, so the streaks of
spark_01..03 point along a particle that flies straight up. circle_02 (128) is
a soft flash, star_01 (64) a four-point glint, scorch_01..03 (128) bursts of
flame streaks, smoke_01..08 (128) irregular puffs. DoubleArrow.png (64, two
white chevrons pointing up, marks an empty turret port), CashMoney.png (64, a
gold dollar coin) and Debug/Center.png (64, a magenta crosshair marking a
collider centre) are outlined icons drawn like the cursors.

The pause menu's tutorial and controls pictures come last, from
tutorial_art.py, because they paste sprites written before them.
"""

import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

sys.dont_write_bytecode = True  # importing the art modules must leave no cache files beside them
import combat_art  # noqa: E402
import ship_sheet  # noqa: E402
import tutorial_art  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "data", "Assets")

# Centre lamp colour of each tile sheet frame (see the docstring above).
TILE_LAMP_COLOURS = [
    (230, 57, 70, 255),
    (247, 140, 40, 255),
    (250, 214, 60, 255),
    (80, 200, 90, 255),
    (50, 210, 220, 255),
    (60, 110, 240, 255),
    (150, 90, 230, 255),
    (235, 80, 190, 255),
]


# --------------------------------------------------------------------------
# Small helpers
# --------------------------------------------------------------------------

def save_png(img, *path):
    """Writes a PNG with no extra chunks (no time, no text), so output is stable."""
    full = os.path.join(ASSETS, *path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    img.save(full, format="PNG", optimize=False, compress_level=9)
    print("wrote", os.path.relpath(full, ROOT), "%dx%d" % img.size, img.mode)


def clamp8(v):
    return 0 if v <= 0 else 255 if v >= 255 else int(v + 0.5)


def smoothstep(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3.0 - 2.0 * t)


def blur_rgba(img, radius):
    """Gaussian blur in premultiplied alpha, so transparent pixels add no dark fringe."""
    return img.convert("RGBa").filter(ImageFilter.GaussianBlur(radius)).convert("RGBA")


def downsample_rgba(img, size):
    return img.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")


def scale_alpha(img, gain):
    r, g, b, a = img.split()
    a = a.point(lambda v: clamp8(v * gain))
    return Image.merge("RGBA", (r, g, b, a))


def bleed_colour(img, rgb):
    """Gives fully transparent pixels a colour instead of black, so that linear
    filtering of a non-premultiplied texture does not pull in dark edges."""
    px = img.load()
    w, h = img.size
    for y in range(h):
        for x in range(w):
            if px[x, y][3] == 0:
                px[x, y] = (rgb[0], rgb[1], rgb[2], 0)
    return img


def wrapped_noise(size, cells, rng):
    """Smooth value noise in 0..1 that tiles seamlessly, as a list of rows."""
    small = Image.new("L", (cells, cells))
    small.putdata([rng.randrange(256) for _ in range(cells * cells)])
    tiled = Image.new("L", (cells * 3, cells * 3))
    for ty in range(3):
        for tx in range(3):
            tiled.paste(small, (tx * cells, ty * cells))
    big = tiled.resize((size * 3, size * 3), Image.BICUBIC)
    big = big.crop((size, size, size * 2, size * 2))
    data = list(big.getdata())
    return [[data[y * size + x] / 255.0 for x in range(size)] for y in range(size)]


# --------------------------------------------------------------------------
# Images
# --------------------------------------------------------------------------

def make_error_texture():
    """64x64 magenta/black checker of 8x8 squares: the 'missing texture' image."""
    img = Image.new("RGBA", (64, 64))
    px = img.load()
    for y in range(64):
        for x in range(64):
            magenta = ((x // 8) + (y // 8)) % 2 == 0
            px[x, y] = (255, 0, 255, 255) if magenta else (0, 0, 0, 255)
    save_png(img, "Debug", "errorNoTexture.png")


def make_station_beacon():
    """128x128 glowing ring emblem on a transparent background."""
    size, ss = 128, 4
    big = size * ss
    c = big / 2.0
    cyan = (90, 225, 255, 255)
    pale = (200, 248, 255, 255)
    deep = (40, 150, 230, 255)

    shape = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(shape)

    def ring(radius, width, colour, start=0, end=360):
        r = radius * ss
        box = (c - r, c - r, c + r, c + r)
        if end - start >= 360:
            d.ellipse(box, outline=colour, width=int(width * ss))
        else:
            d.arc(box, start, end, fill=colour, width=int(width * ss))

    # Outer segmented ring: eight arcs with gaps at the diagonals and axes.
    for i in range(4):
        a0 = i * 90 + 8
        ring(45, 3, deep, a0, a0 + 33)
        ring(45, 3, deep, a0 + 41, a0 + 74)
    # Dial ticks between the outer arcs and the main ring.
    for i in range(48):
        ang = math.radians(i * 7.5)
        long_tick = i % 6 == 0
        r0 = (37.0 if long_tick else 38.5) * ss
        r1 = 41.5 * ss
        d.line((c + r0 * math.cos(ang), c + r0 * math.sin(ang),
                c + r1 * math.cos(ang), c + r1 * math.sin(ang)),
               fill=cyan if long_tick else deep, width=int((1.6 if long_tick else 1.0) * ss))
    # Main bright ring with a pale inner edge.
    ring(34.5, 4.5, cyan)
    ring(31.5, 1.2, pale)
    # Inner thin ring broken into four arcs.
    for i in range(4):
        ring(23, 1.6, cyan, i * 90 + 12, i * 90 + 78)
    # Four arrowheads on the axes pointing at the core.
    for i in range(4):
        ang = math.radians(i * 90 - 90)
        ca, sa = math.cos(ang), math.sin(ang)
        tip, base, half = 49.0 * ss, 56.0 * ss, 4.0 * ss
        pts = [(c + tip * ca, c + tip * sa),
               (c + base * ca - half * sa, c + base * sa + half * ca),
               (c + base * ca + half * sa, c + base * sa - half * ca)]
        d.polygon(pts, fill=cyan)
    # Core: a bright disc with a dark gap ring around it.
    core_r = 11.0 * ss
    d.ellipse((c - core_r, c - core_r, c + core_r, c + core_r), fill=deep)
    core_r2 = 8.5 * ss
    d.ellipse((c - core_r2, c - core_r2, c + core_r2, c + core_r2), fill=cyan)

    shape = downsample_rgba(shape, (size, size))

    # Soft radial halo behind everything, and a hot white centre on top.
    halo = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    hot = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    hp, kp = halo.load(), hot.load()
    cc = size / 2.0
    for y in range(size):
        for x in range(size):
            r = math.hypot(x + 0.5 - cc, y + 0.5 - cc)
            # faint disc inside the main ring, fading out past it
            disc = 0.20 * (1.0 - smoothstep(20.0, 38.0, r)) + 0.10 * math.exp(-((r - 34.5) / 9.0) ** 2)
            hp[x, y] = (60, 190, 255, clamp8(255 * disc))
            core = math.exp(-(r / 5.5) ** 2)
            kp[x, y] = (240, 254, 255, clamp8(255 * min(1.0, 1.25 * core)))

    glow_near = scale_alpha(blur_rgba(shape, 2.5), 1.6)
    glow_far = scale_alpha(blur_rgba(shape, 8.0), 1.3)
    # Fade the glow out before the image border so nothing looks cut off.
    for layer in (glow_near, glow_far):
        lp = layer.load()
        for y in range(size):
            for x in range(size):
                r = math.hypot(x + 0.5 - cc, y + 0.5 - cc)
                fade = 1.0 - smoothstep(52.0, 63.5, r)
                if fade < 1.0:
                    p = lp[x, y]
                    lp[x, y] = (p[0], p[1], p[2], clamp8(p[3] * fade))

    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    for layer in (halo, glow_far, glow_near, shape, hot):
        img = Image.alpha_composite(img, layer)
    save_png(bleed_colour(img, (60, 190, 255)), "Graphics", "Demo", "StationBeacon.png")


def make_starfield():
    """512x512 opaque starfield that tiles seamlessly in both directions."""
    size = 512
    rng = random.Random(20240611)
    buf_r = [0.0] * (size * size)
    buf_g = [0.0] * (size * size)
    buf_b = [0.0] * (size * size)

    # Background: deep blue-black with faint tileable nebula wisps.
    octaves = [(wrapped_noise(size, cells, rng), w)
               for cells, w in ((3, 0.38), (6, 0.27), (12, 0.18), (24, 0.11), (48, 0.06))]
    tint = wrapped_noise(size, 4, rng)
    detail = wrapped_noise(size, 32, rng)
    for y in range(size):
        rows = [(o[y], w) for o, w in octaves]
        rowt, rowd = tint[y], detail[y]
        for x in range(size):
            n = sum(row[x] * w for row, w in rows)
            cloud = smoothstep(0.44, 0.80, n) ** 1.4 * (0.55 + 0.9 * rowd[x])
            t = rowt[x]
            i = y * size + x
            # violet in some places, teal in others
            buf_r[i] = 4.0 + cloud * (30.0 * t + 3.0)
            buf_g[i] = 6.0 + cloud * (8.0 + 20.0 * (1.0 - t))
            buf_b[i] = 15.0 + cloud * (36.0 + 6.0 * t)

    def star_colour():
        roll = rng.random()
        if roll < 0.55:
            return (1.0, 1.0, 1.0)          # white
        if roll < 0.78:
            return (0.78, 0.88, 1.0)        # blue-white
        if roll < 0.90:
            return (1.0, 0.94, 0.78)        # pale yellow
        if roll < 0.96:
            return (1.0, 0.76, 0.52)        # orange
        return (1.0, 0.55, 0.50)            # red

    def splat(cx, cy, brightness, sigma, colour, reach):
        x0, y0 = int(math.floor(cx)) - reach, int(math.floor(cy)) - reach
        inv = 1.0 / (2.0 * sigma * sigma)
        for yy in range(y0, y0 + 2 * reach + 2):
            dy = yy + 0.5 - cy
            row = (yy % size) * size
            for xx in range(x0, x0 + 2 * reach + 2):
                dx = xx + 0.5 - cx
                w = brightness * math.exp(-(dx * dx + dy * dy) * inv)
                if w < 0.2:
                    continue
                i = row + (xx % size)
                buf_r[i] += w * colour[0]
                buf_g[i] += w * colour[1]
                buf_b[i] += w * colour[2]

    def spikes(cx, cy, brightness, length, colour):
        for k in range(-length, length + 1):
            fall = brightness * math.exp(-abs(k) / (length * 0.28))
            for dx, dy in ((k, 0), (0, k)):
                for side, w in ((-1, 0.25), (0, 1.0), (1, 0.25)):
                    px = int(cx) + dx + (side if dy else 0)
                    py = int(cy) + dy + (side if dx else 0)
                    i = (py % size) * size + (px % size)
                    buf_r[i] += fall * w * colour[0]
                    buf_g[i] += fall * w * colour[1]
                    buf_b[i] += fall * w * colour[2]

    # Dust: many faint pin-point stars.
    for _ in range(1500):
        x, y = rng.uniform(0, size), rng.uniform(0, size)
        splat(x, y, rng.uniform(25, 110) * rng.random() + 20, 0.45, star_colour(), 1)
    # Mid stars with a little softness.
    for _ in range(260):
        x, y = rng.uniform(0, size), rng.uniform(0, size)
        splat(x, y, rng.uniform(120, 230), 0.6, star_colour(), 2)
    # Bright stars with a soft halo.
    for _ in range(28):
        x, y = rng.uniform(0, size), rng.uniform(0, size)
        col = star_colour()
        splat(x, y, 300.0, 0.8, col, 2)
        splat(x, y, rng.uniform(30, 50), 2.4, col, 7)
    # A few brilliant, clearly coloured stars with cross spikes.
    vivid = [(0.62, 0.80, 1.0), (1.0, 0.80, 0.45), (1.0, 0.50, 0.42),
             (0.70, 1.0, 0.95), (0.85, 0.70, 1.0), (1.0, 1.0, 1.0)]
    for col in vivid:
        x, y = rng.uniform(0, size), rng.uniform(0, size)
        splat(x, y, 400.0, 1.0, (1.0, 1.0, 1.0), 3)
        splat(x, y, 110.0, 2.2, col, 6)
        splat(x, y, 26.0, 6.5, col, 18)
        spikes(x, y, rng.uniform(70, 95), rng.randrange(11, 17), col)

    data = bytearray(size * size * 3)
    for i in range(size * size):
        data[3 * i] = clamp8(buf_r[i])
        data[3 * i + 1] = clamp8(buf_g[i])
        data[3 * i + 2] = clamp8(buf_b[i])
    img = Image.frombytes("RGB", (size, size), bytes(data)).convert("RGBA")
    save_png(img, "Graphics", "Demo", "Starfield.png")


def make_tile_sheet():
    """4x2 sheet of 32x32 hull plates; each has a flat coloured lamp in its centre."""
    cell, cols, rows = 32, 4, 2
    sheet = Image.new("RGBA", (cell * cols, cell * rows), (0, 0, 0, 0))
    metals = [(96, 106, 120), (88, 100, 116), (100, 104, 112), (84, 96, 108),
              (104, 100, 96), (90, 98, 112), (86, 92, 106), (98, 108, 118)]
    for frame in range(cols * rows):
        tile = hull_tile(frame, metals[frame], TILE_LAMP_COLOURS[frame], random.Random(7000 + frame))
        sheet.paste(tile, ((frame % cols) * cell, (frame // cols) * cell))
    save_png(sheet, "Graphics", "Demo", "TileSheet.png")


def hull_tile(frame, metal, lamp, rng):
    """One 32x32 hull plate. Decorations differ per frame; the centre 8x8 is the lamp."""
    n = 32
    # float RGB canvas
    px = [[list(metal) for _ in range(n)] for _ in range(n)]

    def shade(x, y, k):
        """Multiplies a pixel's brightness by k."""
        if 0 <= x < n and 0 <= y < n:
            p = px[y][x]
            px[y][x] = [p[0] * k, p[1] * k, p[2] * k]

    def mix(x, y, rgb, t):
        if 0 <= x < n and 0 <= y < n:
            p = px[y][x]
            px[y][x] = [p[i] + (rgb[i] - p[i]) * t for i in range(3)]

    def in_lamp_zone(x, y):
        return 10 <= x <= 21 and 10 <= y <= 21

    # Brushed metal: soft top-to-bottom gradient plus fine horizontal streaks.
    streak = [rng.uniform(-0.05, 0.05) for _ in range(n)]
    for y in range(n):
        for x in range(n):
            k = 1.08 - 0.16 * (y / (n - 1)) + streak[y] + rng.uniform(-0.025, 0.025)
            shade(x, y, k)

    def groove_h(y, x0, x1):
        for x in range(x0, x1 + 1):
            if not in_lamp_zone(x, y):
                shade(x, y, 0.55)
                shade(x, y + 1, 1.22)

    def groove_v(x, y0, y1):
        for y in range(y0, y1 + 1):
            if not in_lamp_zone(x, y):
                shade(x, y, 0.55)
                shade(x + 1, y, 1.22)

    def rivet(x, y):
        shade(x, y, 1.45)
        shade(x + 1, y, 1.15)
        shade(x, y + 1, 1.15)
        shade(x + 1, y + 1, 0.6)

    # Per-frame decoration.
    if frame == 0:      # plain plate, rivets along the edges
        for k in (8, 15, 22):
            rivet(k, 3)
            rivet(k, 27)
    elif frame == 1:    # three horizontal plates
        groove_h(8, 2, 29)
        groove_h(23, 2, 29)
        for x in (5, 11, 19, 25):
            rivet(x, 5)
            rivet(x, 26)
    elif frame == 2:    # vent grilles on both sides
        for gx0 in (4, 23):
            for y in range(6, 26, 2):
                for x in range(gx0, gx0 + 5):
                    shade(x, y, 0.35)
                    shade(x, y + 1, 1.12)
            for y in range(5, 27):
                shade(gx0 - 1, y, 0.75)
                shade(gx0 + 5, y, 1.15)
    elif frame == 3:    # diagonal cross brace
        for t in range(3, 11):
            for (x, y) in ((t, t), (n - 1 - t, t), (t, n - 1 - t), (n - 1 - t, n - 1 - t)):
                shade(x, y, 1.3)
                shade(x + 1, y, 1.15)
                shade(x, y + 1, 0.7)
    elif frame == 4:    # hazard stripes top and bottom
        for band in (range(3, 8), range(24, 29)):
            for y in band:
                for x in range(3, 29):
                    if ((x + y) // 3) % 2 == 0:
                        mix(x, y, (222, 176, 40), 0.85)
                    else:
                        mix(x, y, (30, 30, 34), 0.85)
            shade_row = band[0] - 1
            for x in range(3, 29):
                shade(x, shade_row, 0.6)
                shade(x, band[-1] + 1, 1.2)
    elif frame == 5:    # four sub-panels
        groove_h(15, 2, 29)
        groove_v(15, 2, 29)
        for (x, y) in ((6, 6), (24, 6), (6, 24), (24, 24)):
            rivet(x, y)
    elif frame == 6:    # conduits running down both sides
        for cx in (5, 25):
            profile = (0.55, 0.95, 1.35, 1.15, 0.8, 0.5)
            for y in range(2, 30):
                for i, k in enumerate(profile):
                    mix(cx + i - 2, y, (110, 116, 128), 0.5)
                    shade(cx + i - 2, y, k)
            for y in (7, 16, 25):           # pipe clamps
                for i in range(-3, 5):
                    shade(cx + i, y, 0.65)
                    shade(cx + i, y + 1, 1.25)
    elif frame == 7:    # round hatch around the lamp
        for y in range(n):
            for x in range(n):
                r = math.hypot(x + 0.5 - 16, y + 0.5 - 16)
                if 10.0 <= r < 11.0:
                    shade(x, y, 0.55)
                elif 11.0 <= r < 12.0:
                    shade(x, y, 1.25)
        for ang in range(0, 360, 45):
            a = math.radians(ang + 22.5)
            rivet(int(16 + 13.3 * math.cos(a)) - 1, int(16 + 13.3 * math.sin(a)) - 1)

    # Corner rivets on every plate.
    for (x, y) in ((3, 3), (27, 3), (3, 27), (27, 27)):
        rivet(x, y)

    # Bevel: dark outline, lit top-left edge, shadowed bottom-right edge.
    for i in range(n):
        for (x, y) in ((i, 1), (1, i)):
            shade(x, y, 1.35)
        for (x, y) in ((i, n - 2), (n - 2, i)):
            shade(x, y, 0.68)
    for i in range(n):
        for (x, y) in ((i, 0), (0, i), (i, n - 1), (n - 1, i)):
            px[y][x] = [metal[0] * 0.32, metal[1] * 0.32, metal[2] * 0.34]

    # Lamp: a recessed dark bezel, light spilling onto the plate around it.
    for y in range(6, 26):
        for x in range(6, 26):
            dx = max(12 - x, 0, x - 19)
            dy = max(12 - y, 0, y - 19)
            dist = math.hypot(dx, dy)
            if dist > 1.5:
                mix(x, y, lamp[:3], 0.38 * math.exp(-(dist - 1.5) / 1.6))
    for i in range(11, 21):
        for (x, y) in ((i, 11), (11, i)):
            px[y][x] = [20, 22, 28]
        for (x, y) in ((i, 20), (20, i)):
            px[y][x] = [metal[0] * 1.3, metal[1] * 1.3, metal[2] * 1.3]
    px[20][11] = px[11][20] = [50, 54, 62]
    for y in range(12, 20):
        for x in range(12, 20):
            px[y][x] = list(lamp[:3])

    # A small status LED in the top-right corner, in the lamp's colour.
    # (the hazard-striped plate has it just below its stripes)
    lx, ly = (25, 10) if frame == 4 else (24, 3)
    px[ly][lx] = [lamp[0] * 0.55, lamp[1] * 0.55, lamp[2] * 0.55]
    px[ly + 1][lx] = [min(255, lamp[0] + 40), min(255, lamp[1] + 40), min(255, lamp[2] + 40)]

    img = Image.new("RGBA", (n, n))
    ip = img.load()
    for y in range(n):
        for x in range(n):
            p = px[y][x]
            ip[x, y] = (clamp8(p[0]), clamp8(p[1]), clamp8(p[2]), 255)
    return img


# --------------------------------------------------------------------------
# Mouse cursors
# --------------------------------------------------------------------------
#
# The game draws a cursor as a 50x50 quad centred on the mouse, so the hotspot
# is the image centre: the point (32, 32) between pixels 31 and 32. Shapes are
# laid out in 64x64 image units, drawn CURSOR_SS times larger and averaged
# down. Strokes are kept on whole pixels so they stay crisp. Every shape gets
# a dark outline so it reads on black space and on bright panels alike.

CURSOR_SIZE = 64
CURSOR_SS = 8
CURSOR_CENTRE = 32.0
CURSOR_OUTLINE = 1.5                     # outline thickness in image pixels
CURSOR_DARK = (6, 12, 24, 255)           # outline colour

CURSOR_CYAN = (70, 215, 255, 255)
CURSOR_PALE = (205, 246, 255, 255)
CURSOR_WHITE = (255, 255, 255, 255)
CURSOR_HOT = (150, 240, 255, 255)        # pressed state: brighter cyan
CURSOR_GREEN = (80, 230, 110, 255)
CURSOR_RED = (250, 62, 62, 255)
CURSOR_ORANGE = (255, 112, 40, 255)
CURSOR_PRESSED_GLOW = (90, 220, 255, 150)   # soft halo behind the pressed reticle

# Small badges on the tool cursors sit in the top-right corner, clear of the aim point.
CURSOR_BADGE = (51.0, 13.0)


def cursor_mask():
    """An empty supersampled coverage mask."""
    return Image.new("L", (CURSOR_SIZE * CURSOR_SS,) * 2, 0)


def cursor_xy(x, y):
    """Image units -> supersampled pixel coordinates as ImageDraw sees them."""
    return (x * CURSOR_SS - 0.5, y * CURSOR_SS - 0.5)


def cm_rect(x0, y0, x1, y1):
    """Axis-aligned box covering image pixels x0..x1-1, y0..y1-1 (edges may be fractional)."""
    m = cursor_mask()
    s = CURSOR_SS
    ImageDraw.Draw(m).rectangle((round(x0 * s), round(y0 * s), round(x1 * s) - 1, round(y1 * s) - 1), fill=255)
    return m


def cm_poly(points):
    m = cursor_mask()
    ImageDraw.Draw(m).polygon([cursor_xy(x, y) for x, y in points], fill=255)
    return m


def cm_bar(x0, y0, x1, y1, width):
    """A straight stroke with square ends from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    k = 0.5 * width / math.hypot(dx, dy)
    nx, ny = -dy * k, dx * k
    return cm_poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])


def cm_disc(cx, cy, r):
    """Filled circle."""
    m = cursor_mask()
    ImageDraw.Draw(m).ellipse(cursor_xy(cx - r, cy - r) + cursor_xy(cx + r, cy + r), fill=255)
    return m


def cm_ring(cx, cy, r_in, r_out, start=0.0, end=360.0):
    """Ring (or a piece of one between angles start..end, degrees clockwise from +x)."""
    m = cursor_mask()
    d = ImageDraw.Draw(m)
    outer = cursor_xy(cx - r_out, cy - r_out) + cursor_xy(cx + r_out, cy + r_out)
    inner = cursor_xy(cx - r_in, cy - r_in) + cursor_xy(cx + r_in, cy + r_in)
    if end - start >= 360.0:
        d.ellipse(outer, fill=255)
        d.ellipse(inner, fill=0)
    else:
        d.pieslice(outer, start, end, fill=255)
        d.ellipse(inner, fill=0)
    return m


def cm_union(*masks):
    """Everything covered by any of the masks."""
    out = masks[0]
    for m in masks[1:]:
        out = ImageChops.lighter(out, m)
    return out


def cm_dilate(mask, radius):
    """Grows a mask by a round brush of the given radius (supersampled pixels)."""
    out = mask.copy()
    w, h = mask.size
    r = int(math.ceil(radius))
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if (dx == 0 and dy == 0) or dx * dx + dy * dy > radius * radius:
                continue
            shifted = Image.new("L", (w, h), 0)
            shifted.paste(mask, (dx, dy))
            out = ImageChops.lighter(out, shifted)
    return out


def cursor_paint(img, mask, colour):
    """Lays colour over img wherever mask covers it (colour's alpha scales the mask)."""
    layer = Image.new("RGBA", img.size, colour[:3] + (0,))
    if colour[3] != 255:
        mask = mask.point(lambda v: v * colour[3] // 255)
    layer.putalpha(mask)
    return Image.alpha_composite(img, layer)


def render_cursor(groups, glow=None):
    """Draws groups of (mask, colour) pieces bottom to top and returns the 64x64 image.

    Each group gets one dark outline around all of its solid pieces, drawn
    just before them, so a group drawn later sits cleanly on top of earlier
    ones. See-through pieces (alpha below 255) are tints: they go under the
    outline and do not grow it. glow, if given, is a colour for a soft halo
    behind the first group."""
    big = CURSOR_SIZE * CURSOR_SS
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    if glow is not None:
        halo = cm_union(*[m for m, _ in groups[0]]).filter(ImageFilter.GaussianBlur(2.5 * CURSOR_SS))
        img = cursor_paint(img, halo, glow)
    for group in groups:
        for m, colour in group:
            if colour[3] < 255:
                img = cursor_paint(img, m, colour)
        shape = cm_union(*[m for m, colour in group if colour[3] == 255])
        img = cursor_paint(img, cm_dilate(shape, CURSOR_OUTLINE * CURSOR_SS), CURSOR_DARK)
        for m, colour in group:
            if colour[3] == 255:
                img = cursor_paint(img, m, colour)
    img = img.convert("RGBa").reduce(CURSOR_SS).convert("RGBA")
    return bleed_colour(img, CURSOR_DARK[:3])


def reticle(pressed=False):
    """The aiming reticle.

    Normal: a ring broken on the axes, four ticks passing through the gaps and
    a 2x2 dot on the aim point. Pressed: everything pulls in tighter and
    brighter, the ring closes, the ticks sit outside it and the inside lights
    up around a white core (see-through, so what is under the cursor still shows)."""
    c = CURSOR_CENTRE

    def ticks(t0, t1):
        return cm_union(cm_rect(c - 1, c - t1, c + 1, c - t0), cm_rect(c - 1, c + t0, c + 1, c + t1),
                        cm_rect(c - t1, c - 1, c - t0, c + 1), cm_rect(c + t0, c - 1, c + t1, c + 1))

    if not pressed:
        gap = 17.0
        ring = cm_union(*[cm_ring(c, c, 11.0, 13.0, a + gap, a + 90.0 - gap) for a in (0.0, 90.0, 180.0, 270.0)])
        return [(ring, CURSOR_CYAN), (ticks(6.0, 19.0), CURSOR_PALE), (cm_rect(c - 1, c - 1, c + 1, c + 1), CURSOR_WHITE)]
    return [(cm_disc(c, c, 8.5), (90, 220, 255, 150)),              # lit glass inside the ring
            (cm_ring(c, c, 8.0, 10.5), CURSOR_HOT), (ticks(10.0, 16.0), CURSOR_WHITE),
            (cm_disc(c, c, 2.5), CURSOR_WHITE)]


def glyph_plus(cx, cy, colour):
    """Chunky plus sign: 'place it here'."""
    return [(cm_union(cm_rect(cx - 7, cy - 2, cx + 7, cy + 2), cm_rect(cx - 2, cy - 7, cx + 2, cy + 7)), colour)]


def glyph_no(cx, cy, colour):
    """Prohibition sign: a ring with a slash from top-left to bottom-right, on a light disc."""
    r = 8.5
    k = (r - 1.5) / math.sqrt(2.0)
    sign = cm_union(cm_ring(cx, cy, r - 2.5, r), cm_bar(cx - k, cy - k, cx + k, cy + k, 2.8))
    return [(cm_disc(cx, cy, r - 1.0), (255, 238, 238, 255)), (sign, colour)]


def glyph_cross(cx, cy, colour):
    """Diagonal cross: 'take it away'."""
    k = 6.0
    return [(cm_union(cm_bar(cx - k, cy - k, cx + k, cy + k, 3.6), cm_bar(cx - k, cy + k, cx + k, cy - k, 3.6)), colour)]


def glyph_arrows(cx, cy, reach, shaft, head_len, head_half, colour):
    """Four arrows pointing out from (cx, cy) along the axes."""
    parts = [cm_rect(cx - shaft, cy - reach + head_len, cx + shaft, cy + reach - head_len),
             cm_rect(cx - reach + head_len, cy - shaft, cx + reach - head_len, cy + shaft)]
    for ax, ay in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        bx, by = cx + ax * (reach - head_len), cy + ay * (reach - head_len)
        tip = (cx + ax * reach, cy + ay * reach)
        parts.append(cm_poly([tip, (bx - ay * head_half, by + ax * head_half), (bx + ay * head_half, by - ax * head_half)]))
    return [(cm_union(*parts), colour)]


def glyph_pencil(tip_x, tip_y):
    """A pencil lying on the diagonal, its point at (tip_x, tip_y) and its end toward the top-right."""
    ax, ay = 1.0 / math.sqrt(2.0), -1.0 / math.sqrt(2.0)     # along the pencil, tip -> end
    nx, ny = -ay, ax                                         # across it

    def quad(u0, u1, half0, half1):
        return cm_poly([(tip_x + ax * u0 + nx * half0, tip_y + ay * u0 + ny * half0),
                        (tip_x + ax * u1 + nx * half1, tip_y + ay * u1 + ny * half1),
                        (tip_x + ax * u1 - nx * half1, tip_y + ay * u1 - ny * half1),
                        (tip_x + ax * u0 - nx * half0, tip_y + ay * u0 - ny * half0)])

    half = 3.6
    return [(quad(0.0, 6.5, 0.0, half), (240, 206, 150, 255)),        # sharpened wood
            (quad(0.0, 2.6, 0.0, half * 2.6 / 6.5), (40, 44, 56, 255)),  # graphite point
            (quad(6.5, 17.0, half, half), (255, 196, 60, 255)),       # body
            (quad(6.5, 17.0, -half, -half / 3.0), (220, 150, 30, 255)),  # shaded side
            (quad(17.0, 19.5, half, half), (190, 200, 210, 255)),     # metal band
            (quad(19.5, 22.0, half, half), (250, 130, 150, 255))]     # eraser


def glyph_dashed_rect(x0, y0, x1, y1, colour):
    """Selection box: solid corners, evenly spaced dashes between them, a faint fill."""
    w, arm, dash = 2.0, 4.0, 3.0
    parts = []
    for (ex, ey) in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        sx = 1.0 if ex == x0 else -1.0
        sy = 1.0 if ey == y0 else -1.0
        parts.append(cm_rect(min(ex, ex + sx * arm), min(ey, ey + sy * w), max(ex, ex + sx * arm), max(ey, ey + sy * w)))
        parts.append(cm_rect(min(ex, ex + sx * w), min(ey, ey + sy * arm), max(ex, ex + sx * w), max(ey, ey + sy * arm)))

    def dashes(length):
        """Start offsets of the dashes on a side of this length, gaps all equal."""
        n = max(1, int((length - 2 * arm - 2.0) // (dash + 2.0)))
        gap = (length - 2 * arm - n * dash) / (n + 1)
        return [arm + gap + i * (dash + gap) for i in range(n)]

    for t in dashes(x1 - x0):
        parts.append(cm_rect(x0 + t, y0, x0 + t + dash, y0 + w))
        parts.append(cm_rect(x0 + t, y1 - w, x0 + t + dash, y1))
    for t in dashes(y1 - y0):
        parts.append(cm_rect(x0, y0 + t, x0 + w, y0 + t + dash))
        parts.append(cm_rect(x1 - w, y0 + t, x1, y0 + t + dash))
    fill = cm_rect(x0 + w, y0 + w, x1 - w, y1 - w)
    return [(fill, (70, 215, 255, 60)), (cm_union(*parts), colour)]


def glyph_trash(cx, cy, colour):
    """Waste bin with a lid and three slots. cx is the middle of a pixel column, so
    the 17 wide lid, the 13 wide body and the 1 wide slots all land on whole pixels."""
    dark = tuple(int(v * 0.55) for v in colour[:3]) + (255,)
    lid = cm_union(cm_rect(cx - 8.5, cy - 6, cx + 8.5, cy - 4), cm_rect(cx - 2.5, cy - 8, cx + 2.5, cy - 6))
    body = cm_poly([(cx - 6.5, cy - 3), (cx + 6.5, cy - 3), (cx + 5.5, cy + 9), (cx - 5.5, cy + 9)])
    slots = cm_union(*[cm_rect(cx + dx - 0.5, cy - 1, cx + dx + 0.5, cy + 7) for dx in (-3.0, 0.0, 3.0)])
    return [(lid, colour), (body, colour), (slots, dark)]


def make_cursor_default():
    save_png(render_cursor([reticle()]), "Cursor", "CURSOR_DEFAULT.png")


def make_cursor_lmb_pressed():
    save_png(render_cursor([reticle(True)], CURSOR_PRESSED_GLOW), "Cursor", "CURSOR_LMB_PRESSED.png")


def make_cursor_lmb_pressed_build():
    img = render_cursor([reticle(True), glyph_plus(*CURSOR_BADGE, CURSOR_GREEN)], CURSOR_PRESSED_GLOW)
    save_png(img, "Cursor", "CURSOR_LMB_PRESSED_BUILD.png")


def make_cursor_lmb_pressed_nobuild():
    img = render_cursor([reticle(True), glyph_no(*CURSOR_BADGE, CURSOR_RED)], CURSOR_PRESSED_GLOW)
    save_png(img, "Cursor", "CURSOR_LMB_PRESSED_NOBUILD.png")


def make_cursor_lmb_pressed_erase():
    img = render_cursor([reticle(True), glyph_cross(*CURSOR_BADGE, CURSOR_ORANGE)], CURSOR_PRESSED_GLOW)
    save_png(img, "Cursor", "CURSOR_LMB_PRESSED_ERASE.png")


def make_cursor_rmb_pressed_camera():
    c = CURSOR_CENTRE
    arrows = glyph_arrows(c, c, 24.0, 2.0, 8.0, 7.0, CURSOR_CYAN)
    dot = [(cm_disc(c, c, 3.5), CURSOR_DARK), (cm_disc(c, c, 2.5), CURSOR_WHITE)]
    save_png(render_cursor([arrows + dot]), "Cursor", "CURSOR_RMB_PRESSED_CAMERA.png")


def make_cursor_pencil():
    img = render_cursor([reticle(), glyph_pencil(43.0, 21.0)])
    save_png(img, "Cursor", "CURSOR_PENCIL.png")


def make_cursor_rectangle():
    # 20x15 so the dashes land on whole pixels: 4 + 2 + 3 + 2 + 3 + 2 + 4 across.
    img = render_cursor([reticle(), glyph_dashed_rect(41.0, 3.0, 61.0, 18.0, CURSOR_PALE)])
    save_png(img, "Cursor", "CURSOR_RECTANGLE.png")


def make_cursor_move():
    img = render_cursor([reticle(), glyph_arrows(*CURSOR_BADGE, 10.0, 1.0, 4.5, 3.5, CURSOR_PALE)])
    save_png(img, "Cursor", "CURSOR_MOVE.png")


def make_cursor_delete():
    img = render_cursor([reticle(), glyph_trash(CURSOR_BADGE[0] + 0.5, CURSOR_BADGE[1], CURSOR_RED)])
    save_png(img, "Cursor", "CURSOR_DELETE.png")


# --------------------------------------------------------------------------
# Particles and markers
# --------------------------------------------------------------------------
# The particle program multiplies every texel by the particle's colour, which
# fades over its life, so particle images are white (or nearly: a little grey
# gives smoke and flames some body once tinted) with the shape in alpha, and
# their transparent texels stay white so linear filtering adds no dark rim.
# They fade out well before the border: a quad's square edge must never show.

def hash01(ix, iy, seed):
    """A repeatable pseudo-random value in 0..1 for an integer lattice point."""
    h = (ix * 374761393 + iy * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def value_noise(x, y, seed):
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    sx, sy = fx * fx * (3.0 - 2.0 * fx), fy * fy * (3.0 - 2.0 * fy)
    top = hash01(ix, iy, seed) + (hash01(ix + 1, iy, seed) - hash01(ix, iy, seed)) * sx
    bottom = hash01(ix, iy + 1, seed) + (hash01(ix + 1, iy + 1, seed) - hash01(ix, iy + 1, seed)) * sx
    return top + (bottom - top) * sy


def fbm(x, y, seed, octaves=4):
    """Fractal value noise in 0..1 (mean about 0.5)."""
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        f = 2.0 ** o
        total += amp * value_noise(x * f, y * f, seed + 101 * o)
        norm += amp
        amp *= 0.5
    return total / norm


def circle_noise(angle, freq, seed, octaves=4):
    """fbm sampled around a circle, so it wraps with the angle without a seam."""
    return fbm(freq * math.cos(angle) + 17.0, freq * math.sin(angle) + 31.0, seed, octaves)


def particle_image(size, alpha_at, grey_at=None, ss=1):
    """Renders alpha_at(u, v) -> 0..1 (and optionally grey_at -> 0..1) over
    u, v in -1..1 with +v towards the top of the image, averaging ss x ss
    samples per pixel for thin shapes."""
    img = Image.new("RGBA", (size, size))
    px = img.load()
    half = size / 2.0
    for y in range(size):
        for x in range(size):
            a = 0.0
            for sy in range(ss):
                for sx in range(ss):
                    u = (x + (sx + 0.5) / ss - half) / half
                    v = (half - (y + (sy + 0.5) / ss)) / half
                    a += min(1.0, max(0.0, alpha_at(u, v)))
            a /= ss * ss
            alpha = clamp8(255 * a)
            g = 255
            if grey_at is not None and alpha > 0:
                u = (x + 0.5 - half) / half
                v = (half - (y + 0.5)) / half
                g = clamp8(255 * grey_at(u, v))
            px[x, y] = (g, g, g, alpha)
    w, h = img.size
    border = [px[i, 0][3] for i in range(w)] + [px[i, h - 1][3] for i in range(w)]
    border += [px[0, i][3] for i in range(h)] + [px[w - 1, i][3] for i in range(h)]
    assert max(border) == 0, "particle image reaches its border"
    return img


def make_circle_flash():
    """circle_02: a soft round flash, hot in the middle."""
    def alpha(u, v):
        r = math.hypot(u, v)
        glow = 0.7 * math.exp(-(r / 0.5) ** 2) + 0.3 * math.exp(-(r / 0.16) ** 2)
        return glow * (1.0 - smoothstep(0.78, 0.97, r))
    save_png(particle_image(128, alpha), "Graphics", "Particle", "circle_02.png")


def make_star():
    """star_01: a four-point glint with faint diagonal rays and a round core."""
    def ray(along, across, length, width):
        a = abs(along)
        if a >= length:
            return 0.0
        return (1.0 - a / length) ** 2.2 * math.exp(-(across / width) ** 2)

    def alpha(u, v):
        r = math.hypot(u, v)
        d1, d2 = (u + v) * 0.7071, (u - v) * 0.7071
        main = ray(u, v, 0.95, 0.045) + ray(v, u, 0.95, 0.045)
        diag = 0.45 * (ray(d1, d2, 0.5, 0.035) + ray(d2, d1, 0.5, 0.035))
        core = math.exp(-(r / 0.12) ** 2) + 0.35 * math.exp(-(r / 0.32) ** 2)
        return (main + diag + core) * (1.0 - smoothstep(0.9, 0.98, r))
    save_png(particle_image(64, alpha, ss=4), "Graphics", "Particle", "star_01.png")


def spark(length, core, glow, head, hot_spot):
    """A vertical streak (the particle's direction of travel is up in the image):
    tapered at both ends, brightest towards the head."""
    def alpha(u, v):
        a = abs(v) / length
        if a >= 1.0:
            streak = 0.0
        else:
            bias = 1.0 - head + head * (0.5 + 0.5 * v / length)
            streak = (1.0 - a * a) ** 1.5 * bias * (math.exp(-(u / core) ** 2) + 0.35 * math.exp(-(u / glow) ** 2))
        if hot_spot:
            streak += hot_spot * math.exp(-((u / 0.07) ** 2 + ((v - 0.25 * length) / 0.07) ** 2))
        return streak
    return particle_image(128, alpha, ss=4)


def make_sparks():
    """spark_01..03: thin bright streaks of falling length; 02 and 03 carry a hot head."""
    save_png(spark(0.9, 0.018, 0.06, 0.5, 0.0), "Graphics", "Particle", "spark_01.png")
    save_png(spark(0.75, 0.028, 0.09, 0.6, 0.5), "Graphics", "Particle", "spark_02.png")
    save_png(spark(0.55, 0.035, 0.12, 0.3, 0.9), "Graphics", "Particle", "spark_03.png")


def scorch(seed, streak_freq, sharpness, reach, ragged):
    """A burst of flame streaks out of a white-hot centre, each streak its own length."""
    def alpha(u, v):
        r = math.hypot(u, v)
        ang = math.atan2(v, u)
        length = reach * (0.55 + 0.6 * circle_noise(ang, 1.6, seed + 1, 3))
        streaks = circle_noise(ang, streak_freq, seed, 4) ** sharpness * 2.6
        lick = 1.0 - smoothstep(0.15 * length, length, r)
        rough = 0.75 + 0.5 * fbm(u * 5.0 + 3.0, v * 5.0 + 7.0, seed + 2, 3) * ragged
        core = 1.1 * math.exp(-(r / 0.2) ** 2)
        return (streaks * lick * rough + core) * (1.0 - smoothstep(0.86, 0.97, r))

    def grey(u, v):
        return 0.8 + 0.2 * math.exp(-(math.hypot(u, v) / 0.35) ** 2)
    return particle_image(128, alpha, grey)


def make_scorches():
    """scorch_01..03: bright streaky flame bursts: many fine streaks, a few
    broad tongues, and a ragged short blast."""
    save_png(scorch(61, 4.0, 3.0, 0.88, 0.6), "Graphics", "Particle", "scorch_01.png")
    save_png(scorch(62, 2.2, 2.0, 0.85, 0.8), "Graphics", "Particle", "scorch_02.png")
    save_png(scorch(63, 3.0, 2.5, 0.7, 1.2), "Graphics", "Particle", "scorch_03.png")


def smoke(index):
    """A soft irregular puff: overlapping round blobs, eaten into by noise."""
    rng = random.Random(900 + index)
    seed = 700 + 13 * index
    blobs = [(0.0, 0.0, rng.uniform(0.4, 0.48))]
    for _ in range(rng.randint(4, 7)):
        ang = rng.uniform(0, 2 * math.pi)
        dist = rng.uniform(0.15, 0.36)
        blobs.append((dist * math.cos(ang), dist * math.sin(ang), rng.uniform(0.2, 0.32)))
    ox, oy = rng.uniform(0, 50), rng.uniform(0, 50)

    def alpha(u, v):
        d = sum(math.exp(-((u - bx) ** 2 + (v - by) ** 2) / (br * br)) for bx, by, br in blobs)
        n = fbm(u * 2.2 + ox, v * 2.2 + oy, seed, 5)
        body = smoothstep(0.15, 1.6, d * (0.3 + 1.4 * n))
        return 0.85 * body * (1.0 - smoothstep(0.82, 0.97, math.hypot(u, v)))

    def grey(u, v):
        return 0.6 + 0.4 * fbm(u * 3.0 + oy, v * 3.0 + ox, seed + 5, 4)
    return particle_image(128, alpha, grey)


def make_smokes():
    """smoke_01..08: eight different puffs."""
    for i in range(1, 9):
        save_png(smoke(i), "Graphics", "Particle", "smoke_%02d.png" % i)


def make_double_arrow():
    """DoubleArrow: two stacked chevrons pointing up (the image's top is up in
    the world), marking an empty turret port; white so it takes any tint."""
    c = CURSOR_CENTRE

    def chevron(tip, arm, thick):
        return cm_poly([(c, tip), (c + arm, tip + arm), (c + arm, tip + arm + thick), (c, tip + thick),
                        (c - arm, tip + arm + thick), (c - arm, tip + arm)])
    top = chevron(9.0, 18.0, 8.0)
    lower = chevron(27.0, 18.0, 8.0)
    img = render_cursor([[(lower, CURSOR_PALE)], [(top, CURSOR_WHITE)]], (90, 220, 255, 120))
    save_png(img, "Graphics", "Particle", "DoubleArrow.png")


def glyph_dollar(cx, cy, loop, stroke, colour):
    """A dollar sign: an S of two open loops with a bar through it."""
    r_in, r_out = loop - stroke / 2, loop + stroke / 2
    upper = cm_ring(cx, cy - loop, r_in, r_out, 90.0, 330.0)
    lower = cm_ring(cx, cy + loop, r_in, r_out, 270.0, 510.0)
    bar = cm_rect(cx - 1.25, cy - 2 * loop - 4.0, cx + 1.25, cy + 2 * loop + 4.0)
    return [(cm_union(upper, lower, bar), colour)]


def make_cash_money():
    """CashMoney: a gold coin stamped with a dollar sign."""
    c = CURSOR_CENTRE
    rim = (196, 128, 22, 255)
    face = (255, 204, 64, 255)
    shine = (255, 240, 170, 255)
    stamp = (150, 88, 10, 255)
    coin = [(cm_disc(c, c, 27.0), rim), (cm_disc(c, c, 22.5), face),
            (cm_ring(c, c, 18.5, 20.0, 200.0, 290.0), shine)]
    coin += glyph_dollar(c, c, 6.5, 3.4, stamp)
    save_png(render_cursor([coin]), "Graphics", "Particle", "CashMoney.png")


def make_debug_center():
    """Debug/Center: a magenta crosshair with a white centre dot, marking a
    collider's centre in the debug view."""
    c = CURSOR_CENTRE
    magenta = (255, 60, 210, 255)
    arms = cm_union(cm_rect(c - 1, c - 16, c + 1, c - 5), cm_rect(c - 1, c + 5, c + 1, c + 16),
                    cm_rect(c - 16, c - 1, c - 5, c + 1), cm_rect(c + 5, c - 1, c + 16, c + 1))
    img = render_cursor([[(arms, magenta), (cm_ring(c, c, 3.0, 4.5), magenta), (cm_disc(c, c, 1.5), CURSOR_WHITE)]])
    save_png(img, "Debug", "Center.png")


def main():
    make_error_texture()
    make_station_beacon()
    make_starfield()
    make_tile_sheet()
    make_cursor_default()
    make_cursor_lmb_pressed()
    make_cursor_lmb_pressed_build()
    make_cursor_lmb_pressed_nobuild()
    make_cursor_lmb_pressed_erase()
    make_cursor_rmb_pressed_camera()
    make_cursor_pencil()
    make_cursor_rectangle()
    make_cursor_move()
    make_cursor_delete()
    make_circle_flash()
    make_star()
    make_sparks()
    make_scorches()
    make_smokes()
    make_double_arrow()
    make_cash_money()
    make_debug_center()
    ship_sheet.make_ship_images(save_png)
    combat_art.make_combat_images(save_png)
    # last: the pause menu's pictures paste the sprites written above
    tutorial_art.make_tutorial_images(save_png)


if __name__ == "__main__":
    main()
