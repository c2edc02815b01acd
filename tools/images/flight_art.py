#!/usr/bin/python3
"""Flight, map and reward art: enemy sheets per flight behaviour, hazards,
the cash-out station, the flight tutorial panels, the game-over texts, the
level-select markers and the reward scene's crate and confetti.

Run from anywhere:  /usr/bin/python3 tools/images/flight_art.py
Needs Debian's Python with Pillow, numpy and scipy. It imports ship_sheet.py
and combat_art.py from this folder (the hull, rock and palette code) but
writes none of their files. Every random choice comes from a fixed seed and
the PNGs carry no metadata, so a re-run writes byte-identical files (with the
same Pillow). It takes about a minute, most of it the station.

The look follows the ship sheets: hard pixels, a dark ink outline, light from
the top left, ordered dithering instead of smooth gradients. The top of every
image is forward or up (+y in the world): arrows and chevrons point up, the
wind streak's head is at the top.

What it writes (under data/Assets/):

SpriteSheet/EnemyShipSpriteSheetCharge.png  (680x320)
    rammers: burnt-orange armour with white chevrons pointing at the bow, chevron-grooved
    plates, yellow lights
SpriteSheet/EnemyShipSpriteSheetCircling.png  (680x320)
    hunters: bone-white hull, black tiger stripes, red eyes
SpriteSheet/EnemyShipSpriteSheetRoaming.png  (680x320)
    scavengers: rust and olive patchwork plates with weld seams and a salvaged patch on the
    armour, amber lights
SpriteSheet/EnemyShipSpriteSheetRandom.png  (680x320)
    test rigs: matte black with a measuring grid, yellow-black calibration checks and
    targets
SpriteSheet/EnemyShipSpriteSheetSwarming.png  (680x320)
    hive drones: dark teal carapace of domed hexagonal cells, orange gem eyes
Projectile/asteroid_5.png, asteroid_6.png  (96x96)
    two more field rocks in the shades of asteroid_1..4: a long shard, a cratered boulder
Graphics/Particle/wind_01.png  (128x128)
    one thin speed line, white with its shape in alpha, head at the top fading down
Graphics/Particle/confetti_01.png, confetti_02.png  (64x64)
    bursts of coloured paper bits (strips, squares, dots) for a white-tinted spinning
    emitter
Graphics/Particle/confetti_03.png  (64x64)
    one white curled streamer, coloured by the particle tint
Prop/Scenes/Transport/arrowToEnd.png  (100x100)
    screen-edge pointer to the station: cyan faceted arrowhead with a gold beacon dot
Prop/Scenes/Transport/arrowToAsteroid.png  (100x100)
    pointer to a lone asteroid: amber arrowhead over a small rock
Prop/Scenes/Transport/arrowCircle.png  (64x64)
    cyan double chevron, one of the arrows that close in on the station
Prop/Scenes/Transport/cashoutBase.png  (1000x1000)
    the station from above: hub, docking ring with bays, four spokes, habitat torus with
    warm windows, cargo gantries stacked with containers, solar wings, beacon masts
Prop/Scenes/Transport/cashoutCircle.png  (700x700)
    the delivery ring over it: lit cyan segments on a dark track, gold chevrons pointing in,
    four white guide lamps; transparent elsewhere
Prop/Scenes/Transport/cashoutCenterEasy.png, ...Normal.png, ...Hard.png  (240x240)
    the landing pad on the hub: octagonal deck, hazard band and light ring in green / gold /
    red, a crate, one / two / three pips
Prop/Scenes/Tutorial/imageTutorialMove.png  (322x626)
    "MOVE", step 1/4: the player's ship with four thrust arrows, W over A S D keycaps
Prop/Scenes/Tutorial/imageTutorialTurn.png  (322x626)
    "TURN", 2/4: the ship between two curved arrows, Q (left) and E (right) keycaps
Prop/Scenes/Tutorial/imageTutorialDeliverCargo.png  (322x626)
    "DELIVER", 3/4: the station, the edge arrow and a dotted course from the ship
Prop/Scenes/Tutorial/imageTutorialBoost.png  (322x626)
    "BOOST", 4/4: the ship on two boost flames among speed lines, a SPACE keycap, the boost
    bar
Prop/Scenes/GameOver/deathText1.png  (678x90)
    "SHIP LOST"
Prop/Scenes/GameOver/deathText2.png  (829x90)
    "CARGO SCATTERED"
Prop/Scenes/GameOver/deathText3.png  (754x90)
    "HULL BREACHED"
Prop/Scenes/GameOver/deathText4.png  (984x90)
    "INSURANCE DENIED"
Prop/Scenes/GameOver/deathText5.png  (832x90)
    "THAT'LL BUFF OUT"
Prop/Scenes/GameOver/whiteFlash.png  (16x16)
    plain white, stretched over the screen for the flash when a ship is lost
Prop/Scenes/GameOver/gameOverPanel.png  (1100x180)
    dark smoked banner for behind the lose text: orange rules, hazard stripes, gold corner
    brackets, ends fading out
Prop/Scenes/LevelSelect/stationIcon.png, stationIconSelected.png  (64x64)
    map marker, no difficulty: navy badge, small station, cyan rim (selected: paler rim and
    a white outer ring)
Prop/Scenes/LevelSelect/stationIconEasy.png, ...Normal.png, ...Hard.png (+ ...Selected.png)  (64x64)
    the same marker with a green / gold / red rim and hub and one / two / three pips
Prop/Scenes/LevelSelect/stationLight.png, stationLightSelected.png  (256x256)
    soft glow with eight rays, cyan (hovered) and gold (selected); empty in the middle third
    where the marker sits
Prop/Scenes/LevelSelect/stationRing.png  (96x96)
    dashed cyan circle with four inward pointers, to turn around a marker
Prop/Scenes/LevelSelect/dottedLine.png  (64x16)
    one period of the course line: a cyan rounded dash, seamless left to right
Prop/Scenes/LevelSelect/dottedLineTravelled.png  (64x16)
    the same in dim slate, for the course already flown
Prop/Scenes/Reward/fallingBox.png  (100x100)
    orange freight crate from the front (50x50 art doubled), filling the frame so boxes
    stack edge to edge

Sizes the art is drawn for (the entity files choose the real ones):
- Enemy sheets: the player's layout (17 x 8 cells of 40 px: outline pieces in
  row 0, cracks 51-56, bodies 68-78, glows 85-95), one tile per 40 world
  units, so any hull size uses them. The gun-platform
  (StationaryShipSpriteSheet.png) and treasure (TreasureShipSpriteSheet.png)
  sheets of ship_sheet.py stay the Stationary and Treasure looks, and
  EnemyShipSpriteSheet1..3 the generic raiders.
- Cash-out station: two world units per pixel, i.e. baseSize 2000,
  circleSize 1400 (the ring's lit band then lies at radius 650..690, on the
  edge of an arrival radius of 700) and a centre of circleSize / 3.
- Tutorial panels: shown 1:1 at 322 x 626, their right edge on the screen's
  right edge (that side has no frame).
- Lose texts and the banner: shown at window scale x 0.5 of their file size,
  so they are drawn on a half-size pixel grid and doubled; nearest sampling
  at window scale 1 picks one pixel of each 2 x 2 block and stays exact.
- Map markers: the light is drawn at three times the marker and the ring at
  1.5 times, centred on it. The dotted line is one dash period to repeat
  along the line (a mesh uv size above 1) and to scroll.
- Station light, wind streak and confetti are smooth-edged and look best with
  linear filtering ("pixelArt": false); everything else is pixel art.
"""

import contextlib
import math
import os
import random
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import combat_art  # noqa: E402
import ship_sheet  # noqa: E402
from ship_sheet import Palette, ramp, mix, scale  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "data", "Assets")
FONTS = os.path.join(ASSETS, "Font")

WRITTEN = []


def save_png(img, *path):
    """Writes a PNG with no extra chunks (no time, no text), so output is stable."""
    full = os.path.join(ASSETS, *path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    img.save(full, format="PNG", optimize=False, compress_level=9)
    WRITTEN.append(full)
    print("wrote", os.path.relpath(full, ROOT), "%dx%d" % img.size, img.mode)


def font(name, size):
    paths = {
        "pixel": "PixelOperator/PixelOperator.ttf",
        "pixelbold": "PixelOperator/PixelOperatorHB8.ttf",
        "pixelmono": "PixelOperator/PixelOperatorMonoHB8.ttf",
        "kode": "Kode_Mono/static/KodeMono-Bold.ttf",
        "aldrich": "Aldrich/Aldrich-Regular.ttf",
    }
    return ImageFont.truetype(os.path.join(FONTS, paths[name]), size)


# --------------------------------------------------------------------------
# Colours shared by everything below
# --------------------------------------------------------------------------

INK = (6, 12, 24)              # the dark navy outline of icons and UI art
NAVY = (10, 18, 38)
NAVY_LIGHT = (22, 36, 66)
CYAN = (53, 214, 232)          # the UI accent
CYAN_LIGHT = (170, 246, 255)
CYAN_DARK = (20, 110, 140)
GOLD = (255, 196, 60)
GOLD_LIGHT = (255, 236, 160)
ORANGE = (255, 138, 40)
RED = (240, 64, 52)
WHITE = (255, 255, 255)

# Difficulty colours, shared by the map markers and the cash-out station's centre.
DIFFICULTY = {
    "Easy": ((90, 226, 120), 1),
    "Normal": ((255, 196, 60), 2),
    "Hard": ((255, 76, 60), 3),
}

BAYER4 = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]], dtype=np.float64)


def bayer(h, w):
    """Ordered-dither thresholds in 0..1 for an h x w image."""
    reps = (h // 4 + 1, w // 4 + 1)
    return ((np.tile(BAYER4, reps)[:h, :w]) + 0.5) / 16.0


class Pix:
    """An RGBA image in floats with pixel-centre coordinates (x right, y down),
    painted with boolean masks. Colours are composited "over", so a
    half-transparent glow can lie under or over solid parts."""

    def __init__(self, w, h=None):
        h = w if h is None else h
        self.w, self.h = w, h
        self.rgb = np.zeros((h, w, 3))
        self.a = np.zeros((h, w))
        yy, xx = np.mgrid[0:h, 0:w]
        self.x = xx + 0.5
        self.y = yy + 0.5
        self.dith = bayer(h, w)

    def polar(self, cx, cy):
        dx, dy = self.x - cx, self.y - cy
        return np.hypot(dx, dy), np.arctan2(dy, dx)

    def fill(self, mask, colour, alpha=1.0):
        colour = np.asarray(colour, dtype=np.float64)
        if colour.ndim == 1:
            colour = np.broadcast_to(colour[:3], (self.h, self.w, 3))
        src_a = np.where(mask, np.broadcast_to(np.asarray(alpha, dtype=np.float64), mask.shape), 0.0)
        out_a = src_a + self.a * (1.0 - src_a)
        safe = np.where(out_a > 0, out_a, 1.0)
        for c in range(3):
            self.rgb[..., c] = np.where(
                out_a > 0,
                (colour[..., c] * src_a + self.rgb[..., c] * self.a * (1.0 - src_a)) / safe,
                self.rgb[..., c])
        self.a = out_a

    def outline(self, mask, colour, width=1, square=True, alpha=1.0):
        """Paints the band of `width` pixels around mask (8-connected when square)."""
        st = ndimage.generate_binary_structure(2, 2 if square else 1)
        grown = ndimage.binary_dilation(mask, structure=st, iterations=width)
        self.fill(grown & ~mask, colour, alpha)

    def paste(self, other, x0, y0):
        """Composites another Pix (or a PIL RGBA image) with its top left at (x0, y0)."""
        if isinstance(other, Image.Image):
            other = Pix.from_image(other)
        h, w = other.h, other.w
        xs0, ys0 = max(0, x0), max(0, y0)
        xs1, ys1 = min(self.w, x0 + w), min(self.h, y0 + h)
        if xs0 >= xs1 or ys0 >= ys1:
            return
        mask = np.zeros((self.h, self.w), dtype=bool)
        mask[ys0:ys1, xs0:xs1] = True
        col = np.zeros((self.h, self.w, 3))
        alp = np.zeros((self.h, self.w))
        col[ys0:ys1, xs0:xs1] = other.rgb[ys0 - y0:ys1 - y0, xs0 - x0:xs1 - x0]
        alp[ys0:ys1, xs0:xs1] = other.a[ys0 - y0:ys1 - y0, xs0 - x0:xs1 - x0]
        self.fill(mask, col, alp)

    @staticmethod
    def from_image(img):
        arr = np.asarray(img.convert("RGBA"), dtype=np.float64)
        p = Pix(img.width, img.height)
        p.rgb = arr[..., :3].copy()
        p.a = arr[..., 3] / 255.0
        return p

    def image(self):
        a = np.clip(np.round(self.a * 255.0), 0, 255)
        rgb = np.clip(np.round(self.rgb), 0, 255)
        rgb[a == 0] = 0
        out = np.dstack([rgb, a]).astype(np.uint8)
        return Image.fromarray(out, "RGBA")


def shade_pick(t, shades, dith, spread=0.5):
    """Quantises t (0..1, an array) onto a list of shades, darkest first,
    dithering between neighbours with the ordered pattern."""
    n = len(shades)
    q = np.clip(t, 0.0, 1.0) * (n - 1) + (dith - 0.5) * spread
    idx = np.clip(np.round(q), 0, n - 1).astype(int)
    table = np.array([s[:3] for s in shades], dtype=np.float64)
    return table[idx]


def light_facing(nx, ny):
    """How much a surface normal (image space, y down) faces the top-left light."""
    return -(nx + ny) * 0.70710678


def enlarge(img, k):
    return img.resize((img.width * k, img.height * k), Image.NEAREST)


def pixel_text(text, fnt, k=1):
    """Text as a boolean mask, drawn without anti-aliasing and enlarged k times."""
    x0, y0, x1, y1 = fnt.getbbox(text)
    img = Image.new("L", (x1 + 2, y1 + 2), 0)
    d = ImageDraw.Draw(img)
    d.fontmode = "1"
    d.text((0, 0), text, font=fnt, fill=255)
    arr = np.asarray(img) > 127
    ys, xs = np.nonzero(arr)
    arr = arr[ys.min():ys.max() + 1, xs.min():xs.max() + 1]
    if k > 1:
        arr = np.kron(arr, np.ones((k, k), dtype=bool))
    return arr


def hard_text(text, big_font, ss=4):
    """Text drawn with a font opened at ss times the wanted size, then
    averaged down ss times and cut at half cover: hard pixels that keep the
    shapes of a smooth font."""
    x0, y0, x1, y1 = big_font.getbbox(text)
    img = Image.new("L", (x1 + ss * 2, y1 + ss * 2), 0)
    ImageDraw.Draw(img).text((ss, ss), text, font=big_font, fill=255)
    w, h = img.width // ss, img.height // ss
    arr = np.asarray(img.crop((0, 0, w * ss, h * ss)), dtype=np.float64)
    arr = arr.reshape(h, ss, w, ss).mean(axis=(1, 3)) > 127
    ys, xs = np.nonzero(arr)
    return arr[ys.min():ys.max() + 1, xs.min():xs.max() + 1]


def place(mask, w, h, x0, y0):
    """A w x h boolean canvas with mask placed at (x0, y0), clipped."""
    out = np.zeros((h, w), dtype=bool)
    mh, mw = mask.shape
    xs0, ys0 = max(0, x0), max(0, y0)
    xs1, ys1 = min(w, x0 + mw), min(h, y0 + mh)
    out[ys0:ys1, xs0:xs1] = mask[ys0 - y0:ys1 - y0, xs0 - x0:xs1 - x0]
    return out


# ==========================================================================
# Enemy sprite sheets
# ==========================================================================
#
# The sheets are drawn by ship_sheet.make_sheet, so every frame sits exactly
# where the player's sheet has it. What sets a behaviour's ships apart is a
# palette and a plating pattern: ship_sheet's bodies lay their hull plate with
# ship_sheet.plate, which is swapped here for one that adds the pattern on top
# while one sheet is drawn. Every pattern repeats every 40 px, so the plating
# runs on from tile to tile across a hull.

def plating_chevrons(cv, shades, rng):
    """Ram plating: grooved chevrons pointing at the bow, like a cow-catcher."""
    d2, d1, base, l1, l2 = shades
    for y in range(2, 38):
        for x in range(2, 38):
            v = (y - 0.62 * abs(x + 0.5 - 20.0)) % 10.0
            if v < 1.0:
                cv.blend(x, y, d1, 0.75)
            elif v < 2.0:
                cv.blend(x, y, l1, 0.5)


def plating_stripes(cv, shades, rng, marking):
    """Hunter plating: ragged slanted stripes that run on across tiles."""
    for y in range(1, 39):
        for x in range(1, 39):
            s = (x * 0.5 + y + 2.6 * math.sin(2 * math.pi * y / 20.0)
                 + 1.6 * math.sin(2 * math.pi * x / 40.0)) % 20.0
            if s < 4.2:
                edge = s < 0.9 or s > 3.3
                cv.blend(x, y, scale(marking, 1.25) if edge else marking, 0.92)


def plating_patchwork(cv, shades, rng):
    """Scavenger plating: mismatched panels welded together, each a little
    differently worn, with weld beads along the seams."""
    d2, d1, base, l1, l2 = shades
    cuts_x = sorted(rng.sample(range(9, 31), 1))
    cuts_y = sorted(rng.sample(range(9, 31), 1))
    xs = [0] + cuts_x + [40]
    ys = [0] + cuts_y + [40]
    tints = [(96, 70, 48), (84, 92, 70), (120, 96, 80), (70, 74, 80)]
    for j in range(len(ys) - 1):
        for i in range(len(xs) - 1):
            tint = tints[rng.randrange(len(tints))]
            k = rng.uniform(0.2, 0.45)
            for y in range(ys[j] + 1, ys[j + 1] - 1):
                for x in range(xs[i] + 1, xs[i + 1] - 1):
                    cv.blend(x, y, tint, k)
    for cx in cuts_x:
        for y in range(1, 39):
            cv.put(cx, y, d2)
            cv.put(cx + 1, y, l1)
            if y % 4 == 1:
                cv.put(cx + 1, y, l2)
    for cy in cuts_y:
        for x in range(1, 39):
            cv.put(x, cy, d2)
            cv.put(x, cy + 1, l1)
            if x % 4 == 1:
                cv.put(x, cy + 1, l2)


def plating_checks(cv, shades, rng, marking):
    """Test-rig plating: a faint measuring grid and calibration checks on two
    corners of every plate."""
    d2, d1, base, l1, l2 = shades
    for y in range(2, 38):
        for x in range(2, 38):
            if x % 8 == 4 or y % 8 == 4:
                cv.blend(x, y, l1, 0.35)
    for (x0, y0) in ((2, 2), (32, 32)):
        for y in range(y0, y0 + 6):
            for x in range(x0, x0 + 6):
                on = ((x - x0) // 3 + (y - y0) // 3) % 2 == 0
                cv.put(x, y, marking if on else d2)


def plating_hexes(cv, shades, rng):
    """Hive plating: a carapace of small domed hexagonal cells."""
    d2, d1, base, l1, l2 = shades
    centres = [(10 * i + 5 * (j % 2), 10 * j) for j in range(-1, 6) for i in range(-1, 6)]
    for y in range(40):
        for x in range(40):
            px, py = x + 0.5, y + 0.5
            ds = sorted(((px - cx) ** 2 * 1.0 + (py - cy) ** 2 * 0.85, cx, cy) for (cx, cy) in centres)
            d1v, cx, cy = ds[0]
            gap = math.sqrt(ds[1][0]) - math.sqrt(d1v)
            if gap < 1.1:
                cv.put(x, y, d2)
            else:
                nx, ny = (px - cx) / 6.0, (py - cy) / 6.0
                k = -(nx + ny) * 0.7
                if k > 0.35:
                    cv.blend(x, y, l1, 0.55)
                elif k < -0.45:
                    cv.blend(x, y, d1, 0.5)


def in_slab(x, y, shrink=0.0):
    """The armour slab of ship_sheet's shielding tile, shrunk by `shrink` px."""
    u, v = abs(x + 0.5 - 20), abs(y + 0.5 - 20)
    return max(u, v) <= 13.5 - shrink and u + v <= 22.0 - shrink


def clear_slab(cv, pal):
    """Paints the face of the armour slab plain again (inside its bevel), so a
    decal replaces the stock hatch marking instead of mixing with it."""
    for y in range(40):
        for x in range(40):
            if in_slab(x, y, 2.5):
                cv.put(x, y, scale(pal.armour[2], 1.08 + 0.03 * math.sin((x - y) * 0.9)))


def slab_chevrons(cv, pal):
    """Two bold chevrons on the armour, pointing at the bow."""
    clear_slab(cv, pal)
    for y in range(40):
        for x in range(40):
            if not in_slab(x, y, 2.0):
                continue
            v = y - 9 - 0.9 * abs(x + 0.5 - 20.0)
            for start in (0.0, 11.0):
                if start <= v < start + 5.0:
                    top = v < start + 1.0
                    cv.put(x, y, mix(pal.marking, (255, 255, 255), 0.5) if top else pal.marking)
                elif start + 5.0 <= v < start + 6.0:
                    cv.put(x, y, scale(pal.armour[0], 0.9))


def slab_stripes(cv, pal):
    """Three tapered tiger stripes slashed across the armour from the right."""
    clear_slab(cv, pal)
    for y in range(40):
        for x in range(40):
            if not in_slab(x, y, 2.5):
                continue
            for y0 in (12.0, 20.5, 29.0):
                t = 4.2 * (x + 0.5 - 9.0) / 24.0
                centre = y0 - 0.45 * (x + 0.5 - 20.0)
                off = y + 0.5 - centre
                if t > 0.7 and abs(off) < t / 2.0:
                    cv.put(x, y, pal.marking)
                elif t > 0.7 and 0 <= off - t / 2.0 < 1.0:
                    cv.put(x, y, pal.armour[0])


def slab_patch(cv, pal):
    """A salvaged plate welded over one corner of the armour."""
    rust, olive = ramp((128, 80, 52)), pal.metal
    for y in range(7, 21):
        for x in range(19, 33):
            if not in_slab(x, y, 0.5):
                continue
            c = rust[2] if (x * 7 + y * 13) % 11 else rust[1]
            if x == 19 or y == 7:
                c = rust[3]
            if x == 32 or y == 20 or not in_slab(x + 1, y + 1, 0.5):
                c = rust[0]
            cv.put(x, y, c)
    for (x, y) in ((21, 9), (30, 9), (21, 18)):
        cv.put(x, y, rust[4])
        cv.put(x + 1, y + 1, rust[0])
    for i in range(7, 33, 2):
        cv.put(18, min(i, 21), olive[4])
    for x in range(18, 33, 2):
        cv.put(x, 21, olive[4])


def slab_target(cv, pal):
    """A black and yellow calibration target in the middle of the armour."""
    clear_slab(cv, pal)
    for y in range(40):
        for x in range(40):
            dx, dy = x + 0.5 - 20, y + 0.5 - 20
            r = math.hypot(dx, dy)
            if r < 8.5:
                quadrant = (dx < 0) != (dy < 0)
                c = pal.marking if quadrant else pal.ink
                if r >= 7.5:
                    c = pal.armour[3] if dx + dy < 0 else pal.armour[0]
                cv.put(x, y, c)


def slab_hexes(cv, pal):
    """The hive's cells grow over the armour too."""
    clear_slab(cv, pal)
    sub = ship_sheet.Canvas()
    plating_hexes(sub, pal.armour, None)
    for y in range(40):
        for x in range(40):
            p = sub.get(x, y)
            if p is not None and in_slab(x, y, 2.0) and p[0] < pal.armour[1][0] + 2 and p[1] < pal.armour[1][1] + 2:
                cv.put(x, y, pal.armour[0])


@contextlib.contextmanager
def plating(pattern, decal, pal):
    """While drawing one sheet, every hull plate ship_sheet lays gets
    `pattern`, and the shielding tile's armour slab gets `decal`."""
    original_plate = ship_sheet.plate
    original_shielding = ship_sheet.BODIES[ship_sheet.SHIELDING]

    def patterned(cv, shades, rng, grain=0.035):
        original_plate(cv, shades, rng, grain)
        pattern(cv, shades, rng)

    def shielding(cv, pal_, rng):
        original_shielding(cv, pal_, rng)
        decal(cv, pal)

    ship_sheet.plate = patterned
    ship_sheet.BODIES[ship_sheet.SHIELDING] = shielding
    try:
        yield
    finally:
        ship_sheet.plate = original_plate
        ship_sheet.BODIES[ship_sheet.SHIELDING] = original_shielding


# One palette and plating per flight behaviour that has no sheet yet. The
# Stationary and Treasure ships keep the gun-platform and treasure sheets that
# ship_sheet.py draws, and the three raider sheets stay the generic hostiles.
CHARGER = Palette(metal=(84, 76, 76), armour=(204, 92, 38), rim=(58, 44, 42), glass=(255, 214, 80),
                  cargo=(176, 98, 52), power=(255, 206, 70), hazard=(250, 214, 56), engine=(255, 112, 40),
                  lights=(255, 226, 110), marking=(238, 232, 220), canopy="visor", seed=71)
HUNTER = Palette(metal=(172, 164, 150), armour=(206, 198, 178), rim=(56, 52, 56), glass=(255, 70, 56),
                 cargo=(168, 132, 104), power=(255, 96, 70), hazard=(255, 84, 56), engine=(255, 120, 64),
                 lights=(255, 78, 60), marking=(36, 30, 38), canopy="visor", seed=81)
SCAVENGER = Palette(metal=(112, 98, 84), armour=(116, 112, 72), rim=(62, 54, 46), glass=(255, 172, 60),
                    cargo=(150, 112, 62), power=(255, 188, 72), hazard=(232, 164, 52), engine=(255, 142, 60),
                    lights=(255, 182, 72), marking=None, canopy="dome", seed=91)
TEST_RIG = Palette(metal=(58, 58, 64), armour=(70, 70, 78), rim=(36, 36, 42), glass=(255, 222, 60),
                   cargo=(120, 120, 124), power=(255, 230, 70), hazard=(252, 218, 44), engine=(255, 220, 110),
                   lights=(255, 232, 90), marking=(252, 218, 44), canopy="dome", seed=101)
HIVE = Palette(metal=(40, 78, 76), armour=(34, 92, 84), rim=(20, 40, 42), glass=(255, 150, 40),
               cargo=(70, 110, 90), power=(255, 170, 50), hazard=(255, 150, 40), engine=(255, 176, 70),
               lights=(255, 160, 50), marking=(255, 150, 40), canopy="gem", seed=111)

ENEMY_SHEETS = [
    ("EnemyShipSpriteSheetCharge.png", CHARGER, plating_chevrons, slab_chevrons),
    ("EnemyShipSpriteSheetCircling.png", HUNTER, lambda cv, s, r: plating_stripes(cv, s, r, HUNTER.marking),
     slab_stripes),
    ("EnemyShipSpriteSheetRoaming.png", SCAVENGER, plating_patchwork, slab_patch),
    ("EnemyShipSpriteSheetRandom.png", TEST_RIG, lambda cv, s, r: plating_checks(cv, s, r, TEST_RIG.marking),
     slab_target),
    ("EnemyShipSpriteSheetSwarming.png", HIVE, plating_hexes, slab_hexes),
]


def make_enemy_sheets():
    for name, pal, pattern, decal in ENEMY_SHEETS:
        with plating(pattern, decal, pal):
            sheet = ship_sheet.make_sheet(pal)
        save_png(sheet, "SpriteSheet", name)


# ==========================================================================
# Hazards
# ==========================================================================

def polygon_mask(p, points):
    """Pixels whose centres lie inside the polygon (even-odd rule)."""
    inside = np.zeros((p.h, p.w), dtype=bool)
    n = len(points)
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        if y0 == y1:
            continue
        crosses = (y0 > p.y) != (y1 > p.y)
        xint = x0 + (p.y - y0) * (x1 - x0) / (y1 - y0)
        inside ^= crosses & (p.x < xint)
    return inside


def dithered_halo(p, mask, colour, reach, strength):
    """A glow around mask that fades out over `reach` px in ordered-dither
    steps, kept off the mask itself."""
    dist = ndimage.distance_transform_edt(~mask)
    t = np.clip(1.0 - dist / reach, 0.0, 1.0) ** 1.6
    levels = np.floor(t * 4 + p.dith) / 4.0
    p.fill((~mask) & (levels > 0), colour, strength * levels)


def make_wind_line():
    """Graphics/Particle/wind_01.png: one thin speed line, white with its shape
    in alpha, bright at the head (top) and trailing off downward."""
    size, ss = 128, 4
    yy, xx = np.mgrid[0:size * ss, 0:size * ss]
    x = (xx + 0.5) / ss - size / 2.0
    y = (yy + 0.5) / ss
    head, tail = 10.0, 118.0
    along = np.clip((y - head) / (tail - head), 0.0, 1.0)
    inside = (y >= head - 3) & (y <= tail)
    width = 1.6 * (1.0 - along) + 0.5
    across = np.exp(-(x / width) ** 2 * 2.0)
    cap = np.clip((y - (head - 3)) / 3.0, 0.0, 1.0)
    alpha = np.where(inside, across * cap * (1.0 - along) ** 1.4, 0.0)
    alpha = alpha.reshape(size, ss, size, ss).mean(axis=(1, 3))
    p = Pix(size)
    p.fill(alpha > 0.003, WHITE, np.clip(alpha, 0, 1))
    return p.image()


def arrow_shape(p, cx, tip, base, half, notch):
    return [(cx, tip), (cx + half, base), (cx, notch), (cx - half, base)]


def draw_arrowhead(p, pts, ramp5, cx, ink=INK):
    """A faceted arrowhead: the left face lit, the right face in shade, a
    bright ridge down the middle, an ink outline and a dithered halo."""
    mask = polygon_mask(p, pts)
    dithered_halo(p, mask, ramp5[3], 9.0, 0.55)
    p.outline(mask, ink, 2)
    left = mask & (p.x < cx)
    right = mask & (p.x >= cx)
    ty = (p.y - pts[0][1]) / (pts[1][1] - pts[0][1])
    p.fill(left, shade_pick(0.95 - 0.35 * ty, ramp5, p.dith))
    p.fill(right, shade_pick(0.6 - 0.45 * ty, ramp5, p.dith))
    edge = mask & ~ndimage.binary_erosion(mask)
    p.fill(edge & (p.x < cx) & (p.y < pts[1][1] - 3), ramp5[4])
    ridge = mask & (np.abs(p.x - cx) < 1.0) & (p.y < pts[2][1] - 2)
    p.fill(ridge, mix(ramp5[4], WHITE, 0.6))
    return mask


def make_arrow_to_end():
    """Prop/Scenes/Transport/arrowToEnd.png: the screen-edge pointer toward the
    cash-out station, a cyan arrowhead pointing up with a gold beacon dot."""
    p = Pix(100)
    cyan5 = ramp(CYAN)
    draw_arrowhead(p, arrow_shape(p, 50, 8, 80, 38, 62), cyan5, 50)
    dot, _ = p.polar(50, 48)
    p.outline(dot < 6.0, INK, 2)
    p.fill(dot < 6.0, shade_pick(1.0 - dot / 6.0, ramp(GOLD), p.dith))
    p.fill(np.hypot(p.x - 48.5, p.y - 46.5) < 1.6, WHITE)
    return p.image()


def make_arrow_to_asteroid():
    """Prop/Scenes/Transport/arrowToAsteroid.png: the pointer toward a lone
    asteroid, an amber arrowhead over a small rock, pointing up."""
    p = Pix(100)
    draw_arrowhead(p, arrow_shape(p, 50, 6, 58, 30, 46), ramp((236, 150, 52)), 50)
    rock = combat_art.asteroid(505, 1.1, 3).to_image().resize((32, 32), Image.NEAREST)
    rock_pix = Pix.from_image(rock)
    rmask = rock_pix.a > 0.5
    holder = place(rmask, 100, 100, 34, 62)
    p.outline(holder, INK, 1)
    p.paste(rock_pix, 34, 62)
    return p.image()


def make_arrow_circle_chevron():
    """Prop/Scenes/Transport/arrowCircle.png: one of the chevrons that close in
    on the station from all sides; points up (the game turns each inward)."""
    p = Pix(64)
    cyan5 = ramp(CYAN)
    total = np.zeros((64, 64), dtype=bool)
    for (tip, thick) in ((10, 9), (30, 9)):
        outer = polygon_mask(p, [(32, tip), (56, tip + 22), (56, tip + 22 + thick), (32, tip + thick),
                                 (8, tip + 22 + thick), (8, tip + 22)])
        total |= outer
    dithered_halo(p, total, cyan5[3], 6.0, 0.5)
    p.outline(total, INK, 2)
    t = (p.y - 10) / 40.0
    p.fill(total, shade_pick(0.95 - 0.5 * t, cyan5, p.dith))
    top = total & ~np.roll(total, 1, axis=0)
    p.fill(top, mix(cyan5[4], WHITE, 0.6))
    return p.image()


def make_extra_asteroids():
    """Two more rocks for the field, in the shades of asteroid_1..4: a long
    shard and a small round boulder."""
    return {
        "asteroid_5.png": combat_art.asteroid(606, 1.24, 2).to_image(),
        "asteroid_6.png": combat_art.asteroid(808, 0.96, 4).to_image(),
    }


# ==========================================================================
# The cash-out station (the end point of a flight)
# ==========================================================================
#
# Drawn at two world units per pixel: the base is meant for baseSize 2000,
# the ring for circleSize 1400 and the centre for circleSize / 3 (about 467).
# The ring's lit band sits at the edge of the arrival zone (radius 700 in the
# world), the centre pad covers the hub. Light comes from the top left as on
# the ships; the base and the ring turn in play, the centre does not.

STEEL = ramp((104, 118, 138))
HULL_LIGHT = ramp((150, 160, 178))
GIRDER = ramp((70, 78, 96))
CARGO_COLOURS = [ramp((226, 138, 44)), ramp((60, 176, 214)), ramp((200, 204, 210)), ramp((210, 84, 60))]
SOLAR = ramp((40, 72, 156), dark=(8, 10, 30))
WINDOW = (255, 214, 120)


def bevel_fill(p, mask, shades, t=0.5, width=2):
    """A flat raised part: its face in shades at t (dithered), lit top-left
    edges and shadowed bottom-right edges `width` px deep."""
    p.fill(mask, shade_pick(np.full(mask.shape, t), shades, p.dith, 0.35))
    lit_edge = np.zeros_like(mask)
    dark_edge = np.zeros_like(mask)
    for k in range(1, width + 1):
        lit_edge |= mask & ~(np.roll(mask, k, axis=0) & np.roll(mask, k, axis=1))
        dark_edge |= mask & ~(np.roll(mask, -k, axis=0) & np.roll(mask, -k, axis=1))
    p.fill(dark_edge & ~lit_edge, shades[1])
    p.fill(lit_edge, shades[3])


def tube_fill(p, mask, across, nx, ny, shades, bands=None):
    """A cylinder lying in the image plane: `across` runs -1..1 over its width
    along the image direction (nx, ny). Shaded as a round surface lit from
    the top left and in front."""
    a = np.clip(across, -1.0, 1.0)
    nz = np.sqrt(1.0 - a * a)
    t = 0.42 + 0.38 * light_facing(a * nx, a * ny) + 0.32 * (nz - 0.6)
    if bands is not None:
        t = t - 0.16 * bands
    p.fill(mask, shade_pick(t, shades, p.dith, 0.6))


def lamp_at(p, x, y, colour, r=2.2, glow=7.0, strength=0.55):
    d = np.hypot(p.x - x, p.y - y)
    core = d < r
    dithered_halo(p, core, colour, glow, strength)
    p.outline(core, INK, 1)
    p.fill(core, colour)
    p.fill(np.hypot(p.x - (x - 0.7), p.y - (y - 0.7)) < r * 0.5, mix(colour, WHITE, 0.75))


def rotated(p, cx, cy, ang):
    """Coordinates along (u) and across (v) the direction at angle ang (radians,
    image space: 0 is right, pi/2 is down)."""
    dx, dy = p.x - cx, p.y - cy
    c, s = math.cos(ang), math.sin(ang)
    return dx * c + dy * s, -dx * s + dy * c


def make_cashout_base():
    """Prop/Scenes/Transport/cashoutBase.png (1000x1000): the station seen from
    above: a hub under the landing pad, a docking ring, four spokes out to a
    habitat torus with warm windows, four cargo gantries stacked with freight
    in between, solar wings and beacon masts outside."""
    size = 1000
    c = size / 2.0
    p = Pix(size)
    r, phi = p.polar(c, c)
    solid = np.zeros((size, size), dtype=bool)
    parts = []

    # Solar wings on the diagonals, outside the torus.
    for k in range(4):
        ang = math.pi / 4 + k * math.pi / 2
        u, v = rotated(p, c, c, ang)
        mast = (u > 420) & (u < 452) & (np.abs(v) < 5)
        wing = (u > 446) & (u < 494) & (np.abs(v) < 64)
        parts.append(("mast", mast, u, v, ang))
        parts.append(("wing", wing, u, v, ang))
        solid |= mast | wing
    # Beacon masts on the spokes' line, outside the torus.
    for k in range(4):
        ang = k * math.pi / 2
        u, v = rotated(p, c, c, ang)
        arm = (u > 420) & (u < 480) & (np.abs(v) < 9 - (u - 420) * 0.07)
        parts.append(("arm", arm, u, v, ang))
        solid |= arm
    # The habitat torus.
    torus = (r > 364) & (r < 432)
    solid |= torus
    # Spokes from the docking ring to the torus.
    spokes = []
    for k in range(4):
        ang = k * math.pi / 2
        u, v = rotated(p, c, c, ang)
        spoke = (u > 170) & (u < 370) & (np.abs(v) < 17)
        spokes.append((spoke, u, v, ang))
        solid |= spoke
    # Cargo gantries on the diagonals: a truss with containers either side.
    gantries = []
    for k in range(4):
        ang = math.pi / 4 + k * math.pi / 2
        u, v = rotated(p, c, c, ang)
        truss = (u > 176) & (u < 330) & (np.abs(v) < 7)
        gantries.append((truss, u, v, ang))
        solid |= truss
    boxes = []
    rng = random.Random(4242)
    for (truss, u, v, ang) in gantries:
        for u0 in range(192, 320, 26):
            for side in (-1, 1):
                if rng.random() < 0.18:
                    continue
                depth = rng.choice((30, 38, 44))
                box = (u > u0) & (u < u0 + 22) & (side * v > 9) & (side * v < 9 + depth)
                boxes.append((box, rng.choice(CARGO_COLOURS)))
                solid |= box
    dock = (r > 120) & (r < 184)
    hub = r < 130
    solid |= dock | hub

    # Ink outline around everything, then the parts back to front.
    p.outline(solid, INK, 2)
    for name, mask, u, v, ang in parts:
        if name == "mast":
            tube_fill(p, mask, v / 5.0, -math.sin(ang), math.cos(ang), GIRDER)
        elif name == "arm":
            tube_fill(p, mask, v / 9.0, -math.sin(ang), math.cos(ang), STEEL)
        else:
            p.fill(mask, SOLAR[1])
            cell = mask & ((np.abs(v) % 16 > 1.5) & ((u - 446) % 12 > 1.5)) & (np.abs(v) > 3)
            glint = 0.5 + 0.5 * np.sin((p.x + p.y) * 0.045)
            p.fill(cell, shade_pick(0.35 + 0.5 * glint * (p.x + p.y < 1000), SOLAR, p.dith, 0.7))
            p.fill(mask & (np.abs(v) <= 3), GIRDER[3])
            p.outline(mask, INK, 1)
    for k in range(4):
        ang = k * math.pi / 2
        lamp_at(p, c + 474 * math.cos(ang), c + 474 * math.sin(ang), (120, 235, 255), 3.0, 12.0)
    for k in range(4):
        ang = math.pi / 4 + k * math.pi / 2
        for side in (-1, 1):
            x = c + 494 * math.cos(ang) - side * 66 * math.sin(ang)
            y = c + 494 * math.sin(ang) + side * 66 * math.cos(ang)
            lamp_at(p, x, y, (255, 80, 60) if side < 0 else (90, 240, 120), 2.0, 6.0)

    # Torus: a tube bent round, with bulkheads and two rows of windows.
    across = (r - 398.0) / 34.0
    bulk = (np.mod(phi * 24.0 / math.pi, 1.0) < 0.06)
    tube_fill(p, torus, across, (p.x - c) / np.maximum(r, 1), (p.y - c) / np.maximum(r, 1), HULL_LIGHT,
              bands=bulk.astype(float) * 1.5)
    seg = np.mod(phi * 96.0 / math.pi, 1.0)
    for rw in (384.0, 412.0):
        win = torus & (np.abs(r - rw) < 2.6) & (seg > 0.25) & (seg < 0.75) & ~bulk
        p.fill(win, WINDOW)
        p.fill(win & (r < rw), mix(WINDOW, WHITE, 0.5))
    p.fill(torus & (np.abs(r - 398.0) < 1.0) & ~bulk, HULL_LIGHT[1])

    # Spokes: pressurised tubes with collar rings.
    for (spoke, u, v, ang) in spokes:
        collars = ((u % 40) < 4).astype(float)
        tube_fill(p, spoke, v / 17.0, -math.sin(ang), math.cos(ang), STEEL, bands=collars)
        lights = spoke & (np.abs(v) < 1.6) & ((u % 20) < 3) & (u > 190)
        p.fill(lights, (120, 235, 255))

    # Gantries and their freight.
    for (truss, u, v, ang) in gantries:
        p.fill(truss, GIRDER[1])
        lattice = truss & ((np.abs(((u - 176) % 14) - 7 - v) < 1.2) | (np.abs(((u - 176) % 14) - 7 + v) < 1.2)
                           | (np.abs(v) > 5.4))
        p.fill(lattice, GIRDER[3])
    for box, shades in boxes:
        p.outline(box, INK, 1)
        bevel_fill(p, box, shades, 0.55, 2)
        core = ndimage.binary_erosion(box, iterations=4)
        rib = core & (np.mod(p.x + p.y, 6) < 1.5)
        p.fill(rib, shades[1])

    # Docking ring: a bevelled deck with a lit seam and bay doors.
    deck_t = 0.5 + 0.3 * light_facing((p.x - c) / np.maximum(r, 1), (p.y - c) / np.maximum(r, 1)) * ((r - 152) / 32)
    p.fill(dock, shade_pick(deck_t, STEEL, p.dith, 0.5))
    p.fill(dock & (np.abs(r - 152) < 1.2), STEEL[0])
    p.fill(dock & (np.abs(r - 183) < 1.2), STEEL[4])
    p.fill(dock & (np.abs(r - 121) < 1.2), STEEL[0])
    bays = np.mod(phi * 16.0 / math.pi, 1.0)
    bay = dock & (r > 158) & (r < 178) & (bays > 0.3) & (bays < 0.7)
    p.fill(bay, NAVY)
    p.fill(bay & (r > 176), (255, 176, 70))
    # Hub (mostly under the landing pad).
    p.fill(hub, shade_pick(0.45 + 0.3 * light_facing((p.x - c) / 130, (p.y - c) / 130), STEEL, p.dith))
    p.fill(hub & (np.mod(phi * 12 / math.pi, 1.0) < 0.08), STEEL[1])
    for k in range(8):
        ang = k * math.pi / 4 + math.pi / 8
        lamp_at(p, c + 168 * math.cos(ang), c + 168 * math.sin(ang), (255, 200, 90), 2.2, 7.0)
    return p.image()


def make_cashout_ring():
    """Prop/Scenes/Transport/cashoutCircle.png (700x700): the delivery ring
    drawn over the station: a lit band of cyan segments on a dark track at the
    edge of the arrival zone, gold chevrons pointing in, and four guide lamps."""
    size = 700
    c = size / 2.0
    p = Pix(size)
    r, phi = p.polar(c, c)
    track = (r > 322) & (r < 346)
    p.fill(track, NAVY, 0.7)
    p.fill(track & ((np.abs(r - 323) < 1) | (np.abs(r - 345) < 1)), CYAN_DARK)
    seg = np.mod(phi * 36 / math.pi, 1.0)
    dash = track & (r > 327) & (r < 341) & (seg > 0.12) & (seg < 0.88)
    dithered_halo(p, dash, CYAN, 8.0, 0.5)
    t = 0.55 + 0.35 * light_facing((p.x - c) / np.maximum(r, 1), (p.y - c) / np.maximum(r, 1))
    p.fill(dash, shade_pick(t, ramp(CYAN), p.dith, 0.6))
    p.fill(dash & (np.abs(r - 329) < 1.0), CYAN_LIGHT)
    chevs = np.zeros((size, size), dtype=bool)
    for k in range(8):
        ang = k * math.pi / 4 + math.pi / 8
        u, v = rotated(p, c, c, ang)
        for u0 in (300.0, 284.0):
            w = u0 - u + np.abs(v) * 0.8
            chevs |= (w > 0) & (w < 7) & (np.abs(v) < 13)
    p.outline(chevs, INK, 2)
    p.fill(chevs, shade_pick(0.8 - 0.3 * (p.x + p.y) / size, ramp(GOLD), p.dith))
    for k in range(4):
        ang = k * math.pi / 2
        lamp_at(p, c + 334 * math.cos(ang), c + 334 * math.sin(ang), WHITE, 3.5, 14.0, 0.6)
    return p.image()


def make_cashout_centre(difficulty):
    """Prop/Scenes/Transport/cashoutCenter<Difficulty>.png (240x240): the
    landing pad on the hub: an octagonal deck, a ring of lights in the
    difficulty's colour (green, gold, red), a crate in the middle and one, two
    or three pips under it."""
    colour, pips = DIFFICULTY[difficulty]
    size = 240
    c = size / 2.0
    p = Pix(size)
    r, phi = p.polar(c, c)
    dx, dy = np.abs(p.x - c), np.abs(p.y - c)
    pad = (np.maximum(dx, dy) < 112) & (dx + dy < 158)
    inner = (np.maximum(dx, dy) < 90) & (dx + dy < 127)
    p.outline(pad, INK, 2)
    bevel_fill(p, pad, STEEL, 0.45, 3)
    stripes = np.mod(p.x + p.y, 14) < 7
    band = pad & ~inner & ndimage.binary_dilation(inner, iterations=9)
    p.fill(band & stripes, colour)
    p.fill(band & ~stripes, INK)
    p.outline(inner, STEEL[4], 1)
    p.fill(inner, shade_pick(0.25 + 0.15 * (1.0 - (p.x + p.y) / size), STEEL, p.dith))
    ring = inner & (np.abs(r - 74) < 5)
    seg = np.mod(phi * 12 / math.pi, 1.0)
    lights = ring & (seg > 0.2) & (seg < 0.8)
    p.fill(ring & ~lights, INK)
    dithered_halo(p, lights, colour, 5.0, 0.45)
    p.fill(lights, colour)
    p.fill(lights & (r < 72), mix(colour, WHITE, 0.55))
    # The crate.
    crate = (np.abs(p.x - c) < 30) & (np.abs(p.y - (c - 8)) < 26)
    cargo = CARGO_COLOURS[0]
    p.outline(crate, INK, 2)
    bevel_fill(p, crate, cargo, 0.55, 2)
    ribs = crate & (np.abs(p.x - c) < 25) & (np.abs(p.y - (c - 8)) < 21) & (np.mod(p.x, 6) < 2)
    p.fill(ribs, cargo[1])
    p.fill(crate & (np.abs(p.x - c) < 1.5), cargo[0])
    label = (np.abs(p.x - c) < 11) & (np.abs(p.y - (c - 10)) < 6)
    bevel_fill(p, label, ramp((236, 230, 214)), 0.6, 1)
    p.fill(label & (np.abs(p.y - (c - 11)) < 1) & (np.abs(p.x - c) < 7), INK)
    # Difficulty pips.
    pip_mask = np.zeros((size, size), dtype=bool)
    for i in range(pips):
        x = c + (i - (pips - 1) / 2.0) * 22
        pip_mask |= (np.abs(p.x - x) + np.abs(p.y - (c + 45)) < 9)
    p.outline(pip_mask, INK, 2)
    p.fill(pip_mask, colour)
    p.fill(pip_mask & (p.y < c + 43), mix(colour, WHITE, 0.55))
    return p.image()


# ==========================================================================
# Tutorial step panels
# ==========================================================================
#
# Shown at their own size (322x626 UI pixels) on the right edge of the
# screen, so everything is drawn 1:1: the right side is flush with the screen
# edge and has no frame. The ship in the pictures is put together from the
# player's own sprite sheet (tile bodies and outline pieces), as the game
# draws it.

PANEL_W, PANEL_H = 322, 626

_PLAYER_SHEET = []


def player_sheet():
    if not _PLAYER_SHEET:
        _PLAYER_SHEET.append(ship_sheet.make_sheet(ship_sheet.PLAYER))
    return _PLAYER_SHEET[0]


def sheet_cell(sheet, frame):
    x, y = (frame % ship_sheet.COLUMNS) * 40, (frame // ship_sheet.COLUMNS) * 40
    return sheet.crop((x, y, x + 40, y + 40))


def compose_ship(sheet, layout):
    """A small hull from a sprite sheet: layout rows top to bottom, one
    character per cell: a hex digit is a body column, '.' is empty. Each
    empty cell beside the hull gets the outline piece that wraps its hull
    neighbours. Returned cropped to the drawn pixels."""
    UL, U, UR, R, DR, D, DL, L = (ship_sheet.UL, ship_sheet.U, ship_sheet.UR, ship_sheet.R,
                                  ship_sheet.DR, ship_sheet.D, ship_sheet.DL, ship_sheet.L)
    hull = {}
    for j, row in enumerate(layout):
        for i, ch in enumerate(row):
            if ch != ".":
                hull[(i, -j)] = int(ch, 16)
    rows, cols = len(layout), len(layout[0])
    img = Image.new("RGBA", ((cols + 2) * 40, (rows + 2) * 40), (0, 0, 0, 0))
    for (i, j), column in hull.items():
        img.alpha_composite(sheet_cell(sheet, ship_sheet.BODY_ROW * ship_sheet.COLUMNS + column),
                            ((i + 1) * 40, (-j + 1) * 40))
    for j in range(1, -rows - 1, -1):
        for i in range(-1, cols + 1):
            if (i, j) in hull:
                continue
            near = {d for d in (UL, U, UR, R, DR, D, DL, L) if (i + d[0], j + d[1]) in hull}
            if not near:
                continue
            near = {d for d in near if 0 in d or not ((d[0], 0) in near or (0, d[1]) in near)}
            frame = 16
            for f, cells in ship_sheet.OUTLINE_PIECES.items():
                if cells is not None and set(cells) == near and f not in (4, 7):
                    frame = f
            img.alpha_composite(sheet_cell(sheet, frame), ((i + 1) * 40, (-j + 1) * 40))
    return img.crop(img.getbbox())


TUTORIAL_SHIP = [".0.", "121", "535"]


def tutorial_ship():
    return compose_ship(player_sheet(), TUTORIAL_SHIP)


def panel_base(step, title):
    """The panel: deep navy, a faint grid, a cyan frame with cut corners on
    the left, the course label and step count, the title and a divider."""
    p = Pix(PANEL_W, PANEL_H)
    cut = 18
    body = polygon_mask(p, [(cut, 0), (PANEL_W + 1, 0), (PANEL_W + 1, PANEL_H), (cut, PANEL_H),
                            (0, PANEL_H - cut), (0, cut)])
    p.fill(body, NAVY, 0.93)
    grid = body & ((np.mod(p.x, 16) < 1) | (np.mod(p.y, 16) < 1))
    p.fill(grid, NAVY_LIGHT, 0.4)
    inner = ndimage.binary_erosion(body, iterations=2)
    frame = body & ~inner & (p.x < PANEL_W - 2)
    p.fill(frame, CYAN)
    p.fill(body & ~ndimage.binary_erosion(body, iterations=5) & ~frame & (p.x < PANEL_W - 2), CYAN_DARK, 0.5)
    # Corner ticks.
    for (x0, y0) in ((24, 10), (24, PANEL_H - 12)):
        p.fill((np.abs(p.y - y0) < 1) & (p.x > x0) & (p.x < x0 + 40), CYAN)
    img = p.image()
    d = ImageDraw.Draw(img)
    d.fontmode = "1"
    d.text((26, 20), "FLIGHT TRAINING", font=font("pixelbold", 16), fill=CYAN)
    label = "%d/4" % step
    fl = font("pixelbold", 16)
    d.text((PANEL_W - 22 - fl.getlength(label), 20), label, font=fl, fill=GOLD)
    d.fontmode = "L"
    ft = font("kode", 40)
    d.text((26 + 2, 40 + 3), title, font=ft, fill=CYAN_DARK)
    d.text((26, 40), title, font=ft, fill=WHITE)
    d.line([(26, 96), (PANEL_W - 22, 96)], fill=CYAN_DARK, width=2)
    d.line([(26, 96), (96, 96)], fill=CYAN, width=2)
    return img


def draw_caption(img, text, y, colour=(222, 232, 244), accent=CYAN, width=PANEL_W - 52, x0=26, line_h=19):
    """Wrapped pixel-font text; words in [brackets] are drawn in the accent
    colour (without the brackets). Returns the y below the last line."""
    fnt = font("pixelbold", 16)
    d = ImageDraw.Draw(img)
    d.fontmode = "1"
    words = text.split(" ")
    lines, line = [], []
    for w in words:
        trial = " ".join(x.replace("[", "").replace("]", "") for x in line + [w])
        if line and fnt.getlength(trial) > width:
            lines.append(line)
            line = [w]
        else:
            line.append(w)
    lines.append(line)
    for ln in lines:
        x = x0
        for w in ln:
            # "[W]." is an accented W followed by a plain full stop
            hot, rest = "", w
            if w.startswith("[") and "]" in w:
                hot, rest = w[1:w.index("]")], w[w.index("]") + 1:]
            d.text((x, y), hot, font=fnt, fill=accent)
            x += fnt.getlength(hot)
            d.text((x, y), rest, font=fnt, fill=colour)
            x += fnt.getlength(rest + " ")
        y += line_h
    assert y <= PANEL_H - 60, "caption runs into the footer: %r" % text
    return y


def keycap(img, x, y, label, w=48, h=48, lit=True):
    """A keyboard key seen from the front: a raised cap on a darker skirt."""
    p = Pix(w + 4, h + 4)
    rr = 7
    box = ((p.x > 2) & (p.x < w + 2) & (p.y > 2) & (p.y < h + 2))
    corner = np.zeros_like(box)
    for (cx, cy) in ((2 + rr, 2 + rr), (w + 2 - rr, 2 + rr), (2 + rr, h + 2 - rr), (w + 2 - rr, h + 2 - rr)):
        corner |= (np.abs(p.x - cx) <= rr) & (np.abs(p.y - cy) <= rr) & \
                  (((p.x - cx) * np.sign(p.x - (w + 4) / 2)) > 0) & (((p.y - cy) * np.sign(p.y - (h + 4) / 2)) > 0) & \
                  (np.hypot(p.x - cx, p.y - cy) > rr)
    key = box & ~corner
    skirt_col = (22, 60, 84) if lit else (30, 38, 58)
    top = key & (p.y < h + 2 - 7)
    top &= ndimage.binary_erosion(key, iterations=3)
    p.outline(key, INK, 2)
    p.fill(key, skirt_col)
    face = ramp((44, 84, 112) if lit else (52, 60, 84))
    p.fill(top, shade_pick(0.75 - 0.4 * (p.y - 2) / h, face, p.dith, 0.4))
    p.fill(top & ~ndimage.binary_erosion(top), CYAN if lit else (96, 108, 130))
    fnt = font("pixelbold", 16)
    glyph = pixel_text(label, fnt, 2 if len(label) == 1 else 1)
    gh, gw = glyph.shape
    gx = (w + 4 - gw) // 2
    gy = 2 + (h - 7 - gh) // 2
    p.fill(place(glyph, w + 4, h + 4, gx + 1, gy + 1), INK)
    p.fill(place(glyph, w + 4, h + 4, gx, gy), WHITE if lit else (150, 160, 180))
    img.alpha_composite(p.image(), (int(x), int(y)))


def block_arrow(p, x0, y0, x1, y1, colour=CYAN, shaft=5, head=11, head_len=12):
    """A straight arrow from (x0, y0) to (x1, y1) with an ink outline."""
    L = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / L, (y1 - y0) / L
    u = (p.x - x0) * ux + (p.y - y0) * uy
    v = -(p.x - x0) * uy + (p.y - y0) * ux
    shaft_m = (u >= 0) & (u <= L - head_len) & (np.abs(v) <= shaft / 2.0)
    head_m = (u > L - head_len - 0.5) & (u <= L) & (np.abs(v) <= head * (L - u) / head_len)
    m = shaft_m | head_m
    p.outline(m, INK, 2)
    p.fill(m, colour)
    p.fill(m & (v < -shaft / 2.0 + 1.5) & (u < L - head_len), mix(colour, WHITE, 0.5))
    return m


def arc_arrow(p, cx, cy, radius, a0, a1, colour=CYAN, thick=6, head=11):
    """An arrow along a circular arc from angle a0 to a1 (radians, image space,
    so increasing angles run clockwise on screen)."""
    r, phi = p.polar(cx, cy)
    span = a1 - a0
    rel = np.mod((phi - a0) * np.sign(span), 2 * math.pi)
    along = rel < abs(span) - 0.28
    band = along & (np.abs(r - radius) <= thick / 2.0)
    tip_ang = a1
    bx, by = cx + radius * math.cos(tip_ang), cy + radius * math.sin(tip_ang)
    # head: a triangle pointing along the tangent at the end of the arc
    tx, ty = -math.sin(tip_ang) * np.sign(span), math.cos(tip_ang) * np.sign(span)
    back = 0.28 * radius
    base_x, base_y = bx - tx * back, by - ty * back
    nx, ny = math.cos(tip_ang), math.sin(tip_ang)
    tri = polygon_mask(p, [(bx + tx * 2, by + ty * 2), (base_x + nx * head, base_y + ny * head),
                           (base_x - nx * head, base_y - ny * head)])
    m = band | tri
    p.outline(m, INK, 2)
    p.fill(m, colour)
    return m


def make_tutorial_move(pad=False):
    """pad: the same page for a player on a gamepad (the game shows it while one is in use)."""
    img = panel_base(1, "MOVE")
    p = Pix.from_image(img)
    ship = tutorial_ship()
    cx, cy = PANEL_W // 2, 208
    p.paste(Pix.from_image(ship), cx - ship.width // 2, cy - ship.height // 2)
    reach = ship.width // 2 + 10
    for (dx, dy) in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        block_arrow(p, cx + dx * reach, cy + dy * reach, cx + dx * (reach + 36), cy + dy * (reach + 36))
    img = p.image()
    kx, ky = cx - 24, 334
    if pad:
        keycap(img, kx, ky, "LS")
        keycap(img, cx - 24 - 54, ky + 54, "LB")
        keycap(img, cx - 24 + 54, ky + 54, "RB")
        draw_caption(img, "Push the left [stick] up to fire your thrusters forward, down to go backward; "
                          "[LB] and [RB] push you sideways. Let go and you drift.", 454)
    else:
        keycap(img, kx, ky, "W")
        for i, k in enumerate("ASD"):
            keycap(img, cx - 24 - 54 + i * 54, ky + 54, k)
        draw_caption(img, "Hold [W] [A] [S] [D] to fire your thrusters: [W] pushes you forward, [S] backward, "
                          "[A] and [D] sideways. Let go and you drift.", 454)
    footer(img, "Fly around for a moment.")
    return img


def footer(img, text):
    d = ImageDraw.Draw(img)
    d.line([(26, PANEL_H - 56), (PANEL_W - 22, PANEL_H - 56)], fill=CYAN_DARK, width=1)
    d.fontmode = "1"
    fnt = font("pixelbold", 16)
    d.text((26, PANEL_H - 44), ">", font=fnt, fill=GOLD)
    d.text((42, PANEL_H - 44), text, font=fnt, fill=GOLD)


def make_tutorial_turn(pad=False):
    img = panel_base(2, "TURN")
    p = Pix.from_image(img)
    ship = tutorial_ship()
    cx, cy = PANEL_W // 2, 214
    for ang in (-28, 28):
        ghost = ship.rotate(ang, resample=Image.NEAREST, expand=True)
        g = Pix.from_image(ghost)
        g.a *= 0.22
        p.paste(g, cx - ghost.width // 2, cy - ghost.height // 2)
    p.paste(Pix.from_image(ship), cx - ship.width // 2, cy - ship.height // 2)
    rad = ship.width * 0.5 + 30
    arc_arrow(p, cx, cy, rad, -math.pi / 2 - 0.25, -math.pi - 0.55, GOLD)
    arc_arrow(p, cx, cy, rad, -math.pi / 2 + 0.25, 0.55, GOLD)
    img = p.image()
    keycap(img, cx - 24 - 70, 340, "LS" if pad else "Q")
    keycap(img, cx - 24 + 70, 340, "LS" if pad else "E")
    d = ImageDraw.Draw(img)
    d.fontmode = "1"
    fl = font("pixelbold", 16)
    d.text((cx - 70 - fl.getlength("LEFT") / 2, 396), "LEFT", font=fl, fill=CYAN)
    d.text((cx + 70 - fl.getlength("RIGHT") / 2, 396), "RIGHT", font=fl, fill=CYAN)
    if pad:
        draw_caption(img, "Push the left [stick] left or right to turn. Turning does not change where you "
                          "drift: point the nose where you want to thrust, then push the stick up.", 454)
    else:
        draw_caption(img, "Hold [Q] to turn left and [E] to turn right. Turning does not change where you "
                          "drift: point the nose where you want to thrust, then hold [W].", 454)
    footer(img, "Give it a spin.")
    return img


def exhaust(p, x, y0, length, width):
    """A boost flame streaming down from (x, y0): white core, cyan edges."""
    u = np.clip((p.y - y0) / length, -0.01, 1.01)
    half = width / 2.0 * np.clip(1.0 - u, 0.0, 1.0) ** 0.7
    m = (u >= 0) & (u <= 1) & (np.abs(p.x - x) <= half)
    t = 1.0 - np.abs(p.x - x) / np.maximum(half, 0.5) * 0.6 - u * 0.5
    p.fill(m, shade_pick(t, [CYAN_DARK, CYAN, CYAN_LIGHT, WHITE], p.dith, 0.8), np.clip(1.1 - u, 0, 1))


def make_tutorial_boost(pad=False):
    img = panel_base(4, "BOOST")
    p = Pix.from_image(img)
    ship = tutorial_ship()
    cx, cy = PANEL_W // 2, 196
    for (x, y, n) in ((60, 130, 70), (262, 110, 90), (86, 250, 60), (250, 240, 80), (40, 190, 50), (284, 190, 40)):
        m = (np.abs(p.x - x) < 1.0) & (p.y > y) & (p.y < y + n)
        p.fill(m, CYAN_LIGHT, np.clip(1.0 - (p.y - y) / n, 0, 1) * 0.8)
    bottom = cy + ship.height // 2
    for bx in (cx - 40, cx + 40):
        exhaust(p, bx, bottom - 16, 110, 30)
    p.paste(Pix.from_image(ship), cx - ship.width // 2, cy - ship.height // 2)
    img = p.image()
    if pad:
        keycap(img, cx - 48, 336, "RT", w=96, h=48)
    else:
        keycap(img, cx - 100, 336, "SPACE", w=200, h=48)
    # A small copy of the boost bar at the bottom of the flight screen.
    bar = Pix(204, 24)
    frame = (bar.x > 2) & (bar.x < 202) & (bar.y > 2) & (bar.y < 22)
    bar.fill(frame, (0, 0, 0), 0.6)
    bar.fill(frame & (bar.x < 140), CYAN, 0.5)
    bar.fill(frame & ~ndimage.binary_erosion(frame, iterations=2), WHITE)
    bimg = bar.image()
    img.alpha_composite(bimg, (cx - 102, 400))
    label = pixel_text("70%", font("pixelbold", 16))
    lp = Pix(PANEL_W, PANEL_H)
    lp.fill(place(label, PANEL_W, PANEL_H, cx - label.shape[1] // 2, 412 - label.shape[0] // 2), WHITE)
    img.alpha_composite(lp.image())
    draw_caption(img, "%s for a burst of speed. The bar at the bottom of the screen refills "
                      "before you can boost again." % ("Pull [RT]" if pad else "Hold [SPACE]"), 454)
    footer(img, "Boost into the station!")
    return img


def make_tutorial_deliver(pad=False):
    img = panel_base(3, "DELIVER")
    p = Pix.from_image(img)
    station = Image.new("RGBA", (1000, 1000), (0, 0, 0, 0))
    station.alpha_composite(cashout_parts()["base"])
    station.alpha_composite(cashout_parts()["ring"], (150, 150))
    station.alpha_composite(cashout_parts()["Easy"], (380, 380))
    mini = station.resize((150, 150), Image.LANCZOS)
    cx = PANEL_W // 2
    p.paste(Pix.from_image(mini), cx - 75, 104)
    # The dotted course from the ship to the ring.
    for yy in range(262, 380, 12):
        dot = np.hypot(p.x - cx, p.y - yy) < 2.2
        p.fill(dot, GOLD)
    arrow = Pix.from_image(make_arrow_to_end().resize((64, 64), Image.LANCZOS))
    p.paste(arrow, cx - 32 + 62, 276)
    ship = tutorial_ship()
    small = ship.resize((ship.width // 2, ship.height // 2), Image.NEAREST)
    p.paste(Pix.from_image(small), cx - small.width // 2, 378)
    img = p.image()
    draw_caption(img, "The [arrow] at the screen edge points to the station. Fly into its glowing "
                      "ring to deliver your cargo: every cargo tile that arrives is paid.", 454)
    footer(img, "D-pad up and down: zoom." if pad else "Mouse wheel: zoom out.")
    return img


# The flight tutorial's pages by file name; each is drawn for a pad as well ("<name>_Pad.png").
TUTORIAL_PAGES = [
    ("imageTutorialMove", make_tutorial_move),
    ("imageTutorialTurn", make_tutorial_turn),
    ("imageTutorialDeliverCargo", make_tutorial_deliver),
    ("imageTutorialBoost", make_tutorial_boost),
]


_CASHOUT = {}


def cashout_parts():
    if not _CASHOUT:
        _CASHOUT["base"] = make_cashout_base()
        _CASHOUT["ring"] = make_cashout_ring()
        for name in DIFFICULTY:
            _CASHOUT[name] = make_cashout_centre(name)
    return _CASHOUT


# ==========================================================================
# Game over
# ==========================================================================
#
# The lose text is shown at half its file size times the window scale, so
# every image here is drawn on a half-size pixel grid and doubled: at window
# scale 1 nearest sampling picks one pixel of each 2x2 block and the art
# stays exact, at scale 2 it is shown 1:1.

# (file, width in pixels, text). Widths are the sizes the game shows them at.
DEATH_TEXTS = [
    ("deathText1.png", 678, "SHIP LOST"),
    ("deathText2.png", 829, "CARGO SCATTERED"),
    ("deathText3.png", 754, "HULL BREACHED"),
    ("deathText4.png", 984, "INSURANCE DENIED"),
    ("deathText5.png", 832, "THAT'LL BUFF OUT"),
]

HOT = [(255, 244, 200), (255, 214, 96), (255, 150, 44), (236, 84, 40), (184, 40, 36)]


def make_death_text(width, text):
    """Big pixel-font headline: a hot gradient from pale gold to red in hard
    bands, a lit top edge on every stroke, a dark red outline and a drop
    shadow, centred on a transparent strip 90 px high."""
    aw, ah = width // 2, 45
    glyph = hard_text(text, font("kode", 4 * 42))
    gh, gw = glyph.shape
    assert gw + 6 <= aw, "%r does not fit in %d px" % (text, width)
    x0, y0 = (aw - gw) // 2, (ah - gh) // 2 - 1
    p = Pix(aw, ah)
    m = place(glyph, aw, ah, x0, y0)
    shadow = place(glyph, aw, ah, x0 + 2, y0 + 2)
    st = ndimage.generate_binary_structure(2, 2)
    p.fill(ndimage.binary_dilation(shadow, st, 2) & ~m, (20, 4, 10), 0.85)
    p.outline(m, (58, 10, 16), 2)
    t = 1.0 - (p.y - y0) / gh
    p.fill(m, shade_pick(t, HOT[::-1], p.dith, 0.4))
    top = m & ~np.roll(m, 1, axis=0)
    p.fill(top, WHITE)
    return enlarge(p.image(), 2)


def make_game_over_panel():
    """Prop/Scenes/GameOver/gameOverPanel.png (1100x180): a dark banner for
    behind the lose text: a smoked band that fades out at both ends, warning
    orange rules top and bottom, hazard stripes and corner brackets. Shown at
    window scale x 0.5 like the lose text, it frames the widest line with a
    margin."""
    aw, ah = 550, 90
    p = Pix(aw, ah)
    band = (p.y > 8) & (p.y < ah - 8)
    fade = np.clip(np.minimum(p.x, aw - p.x) / 90.0, 0.0, 1.0)
    steps = np.floor(fade * 6 + p.dith) / 6.0
    p.fill(band & (steps > 0), (16, 8, 16), 0.82 * steps)
    scan = band & (np.mod(p.y, 3) < 1)
    p.fill(scan & (steps > 0), (40, 14, 22), 0.35 * steps)
    for y in (8, ah - 9):
        rule = (np.abs(p.y - (y + 0.5)) < 0.6)
        p.fill(rule & (steps > 0), ORANGE, steps)
    for y in (5, ah - 6):
        rule = (np.abs(p.y - (y + 0.5)) < 0.6) & (np.abs(p.x - aw / 2) < 150)
        p.fill(rule, (150, 60, 30))
    for side in (-1, 1):
        xc = aw / 2 + side * 232
        stripes = (np.abs(p.x - xc) < 12) & (p.y > 12) & (p.y < ah - 12)
        on = np.mod(p.x + p.y * side, 8) < 4
        p.fill(stripes & on, (250, 190, 40))
        p.fill(stripes & ~on, (30, 14, 14))
        p.outline(stripes, (30, 14, 14), 1)
    for (cx, cy, sx, sy) in ((4, 2, 1, 1), (aw - 5, 2, -1, 1), (4, ah - 3, 1, -1), (aw - 5, ah - 3, -1, -1)):
        arm = ((np.abs(p.y - (cy + 0.5)) < 0.6) & ((p.x - cx) * sx >= 0) & ((p.x - cx) * sx < 14)) | \
              ((np.abs(p.x - (cx + 0.5)) < 0.6) & ((p.y - cy) * sy >= 0) & ((p.y - cy) * sy < 10))
        p.fill(arm, GOLD)
    return enlarge(p.image(), 2)


# ==========================================================================
# Level select map
# ==========================================================================

def make_station_icon(colour, pips, selected):
    """Prop/Scenes/LevelSelect/stationIcon*.png (64x64): a map marker: a navy
    badge with a small station (torus, spokes, hub) inside a coloured rim, and
    the difficulty's pips under it. The selected marker gets a gold rim and a
    brighter face and a white outer ring."""
    size = 64
    c = size / 2.0
    p = Pix(size)
    r, phi = p.polar(c, c)
    badge = r < 27.5
    if selected:
        p.fill((r >= 29.0) & (r < 31.0), WHITE)
    p.outline(badge, INK, 2)
    rim_col = mix(colour, WHITE, 0.35) if selected else colour
    p.fill(badge, rim_col)
    nx, ny = (p.x - c) / np.maximum(r, 1), (p.y - c) / np.maximum(r, 1)
    p.fill(badge & (r > 24) & (light_facing(nx, ny) > 0.3), mix(rim_col, WHITE, 0.5))
    p.fill(badge & (r > 24) & (light_facing(nx, ny) < -0.4), scale(rim_col, 0.65))
    face = r < 23.5
    p.fill(face, INK)
    p.fill(r < 22.5, shade_pick(0.5 + 0.35 * light_facing(nx, ny) * r / 22.5,
                                ramp(NAVY_LIGHT if not selected else (34, 56, 96)), p.dith))
    cy = c - 2
    r2, _ = p.polar(c, cy)
    torus = (r2 > 11.5) & (r2 < 16)
    spokes = ((np.abs(p.x - c) < 1.5) | (np.abs(p.y - cy) < 1.5)) & (r2 < 12)
    hub = r2 < 5
    station = torus | spokes | hub
    p.outline(station, INK, 1)
    n2x, n2y = (p.x - c) / np.maximum(r2, 1), (p.y - cy) / np.maximum(r2, 1)
    across = (r2 - 13.75) / 2.25
    p.fill(torus, shade_pick(0.5 + 0.4 * light_facing(across * n2x, across * n2y), HULL_LIGHT, p.dith, 0.3))
    p.fill(spokes & ~hub, STEEL[3])
    p.fill(hub, colour)
    p.fill(hub & (r2 < 2.2), mix(colour, WHITE, 0.7))
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        x, y = c + 13.75 * math.cos(a), cy + 13.75 * math.sin(a)
        p.fill(np.hypot(p.x - x, p.y - y) < 1.2, WINDOW)
    if pips:
        pm = np.zeros((size, size), dtype=bool)
        for i in range(pips):
            x = c + (i - (pips - 1) / 2.0) * 7
            pm |= (np.abs(p.x - x) + np.abs(p.y - 55.5) < 3.2)
        p.outline(pm, INK, 1)
        p.fill(pm, colour)
        p.fill(pm & (p.y < 55), mix(colour, WHITE, 0.6))
    return p.image()


def make_station_light(colour):
    """Prop/Scenes/LevelSelect/stationLight*.png (256x256): the glow behind a
    hovered (cyan) or selected (gold) marker, drawn three times the marker's
    size. It is empty where the marker sits (the middle third), brightest at
    the marker's edge, with eight soft rays."""
    size, ss = 256, 2
    yy, xx = np.mgrid[0:size * ss, 0:size * ss]
    x = (xx + 0.5) / ss - size / 2.0
    y = (yy + 0.5) / ss - size / 2.0
    r = np.hypot(x, y) / (size / 2.0)
    ang = np.arctan2(y, x)
    edge = 1.0 / 3.0
    glow = np.where(r < edge, np.clip((r - edge + 0.05) / 0.05, 0, 1),
                    np.exp(-(np.maximum(r - edge, 0.0) / 0.22) ** 1.5))
    rays = 0.25 * np.clip(np.cos(ang * 8) ** 16, 0, 1) * np.exp(-((r - edge) / 0.45) ** 2) * (r > edge)
    alpha = np.clip(glow * 0.75 + rays, 0, 1) * np.clip((1.0 - r) / 0.1, 0, 1)
    alpha = alpha.reshape(size, ss, size, ss).mean(axis=(1, 3))
    p = Pix(size)
    p.fill(alpha > 0.002, mix(colour, WHITE, 0.25), alpha)
    return p.image()


def make_station_ring():
    """Prop/Scenes/LevelSelect/stationRing.png (96x96): the ring that turns
    around a hovered or selected marker (drawn 1.5 times its size): a dashed
    cyan circle with four small pointers aimed at the marker."""
    size = 96
    c = size / 2.0
    p = Pix(size)
    r, phi = p.polar(c, c)
    seg = np.mod(phi * 12 / math.pi, 1.0)
    dash = (np.abs(r - 41) < 1.6) & (seg < 0.55) & (np.mod(phi * 2 / math.pi + 0.25, 1.0) > 0.14) \
        & (np.mod(phi * 2 / math.pi + 0.25, 1.0) < 0.86)
    ticks = np.zeros((size, size), dtype=bool)
    for k in range(4):
        u, v = rotated(p, c, c, k * math.pi / 2)
        ticks |= (u > 36.5) & (u < 46.5) & (np.abs(v) < (u - 36.5) * 0.55)
    m = dash | ticks
    p.outline(m, INK, 1)
    p.fill(m, CYAN)
    return p.image()


def make_dotted_line(colour, core):
    """Prop/Scenes/LevelSelect/dottedLine*.png (64x16): one period of the
    course line on the map: a rounded dash with an ink rim, repeating
    seamlessly left to right so the line can be tiled and scrolled."""
    w, h = 64, 16
    p = Pix(w, h)
    dash = (np.abs(p.x - 32) < 14) & (np.abs(p.y - 8) < 3.2)
    dash &= ~(((np.abs(p.x - 32) > 12.5) & (np.abs(p.y - 8) > 2)))
    p.outline(dash, INK, 1, alpha=0.9)
    p.fill(dash, colour)
    p.fill(dash & (p.y < 7), core)
    return p.image()


# ==========================================================================
# Reward scene
# ==========================================================================

def make_falling_box():
    """Prop/Scenes/Reward/fallingBox.png (100x100, 50x50 art doubled): a
    freight crate from the front in the orange of the ships' cargo tiles:
    ribbed doors, locking bars, a label and steel corner castings. It fills
    the frame, so landed boxes stack edge to edge."""
    n = 50
    p = Pix(n)
    cargo = CARGO_COLOURS[0]
    body = (p.x > 1) & (p.x < n - 1) & (p.y > 1) & (p.y < n - 1)
    p.fill(body, INK)
    face = (p.x > 2) & (p.x < n - 2) & (p.y > 2) & (p.y < n - 2)
    bevel_fill(p, face, cargo, 0.5, 2)
    inner = (p.x > 6) & (p.x < n - 6) & (p.y > 6) & (p.y < n - 6)
    phase = np.mod(np.floor(p.x) - 6, 5)
    rib_table = np.array([cargo[k] for k in (3, 4, 2, 1, 1)])
    p.fill(inner, rib_table[phase.astype(int)])
    p.fill(inner & (np.floor(p.x) == 24), cargo[0])
    p.fill(inner & (np.floor(p.x) == 25), cargo[3])
    for bx in (14, 35):
        bar = inner & ((np.floor(p.x) == bx) | (np.floor(p.x) == bx + 1)) & (p.y > 8) & (p.y < n - 8)
        p.fill(bar & (np.floor(p.x) == bx), STEEL[1])
        p.fill(bar & (np.floor(p.x) == bx + 1), STEEL[3])
        for by in (12, 36):
            clamp = (p.x > bx - 1) & (p.x < bx + 3) & (p.y > by) & (p.y < by + 3)
            bevel_fill(p, clamp, STEEL, 0.5, 1)
    label = (p.x > 18) & (p.x < 32) & (p.y > 18) & (p.y < 28)
    bevel_fill(p, label, ramp((236, 230, 214)), 0.6, 1)
    code = label & (np.floor(p.y) == 21) & (np.mod(np.floor(p.x) * 5 + 3, 7) < 4) & (p.x > 20) & (p.x < 30)
    p.fill(code, INK)
    p.fill(label & (np.floor(p.y) == 24) & (p.x > 20) & (p.x < 30), cargo[1])
    for (x, y) in ((2, 2), (n - 7, 2), (2, n - 7), (n - 7, n - 7)):
        cast = (p.x > x) & (p.x < x + 5) & (p.y > y) & (p.y < y + 5)
        bevel_fill(p, cast, STEEL, 0.5, 1)
        p.fill((np.floor(p.x) == x + 2) & (np.floor(p.y) == y + 2), INK)
    return enlarge(p.image(), 2)


CONFETTI_COLOURS = [CYAN, GOLD, (255, 96, 170), (120, 230, 110), ORANGE, (236, 240, 255), (160, 120, 255)]


def make_confetti(seed, count):
    """Graphics/Particle/confetti_0N.png (64x64): a small burst of paper bits
    in the game's bright colours (strips, squares and dots, each with a darker
    underside), for particles drawn with a white tint and random spin."""
    size = 64
    rng = random.Random(seed)
    p = Pix(size)
    placed = []
    for i in range(count):
        for _ in range(50):
            x, y = rng.uniform(10, size - 10), rng.uniform(10, size - 10)
            if all(math.hypot(x - a, y - b) > 17 for (a, b) in placed):
                break
        placed.append((x, y))
        colour = CONFETTI_COLOURS[(i + seed) % len(CONFETTI_COLOURS)]
        kind = rng.choice(("strip", "strip", "square", "dot"))
        ang = rng.uniform(0, math.pi)
        u, v = rotated(p, x, y, ang)
        if kind == "strip":
            m = (np.abs(u) < 8.0) & (np.abs(v) < 2.6)
            under = m & (v > 0.6)
        elif kind == "square":
            m = (np.abs(u) < 4.2) & (np.abs(v) < 4.2)
            under = m & (u + v > 2.5)
        else:
            m = np.hypot(p.x - x, p.y - y) < 3.8
            under = m & ((p.x - x) + (p.y - y) > 1.8)
        p.fill(m, colour)
        p.fill(under, scale(colour, 0.62))
    return p.image()


def make_confetti_ribbon():
    """Graphics/Particle/confetti_03.png (64x64): one white curled streamer
    (its shape in alpha, shaded in greys) for confetti coloured by tint."""
    size = 64
    p = Pix(size)
    t = (p.y - 8) / 48.0
    centre = 32 + 9 * np.sin(t * 2 * math.pi)
    m = (t >= 0) & (t <= 1) & (np.abs(p.x - centre) < 3.2)
    slope = np.cos(t * 2 * math.pi)
    p.fill(m, shade_pick(0.75 + 0.25 * slope, [(150, 150, 160), (205, 205, 212), WHITE], p.dith, 0.3))
    return p.image()


# ==========================================================================
# Entry point
# ==========================================================================

def main():
    make_enemy_sheets()
    for name, img in make_extra_asteroids().items():
        save_png(img, "Projectile", name)
    save_png(make_wind_line(), "Graphics", "Particle", "wind_01.png")
    save_png(make_confetti(1, 6), "Graphics", "Particle", "confetti_01.png")
    save_png(make_confetti(2, 5), "Graphics", "Particle", "confetti_02.png")
    save_png(make_confetti_ribbon(), "Graphics", "Particle", "confetti_03.png")

    transport = ("Prop", "Scenes", "Transport")
    save_png(make_arrow_to_end(), *transport, "arrowToEnd.png")
    save_png(make_arrow_to_asteroid(), *transport, "arrowToAsteroid.png")
    save_png(make_arrow_circle_chevron(), *transport, "arrowCircle.png")
    parts = cashout_parts()
    save_png(parts["base"], *transport, "cashoutBase.png")
    save_png(parts["ring"], *transport, "cashoutCircle.png")
    for name in DIFFICULTY:
        save_png(parts[name], *transport, "cashoutCenter%s.png" % name)

    tutorial = ("Prop", "Scenes", "Tutorial")
    save_png(make_tutorial_move(), *tutorial, "imageTutorialMove.png")
    save_png(make_tutorial_turn(), *tutorial, "imageTutorialTurn.png")
    save_png(make_tutorial_deliver(), *tutorial, "imageTutorialDeliverCargo.png")
    save_png(make_tutorial_boost(), *tutorial, "imageTutorialBoost.png")
    for name, make in TUTORIAL_PAGES:
        save_png(make(pad=True), *tutorial, "%s_Pad.png" % name)

    for name, width, text in DEATH_TEXTS:
        save_png(make_death_text(width, text), "Prop", "Scenes", "GameOver", name)
    save_png(make_game_over_panel(), "Prop", "Scenes", "GameOver", "gameOverPanel.png")
    save_png(Image.new("RGBA", (16, 16), (255, 255, 255, 255)), "Prop", "Scenes", "GameOver", "whiteFlash.png")

    level = ("Prop", "Scenes", "LevelSelect")
    save_png(make_station_icon(CYAN, 0, False), *level, "stationIcon.png")
    save_png(make_station_icon(CYAN, 0, True), *level, "stationIconSelected.png")
    for name, (colour, pips) in DIFFICULTY.items():
        save_png(make_station_icon(colour, pips, False), *level, "stationIcon%s.png" % name)
        save_png(make_station_icon(colour, pips, True), *level, "stationIcon%sSelected.png" % name)
    save_png(make_station_light(CYAN), *level, "stationLight.png")
    save_png(make_station_light(GOLD), *level, "stationLightSelected.png")
    save_png(make_station_ring(), *level, "stationRing.png")
    save_png(make_dotted_line(CYAN, CYAN_LIGHT), *level, "dottedLine.png")
    save_png(make_dotted_line((84, 100, 130), (120, 136, 166)), *level, "dottedLineTravelled.png")

    save_png(make_falling_box(), "Prop", "Scenes", "Reward", "fallingBox.png")


if __name__ == "__main__":
    main()
