#!/usr/bin/python3
"""Draws the menu pictures: logos, title, victory text, credits pages, the
settings button and the pause menu's tutorial and controls pages.

Run from anywhere:  /usr/bin/python3 tools/images/menu_art.py
Needs Debian's Python with Pillow, NumPy and SciPy. It reads the game's fonts
(data/Assets/Font) and, for the tutorial pages, the game's own sprites (the
player and raider sprite sheets, turrets, shots, asteroid, mine, the money
coin and the default cursor), so run make_images.py first when those change.
Random noise comes from fixed seeds and the PNGs carry no metadata, so a re-run
writes byte-identical files (with the same Pillow, NumPy and FreeType).

The game loads UI pictures with nearest filtering and no mipmaps, so every
picture is made at exactly the size it is drawn (the title has its own 2x file
for wide screens). Only the victory text is drawn scaled (by windowScale, 1 at
the starting window, 2 on a full-HD screen): it is made at 2x with bold shapes
that survive the halving.

Titles and headings use a chamfered capital alphabet drawn from polygons
(glyph()), so they need no font; body text uses Play ("Aldrich" file) and
JetBrains Mono ("Kode Mono" files), which the fonts credits page names.

Files written (under data/Assets/), size, what they show:

  Logo/MORVALE/Web/Morvale_WHITE_1024px.png   1024x247  studio logo: ringed peaks-and-star emblem
                                                        and the MORVALE wordmark, white on transparent
  Logo/Miniaudio/miniaudio_card.png           728x192   second logo card, white on opaque black:
                                                        speaker mark, "Audio by miniaudio",
                                                        "miniaudio - public domain / MIT No Attribution"
  Logo/titleQuillane.png                      881x110   QUILLANE in chrome cyan lettering with a glow,
                                                        side rules and a glint (screens below 1800 px)
  Logo/titleQuillane_2x.png                   1764x220  the same, drawn at twice the size
  Logo/imageRadialGradient.png                1080x720  dark navy pool behind the title: strongest at
                                                        the centre (alpha 0.82), transparent well before
                                                        the edges, dithered against banding
  Prop/Scenes/Victory/imageVictoryText.png    1048x180  VICTORY in gold chrome between swept gold wings
                                                        (drawn at 524x90 times windowScale)
  Prop/Scenes/Credits/copyrightMorvale.png    266x16    "(c) 2026 Morvale" (with the copyright sign),
                                                        white on transparent
  Prop/Scenes/Credits/creditsStudents.png     1080x720  page 1: emblem, title, "A GAME BY MORVALE",
                                                        the roles and "The Morvale team"
  Prop/Scenes/Credits/creditsFaculty.png      1080x720  page 2: engine libraries, their authors and
                                                        licences, the OpenGL trademark line
  Prop/Scenes/Credits/creditsPresident.png    1080x720  page 3: the fonts (each name in its own face),
                                                        authors and licences
  Prop/Scenes/Credits/creditsSoftware.png     1080x720  page 4: the tools that made the pictures and
                                                        sounds, and THANK YOU FOR PLAYING
  Icon/iconSettings_DEFAULT.png               50x50     pale gear on a dark translucent disc
  Icon/iconSettings_HOVERED.png               50x50     cyan gear, cyan ring, soft glow
  Icon/iconSettings_CLICKED.png               50x50     magenta gear turned half a tooth, magenta ring
                                                        (also shown while the menu is open)
  Prop/Scenes/Tutorial/infographic_TutorialPiloting.png   941x626  thrust and turn keys around a ship,
                                                        boost and its bar, camera zoom
  Prop/Scenes/Tutorial/infographic_TutorialObjective.png  941x626  the run's loop (build, choose, fly,
                                                        get paid), what breaks tiles, the control room
  Prop/Scenes/Tutorial/infographic_TutorialCombat.png     941x626  turrets fire by themselves, aiming with
                                                        F or the mouse, groups, resting aim, bounty
  Prop/Scenes/Tutorial/infographic_TutorialStation.png    941x626  the five tile keys, the four tools, what
                                                        the ship needs before READY, undo
  Prop/Scenes/Tutorial/infographic_Controls.png           941x696  every key and mouse button: flight,
                                                        station, camera and menus

The credits pages are drawn 1:1 at the screen centre over black. On the
starting window (960x702) their outer 60 px at the sides are off screen and
the "Press Space to Continue..." line covers the lower middle, so text stays
between x 110 and 970 and above y 600. The tutorial pages sit in the pause
menu's content area over its dark panel; each has its own navy backing.
"""

import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "data", "Assets")

# --------------------------------------------------------------------------
# Display lettering: a chamfered, geometric capital alphabet drawn from
# polygons. Units: cap height 1, y down; every glyph starts at x = 0.
# --------------------------------------------------------------------------

STROKE = 0.2          # stroke width
CHAMFER = 0.26        # outer corner cut, measured along each edge
# The counter's corner cut that keeps the stroke STROKE wide across a chamfer.
INNER = CHAMFER - STROKE * (2.0 - math.sqrt(2.0))


def crect(x0, y0, x1, y1, tl=0.0, tr=0.0, br=0.0, bl=0.0):
    """Rectangle with 45-degree cuts of the given sizes at its corners."""
    pts = []
    pts += [(x0, y0 + tl), (x0 + tl, y0)] if tl else [(x0, y0)]
    pts += [(x1 - tr, y0), (x1, y0 + tr)] if tr else [(x1, y0)]
    pts += [(x1, y1 - br), (x1 - br, y1)] if br else [(x1, y1)]
    pts += [(x0 + bl, y1), (x0, y1 - bl)] if bl else [(x0, y1)]
    return pts


def bar(p0, p1, width):
    """A straight stroke from p0 to p1 with flat, square ends."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    n = math.hypot(dx, dy)
    ox, oy = -dy / n * width / 2, dx / n * width / 2
    return [(p0[0] + ox, p0[1] + oy), (p1[0] + ox, p1[1] + oy),
            (p1[0] - ox, p1[1] - oy), (p0[0] - ox, p0[1] - oy)]


def hbar(x0, x1, yc, **cuts):
    return crect(x0, yc - STROKE / 2, x1, yc + STROKE / 2, **cuts)


def slant(xt0, xt1, xb0, xb1, y0=0.0, y1=1.0):
    """A quadrilateral stroke: top edge from xt0 to xt1 at y0, bottom from xb0 to xb1 at y1."""
    return [(xt0, y0), (xt1, y0), (xb1, y1), (xb0, y1)]


def corner_cut(w, corner, size):
    """Triangle that removes a glyph box corner (for glyphs built from bars)."""
    return {"tl": [(-1, -1), (size, -1), (size, 0), (0, size), (-1, size)],
            "tr": [(w + 1, -1), (w - size, -1), (w - size, 0), (w, size), (w + 1, size)],
            "br": [(w + 1, 2), (w - size, 2), (w - size, 1), (w, 1 - size), (w + 1, 1 - size)],
            "bl": [(-1, 2), (size, 2), (size, 1), (0, 1 - size), (-1, 1 - size)]}[corner]


def glyph(ch):
    """(advance width, [(+1 add | -1 cut, polygon), ...]) of one capital."""
    t, c, ci = STROKE, CHAMFER, INNER
    h = t / 2
    if ch == " ":
        return 0.42, []
    if ch == "A":
        w, ca = 0.86, 0.34
        cia = ca - t * (2.0 - math.sqrt(2.0))
        return w, [(1, crect(0, 0, w, 1, tl=ca, tr=ca)),
                   (-1, crect(t, t, w - t, 0.52, tl=cia, tr=cia)),
                   (-1, crect(t, 0.52 + t, w - t, 2))]
    if ch == "B":
        w = 0.8
        return w, [(1, crect(0, 0, w, 1, tr=c, br=c)),
                   (-1, crect(t, t, w - t, 0.5 - h, tr=ci)),
                   (-1, crect(t, 0.5 + h, w - t, 1 - t, br=ci)),
                   (-1, [(w + 0.01, 0.5 - 0.09), (w - 0.09, 0.5), (w + 0.01, 0.5 + 0.09)])]
    if ch == "C":
        w = 0.8
        return w, [(1, crect(0, 0, w, 1, tl=c, tr=c, br=c, bl=c)),
                   (-1, crect(t, t, w - t, 1 - t, tl=ci, bl=ci)),
                   (-1, crect(w * 0.5, t, w + 1, 1 - t))]
    if ch == "D":
        w = 0.82
        return w, [(1, crect(0, 0, w, 1, tr=c, br=c)),
                   (-1, crect(t, t, w - t, 1 - t, tr=ci, br=ci))]
    if ch == "E":
        w = 0.72
        return w, [(1, crect(0, 0, w, 1, tl=c, bl=c)),
                   (-1, crect(t, t, w + 1, 0.5 - h, tl=ci)),
                   (-1, crect(t, 0.5 + h, w + 1, 1 - t, bl=ci)),
                   (-1, crect(w * 0.8, 0.4, w + 1, 0.6))]
    if ch == "F":
        w = 0.7
        return w, [(1, crect(0, 0, w, 1, tl=c)),
                   (-1, crect(t, t, w + 1, 0.5 - h, tl=ci)),
                   (-1, crect(t, 0.5 + h, w + 1, 2)),
                   (-1, crect(w * 0.8, 0.4, w + 1, 0.6))]
    if ch == "G":
        w = 0.84
        return w, [(1, crect(0, 0, w, 1, tl=c, tr=c, br=c, bl=c)),
                   (-1, crect(t, t, w - t, 1 - t, tl=ci, bl=ci, br=ci)),
                   (-1, crect(w * 0.5, t, w + 1, 0.48)),
                   (1, crect(w * 0.46, 0.48, w, 0.48 + t))]
    if ch == "H":
        w = 0.84
        return w, [(1, crect(0, 0, t, 1)), (1, crect(w - t, 0, w, 1)), (1, hbar(0, w, 0.5))]
    if ch == "I":
        return t, [(1, crect(0, 0, t, 1))]
    if ch == "J":
        w = 0.74
        return w, [(1, crect(0, 0.55, w, 1, br=c, bl=c)), (1, crect(w - t, 0, w, 1, br=c)),
                   (-1, crect(t, 0.55 - 1, w - t, 1 - t, bl=ci, br=ci))]
    if ch == "K":
        w = 0.82
        return w, [(1, crect(0, 0, t, 1)),
                   (1, slant(w - 1.25 * t, w, t * 0.5, t * 1.75, 0, 0.5 + h)),
                   (1, slant(t * 0.5 + 0.1, t * 1.75 + 0.1, w - 1.25 * t, w, 0.5 - h, 1))]
    if ch == "L":
        w = 0.7
        return w, [(1, crect(0, 0, w, 1, bl=c)), (-1, crect(t, -1, w + 1, 1 - t, bl=ci))]
    if ch == "M":
        w = 1.02
        m = w / 2
        return w, [(1, crect(0, 0, t, 1)), (1, crect(w - t, 0, w, 1)),
                   (1, slant(0, 1.3 * t, m - 0.65 * t, m + 0.65 * t, 0, 0.62)),
                   (1, slant(w - 1.3 * t, w, m - 0.65 * t, m + 0.65 * t, 0, 0.62)),
                   (-1, corner_cut(w, "tl", c * 0.5)), (-1, corner_cut(w, "tr", c * 0.5))]
    if ch == "N":
        w = 0.84
        return w, [(1, crect(0, 0, t, 1)), (1, crect(w - t, 0, w, 1)),
                   (1, slant(0, 1.3 * t, w - 1.3 * t, w)),
                   (-1, corner_cut(w, "tl", c * 0.5)), (-1, corner_cut(w, "br", c * 0.5))]
    if ch == "O":
        w = 0.86
        return w, [(1, crect(0, 0, w, 1, tl=c, tr=c, br=c, bl=c)),
                   (-1, crect(t, t, w - t, 1 - t, tl=ci, tr=ci, br=ci, bl=ci))]
    if ch == "P":
        w = 0.8
        return w, [(1, crect(0, 0, w, 0.62, tr=c)), (1, crect(0, 0, t, 1)),
                   (-1, crect(t, t, w - t, 0.62 - t, tr=ci))]
    if ch == "Q":
        w = 0.86
        return w, [(1, crect(0, 0, w, 1, tl=c, tr=c, bl=c)),
                   (-1, crect(t, t, w - t, 1 - t, tl=ci, tr=ci, br=ci, bl=ci)),
                   (-1, bar((w * 0.5, 0.56), (w + 0.3, 1.36), t * 2.1)),
                   (1, bar((w * 0.5, 0.56), (w + 0.2, 1.26), t))]
    if ch == "R":
        w = 0.82
        return w, [(1, crect(0, 0, w, 0.6, tr=c)), (1, crect(0, 0, t, 1)),
                   (-1, crect(t, t, w - t, 0.6 - t, tr=ci)),
                   (1, slant(w * 0.38, w * 0.38 + 1.3 * t, w - 1.3 * t, w, 0.6 - t, 1))]
    if ch == "S":
        w = 0.8
        return w, [(1, crect(0, 0, w, t, tl=t)), (1, crect(0, 0, t, 0.5 + h, tl=t)),
                   (1, hbar(0, w, 0.5)), (1, crect(w - t, 0.5 - h, w, 1, br=t)),
                   (1, crect(0, 1 - t, w, 1, br=t)),
                   (-1, corner_cut(w, "tl", c)), (-1, corner_cut(w, "br", c))]
    if ch == "T":
        w = 0.84
        return w, [(1, crect(0, 0, w, t, bl=t * 0.6, br=t * 0.6)), (1, crect(w / 2 - h, 0, w / 2 + h, 1))]
    if ch == "U":
        w = 0.84
        return w, [(1, crect(0, 0, w, 1, br=c, bl=c)),
                   (-1, crect(t, -1, w - t, 1 - t, br=ci, bl=ci))]
    if ch == "V":
        w = 0.92
        m = w / 2
        return w, [(1, slant(0, 1.3 * t, m - 0.6 * t, m + 0.05)),
                   (1, slant(w - 1.3 * t, w, m - 0.05, m + 0.6 * t))]
    if ch == "W":
        w = 1.06
        m = w / 2
        return w, [(1, crect(0, 0, t, 1)), (1, crect(w - t, 0, w, 1)),
                   (1, slant(m - 0.65 * t, m + 0.65 * t, 0, 1.3 * t, 0.38, 1)),
                   (1, slant(m - 0.65 * t, m + 0.65 * t, w - 1.3 * t, w, 0.38, 1)),
                   (-1, corner_cut(w, "bl", c * 0.5)), (-1, corner_cut(w, "br", c * 0.5))]
    if ch == "X":
        w = 0.86
        return w, [(1, slant(0, 1.3 * t, w - 1.3 * t, w)), (1, slant(w - 1.3 * t, w, 0, 1.3 * t))]
    if ch == "Y":
        w = 0.88
        m = w / 2
        return w, [(1, slant(0, 1.3 * t, m - h, m + h, 0, 0.56)),
                   (1, slant(w - 1.3 * t, w, m - h, m + h, 0, 0.56)),
                   (1, crect(m - h, 0.5, m + h, 1))]
    if ch == "Z":
        w = 0.8
        return w, [(1, crect(0, 0, w, t)), (1, crect(0, 1 - t, w, 1)),
                   (1, slant(w - 1.3 * t, w, 0, 1.3 * t, t * 0.5, 1 - t * 0.5)),
                   (-1, corner_cut(w, "tl", c * 0.5)), (-1, corner_cut(w, "br", c * 0.5))]
    if ch == "-":
        return 0.5, [(1, hbar(0.04, 0.46, 0.55))]
    if ch == ".":
        return t, [(1, crect(0, 1 - t, t, 1))]
    if ch == "!":
        return t, [(1, crect(0, 0, t, 0.7)), (1, crect(0, 1 - t, t, 1))]
    raise KeyError(ch)



# Pairs that would leave a hole between open or overhanging shapes, drawn closer.
KERNING = {"CT": -0.1, "LT": -0.14, "LV": -0.1, "LY": -0.12, "TA": -0.06, "AT": -0.06}


def advances(text, tracking):
    """Where each glyph of a line starts, in cap heights, and the line's width."""
    xs, x = [], 0.0
    for i, ch in enumerate(text):
        if i:
            x += tracking + KERNING.get(text[i - 1] + ch, 0.0)
        xs.append(x)
        x += glyph(ch)[0]
    return xs, x


def display_width(text, tracking):
    """Width of a line of display lettering in cap heights."""
    return advances(text, tracking)[1]


def lettering(text, height, tracking=0.16, ss=4, pad=0):
    """The text in the display lettering as a supersampled coverage mask ("L",
    `ss` times the final size). The caps are `height` final pixels tall and
    start `pad` final pixels in from the left and the top."""
    w_px = int(math.ceil(display_width(text, tracking) * height + 2 * pad))
    h_px = int(math.ceil(height + 2 * pad))
    big = Image.new("L", (w_px * ss, h_px * ss), 0)
    k = height * ss
    y0 = pad * ss
    for ch, gx in zip(text, advances(text, tracking)[0]):
        w, ops = glyph(ch)
        x = pad * ss + gx * k
        # Each glyph is drawn in its own layer so its cuts never touch a neighbour,
        # and is clipped to its own box (the Q's tail would poke out below).
        layer = Image.new("L", big.size, 0)
        ld = ImageDraw.Draw(layer)
        for sign, pts in ops:
            ld.polygon([(x + px * k, y0 + py * k) for px, py in pts], fill=255 if sign > 0 else 0)
        clip = Image.new("L", big.size, 0)
        ImageDraw.Draw(clip).rectangle((x - 0.3 * k, y0, x + (w + 0.3) * k, y0 + k - 1), fill=255)
        big.paste(255, (0, 0), Image.fromarray(np.minimum(np.asarray(layer), np.asarray(clip))))
    return big


# --------------------------------------------------------------------------
# Palette and small helpers
# --------------------------------------------------------------------------

NAVY = (7, 11, 24)
INK = (4, 8, 18)
PANEL = (12, 20, 40)
CYAN = (53, 214, 232)
CYAN_DEEP = (24, 110, 150)
PALE = (222, 244, 252)
TEXT = (214, 226, 238)
MUTED = (136, 156, 182)
GOLD = (255, 198, 72)
ORANGE = (255, 146, 40)
RED = (240, 72, 72)
GREEN = (112, 224, 128)
MAGENTA = (255, 0, 229)
PURPLE = (189, 0, 255)
WHITE = (255, 255, 255)

# The build tools' colours as the game draws them (selection boxes, cursors).
TOOL_COLOURS = {"Pencil": (104, 228, 255), "Rectangle": (224, 120, 1), "Move": (235, 255, 0), "Delete": (255, 0, 0)}

FONT_FILES = {
    "play": ("Font", "Aldrich", "Aldrich-Regular.ttf"),
    "mono": ("Font", "Kode_Mono", "static", "KodeMono-Bold.ttf"),
    "monosemi": ("Font", "Kode_Mono", "static", "KodeMono-SemiBold.ttf"),
    "pixel": ("Font", "PixelOperator", "PixelOperator.ttf"),
}
_fonts = {}


def font(name, size):
    key = (name, size)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(os.path.join(ASSETS, *FONT_FILES[name]), size)
    return _fonts[key]


def save_png(img, *path):
    """Writes a PNG with no extra chunks (no time, no text), so output is stable."""
    full = os.path.join(ASSETS, *path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    img.save(full, format="PNG", optimize=False, compress_level=9)
    print("wrote", os.path.relpath(full, ROOT), "%dx%d" % img.size, img.mode)


def arr(img):
    return np.asarray(img, dtype=np.float64) / 255.0


def to_img(a, mode="L"):
    return Image.fromarray(np.clip(np.rint(a * 255.0), 0, 255).astype(np.uint8), mode)


def down(big, ss):
    """Box-filters a supersampled "L" mask or RGBA layer to its final size."""
    size = (big.width // ss, big.height // ss)
    if big.mode == "RGBA":
        return big.convert("RGBa").resize(size, Image.BOX).convert("RGBA")
    return big.resize(size, Image.BOX)


def colour_layer(mask, rgb, alpha=1.0):
    """A flat colour with the mask (an "L" image) as its alpha."""
    a = np.asarray(mask, dtype=np.float64) * alpha
    out = np.zeros((mask.height, mask.width, 4), dtype=np.uint8)
    out[..., :3] = rgb
    out[..., 3] = np.clip(np.rint(a), 0, 255).astype(np.uint8)
    return Image.fromarray(out, "RGBA")


def ramp_layer(mask, stops, y0, y1):
    """Colours the mask with a vertical ramp: stops are (position, rgb) with
    position 0 at row y0 and 1 at row y1 (rows outside take the end colours)."""
    h, w = mask.height, mask.width
    ys = (np.arange(h) + 0.5 - y0) / float(y1 - y0)
    pos = np.array([p for p, _ in stops])
    rows = np.stack([np.interp(ys, pos, [c[i] for _, c in stops]) for i in range(3)], axis=1)
    out = np.zeros((h, w, 4), dtype=np.uint8)
    out[..., :3] = np.clip(np.rint(rows), 0, 255).astype(np.uint8)[:, None, :]
    out[..., 3] = np.asarray(mask)
    return Image.fromarray(out, "RGBA")


def grow(big, radius):
    """Dilates a supersampled mask by `radius` of its own pixels (round pen)."""
    from scipy import ndimage
    inside = np.asarray(big) >= 128
    dist = ndimage.distance_transform_edt(~inside)
    return to_img(np.clip(radius + 0.5 - dist, 0.0, 1.0))


def glow(mask, radius, rgb, strength):
    """Soft light around a final-size mask."""
    blurred = mask.filter(ImageFilter.GaussianBlur(radius))
    a = np.clip(arr(blurred) * strength, 0.0, 1.0)
    return colour_layer(to_img(a), rgb)


def over(base, layer, xy=(0, 0)):
    """Composites layer over base (in place) at integer position xy; layer may poke out."""
    x, y = int(round(xy[0])), int(round(xy[1]))
    x0, y0 = max(0, x), max(0, y)
    x1, y1 = min(base.width, x + layer.width), min(base.height, y + layer.height)
    if x1 <= x0 or y1 <= y0:
        return base
    part = layer.crop((x0 - x, y0 - y, x1 - x, y1 - y))
    base.alpha_composite(part, (x0, y0))
    return base


def bleed(img):
    """Gives fully transparent pixels the colour of the nearest visible ones, so
    the picture has no dark fringe should it ever be filtered linearly."""
    from scipy import ndimage
    a = np.asarray(img).copy()
    empty = a[..., 3] == 0
    if empty.all() or not empty.any():
        return img
    _, (iy, ix) = ndimage.distance_transform_edt(empty, return_indices=True)
    a[..., :3] = a[iy, ix, :3]
    a[..., 3] = np.where(empty, 0, a[..., 3])
    return Image.fromarray(a, "RGBA")


def dither_noise(shape, seed, amount=1.0 / 255.0):
    """Fixed, uniform noise of about one 8-bit step, to break up gradient bands."""
    rng = np.random.default_rng(seed)
    return (rng.random(shape) - 0.5) * amount


class Vector:
    """Draws anti-aliased shapes onto an RGBA canvas. Shapes are collected during
    the block, then drawn `ss` times larger into a layer that just covers them
    and box-filtered down onto the canvas. Coordinates are canvas pixels."""

    def __init__(self, canvas, ss=4):
        self.canvas, self.ss = canvas, ss
        self.ops = []
        self.boxes = []

    def __enter__(self):
        return self

    def _reach(self, xs, ys, margin=0.0):
        self.boxes.append((min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin))

    def __exit__(self, *exc):
        if not self.ops:
            return
        s = self.ss
        x0 = max(0, int(math.floor(min(b[0] for b in self.boxes))) - 2)
        y0 = max(0, int(math.floor(min(b[1] for b in self.boxes))) - 2)
        x1 = min(self.canvas.width, int(math.ceil(max(b[2] for b in self.boxes))) + 2)
        y1 = min(self.canvas.height, int(math.ceil(max(b[3] for b in self.boxes))) + 2)
        if x1 <= x0 or y1 <= y0:
            return
        big = Image.new("RGBA", ((x1 - x0) * s, (y1 - y0) * s), (0, 0, 0, 0))
        d = ImageDraw.Draw(big)

        def tx(v, o):
            return (v - o) * s

        for op in self.ops:
            kind = op[0]
            if kind == "rrect":
                _, (bx0, by0, bx1, by1), r, fill, outline, width = op
                d.rounded_rectangle((tx(bx0, x0), tx(by0, y0), tx(bx1, x0) - 1, tx(by1, y0) - 1), radius=r * s,
                                    fill=fill, outline=outline, width=int(round(width * s)))
            elif kind == "poly":
                d.polygon([(tx(x, x0), tx(y, y0)) for x, y in op[1]], fill=op[2])
            elif kind == "line":
                _, pts, fill, width, joint = op
                d.line([(tx(x, x0), tx(y, y0)) for x, y in pts], fill=fill, width=int(round(width * s)), joint=joint)
                r = width * s / 2.0
                # Round caps, so thick strokes end cleanly.
                for x, y in (pts[0], pts[-1]):
                    d.ellipse((tx(x, x0) - r, tx(y, y0) - r, tx(x, x0) + r, tx(y, y0) + r), fill=fill)
            elif kind == "ellipse":
                _, (bx0, by0, bx1, by1), fill, outline, width = op
                d.ellipse((tx(bx0, x0), tx(by0, y0), tx(bx1, x0) - 1, tx(by1, y0) - 1), fill=fill, outline=outline,
                          width=int(round(width * s)))
            elif kind == "mask":
                # A coverage mask drawn at the layer's scale, top-left at (x, y).
                _, (x, y), mask, fill = op
                big.paste(fill, (int(round(tx(x, x0))), int(round(tx(y, y0)))), mask)
        self.canvas.alpha_composite(down(big, s), (x0, y0))

    def rrect(self, box, r, fill=None, outline=None, width=0.0):
        self._reach((box[0], box[2]), (box[1], box[3]))
        self.ops.append(("rrect", box, r, fill, outline, width))

    def poly(self, pts, fill):
        self._reach([p[0] for p in pts], [p[1] for p in pts])
        self.ops.append(("poly", list(pts), fill))

    def line(self, pts, fill, width, joint="curve"):
        self._reach([p[0] for p in pts], [p[1] for p in pts], width)
        self.ops.append(("line", list(pts), fill, width, joint))

    def ellipse(self, box, fill=None, outline=None, width=0.0):
        self._reach((box[0], box[2]), (box[1], box[3]))
        self.ops.append(("ellipse", box, fill, outline, width))

    def mask(self, xy, mask, fill):
        self._reach((xy[0], xy[0] + mask.width / self.ss), (xy[1], xy[1] + mask.height / self.ss))
        self.ops.append(("mask", xy, mask, fill))


def rgba(rgb, a=1.0):
    return (rgb[0], rgb[1], rgb[2], int(round(255 * a)))


def text(canvas, xy, s, fnt, fill, anchor="la", spacing=0):
    """Draws one line of text; `spacing` adds letter spacing in pixels."""
    d = ImageDraw.Draw(canvas)
    if not spacing:
        d.text(xy, s, font=fnt, fill=fill, anchor=anchor)
        return d.textlength(s, font=fnt)
    width = sum(d.textlength(ch, font=fnt) for ch in s) + spacing * (len(s) - 1)
    x, y = xy
    if anchor[0] == "m":
        x -= width / 2.0
    elif anchor[0] == "r":
        x -= width
    for ch in s:
        d.text((x, y), ch, font=fnt, fill=fill, anchor="l" + anchor[1])
        x += d.textlength(ch, font=fnt) + spacing
    return width


def text_width(s, fnt, spacing=0):
    d = ImageDraw.Draw(Image.new("L", (1, 1)))
    return sum(d.textlength(ch, font=fnt) for ch in s) + spacing * (len(s) - 1) if spacing else d.textlength(s, font=fnt)


def wrap(s, fnt, width):
    """Splits s into lines no wider than width (words are never broken)."""
    lines, cur = [], ""
    for word in s.split(" "):
        trial = word if not cur else cur + " " + word
        if text_width(trial, fnt) <= width or not cur:
            cur = trial
        else:
            lines.append(cur)
            cur = word
    lines.append(cur)
    for line in lines:
        if text_width(line, fnt) > width:
            raise ValueError("word too wide for %d px: %r" % (width, line))
    return lines


def paragraph(canvas, xy, s, fnt, fill, width, leading):
    """Wrapped text from its top-left corner; returns the y below the last line."""
    x, y = xy
    for line in wrap(s, fnt, width):
        text(canvas, (x, y), line, fnt, fill, anchor="lt")
        y += leading
    return y


def fit(s, fnt, width, spacing=0):
    """Raises when a line would not fit its space, so a layout never overflows silently."""
    if text_width(s, fnt, spacing) > width:
        raise ValueError("text too wide for %d px: %r" % (width, s))


# --------------------------------------------------------------------------
# Lettering treatments shared by the title, the victory text and headings
# --------------------------------------------------------------------------

CHROME_CYAN = [(0.0, (255, 255, 255)), (0.3, (212, 244, 255)), (0.5, (138, 204, 236)),
               (0.515, (16, 40, 88)), (0.6, (20, 66, 124)), (0.86, (40, 172, 216)), (1.0, (160, 248, 255))]
CHROME_GOLD = [(0.0, (255, 255, 236)), (0.3, (255, 236, 160)), (0.5, (255, 200, 84)),
               (0.515, (112, 46, 6)), (0.6, (150, 70, 10)), (0.86, (236, 150, 34)), (1.0, (255, 230, 130))]
FLAT_CYAN = [(0.0, (236, 252, 255)), (0.45, (150, 236, 248)), (0.55, CYAN), (1.0, (34, 170, 200))]


def treated_word(text, cap, tracking, fill_stops, glow_rgb, glow_radius, glow_strength, outline,
                 pad, slit=None, ss=4):
    """Display lettering with a ramp fill, a dark outline and a glow, on a
    transparent image `pad` pixels larger than the caps on every side. `slit`
    (position in the caps, width in pixels) cuts a thin gap across all letters."""
    big = lettering(text, cap, tracking, ss, pad)
    if slit:
        y = (pad + slit[0] * cap) * ss
        ImageDraw.Draw(big).rectangle((0, y - slit[1] * ss / 2, big.width, y + slit[1] * ss / 2), fill=0)
    mask = down(big, ss)
    img = Image.new("RGBA", mask.size, (0, 0, 0, 0))
    if glow_strength:
        img.alpha_composite(glow(mask, glow_radius, glow_rgb, glow_strength))
    if outline:
        img.alpha_composite(colour_layer(down(grow(big, outline * ss), ss), INK))
    img.alpha_composite(ramp_layer(mask, fill_stops, pad, pad + cap))
    return img


def glint(size, rgb, streak, ss=4):
    """A four-point star with a long horizontal streak, on a transparent square."""
    n = size * ss
    yy, xx = np.mgrid[0:n, 0:n]
    c = (n - 1) / 2.0
    dx, dy = np.abs(xx - c) / (n / 2.0), np.abs(yy - c) / (n / 2.0)
    core = np.exp(-(dx ** 2 + dy ** 2) * 90.0)
    star = np.exp(-dy * 60.0) * np.clip(1 - dx, 0, 1) ** 2 * streak + np.exp(-dx * 60.0) * np.clip(1 - dy, 0, 1) ** 3 * 0.7
    a = np.clip(core + star, 0, 1)
    img = to_img(a).resize((size, size), Image.BOX)
    layer = colour_layer(img, rgb)
    hot = colour_layer(to_img(np.clip(core * 1.6, 0, 1)).resize((size, size), Image.BOX), WHITE)
    layer.alpha_composite(hot)
    return layer


def streak_line(canvas, x0, x1, y, width, rgb, fade_from_x0=True, ss=4):
    """A thin horizontal line that fades out toward one end."""
    n = int(abs(x1 - x0))
    if n <= 0:
        return
    t = np.linspace(1.0, 0.0, n) if fade_from_x0 else np.linspace(0.0, 1.0, n)
    a = (t ** 1.5)[None, :] * np.ones((max(1, int(math.ceil(width))), 1))
    layer = colour_layer(to_img(a), rgb)
    over(canvas, layer, (min(x0, x1), y - width / 2.0))


def diamond(canvas, cx, cy, r, rgb, ss=4):
    with Vector(canvas, ss) as v:
        v.poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], rgba(rgb))


# --------------------------------------------------------------------------
# Title, victory text, maker logo, copyright line, audio card
# --------------------------------------------------------------------------

def make_title(width, height):
    """'QUILLANE' in chrome lettering with a cyan glow, for the main menu."""
    s = height / 110.0
    cap = 74 * s
    tracking = 0.36
    pad = 16 * s
    word = treated_word("QUILLANE", cap, tracking, CHROME_CYAN, (40, 176, 230), 7 * s, 1.15, 1.9 * s, pad,
                        slit=(0.78, 1.6 * s))
    img = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    wx = (width - word.width) / 2.0
    wy = (height - word.height) / 2.0
    # Side rules that lead the eye to the name, with a diamond at the inner end.
    y = height / 2.0
    left_end, right_start = wx + pad - 22 * s, wx + word.width - pad + 22 * s
    streak_line(img, left_end - 8 * s, 10 * s, y, 2 * s, CYAN)
    streak_line(img, right_start + 8 * s, width - 10 * s, y, 2 * s, CYAN)
    diamond(img, left_end, y, 5 * s, CYAN)
    diamond(img, right_start, y, 5 * s, CYAN)
    over(img, word, (wx, wy))
    # A glint on the top of the I.
    i_left = wx + pad + advances("QUILLANE", tracking)[0][2] * cap
    g = glint(int(round(64 * s)), (200, 250, 255), 1.0)
    over(img, g, (i_left + 0.1 * cap - g.width / 2.0, wy + pad + 0.04 * cap - g.height / 2.0))
    return bleed(img)


def make_victory(width, height):
    """'VICTORY' in gold lettering between swept wings, for the victory screen."""
    s = height / 180.0
    cap = 104 * s
    tracking = 0.22
    pad = 22 * s
    word = treated_word("VICTORY", cap, tracking, CHROME_GOLD, (255, 150, 30), 10 * s, 1.25, 2.6 * s, pad,
                        slit=(0.78, 2.2 * s))
    img = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    wx = (width - word.width) / 2.0
    wy = (height - word.height) / 2.0
    cy = height / 2.0
    # Wings: three swept bars on each side, longest nearest the word.
    with Vector(img) as v:
        for side in (-1, 1):
            edge = wx + pad - 26 * s if side < 0 else wx + word.width - pad + 26 * s
            for i in range(3):
                length = (104 - i * 26) * s
                thick = (14 - i * 2) * s
                gap = i * 30 * s
                y0 = cy - 34 * s + i * 26 * s
                x_in = edge + side * gap
                x_out = x_in + side * length
                sweep = 18 * s * side
                pts = [(x_in, y0), (x_out + sweep, y0 - 8 * s), (x_out, y0 - 8 * s + thick), (x_in - sweep * 0.3, y0 + thick)]
                v.poly(pts, rgba(GOLD, 1.0 - i * 0.22))
    wings = img.copy()
    wing_mask = wings.split()[3]
    img = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    img.alpha_composite(glow(wing_mask, 6 * s, (255, 150, 30), 0.9))
    img.alpha_composite(ramp_layer(wing_mask, CHROME_GOLD, cy - 44 * s, cy + 40 * s))
    over(img, word, (wx, wy))
    for gx, gy, gs in ((0.2, 0.12, 70), (0.74, 0.86, 56)):
        g = glint(int(round(gs * s)), (255, 244, 200), 0.8)
        over(img, g, (wx + pad + gx * (word.width - 2 * pad) - g.width / 2, wy + pad + gy * cap - g.height / 2))
    return bleed(img)


def morvale_emblem(size, ss=4):
    """The studio's mark as a coverage mask: a ring around two peaks that meet in
    a valley (an M), with a star above the valley."""
    n = size * ss
    big = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(big)
    c = n / 2.0
    ring = 0.075 * n
    d.ellipse((0, 0, n - 1, n - 1), fill=255)
    d.ellipse((ring, ring, n - 1 - ring, n - 1 - ring), fill=0)
    # The peaks: an M of four straight strokes with flat tops, its middle dipping to a valley.
    def quad(xt0, xt1, xb0, xb1, y0, y1):
        d.polygon([(xt0 * n, y0 * n), (xt1 * n, y0 * n), (xb1 * n, y1 * n), (xb0 * n, y1 * n)], fill=255)

    quad(0.335, 0.445, 0.19, 0.30, 0.28, 0.74)
    quad(0.335, 0.445, 0.445, 0.555, 0.28, 0.6)
    quad(0.555, 0.665, 0.445, 0.555, 0.28, 0.6)
    quad(0.555, 0.665, 0.70, 0.81, 0.28, 0.74)
    # A ground line the peaks stand on, running into the ring.
    d.rectangle((0.1 * n, 0.785 * n, 0.9 * n, 0.83 * n), fill=255)
    # Star: a small four-point sparkle above the valley.
    sy, r, k = 0.17 * n, 0.07 * n, 0.24
    d.polygon([(c, sy - r), (c + r * k, sy - r * k), (c + r, sy), (c + r * k, sy + r * k),
               (c, sy + r), (c - r * k, sy + r * k), (c - r, sy), (c - r * k, sy - r * k)], fill=255)
    # Keep everything inside the ring's outer edge.
    clip = Image.new("L", (n, n), 0)
    ImageDraw.Draw(clip).ellipse((0, 0, n - 1, n - 1), fill=255)
    big = Image.fromarray(np.minimum(np.asarray(big), np.asarray(clip)))
    return big


def make_morvale_logo():
    """1024x247 white emblem and 'MORVALE' wordmark on transparent."""
    w, h, ss = 1024, 247, 4
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    emblem = down(morvale_emblem(200, ss), ss)
    cap = 92
    tracking = 0.3
    word = down(lettering("MORVALE", cap, tracking, ss), ss)
    gap = 44
    total = emblem.width + gap + word.width
    x0 = (w - total) // 2
    over(img, colour_layer(emblem, WHITE), (x0, (h - emblem.height) // 2))
    wx = x0 + emblem.width + gap
    wy = (h - cap) // 2
    over(img, colour_layer(word, WHITE), (wx, wy))
    return bleed(img)


COPYRIGHT = "\u00a9 2026 Morvale"


def make_copyright():
    """266x16 copyright line, white on transparent, drawn 1:1 under the logo and the credits."""
    img = Image.new("RGBA", (266, 16), (0, 0, 0, 0))
    fnt = font("play", 14)
    fit(COPYRIGHT, fnt, 266, spacing=1)
    text(img, (133, 8), COPYRIGHT, fnt, (255, 255, 255, 235), anchor="mm", spacing=1)
    return bleed(img)


def waveform_mark(size, ss=4):
    """A speaker cone with three sound arcs, as a coverage mask."""
    n = size * ss
    big = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(big)
    c = n / 2.0
    d.rectangle((0.1 * n, 0.38 * n, 0.26 * n, 0.62 * n), fill=255)
    d.polygon([(0.24 * n, 0.38 * n), (0.46 * n, 0.18 * n), (0.46 * n, 0.82 * n), (0.24 * n, 0.62 * n)], fill=255)
    for i, r in enumerate((0.2, 0.32, 0.44)):
        rr = r * n
        box = (0.44 * n - rr, c - rr, 0.44 * n + rr, c + rr)
        d.arc(box, -48, 48, fill=255, width=int(0.055 * n))
    return big


def make_audio_card():
    """728x192 card, white on black: the audio library the game uses."""
    w, h, ss = 728, 192, 4
    img = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    mark = down(waveform_mark(120, ss), ss)
    small, big = font("play", 30), font("mono", 62)
    line = "miniaudio - public domain / MIT No Attribution"
    fnt = font("play", 21)
    head_w = text_width("Audio by ", small) + text_width("miniaudio", big)
    block_w = max(head_w, text_width(line, fnt))
    x0 = int((w - (mark.width + 28 + block_w)) / 2)
    over(img, colour_layer(mark, WHITE), (x0, (h - mark.height) // 2))
    x = x0 + mark.width + 28
    y = 96
    text(img, (x, y), "Audio by ", small, WHITE, anchor="ls")
    x2 = x + text_width("Audio by ", small)
    text(img, (x2, y), "miniaudio", big, WHITE, anchor="ls")
    fit("miniaudio", big, w - 30 - x2)
    ImageDraw.Draw(img).rectangle((x, y + 18, x + block_w, y + 19), fill=(255, 255, 255, 90))
    fit(line, fnt, w - 30 - x)
    text(img, (x, y + 50), line, fnt, (200, 200, 200, 255), anchor="ls")
    return img


def make_radial_gradient(width, height):
    """A soft dark pool, strongest in a wide band at the centre, transparent well
    before the edges: it sits behind the title and keeps it readable."""
    yy, xx = np.mgrid[0:height, 0:width]
    nx = (xx + 0.5 - width / 2.0) / (width * 0.5)
    ny = (yy + 0.5 - height / 2.0) / (height * 0.5)
    d = np.sqrt((nx / 0.98) ** 2 + (ny / 0.62) ** 2)
    t = np.clip(d, 0.0, 1.0)
    a = 0.82 * (1.0 - t * t * (3.0 - 2.0 * t)) ** 1.6
    a = np.clip(a + dither_noise(a.shape, 7) * (a > 0.004), 0.0, 1.0)
    a[d >= 1.0] = 0.0
    out = np.zeros((height, width, 4), dtype=np.uint8)
    out[..., :3] = (3, 6, 16)
    out[..., 3] = np.clip(np.rint(a * 255), 0, 255).astype(np.uint8)
    return Image.fromarray(out, "RGBA")


def gear_mask(size, teeth=8, rotation=0.0, ss=8):
    """A gear with a hole, as a coverage mask of size x size."""
    n = size * ss
    c = n / 2.0
    r_out, r_in, r_hole = 0.46 * n, 0.34 * n, 0.15 * n
    pts = []
    for i in range(teeth):
        base = rotation + i * 2 * math.pi / teeth
        half_top, half_root = 0.16, 0.3
        for ang, r in ((-half_root, r_in), (-half_top, r_out), (half_top, r_out), (half_root, r_in)):
            a = base + ang * 2 * math.pi / teeth
            pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    big = Image.new("L", (n, n), 0)
    d = ImageDraw.Draw(big)
    d.polygon(pts, fill=255)
    d.ellipse((c - r_in * 1.01, c - r_in * 1.01, c + r_in * 1.01, c + r_in * 1.01), fill=255)
    d.ellipse((c - r_hole, c - r_hole, c + r_hole, c + r_hole), fill=0)
    return big


def make_settings_icon(state):
    """50x50 settings button: a gear on a dark disc. DEFAULT pale steel,
    HOVERED bright cyan with a ring, CLICKED (also shown while the menu is open)
    magenta like the menu's selected buttons, turned half a tooth."""
    size, ss = 50, 8
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    gear_rgb = {"DEFAULT": (196, 212, 228), "HOVERED": CYAN, "CLICKED": MAGENTA}[state]
    rot = math.pi / 8 if state == "CLICKED" else 0.0
    with Vector(img, ss) as v:
        disc_a = {"DEFAULT": 0.55, "HOVERED": 0.7, "CLICKED": 0.8}[state]
        v.ellipse((1, 1, 49, 49), fill=rgba(INK, disc_a))
        if state != "DEFAULT":
            v.ellipse((1.5, 1.5, 48.5, 48.5), outline=rgba(gear_rgb, 0.9), width=2)
    gear = down(gear_mask(36 if state != "CLICKED" else 34, rotation=rot, ss=ss), ss)
    off = (size - gear.width) // 2
    if state != "DEFAULT":
        over(img, glow(Image.eval(gear, lambda v: v), 2.5, gear_rgb, 0.8), (off, off))
    outline = down(grow(gear_mask(36 if state != "CLICKED" else 34, rotation=rot, ss=ss), 1.2 * ss), ss)
    over(img, colour_layer(outline, INK), (off, off))
    over(img, colour_layer(gear, gear_rgb), (off, off))
    return bleed(img)


# --------------------------------------------------------------------------
# Pieces of the pause menu pages: page frame, cards, keycaps, mouse, arrows
# --------------------------------------------------------------------------

def heading(canvas, x, y, title, subtitle=None, cap=30):
    """A page heading in the display lettering with a subtitle to its right;
    returns the y of the rule under it."""
    word = treated_word(title, cap, 0.2, FLAT_CYAN, (40, 176, 230), 4, 0.6, 1.2, 8)
    over(canvas, word, (x - 8, y - 8))
    if subtitle:
        fnt = font("play", 21)
        sx = x + word.width - 16 + 26
        fit(subtitle, fnt, canvas.width - sx - 28)
        text(canvas, (sx, y + cap), subtitle, fnt, TEXT, anchor="ls")
    rule_y = y + cap + 16
    streak_line(canvas, x, canvas.width - 24, rule_y, 1.5, CYAN)
    return rule_y


def card(canvas, box, title=None, accent=CYAN):
    """A rounded card with an optional small caps title; returns the y where its content starts."""
    x0, y0, x1, y1 = box
    with Vector(canvas) as v:
        v.rrect(box, 8, fill=rgba((16, 27, 52), 0.92), outline=rgba(accent, 0.35), width=1.2)
        v.rrect((x0, y0 + 10, x0 + 3, y0 + 34), 1.5, fill=rgba(accent))
    if title:
        text(canvas, (x0 + 16, y0 + 22), title, font("play", 19), accent, anchor="lm", spacing=2)
        return y0 + 44
    return y0 + 14


def keycap(canvas, x, y, label, w=None, h=40, accent=CYAN, fnt=None):
    """A keyboard key with its label; (x, y) is the top-left corner. Labels
    "up", "down", "left", "right" draw arrows. Returns the key's width."""
    fnt = fnt or font("mono", 20 if len(label) <= 2 else 16)
    arrows = {"up": 0, "right": 90, "down": 180, "left": 270}
    if w is None:
        w = h if (label in arrows or len(label) <= 1) else int(text_width(label, fnt) + 22)
    with Vector(canvas) as v:
        v.rrect((x, y + 2, x + w, y + h), 6, fill=rgba((8, 13, 28)))
        v.rrect((x, y, x + w, y + h - 3), 6, fill=rgba((38, 52, 84)), outline=rgba(accent, 0.85), width=1.3)
        v.rrect((x + 4, y + 3, x + w - 4, y + h - 9), 4, fill=rgba((48, 64, 100)))
        if label in arrows:
            cx, cy = x + w / 2.0, y + (h - 3) / 2.0
            a = math.radians(arrows[label])
            def rot(px, py):
                return (cx + px * math.cos(a) - py * math.sin(a), cy + px * math.sin(a) + py * math.cos(a))
            s = h / 40.0
            v.poly([rot(0, -10 * s), rot(8 * s, -1 * s), rot(3 * s, -1 * s), rot(3 * s, 9 * s), rot(-3 * s, 9 * s),
                    rot(-3 * s, -1 * s), rot(-8 * s, -1 * s)], rgba(WHITE))
    if label not in arrows:
        text(canvas, (x + w / 2.0, y + (h - 4) / 2.0), label, fnt, WHITE, anchor="mm")
    return w


def mouse(canvas, x, y, button=None, h=40, accent=CYAN):
    """A small mouse; button "left", "right", "middle" (the wheel) or None is lit.
    (x, y) is the top-left corner; returns its width."""
    w = h * 0.68
    with Vector(canvas) as v:
        v.rrect((x, y, x + w, y + h), w * 0.48, fill=rgba((38, 52, 84)), outline=rgba(accent, 0.85), width=1.3)
        split = y + h * 0.42
        lit = rgba(accent)
        if button in ("left", "right"):
            # Light one button: the top half of the body on that side.
            big = Image.new("L", (int(w * 4) + 4, int(h * 4) + 4), 0)
            bd = ImageDraw.Draw(big)
            bd.rounded_rectangle((0, 0, w * 4, h * 4), radius=w * 0.48 * 4, fill=255)
            bd.rectangle((0, (split - y) * 4, w * 4 + 4, h * 4 + 4), fill=0)
            if button == "left":
                bd.rectangle((w * 2, 0, w * 4 + 4, h * 4 + 4), fill=0)
            else:
                bd.rectangle((0, 0, w * 2, h * 4 + 4), fill=0)
            v.mask((x, y), big.resize((big.width * v.ss // 4, big.height * v.ss // 4)), lit)
        v.line([(x + 3, split), (x + w - 3, split)], rgba(accent, 0.85), 1.3)
        v.line([(x + w / 2, y + 2), (x + w / 2, split)], rgba(accent, 0.85), 1.3)
        wheel_fill = lit if button == "middle" else rgba((120, 140, 170))
        v.rrect((x + w / 2 - 2.6, y + h * 0.14, x + w / 2 + 2.6, y + h * 0.34), 2.5, fill=wheel_fill)
    return int(math.ceil(w))


def plus(canvas, x, y, size=18):
    """A '+' between keys; (x, y) is the centre."""
    text(canvas, (x, y), "+", font("mono", size), MUTED, anchor="mm")


def arrow(canvas, p0, p1, rgb, width=5, head=14, alpha=1.0):
    """A straight arrow from p0 to p1 (head at p1)."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    base = (p1[0] - ux * head, p1[1] - uy * head)
    with Vector(canvas) as v:
        v.line([p0, base], rgba(rgb, alpha), width)
        v.poly([p1, (base[0] - uy * head * 0.7, base[1] + ux * head * 0.7),
                (base[0] + uy * head * 0.7, base[1] - ux * head * 0.7)], rgba(rgb, alpha))


def arc_arrow(canvas, centre, radius, start, end, rgb, width=5, head=14):
    """An arrow along a circle from angle start to end (degrees, clockwise on screen)."""
    cx, cy = centre
    step = 1 if end > start else -1
    angles = list(range(int(start), int(end), step))
    pts = [(cx + radius * math.cos(math.radians(a)), cy + radius * math.sin(math.radians(a))) for a in angles]
    tip = (cx + radius * math.cos(math.radians(end)), cy + radius * math.sin(math.radians(end)))
    # Tangent direction at the tip.
    ta = math.radians(end) + step * math.pi / 2
    ux, uy = math.cos(ta), math.sin(ta)
    tip2 = (tip[0] + ux * head * 0.6, tip[1] + uy * head * 0.6)
    with Vector(canvas) as v:
        v.line(pts + [tip], rgba(rgb), width)
        base = (tip2[0] - ux * head, tip2[1] - uy * head)
        v.poly([tip2, (base[0] - uy * head * 0.7, base[1] + ux * head * 0.7),
                (base[0] + uy * head * 0.7, base[1] - ux * head * 0.7)], rgba(rgb))


# --------------------------------------------------------------------------
# Game sprites for the pictures (read from the images the game itself uses)
# --------------------------------------------------------------------------

SHEET_CELL = 40
BODY_FRAME = {"ControlRoom": 68, "Shielding": 69, "Cargo": 70, "Generator": 71, "Port": 72, "Boost": 73}
_sprites = {}


def sprite(*path):
    key = path
    if key not in _sprites:
        _sprites[key] = Image.open(os.path.join(ASSETS, *path)).convert("RGBA")
    return _sprites[key]


def tile(kind, sheet="ShipSpriteSheet.png"):
    """One 40x40 tile body from a ship sprite sheet."""
    frame = BODY_FRAME[kind]
    cols = sprite("SpriteSheet", sheet).width // SHEET_CELL
    x, y = (frame % cols) * SHEET_CELL, (frame // cols) * SHEET_CELL
    return sprite("SpriteSheet", sheet).crop((x, y, x + SHEET_CELL, y + SHEET_CELL))


def ship(canvas, cx, cy, layout, sheet="ShipSpriteSheet.png", scale=1, turrets=None, turret_angles=None,
         shadow=True):
    """Draws a ship from rows of tile letters, centred on (cx, cy):
    C control room, S shielding, G generator, K cargo, P port, B booster, '.' empty.
    `turrets` maps (col, row) to a turret image name on a port; angles are degrees
    clockwise from up. Returns the screen centre of every cell."""
    letters = {"C": "ControlRoom", "S": "Shielding", "G": "Generator", "K": "Cargo", "P": "Port", "B": "Boost"}
    size = SHEET_CELL * scale
    rows, cols = len(layout), max(len(r) for r in layout)
    x0, y0 = cx - cols * size / 2.0, cy - rows * size / 2.0
    centres = {}
    if shadow:
        sh = Image.new("L", (cols * size + 40, rows * size + 40), 0)
        sd = ImageDraw.Draw(sh)
        for r, row in enumerate(layout):
            for c, ch in enumerate(row):
                if ch != ".":
                    sd.rectangle((20 + c * size, 20 + r * size, 20 + (c + 1) * size - 1, 20 + (r + 1) * size - 1), fill=255)
        sh = sh.filter(ImageFilter.GaussianBlur(8))
        over(canvas, colour_layer(sh, (0, 0, 0), 0.75), (x0 - 20 + 4, y0 - 20 + 6))
    for r, row in enumerate(layout):
        for c, ch in enumerate(row):
            centres[(c, r)] = (x0 + (c + 0.5) * size, y0 + (r + 0.5) * size)
            if ch == ".":
                continue
            t = tile(letters[ch], sheet)
            if scale != 1:
                t = t.resize((size, size), Image.NEAREST)
            over(canvas, t, (x0 + c * size, y0 + r * size))
    for (c, r), name in (turrets or {}).items():
        img = sprite("Turret", name)
        if scale != 1:
            img = img.resize((img.width * scale, img.height * scale), Image.NEAREST)
        ang = (turret_angles or {}).get((c, r), 0.0)
        if ang:
            img = img.rotate(-ang, resample=Image.BICUBIC, expand=True)
        px, py = centres[(c, r)]
        over(canvas, img, (px - img.width / 2.0, py - img.height / 2.0))
    return centres


# --------------------------------------------------------------------------
# Tutorial pages of the pause menu (941x626) and the controls page (941x696)
# --------------------------------------------------------------------------

TUTORIAL_SIZE = (941, 626)
CONTROLS_SIZE = (941, 696)


def label(canvas, x, y, s, size=18, fill=TEXT, anchor="lm", name="play"):
    fnt = font(name, size)
    text(canvas, (x, y), s, fnt, fill, anchor=anchor)
    return text_width(s, fnt)


def boost_bar(canvas, x, y, w, h, fraction, ready):
    """The flight's boost bar as the game draws it: a white-rimmed bar that fills in cyan."""
    with Vector(canvas) as v:
        v.rrect((x, y, x + w, y + h), 3, fill=rgba((0, 0, 0), 0.6))
        if fraction > 0:
            v.rrect((x + 2, y + 2, x + 2 + (w - 4) * fraction, y + h - 2), 2, fill=(0, 255, 255, 230 if ready else 128))
        v.rrect((x, y, x + w, y + h), 3, outline=rgba(WHITE), width=2)
    label(canvas, x + w / 2.0, y + h / 2.0, "%d%%" % round(fraction * 100), 16, WHITE, anchor="mm", name="mono")


def badge(canvas, cx, cy, s, rgb=CYAN, r=13):
    """A round number badge."""
    with Vector(canvas) as v:
        v.ellipse((cx - r, cy - r, cx + r, cy + r), fill=rgba(rgb))
    text(canvas, (cx, cy + 1), s, font("mono", 17), INK, anchor="mm")


def ready_button(canvas, x, y, w, h, s=" READY? "):
    """The station's launch button as a picture."""
    with Vector(canvas) as v:
        v.rrect((x, y, x + w, y + h), 6, fill=rgba((10, 40, 30)), outline=rgba(GREEN), width=2)
    text(canvas, (x + w / 2.0, y + h / 2.0), s.strip(), font("mono", int(h * 0.45)), GREEN, anchor="mm")


def dashed(canvas, p0, p1, rgb, width=2, dash=8, gap=6, alpha=0.8):
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    with Vector(canvas) as v:
        s = 0.0
        while s < n:
            e = min(n, s + dash)
            v.line([(p0[0] + ux * s, p0[1] + uy * s), (p0[0] + ux * e, p0[1] + uy * e)], rgba(rgb, alpha), width)
            s = e + gap


def tool_icon(canvas, cx, cy, tool, s=1.0):
    """Small pictures of the four build tools, in the tools' own colours."""
    rgb = TOOL_COLOURS[tool]
    with Vector(canvas) as v:
        if tool == "Pencil":
            a = math.radians(-45)
            ux, uy = math.cos(a), math.sin(a)
            nx, ny = -uy, ux
            L, W = 15 * s, 4.5 * s
            tip = (cx - ux * L, cy - uy * L)
            body = [(cx - ux * (L - 8 * s) + nx * W, cy - uy * (L - 8 * s) + ny * W),
                    (cx + ux * L + nx * W, cy + uy * L + ny * W),
                    (cx + ux * L - nx * W, cy + uy * L - ny * W),
                    (cx - ux * (L - 8 * s) - nx * W, cy - uy * (L - 8 * s) - ny * W)]
            v.poly(body, rgba(rgb))
            v.poly([tip, body[0], body[3]], rgba(PALE))
        elif tool == "Rectangle":
            r = 12 * s
            pts = [(cx - r, cy - r), (cx + r, cy - r), (cx + r, cy + r), (cx - r, cy + r), (cx - r, cy - r)]
            for i in range(4):
                p0, p1 = pts[i], pts[i + 1]
                for k in range(3):
                    a0, a1 = k / 3.0 + 0.04, k / 3.0 + 0.26
                    v.line([(p0[0] + (p1[0] - p0[0]) * a0, p0[1] + (p1[1] - p0[1]) * a0),
                            (p0[0] + (p1[0] - p0[0]) * a1, p0[1] + (p1[1] - p0[1]) * a1)], rgba(rgb), 3 * s)
        elif tool == "Move":
            r = 14 * s
            v.line([(cx - r + 3 * s, cy), (cx + r - 3 * s, cy)], rgba(rgb), 3 * s)
            v.line([(cx, cy - r + 3 * s), (cx, cy + r - 3 * s)], rgba(rgb), 3 * s)
            for a in range(0, 360, 90):
                ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
                tip = (cx + ca * r, cy + sa * r)
                base = (cx + ca * (r - 7 * s), cy + sa * (r - 7 * s))
                v.poly([tip, (base[0] - sa * 6 * s, base[1] + ca * 6 * s), (base[0] + sa * 6 * s, base[1] - ca * 6 * s)], rgba(rgb))
        else:
            r = 11 * s
            v.rrect((cx - r * 0.8, cy - r * 0.55, cx + r * 0.8, cy + r * 1.15), 2 * s, fill=rgba(rgb))
            v.rrect((cx - r, cy - r * 0.95, cx + r, cy - r * 0.7), 1 * s, fill=rgba(rgb))
            v.rrect((cx - r * 0.3, cy - r * 1.2, cx + r * 0.3, cy - r * 0.9), 1 * s, fill=rgba(rgb))
            for k in (-0.35, 0, 0.35):
                v.line([(cx + k * r, cy - r * 0.3), (cx + k * r, cy + r * 0.9)], rgba(INK, 0.7), 1.6 * s)


KEY_H = 34


# --------------------------------------------------------------------------
# Credits pages (1080x720, shown 1:1 over black; on a 960x702 window the
# outer 60 px at the sides and the bottom ~130 px can be cut or covered by the
# "Press Space to Continue..." line, so everything important stays inside)
# --------------------------------------------------------------------------

CREDITS_SIZE = (1080, 720)
SAFE_L, SAFE_R = 110, 970


def credits_heading(canvas, y, title, cap=34):
    word = treated_word(title, cap, 0.22, CHROME_CYAN, (40, 176, 230), 5, 0.8, 1.4, 12)
    over(canvas, word, ((canvas.width - word.width) / 2.0, y - 12))
    rule_y = y + cap + 22
    cx = canvas.width / 2.0
    streak_line(canvas, cx - 40, cx - 330, rule_y, 1.5, CYAN)
    streak_line(canvas, cx + 40, cx + 330, rule_y, 1.5, CYAN)
    diamond(canvas, cx, rule_y, 4, CYAN)
    return rule_y


def credit_rows(canvas, y, rows, step, name_font=None, fonts=None):
    """Rows of (name, authors, licence, note): name and authors on the left,
    licence and note on the right."""
    for i, (name, who, licence, note) in enumerate(rows):
        fnt = (fonts[i] if fonts else None) or name_font or font("play", 28)
        fit(name, fnt, 420)
        text(canvas, (SAFE_L, y), name, fnt, WHITE, anchor="ls")
        fit(who, font("play", 18), 470)
        text(canvas, (SAFE_L, y + 26), who, font("play", 18), MUTED, anchor="ls")
        fit(licence, font("play", 20), 420)
        text(canvas, (SAFE_R, y), licence, font("play", 20), (150, 232, 244), anchor="rs")
        if note:
            fit(note, font("play", 16), 400)
            text(canvas, (SAFE_R, y + 25), note, font("play", 16), MUTED, anchor="rs")
        if i < len(rows) - 1:
            ImageDraw.Draw(canvas).line((SAFE_L, y + 42, SAFE_R, y + 42), fill=(53, 214, 232, 40), width=1)
        y += step
    return y


def make_credits_team():
    img = Image.new("RGBA", CREDITS_SIZE, (0, 0, 0, 0))
    cx = img.width / 2.0
    emblem = down(morvale_emblem(74, 4), 4)
    over(img, colour_layer(emblem, WHITE), (cx - 37, 48))
    title = make_title(881, 110)
    over(img, title, (cx - 440, 134))
    text(img, (cx, 266), "A GAME BY MORVALE", font("play", 26), PALE, anchor="mm", spacing=7)
    diamond(img, cx, 316, 4, CYAN)
    streak_line(img, cx - 16, cx - 260, 316, 1.5, CYAN)
    streak_line(img, cx + 16, cx + 260, 316, 1.5, CYAN)
    roles = "DESIGN  \u00b7  PROGRAMMING  \u00b7  ART  \u00b7  SOUND AND MUSIC"
    fit(roles, font("play", 22), SAFE_R - SAFE_L, spacing=3)
    text(img, (cx, 374), roles, font("play", 22), CYAN, anchor="mm", spacing=3)
    text(img, (cx, 432), "The Morvale team", font("play", 48), WHITE, anchor="mm")
    line = "Built on an engine of our own, in C++ and OpenGL."
    text(img, (cx, 520), line, font("play", 22), MUTED, anchor="mm")
    return bleed(img)


LIBRARIES = [
    ("GLFW", "Marcus Geelnard, Camilla L\u00f6wy", "zlib/libpng License", "window, keyboard and mouse"),
    ("Dear ImGui", "Omar Cornut", "MIT License", "menus and interface"),
    ("JSON for Modern C++", "Niels Lohmann", "MIT License", "data and save files"),
    ("stb_image", "Sean Barrett", "Public domain / MIT License", "image loading"),
    ("glad 2", "David Herberth", "MIT License (the generator)", "loader code: WTFPL or CC0, Khronos data Apache 2.0"),
    ("miniaudio", "David Reid", "Public domain / MIT No Attribution", "sound and music"),
    ("libpng and zlib", "PNG Reference Library Authors; J. Gailly, M. Adler", "libpng / zlib License",
     "ship designs as pictures"),
    ("{fmt}", "Victor Zverovich", "MIT License", "the trace log"),
    ("OpenGL", "The Khronos Group", "Graphics API", "drawing"),
]


def make_credits_libraries():
    img = Image.new("RGBA", CREDITS_SIZE, (0, 0, 0, 0))
    y = credits_heading(img, 52, "ENGINE AND LIBRARIES")
    y = credit_rows(img, y + 50, LIBRARIES, 56)
    note = ("OpenGL\u00ae and the oval logo are trademarks or registered trademarks of Hewlett Packard "
            "Enterprise in the United States and/or other countries worldwide.")
    paragraph(img, (SAFE_L, y - 16), note, font("play", 14), (110, 126, 150), SAFE_R - SAFE_L, 18)
    return bleed(img)


FONTS = [
    ("Play", "Jonas Hecksher, Playtypes, e-types AS", "SIL Open Font License 1.1", "\u00a9 2011", "play"),
    ("JetBrains Mono", "The JetBrains Mono Project Authors", "SIL Open Font License 1.1", "\u00a9 2020", "mono"),
    ("DotGothic16", "The DotGothic16 Project Authors", "SIL Open Font License 1.1", "\u00a9 2020", "pixel"),
]


def make_credits_fonts():
    img = Image.new("RGBA", CREDITS_SIZE, (0, 0, 0, 0))
    y = credits_heading(img, 52, "FONTS")
    rows = [r[:4] for r in FONTS]
    fonts = [font(r[4], 32) for r in FONTS]
    y = credit_rows(img, y + 66, rows, 84, fonts=fonts)
    cx = img.width / 2.0
    text(img, (cx, y + 4), "Each font ships with its licence in the game's Font folder.", font("play", 19), MUTED,
         anchor="mm")
    text(img, (cx, y + 44), "Titles and headings: lettering drawn in code by the Morvale team.", font("play", 19),
         MUTED, anchor="mm")
    return bleed(img)


TOOLS = [
    ("Python", "Generating every picture and sound of the game"),
    ("Pillow", "Drawing the pictures"),
    ("NumPy and SciPy", "Sound synthesis and picture maths"),
    ("LAME", "MP3 encoding"),
    ("SoX", "Checking the sounds"),
]


def make_credits_tools():
    img = Image.new("RGBA", CREDITS_SIZE, (0, 0, 0, 0))
    y = credits_heading(img, 52, "MADE WITH")
    y += 62
    for i, (name, what) in enumerate(TOOLS):
        text(img, (SAFE_L + 20, y), name, font("play", 28), WHITE, anchor="ls")
        fit(what, font("play", 19), 520)
        text(img, (SAFE_R - 20, y), what, font("play", 19), MUTED, anchor="rs")
        if i < len(TOOLS) - 1:
            ImageDraw.Draw(img).line((SAFE_L + 20, y + 16, SAFE_R - 20, y + 16), fill=(53, 214, 232, 40), width=1)
        y += 50
    word = treated_word("THANK YOU FOR PLAYING", 40, 0.24, CHROME_CYAN, (40, 176, 230), 7, 1.0, 1.8, 16)
    wy = y + 30
    over(img, word, ((img.width - word.width) / 2.0, wy))
    g = glint(70, (200, 250, 255), 1.0)
    over(img, g, ((img.width - word.width) / 2.0 + 16 - 35, wy + 16 - 35))
    # The game's own licence (the file LICENSE beside it).
    text(img, (img.width / 2.0, wy + word.height + 56),
         "Quillane's code, pictures and sounds are free to share and change under the MIT licence",
         font("play", 19), MUTED, anchor="ms")
    return bleed(img)


# --------------------------------------------------------------------------

def main():
    save_png(make_morvale_logo(), "Logo", "MORVALE", "Web", "Morvale_WHITE_1024px.png")
    save_png(make_audio_card(), "Logo", "Miniaudio", "miniaudio_card.png")
    save_png(make_title(881, 110), "Logo", "titleQuillane.png")
    save_png(make_title(1764, 220), "Logo", "titleQuillane_2x.png")
    save_png(make_radial_gradient(1080, 720), "Logo", "imageRadialGradient.png")
    save_png(make_victory(1048, 180), "Prop", "Scenes", "Victory", "imageVictoryText.png")
    save_png(make_copyright(), "Prop", "Scenes", "Credits", "copyrightMorvale.png")
    save_png(make_credits_team(), "Prop", "Scenes", "Credits", "creditsStudents.png")
    save_png(make_credits_libraries(), "Prop", "Scenes", "Credits", "creditsFaculty.png")
    save_png(make_credits_fonts(), "Prop", "Scenes", "Credits", "creditsPresident.png")
    save_png(make_credits_tools(), "Prop", "Scenes", "Credits", "creditsSoftware.png")
    for state in ("DEFAULT", "HOVERED", "CLICKED"):
        save_png(make_settings_icon(state), "Icon", "iconSettings_%s.png" % state)


if __name__ == "__main__":
    main()
