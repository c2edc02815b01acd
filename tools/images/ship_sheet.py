"""Ship sprite sheets, the money sign and the scene-fade backdrop.

Called from make_images.py, which hands in its save_png so every file is
written the same way. Everything is drawn pixel by pixel at the size the game
shows it (a tile is 40 world units, 40 px at window scale 1, 80 px at full-HD
full screen) and is sampled with nearest filtering, so nothing here is
anti-aliased: hard pixels, dithering instead of soft gradients.

Sheet layout (17 columns x 8 rows of 40x40 cells, frame = row * 17 + column,
the top of a cell is up in the world):
    0-16   outline pieces, placed in the empty cells around the hull
    51-56  crack overlays, light to heavy (51 sits on every undamaged tile,
           so it stays empty)
    67     edge-tile marker of the collider debug view
    68-78  tile bodies, 68 + the building's sprite column
    85-95  the glow of each body (body + 17), drawn 2.25 tiles wide, unrotated
Every other cell is transparent.

An outline piece is chosen from the 8-neighbour mask of its empty cell against
the hull's edge tiles. Each piece is drawn as the band within OUTLINE_WIDTH
pixels of the hull cells it stands for (OUTLINE_PIECES), measured from the
pixel centre, so the pieces of neighbouring cells agree on every shared border
and join into one frame around any shape. Frame 16 is the gap filler for
cells held on opposite sides or on three sides: the rims of its neighbours
always close it off, so it is a solid deck of dark girders.

One drawing routine makes every sheet; the sheets differ only in their
Palette: the player's steel-and-cyan ship, three hostile raiders, the fixed
gun platform and the gold treasure ship.
"""

import math
import random

from PIL import Image

CELL = 40
COLUMNS = 17
ROWS = 8

BODY_ROW = 4
GLOW_ROW = 5
CRACK_FRAMES = range(51, 57)
DEBUG_MARKER_FRAME = 67

OUTLINE_WIDTH = 6

# Neighbour cells as (dx, dy) with +y up in the world.
UL, U, UR, R, DR, D, DL, L = (-1, 1), (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1), (-1, 0)

# Which neighbouring hull cells each outline piece wraps. Frames 4 and 7 are
# never chosen by the game's table; they complete the set (four outer corners,
# a closed box) so the sheet has no holes if a later table uses them.
OUTLINE_PIECES = {
    0: (UR,), 1: (DR,), 2: (DL,), 3: (UL,),
    4: (UL, UR, DR, DL), 5: (UL, DR), 6: (UR, DL), 7: (U, R, D, L),
    8: (U,), 9: (R,), 10: (D,), 11: (L,),
    12: (U, L), 13: (U, R), 14: (D, R), 15: (D, L),
    16: None,
}

# Sprite columns of the body row.
CONTROL_ROOM, SHIELDING, CARGO, GENERATOR, PORT, BOOST = range(6)
SPARE_PLATE, SPARE_VENT, SPARE_PIPES, SPARE_LAMP = range(6, 10)
ASTEROID = 10

# Light comes from the top left of the image (screen space of an unrotated ship).
LIGHT = (-0.7071, -0.7071)

# 4x4 ordered-dither thresholds in 0..1.
BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dither(x, y):
    return (BAYER4[y & 3][x & 3] + 0.5) / 16.0


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def scale(c, k):
    return tuple(v * k for v in c[:3])


def ramp(base, dark=(18, 16, 44), light=(255, 246, 220)):
    """Five shades of a colour, darkest first. Shadows lean toward navy and
    highlights toward warm white, the usual pixel-art hue shift."""
    return (mix(base, dark, 0.72), mix(base, dark, 0.42), tuple(float(v) for v in base),
            mix(base, light, 0.30), mix(base, light, 0.58))


class Palette:
    """Colours and markings of one sheet. Ramps run darkest to lightest."""

    def __init__(self, metal, armour, rim, glass, cargo, power, hazard, engine, lights,
                 marking=None, canopy="dome", cargo_style="container", rock=(100, 88, 80), seed=1):
        self.metal = ramp(metal)
        self.armour = ramp(armour)
        self.rim = ramp(rim)
        self.glass = ramp(glass)
        self.cargo = ramp(cargo)
        self.power = ramp(power)
        self.hazard = hazard
        self.engine = ramp(engine)
        self.lights = lights
        self.marking = marking
        self.canopy = canopy
        self.cargo_style = cargo_style
        self.rock = ramp(rock, dark=(24, 18, 30))
        self.seed = seed
        self.ink = mix(self.metal[0], (4, 4, 12), 0.6)


PLAYER = Palette(metal=(104, 118, 138), armour=(92, 110, 140), rim=(78, 88, 106), glass=(60, 200, 240),
                 cargo=(226, 138, 44), power=(96, 240, 120), hazard=(246, 196, 46), engine=(255, 128, 48),
                 lights=(120, 235, 255), seed=11)
RAIDER_CRIMSON = Palette(metal=(82, 72, 80), armour=(128, 46, 50), rim=(56, 40, 46), glass=(255, 60, 48),
                         cargo=(168, 72, 52), power=(255, 176, 56), hazard=(238, 52, 40), engine=(255, 72, 48),
                         lights=(255, 70, 50), marking=(200, 36, 40), canopy="visor", seed=21)
RAIDER_VIOLET = Palette(metal=(84, 76, 104), armour=(96, 64, 122), rim=(52, 44, 70), glass=(255, 64, 200),
                        cargo=(150, 84, 160), power=(240, 84, 255), hazard=(250, 90, 210), engine=(110, 150, 255),
                        lights=(255, 96, 220), marking=(178, 60, 210), canopy="visor", seed=31)
RAIDER_VENOM = Palette(metal=(70, 78, 72), armour=(58, 70, 58), rim=(40, 46, 42), glass=(170, 255, 60),
                       cargo=(130, 120, 56), power=(180, 255, 50), hazard=(190, 240, 40), engine=(255, 196, 60),
                       lights=(190, 255, 70), marking=(150, 210, 30), canopy="visor", seed=41)
GUN_PLATFORM = Palette(metal=(96, 98, 104), armour=(78, 82, 90), rim=(50, 52, 58), glass=(255, 150, 40),
                       cargo=(140, 122, 96), power=(120, 230, 255), hazard=(245, 200, 40), engine=(255, 120, 44),
                       lights=(255, 170, 50), marking=(236, 190, 36), canopy="visor", seed=51)
TREASURE = Palette(metal=(190, 150, 70), armour=(176, 128, 52), rim=(98, 64, 100), glass=(150, 90, 255),
                   cargo=(255, 206, 60), power=(110, 255, 200), hazard=(250, 210, 70), engine=(190, 130, 255),
                   lights=(255, 236, 140), marking=(120, 60, 170), canopy="gem", cargo_style="bullion", seed=61)

SHEETS = [
    ("ShipSpriteSheet.png", PLAYER),
    ("EnemyShipSpriteSheet1.png", RAIDER_CRIMSON),
    ("EnemyShipSpriteSheet2.png", RAIDER_VIOLET),
    ("EnemyShipSpriteSheet3.png", RAIDER_VENOM),
    ("StationaryShipSpriteSheet.png", GUN_PLATFORM),
    ("TreasureShipSpriteSheet.png", TREASURE),
]


class Canvas:
    """A small RGBA pixel buffer in floats; off-canvas writes are dropped so a
    shape can never leak into the next cell of the sheet."""

    def __init__(self, size=CELL):
        self.size = size
        self.px = [[None] * size for _ in range(size)]

    def inside(self, x, y):
        return 0 <= x < self.size and 0 <= y < self.size

    def put(self, x, y, rgb, a=255.0):
        if self.inside(x, y):
            self.px[y][x] = (rgb[0], rgb[1], rgb[2], a)

    def get(self, x, y):
        return self.px[y][x] if self.inside(x, y) else None

    def blend(self, x, y, rgb, t):
        """Lays rgb over an opaque pixel with weight t (or paints it at alpha t over nothing)."""
        if not self.inside(x, y) or t <= 0:
            return
        p = self.px[y][x]
        if p is None:
            self.px[y][x] = (rgb[0], rgb[1], rgb[2], 255.0 * min(1.0, t))
        else:
            c = mix(p, rgb, min(1.0, t))
            self.px[y][x] = (c[0], c[1], c[2], p[3])

    def shade(self, x, y, k):
        if self.inside(x, y) and self.px[y][x] is not None:
            p = self.px[y][x]
            self.px[y][x] = (p[0] * k, p[1] * k, p[2] * k, p[3])

    def rect(self, x0, y0, x1, y1, rgb, a=255.0):
        """Fills pixels x0..x1, y0..y1 inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, rgb, a)

    def hline(self, x0, x1, y, rgb):
        self.rect(x0, y, x1, y, rgb)

    def vline(self, x, y0, y1, rgb):
        self.rect(x, y0, x, y1, rgb)

    def to_image(self):
        img = Image.new("RGBA", (self.size, self.size), (0, 0, 0, 0))
        data = []
        for row in self.px:
            for p in row:
                if p is None or p[3] < 0.5:
                    data.append((0, 0, 0, 0))
                else:
                    data.append(tuple(clamp8(v) for v in p))
        img.putdata(data)
        return img


def clamp8(v):
    return 0 if v <= 0 else 255 if v >= 255 else int(v + 0.5)


def radius(x, y, cx=20.0, cy=20.0):
    """Distance from the centre of pixel (x, y) to (cx, cy)."""
    return math.hypot(x + 0.5 - cx, y + 0.5 - cy)


# --------------------------------------------------------------------------
# Shared tile parts
# --------------------------------------------------------------------------

def plate(cv, shades, rng, grain=0.035):
    """A hull plate filling the whole cell. The top and left edges catch the
    light and the bottom and right fall into shadow, so where two tiles meet
    the seam reads as a groove and the hull still joins into one surface."""
    d2, d1, base, l1, l2 = shades
    for y in range(CELL):
        for x in range(CELL):
            k = 1.04 - 0.08 * (x + y) / (2 * CELL) + rng.uniform(-grain, grain)
            cv.put(x, y, scale(base, k))
    for i in range(CELL):
        cv.put(i, 0, l1)
        cv.put(0, i, l1)
        cv.put(i, CELL - 1, d1)
        cv.put(CELL - 1, i, d1)
    for i in range(1, CELL - 1):
        cv.blend(i, 1, l1, 0.45)
        cv.blend(1, i, l1, 0.45)
        cv.blend(i, CELL - 2, d1, 0.35)
        cv.blend(CELL - 2, i, d1, 0.35)
    cv.put(0, CELL - 1, base)
    cv.put(CELL - 1, 0, base)


def bevel_box(cv, x0, y0, x1, y1, fill, light, dark, width=1):
    """A raised rectangle: fill, lit top-left edges, shadowed bottom-right edges."""
    cv.rect(x0, y0, x1, y1, fill)
    for w in range(width):
        cv.hline(x0 + w, x1 - w, y0 + w, light)
        cv.vline(x0 + w, y0 + w, y1 - w, light)
        cv.hline(x0 + w, x1 - w, y1 - w, dark)
        cv.vline(x1 - w, y0 + w, y1 - w, dark)


def sunken_box(cv, x0, y0, x1, y1, fill, light, dark):
    """A recess: the shadow falls on its top-left inner edge."""
    cv.rect(x0, y0, x1, y1, fill)
    cv.hline(x0, x1, y0, dark)
    cv.vline(x0, y0, y1, dark)
    cv.hline(x0, x1, y1, light)
    cv.vline(x1, y0, y1, light)


def rivet(cv, x, y, shades, big=False):
    d2, d1, base, l1, l2 = shades
    if big:
        cv.rect(x - 1, y - 1, x + 1, y + 1, base)
        cv.put(x - 1, y - 1, l2)
        cv.put(x, y - 1, l1)
        cv.put(x - 1, y, l1)
        cv.put(x + 1, y + 1, d2)
        cv.put(x + 1, y, d1)
        cv.put(x, y + 1, d1)
        cv.put(x + 2, y + 1, d2)
        cv.put(x + 1, y + 2, d2)
        cv.put(x + 2, y + 2, d2)
    else:
        cv.put(x, y, l2)
        cv.put(x + 1, y, l1)
        cv.put(x, y + 1, d1)
        cv.put(x + 1, y + 1, d2)


def disc(cv, cx, cy, r0, r1, colour_at):
    """Pixels whose centres lie between radii r0 and r1 around (cx, cy) take
    colour_at(x, y, r, dx, dy); dx, dy is the unit direction from the centre."""
    for y in range(CELL):
        for x in range(CELL):
            r = radius(x, y, cx, cy)
            if r0 <= r < r1:
                dx = (x + 0.5 - cx) / r if r else 0.0
                dy = (y + 0.5 - cy) / r if r else 0.0
                c = colour_at(x, y, r, dx, dy)
                if c is not None:
                    cv.put(x, y, c)


def lit(dx, dy):
    """How much a surface facing (dx, dy) faces the light, -1..1."""
    return dx * LIGHT[0] + dy * LIGHT[1]


def ring_shade(shades, dx, dy, raised=True):
    """Picks a shade for a ring: raised rims are lit on the top-left, grooves on the bottom-right."""
    k = lit(dx, dy) if raised else -lit(dx, dy)
    if k > 0.55:
        return shades[4]
    if k > 0.05:
        return shades[3]
    if k > -0.45:
        return shades[2]
    return shades[1]


def hazard_stripes(cv, x0, y0, x1, y1, colour, dark, period=6):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            cv.put(x, y, colour if ((x + y) // (period // 2)) % 2 == 0 else dark)


def lamp(cv, x, y, colour):
    """A 2x2 signal lamp with a hot corner."""
    cv.put(x, y, mix(colour, (255, 255, 255), 0.7))
    cv.put(x + 1, y, colour)
    cv.put(x, y + 1, colour)
    cv.put(x + 1, y + 1, scale(colour, 0.6))


# --------------------------------------------------------------------------
# Tile bodies
# --------------------------------------------------------------------------

def body_control_room(cv, pal, rng):
    """The bridge: a glazed canopy in an armoured collar, signal lamps on the corners."""
    m = pal.metal
    plate(cv, m, rng)
    # Collar: a raised chamfered frame around the canopy.
    for y in range(5, 35):
        for x in range(5, 35):
            if abs(x + 0.5 - 20) + abs(y + 0.5 - 20) <= 23:
                cv.put(x, y, m[3] if (x + y) < 40 else m[2])
    for y in range(5, 35):
        for x in range(5, 35):
            s = abs(x + 0.5 - 20) + abs(y + 0.5 - 20)
            if 22 <= s <= 23 or x in (5, 34) or y in (5, 34):
                if s <= 23:
                    cv.put(x, y, m[4] if (x + y) < 39 else m[1])
    # Canopy frame and glass.
    g = pal.glass
    if pal.canopy == "visor":
        frame = [(x, y) for y in range(9, 31) for x in range(7, 33)
                 if abs(x + 0.5 - 20) * 0.62 + abs(y + 0.5 - 20) <= 10.5]
        glass = [(x, y) for (x, y) in frame if abs(x + 0.5 - 20) * 0.62 + abs(y + 0.5 - 20) <= 8.3]
    elif pal.canopy == "gem":
        frame = [(x, y) for y in range(6, 34) for x in range(6, 34) if abs(x + 0.5 - 20) + abs(y + 0.5 - 20) <= 13.5]
        glass = [(x, y) for (x, y) in frame if abs(x + 0.5 - 20) + abs(y + 0.5 - 20) <= 11.0]
    else:
        frame = [(x, y) for y in range(8, 32) for x in range(8, 32)
                 if max(abs(x + 0.5 - 20), abs(y + 0.5 - 20)) <= 11.5
                 and abs(x + 0.5 - 20) + abs(y + 0.5 - 20) <= 17.0]
        glass = [(x, y) for (x, y) in frame if max(abs(x + 0.5 - 20), abs(y + 0.5 - 20)) <= 9.5
                 and abs(x + 0.5 - 20) + abs(y + 0.5 - 20) <= 14.5]
    for (x, y) in frame:
        cv.put(x, y, pal.ink)
    glass_set = set(glass)
    for (x, y) in glass:
        v = (y - 9) / 22.0
        t = v + 0.18 * dither(x, y)
        c = g[4] if t < 0.16 else g[3] if t < 0.42 else g[2] if t < 0.74 else g[1]
        cv.put(x, y, c)
        # dark inner lip under the frame on the top-left: the glass sits in a recess
        if (x - 1, y) not in glass_set or (x, y - 1) not in glass_set:
            cv.put(x, y, g[0])
    # Glare: a bright diagonal streak and a spot.
    for i in range(7):
        for w in range(2):
            x, y = 12 + i + w, 21 - i
            if (x, y) in glass_set and (x - 1, y) in glass_set and (x, y - 1) in glass_set:
                cv.put(x, y, mix(g[4], (255, 255, 255), 0.7))
    for (x, y) in ((25, 12), (26, 12), (25, 13)):
        if (x, y) in glass_set:
            cv.put(x, y, (255, 255, 255))
    # Instrument glow at the bottom of the glass.
    for (x, y) in glass:
        if y >= 26 and (x + y) % 3 == 0 and (x, y + 1) in glass_set:
            cv.put(x, y, mix(pal.lights, (255, 255, 255), 0.3))
    for (x, y) in ((2, 2), (36, 2), (2, 36), (36, 36)):
        sunken_box(cv, x - 1, y - 1, x + 2, y + 2, pal.ink, m[3], m[0])
        lamp(cv, x, y, pal.lights)
    # A chevron on the bow edge: which way is forward, even on a ship built sideways.
    for i in range(3):
        cv.put(20 + i, 1 + i, pal.lights)
        cv.put(19 - i, 1 + i, pal.lights)
        cv.put(20 + i, 2 + i, scale(pal.lights, 0.55))
        cv.put(19 - i, 2 + i, scale(pal.lights, 0.55))
    if pal.marking:
        for i in range(3):
            cv.hline(15 + i * 4, 16 + i * 4, 36, pal.marking)
            cv.hline(15 + i * 4, 16 + i * 4, 37, scale(pal.marking, 0.7))


def body_shielding(cv, pal, rng):
    """Heavy armour: a thick bevelled slab, chamfered, bolted down at the corners."""
    a = pal.armour
    plate(cv, a, rng, grain=0.02)
    # Thick outer bevel.
    for w in range(1, 4):
        for i in range(w, CELL - w):
            cv.put(i, w, a[3] if w < 3 else mix(a[3], a[2], 0.5))
            cv.put(w, i, a[3] if w < 3 else mix(a[3], a[2], 0.5))
            cv.put(i, CELL - 1 - w, a[1] if w < 3 else mix(a[1], a[2], 0.5))
            cv.put(CELL - 1 - w, i, a[1] if w < 3 else mix(a[1], a[2], 0.5))
    # The slab: chamfered octagon, lit faces top-left, cast shadow bottom-right.
    def in_slab(x, y, grow=0.0):
        u, v = abs(x + 0.5 - 20), abs(y + 0.5 - 20)
        return max(u, v) <= 13.5 + grow and u + v <= 22.0 + grow
    for y in range(CELL):
        for x in range(CELL):
            if in_slab(x - 1, y - 1) and not in_slab(x, y):
                cv.put(x, y, a[0])
    for y in range(CELL):
        for x in range(CELL):
            if in_slab(x, y):
                edge = not (in_slab(x - 1, y) and in_slab(x, y - 1) and in_slab(x + 1, y) and in_slab(x, y + 1))
                inner_edge = not (in_slab(x - 2, y - 2, 0) and in_slab(x + 2, y + 2, 0))
                streak = 0.03 * math.sin((x - y) * 0.9) + rng.uniform(-0.02, 0.02)
                c = scale(a[2], 1.08 + streak)
                if inner_edge:
                    c = a[3] if (not in_slab(x - 2, y - 2)) else a[1]
                if edge:
                    c = a[4] if (not in_slab(x - 1, y) or not in_slab(x, y - 1)) else a[0]
                cv.put(x, y, c)
    # Two welded seams across the slab.
    for y in (15, 24):
        for x in range(9, 31):
            if in_slab(x, y) and in_slab(x - 2, y) and in_slab(x + 2, y):
                cv.put(x, y, a[1])
                cv.put(x, y + 1, a[3])
    if pal.marking:
        for y in range(17, 24):
            for x in range(9, 31):
                if in_slab(x - 2, y) and in_slab(x + 2, y) and ((x + y) // 3) % 2 == 0:
                    cv.put(x, y, pal.marking if (x + y) % 3 else scale(pal.marking, 0.8))
    for (x, y) in ((4, 4), (34, 4), (4, 34), (34, 34)):
        rivet(cv, x, y, a, big=True)


def body_cargo(cv, pal, rng):
    """A freight container: ribbed doors in a steel frame with corner castings.
    The treasure ship carries bullion instead."""
    if pal.cargo_style == "bullion":
        body_bullion(cv, pal, rng)
        return
    m, c = pal.metal, pal.cargo
    plate(cv, m, rng)
    bevel_box(cv, 3, 3, 36, 36, c[2], c[3], c[0])
    # Corrugation: vertical ribs, lit on the left.
    for x in range(5, 35):
        phase = (x - 5) % 5
        col = (c[3], c[4], c[2], c[1], c[1])[phase]
        for y in range(5, 35):
            cv.put(x, y, col)
        cv.put(x, 4, c[3])
        cv.put(x, 35, c[0])
    # Door seam and the locking bars.
    cv.vline(19, 5, 34, c[0])
    cv.vline(20, 5, 34, c[3])
    for bx in (11, 28):
        cv.vline(bx, 6, 33, m[1])
        cv.vline(bx + 1, 6, 33, m[3])
        for by in (9, 30):
            cv.rect(bx - 1, by, bx + 2, by + 1, m[2])
            cv.hline(bx - 1, bx + 2, by, m[4])
    # A label panel with a stencilled code.
    bevel_box(cv, 14, 15, 25, 23, (236, 230, 214), (255, 252, 240), (170, 160, 146))
    for i, x in enumerate(range(16, 24)):
        if (i * 5 + 3) % 7 < 4:
            cv.vline(x, 17, 18, pal.ink)
    cv.hline(16, 23, 21, scale(c[1], 0.9))
    cv.hline(16, 20, 21, c[1])
    # Corner castings of the frame.
    for (x, y) in ((2, 2), (34, 2), (2, 34), (34, 34)):
        bevel_box(cv, x, y, x + 3, y + 3, m[2], m[4], m[0])
        cv.put(x + 1, y + 1, pal.ink)
        cv.put(x + 2, y + 1, pal.ink)
    if pal.marking:
        cv.rect(5, 26, 34, 27, pal.marking)


def body_bullion(cv, pal, rng):
    """A treasure hold: gold ingots stacked in a strongbox."""
    m, c = pal.metal, pal.cargo
    plate(cv, pal.rim, rng)
    bevel_box(cv, 2, 2, 37, 37, pal.rim[1], pal.rim[3], pal.rim[0], width=2)
    sunken_box(cv, 5, 5, 34, 34, pal.ink, pal.rim[2], pal.rim[0])

    def ingot(x0, y0):
        # trapezoid seen from above: top face plus a darker lower lip
        cv.rect(x0, y0, x0 + 12, y0 + 6, c[1])
        cv.rect(x0 + 1, y0, x0 + 11, y0 + 4, c[2])
        cv.hline(x0 + 1, x0 + 11, y0, c[4])
        cv.vline(x0 + 1, y0, y0 + 4, c[3])
        cv.hline(x0 + 3, x0 + 6, y0 + 2, (255, 250, 210))
        cv.hline(x0, x0 + 12, y0 + 6, c[0])
    for (x, y) in ((7, 8), (20, 8), (7, 17), (20, 17), (7, 26), (20, 26)):
        ingot(x, y)
    # A few loose coins and a jewel.
    for (x, y) in ((16, 15), (29, 24)):
        cv.rect(x, y, x + 2, y + 1, c[3])
        cv.put(x, y, (255, 255, 230))
    cv.rect(18, 24, 20, 25, pal.glass[3])
    cv.put(18, 24, (255, 255, 255))
    cv.put(20, 25, pal.glass[1])
    for (x, y) in ((3, 3), (35, 3), (3, 35), (35, 35)):
        rivet(cv, x, y, m)


def body_generator(cv, pal, rng):
    """A power core: a glowing orb in a finned housing, with conduits that run
    to the middle of each edge so neighbouring generators look wired together."""
    m, p = pal.metal, pal.power
    plate(cv, m, rng)
    # Conduits: a dark pipe with a lit core line.
    for (x0, y0, x1, y1) in ((17, 0, 22, 39), (0, 17, 39, 22)):
        cv.rect(x0, y0, x1, y1, m[1])
    for i in range(CELL):
        if abs(i + 0.5 - 20) > 10:
            cv.put(i, 17, m[3])
            cv.put(17, i, m[3])
            cv.put(i, 22, m[0])
            cv.put(22, i, m[0])
            t = 0.55 + 0.45 * (1.0 - abs(i + 0.5 - 20) / 20.0)
            for w in (19, 20):
                cv.put(i, w, mix(m[1], p[3], t))
                cv.put(w, i, mix(m[1], p[3], t))
            if i % 6 == 3:
                for w in range(17, 23):
                    cv.put(i, w, m[2])
                    cv.put(w, i, m[2])
    # Housing: a dark octagonal block with cooling fins.
    for y in range(6, 34):
        for x in range(6, 34):
            u, v = abs(x + 0.5 - 20), abs(y + 0.5 - 20)
            if max(u, v) <= 13.5 and u + v <= 20.0:
                cv.put(x, y, m[1])
                if max(u, v) > 12.5 or u + v > 19.0:
                    cv.put(x, y, m[3] if (x + y) < 40 else m[0])
    for k in range(8):
        ang = k * math.pi / 4 + math.pi / 8
        for r in range(10, 13):
            x = int(math.floor(20 + r * math.cos(ang)))
            y = int(math.floor(20 + r * math.sin(ang)))
            cv.put(x, y, m[0])
    # The core.
    def core(x, y, r, dx, dy):
        t = r / 9.0 + 0.22 * (dither(x, y) - 0.5)
        if t < 0.22:
            return (255, 255, 255)
        if t < 0.45:
            return mix(p[4], (255, 255, 255), 0.5)
        if t < 0.68:
            return p[3]
        if t < 0.86:
            return p[2]
        return p[1]
    disc(cv, 20, 20, 9.0, 10.2, lambda x, y, r, dx, dy: ring_shade(m, dx, dy, raised=False))
    disc(cv, 20, 20, 0, 9.0, core)
    cv.put(17, 16, (255, 255, 255))
    for (x, y) in ((4, 4), (34, 4), (4, 34), (34, 34)):
        rivet(cv, x, y, m)
    for (x, y) in ((6, 33), (32, 6)):
        lamp(cv, x, y, pal.lights)


def body_port(cv, pal, rng):
    """A turret mount: a bolted slewing ring in a hazard-striped frame."""
    m = pal.metal
    plate(cv, m, rng)
    dark = scale(pal.ink, 1.3)
    for y in range(2, 38):
        for x in range(2, 38):
            if radius(x, y) > 17.5:
                cv.put(x, y, pal.hazard if ((x - y) // 3) % 2 == 0 else dark)
    for i in range(2, 38):
        cv.put(i, 2, scale(pal.hazard, 1.15))
        cv.put(2, i, scale(pal.hazard, 1.15))
    disc(cv, 20, 20, 15.5, 17.5, lambda x, y, r, dx, dy: pal.ink)
    disc(cv, 20, 20, 12.5, 15.5, lambda x, y, r, dx, dy: ring_shade(m, dx, dy))
    disc(cv, 20, 20, 11.5, 12.5, lambda x, y, r, dx, dy: m[0])
    disc(cv, 20, 20, 7.5, 11.5, lambda x, y, r, dx, dy: ring_shade(m, dx, dy, raised=False))
    disc(cv, 20, 20, 0, 7.5, lambda x, y, r, dx, dy: pal.ink if r > 6.5 else mix(pal.ink, m[1], 0.5))
    for k in range(8):
        ang = k * math.pi / 4
        x = int(math.floor(20 + 14 * math.cos(ang)))
        y = int(math.floor(20 + 14 * math.sin(ang)))
        cv.put(x, y, pal.ink)
        cv.put(x - 1, y - 1, m[4])
    # Socket: a keyed cross in the middle and a lamp that says "no turret yet".
    cv.rect(19, 15, 20, 24, m[0])
    cv.rect(15, 19, 24, 20, m[0])
    cv.rect(19, 19, 20, 20, m[3])
    lamp(cv, 26, 25, pal.lights)


def body_boost(cv, pal, rng):
    """A booster: a flared nozzle seen from behind, glowing hot in its throat."""
    m, e = pal.metal, pal.engine
    plate(cv, m, rng)
    # Intake grilles on the corners.
    for (x0, y0) in ((3, 3), (29, 3), (3, 29), (29, 29)):
        for k in range(4):
            cv.hline(x0, x0 + 7, y0 + 2 * k, m[0])
            cv.hline(x0, x0 + 7, y0 + 2 * k + 1, m[3])
    disc(cv, 20, 20, 16.5, 18.0, lambda x, y, r, dx, dy: pal.ink)
    disc(cv, 20, 20, 13.5, 16.5, lambda x, y, r, dx, dy: ring_shade(m, dx, dy))
    # The bell: stepped rings of a concave surface, heat-blued toward the throat.
    def bell(x, y, r, dx, dy):
        base = ring_shade(m, dx, dy, raised=False)
        if int(r - 8.5) % 2 == 1:
            base = scale(base, 0.8)
        heat = max(0.0, 1.0 - (r - 8.5) / 5.0)
        return mix(base, (86, 66, 150), 0.55 * heat)
    disc(cv, 20, 20, 8.5, 13.5, bell)
    def throat(x, y, r, dx, dy):
        t = r / 8.5 + 0.25 * (dither(x, y) - 0.5)
        if t < 0.3:
            return (255, 250, 225)
        if t < 0.55:
            return e[4]
        if t < 0.8:
            return e[3]
        return e[2] if t < 0.95 else e[1]
    disc(cv, 20, 20, 0, 8.5, throat)
    if pal.marking:
        for i in range(5):
            cv.put(18 + i, 1, pal.marking)
            cv.put(18 + i, 38, pal.marking)


def body_spare_plate(cv, pal, rng):
    m = pal.metal
    plate(cv, m, rng)
    cv.hline(2, 37, 13, m[1])
    cv.hline(2, 37, 14, m[3])
    cv.hline(2, 37, 26, m[1])
    cv.hline(2, 37, 27, m[3])
    for y in (6, 20, 33):
        for x in (5, 33):
            rivet(cv, x, y, m)
    if pal.marking:
        hazard_stripes(cv, 8, 17, 31, 22, pal.marking, pal.ink)


def body_spare_vent(cv, pal, rng):
    m = pal.metal
    plate(cv, m, rng)
    sunken_box(cv, 7, 7, 32, 32, m[1], m[3], m[0])
    for y in range(9, 31, 3):
        cv.hline(9, 30, y, pal.ink)
        cv.hline(9, 30, y + 1, m[3])
    for (x, y) in ((3, 3), (35, 3), (3, 35), (35, 35)):
        rivet(cv, x, y, m)


def body_spare_pipes(cv, pal, rng):
    m = pal.metal
    plate(cv, m, rng)
    for x0 in (7, 17, 27):
        profile = (m[0], m[2], m[4], m[3], m[2], m[1])
        for i, c in enumerate(profile):
            cv.vline(x0 + i, 0, 39, c)
        for y in (9, 28):
            cv.rect(x0 - 1, y, x0 + 6, y + 2, m[1])
            cv.hline(x0 - 1, x0 + 6, y, m[3])


def body_spare_lamp(cv, pal, rng):
    m = pal.metal
    plate(cv, m, rng)
    bevel_box(cv, 6, 6, 33, 33, m[2], m[3], m[1])
    sunken_box(cv, 15, 15, 24, 24, pal.ink, m[3], m[0])
    cv.rect(17, 17, 22, 22, pal.lights)
    cv.rect(17, 17, 18, 18, mix(pal.lights, (255, 255, 255), 0.7))
    cv.rect(21, 21, 22, 22, scale(pal.lights, 0.7))
    for (x, y) in ((9, 9), (29, 9), (9, 29), (29, 29)):
        rivet(cv, x, y, m)


def wrapped_value_noise(x, y, period, seed):
    """Value noise over a lattice of `period` cells that wraps at 40 px, so
    rock tiles placed side by side show no seam."""
    fx, fy = x * period / CELL, y * period / CELL
    ix, iy = int(math.floor(fx)), int(math.floor(fy))
    tx, ty = fx - ix, fy - iy
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)

    def h(i, j):
        i, j = i % period, j % period
        v = (i * 374761393 + j * 668265263 + seed * 2246822519) & 0xFFFFFFFF
        v = ((v ^ (v >> 13)) * 1274126177) & 0xFFFFFFFF
        return ((v ^ (v >> 16)) & 0xFFFF) / 65535.0
    a = h(ix, iy) + (h(ix + 1, iy) - h(ix, iy)) * tx
    b = h(ix, iy + 1) + (h(ix + 1, iy + 1) - h(ix, iy + 1)) * tx
    return a + (b - a) * ty


def body_asteroid(cv, pal, rng):
    """Rock that tiles seamlessly with itself: lumpy relief lit from the top
    left, fine grit, and one small crater so a big rock does not look stamped."""
    k = pal.rock

    def height(x, y):
        return 0.6 * wrapped_value_noise(x, y, 3, 5) + 0.4 * wrapped_value_noise(x, y, 7, 6)
    cx, cy, cr = 27.5, 12.5, 3.5
    for y in range(CELL):
        for x in range(CELL):
            h = height(x, y)
            slope = (height(x - 1, y - 1) - height(x + 1, y + 1)) * 2.2
            grit = wrapped_value_noise(x, y, 20, 7) - 0.5
            t = 0.5 + slope + 1.1 * (h - 0.5) + 0.3 * grit + 0.1 * (dither(x, y) - 0.5)
            c = k[1] if t < 0.3 else k[2] if t < 0.58 else k[3] if t < 0.8 else mix(k[3], k[4], 0.5)
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            side = (x + 0.5 - cx) + (y + 0.5 - cy)
            if d < cr:
                c = k[0] if side < 0 else k[1]
            elif d < cr + 1.0 and side > 0:
                c = k[3]
            cv.put(x, y, c)


BODIES = {
    CONTROL_ROOM: body_control_room,
    SHIELDING: body_shielding,
    CARGO: body_cargo,
    GENERATOR: body_generator,
    PORT: body_port,
    BOOST: body_boost,
    SPARE_PLATE: body_spare_plate,
    SPARE_VENT: body_spare_vent,
    SPARE_PIPES: body_spare_pipes,
    SPARE_LAMP: body_spare_lamp,
    ASTEROID: body_asteroid,
}


def glow_colour(pal, column):
    return {
        CONTROL_ROOM: pal.glass[3], SHIELDING: pal.armour[4], CARGO: pal.cargo[3], GENERATOR: pal.power[3],
        PORT: pal.hazard, BOOST: pal.engine[3], SPARE_LAMP: pal.lights, ASTEROID: pal.rock[3],
    }.get(column, pal.metal[4])


# Peak opacity of each body's glow. Only the generator, the cargo and the
# control room get a glow in play; the others are faint so a later use of
# them does not overpower the hull.
GLOW_STRENGTH = {CONTROL_ROOM: 0.4, CARGO: 0.15, GENERATOR: 0.42, BOOST: 0.35, SPARE_LAMP: 0.26}


def draw_glow(cv, colour, strength):
    """A round halo 2.25 tiles wide. It is drawn unrotated, so it must be round.
    The middle, where the tile itself sits (about 18 px here), is kept thin so
    the glow can lie over its tile without washing it out; the halo peaks at
    the tile's edge and fades out before the cell border in dithered steps."""
    levels = (0.0, 0.25, 0.5, 0.75, 1.0)
    for y in range(CELL):
        for x in range(CELL):
            r = radius(x, y)
            if r >= 19.5:
                continue
            if r < 9.0:
                a = max(0.0, (r - 5.0) / 4.0) ** 2
            else:
                a = 0.8 * math.exp(-((r - 9.0) / 4.0) ** 1.3) + 0.2 * (1.0 - (r - 9.0) / 10.5)
            # ordered dither between the neighbouring opacity steps
            q = a * (len(levels) - 1)
            i = int(q)
            if q - i > dither(x, y):
                i += 1
            v = levels[min(i, len(levels) - 1)]
            if v > 0:
                c = mix(colour, (255, 255, 255), 0.35 * v)
                cv.put(x, y, c, 255.0 * strength * v)


# --------------------------------------------------------------------------
# Outline pieces
# --------------------------------------------------------------------------

CELL_BOX = {d: (d[0] * CELL, -d[1] * CELL, d[0] * CELL + CELL, -d[1] * CELL + CELL) for d in (UL, U, UR, R, DR, D, DL, L)}


def box_distance(px, py, box):
    """Distance from an image point to an axis-aligned box, and the unit
    direction from the box's nearest point to the point."""
    x0, y0, x1, y1 = box
    qx = min(max(px, x0), x1)
    qy = min(max(py, y0), y1)
    dx, dy = px - qx, py - qy
    d = math.hypot(dx, dy)
    return d, (dx / d, dy / d) if d else (0.0, 0.0)


def rim_colour(pal, d, normal):
    """The frame around the hull, by distance from it: a dark seam against the
    hull, a bright lip, a body of dark metal whose outer edge catches the
    light, and a black line against space. Faces toward the light are lifted."""
    r = pal.rim
    k = int(d)
    facing = lit(*normal)
    if k == 0 or k >= OUTLINE_WIDTH - 1:
        return pal.ink
    if k == 1:
        return r[4] if facing > 0.3 else r[3] if facing > -0.3 else r[2]
    if k == OUTLINE_WIDTH - 2:
        return r[4] if facing > 0.3 else r[3] if facing > -0.3 else r[2]
    return r[2] if facing > 0.3 else r[1]


def draw_outline(cv, pal, frame):
    cells = OUTLINE_PIECES[frame]
    if cells is None:
        # The gap filler: dark girders, bounded on every side by hull or by
        # the rims of its neighbours, so it needs no edge of its own.
        r = pal.rim
        for y in range(CELL):
            for x in range(CELL):
                u, v = (x + y) % 20, (x - y) % 20
                c = r[0]
                if u in (0, 1) or v in (0, 1):
                    c = r[1]
                if u == 2 or v == 2:
                    c = pal.ink
                cv.put(x, y, c)
        for (x, y) in ((9, 19), (29, 19), (19, 9), (19, 29)):
            rivet(cv, x, y, r)
        return
    for y in range(CELL):
        for x in range(CELL):
            best, normal = None, (0.0, 0.0)
            for c in cells:
                d, n = box_distance(x + 0.5, y + 0.5, CELL_BOX[c])
                if best is None or d < best:
                    best, normal = d, n
            if best < OUTLINE_WIDTH:
                cv.put(x, y, rim_colour(pal, best, normal))


# --------------------------------------------------------------------------
# Cracks
# --------------------------------------------------------------------------

def crack_paths(seed):
    """A crack network grown in the order it appears: the first paths are the
    light damage, later ones join in, so each heavier overlay contains the
    lighter ones and a tile looks like it is breaking up more and more."""
    rng = random.Random(seed)
    paths = []
    starts = [(6, 3, 0.9), (37, 13, 2.6), (20, 37, -1.4), (2, 27, -0.2), (30, 37, -2.0), (37, 33, 3.4)]
    for (sx, sy, ang) in starts:
        pts = [(float(sx), float(sy))]
        x, y = float(sx), float(sy)
        for _ in range(rng.randint(9, 14)):
            ang += rng.uniform(-0.55, 0.55)
            step = rng.uniform(1.5, 2.6)
            x += step * math.cos(ang)
            y += step * math.sin(ang)
            if not (1 <= x < 39 and 1 <= y < 39):
                break
            pts.append((x, y))
        paths.append(pts)
        # a side branch
        if len(pts) > 5:
            bx, by = pts[len(pts) // 2]
            bang = ang + rng.choice((-1.2, 1.2))
            branch = [(bx, by)]
            for _ in range(rng.randint(3, 6)):
                bang += rng.uniform(-0.5, 0.5)
                bx += 2.0 * math.cos(bang)
                by += 2.0 * math.sin(bang)
                if not (1 <= bx < 39 and 1 <= by < 39):
                    break
                branch.append((bx, by))
            paths.append(branch)
    return paths


def draw_cracks(cv, level):
    """level 1 (frame 52) to 5 (frame 56)."""
    paths = crack_paths(5151)
    rng = random.Random(5200 + level)
    # how many paths, and how far along each, show at this level
    shown = [0, 2, 4, 7, 10, 12][level]
    reach = [0.0, 0.45, 0.65, 0.85, 1.0, 1.0][level]
    crack = (22, 16, 16)
    lip = (236, 232, 224)
    if level >= 4:
        # scorch: blotchy soot around the worst of the damage
        for y in range(CELL):
            for x in range(CELL):
                r = radius(x, y, 21, 19) / (13.0 if level == 4 else 17.0)
                n = wrapped_value_noise(x, y, 8, 77) * 0.6 + wrapped_value_noise(x, y, 20, 78) * 0.4
                v = n - r
                if v > 0.05:
                    cv.put(x, y, (20, 14, 12), 150.0 if v > 0.3 else 95.0)
    cracked = set()
    for pi, pts in enumerate(paths[:shown]):
        n = max(2, int(round(len(pts) * reach)))
        for (x0, y0), (x1, y1) in zip(pts[:n - 1], pts[1:n]):
            steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
            for s in range(steps + 1):
                t = s / steps
                x = int(x0 + (x1 - x0) * t)
                y = int(y0 + (y1 - y0) * t)
                cracked.add((x, y))
                if level >= 3 and pi < 4:
                    # the first cracks widen as the damage grows
                    cracked.add((x + 1, y))
    for (x, y) in cracked:
        cv.put(x, y, crack, 240.0)
    # The lower lip of a crack catches the light (which comes from the top left).
    for (x, y) in cracked:
        for (ox, oy) in ((1, 1), (0, 1)):
            q = (x + ox, y + oy)
            if q not in cracked and cv.inside(*q) and (cv.get(*q) is None or cv.get(*q)[3] < 200):
                cv.put(q[0], q[1], lip, 95.0)
    if level >= 5:
        # punched-through holes with ragged, still glowing edges
        for (hx, hy, hr) in ((20.5, 18.5, 3.6), (11.5, 28.5, 2.2), (29.5, 9.5, 1.8)):
            for y in range(CELL):
                for x in range(CELL):
                    r = radius(x, y, hx, hy) + 0.8 * (rng.random() - 0.5)
                    if r < hr:
                        cv.put(x, y, (6, 4, 8), 255.0)
                    elif r < hr + 1.0:
                        ember = (x + 0.5 - hx) + (y + 0.5 - hy) > 0
                        cv.put(x, y, (255, 138, 40) if ember else (70, 30, 20), 235.0)
    if level >= 2:
        # flakes of paint knocked loose
        for _ in range(level * 2):
            x, y = rng.randrange(3, 36), rng.randrange(3, 37)
            if cv.get(x, y) is None and cv.get(x + 1, y) is None:
                cv.put(x, y, lip, 170.0)
                cv.put(x + 1, y, crack, 170.0)


def draw_debug_marker(cv):
    """Collider debug view: a see-through bright square on every edge tile."""
    green = (80, 255, 140)
    for y in range(CELL):
        for x in range(CELL):
            edge = min(x, y, CELL - 1 - x, CELL - 1 - y)
            if edge < 2:
                cv.put(x, y, green, 220.0)
            elif edge == 2:
                cv.put(x, y, (20, 60, 30), 120.0)
            else:
                cv.put(x, y, green, 45.0)
    for (x, y) in ((19, 19), (20, 19), (19, 20), (20, 20)):
        cv.put(x, y, green, 220.0)


# --------------------------------------------------------------------------
# Sheets and extras
# --------------------------------------------------------------------------

def paste_cell(sheet, cv, frame):
    sheet.paste(cv.to_image(), ((frame % COLUMNS) * CELL, (frame // COLUMNS) * CELL))


def make_sheet(pal):
    sheet = Image.new("RGBA", (COLUMNS * CELL, ROWS * CELL), (0, 0, 0, 0))
    for frame in OUTLINE_PIECES:
        cv = Canvas()
        draw_outline(cv, pal, frame)
        paste_cell(sheet, cv, frame)
    for level, frame in enumerate(CRACK_FRAMES):
        if level > 0:
            cv = Canvas()
            draw_cracks(cv, level)
            paste_cell(sheet, cv, frame)
    cv = Canvas()
    draw_debug_marker(cv)
    paste_cell(sheet, cv, DEBUG_MARKER_FRAME)
    for column, draw in BODIES.items():
        cv = Canvas()
        draw(cv, pal, random.Random(pal.seed * 100 + column))
        paste_cell(sheet, cv, BODY_ROW * COLUMNS + column)
        cv = Canvas()
        draw_glow(cv, glow_colour(pal, column), GLOW_STRENGTH.get(column, 0.22))
        paste_cell(sheet, cv, GLOW_ROW * COLUMNS + column)
    return sheet


def make_money_sign():
    """60x60: a fat gold dollar sign on a green coin, dark outlined so it reads
    over space, hull and explosions alike."""
    size = 60
    cv = Canvas(size)
    c = size / 2.0
    rim, face, shine, deep = (28, 120, 48), (70, 208, 90), (190, 255, 170), (20, 84, 36)
    gold, gold_hi, gold_lo = (255, 208, 52), (255, 246, 170), (206, 136, 24)
    ink = (10, 20, 14)
    for y in range(size):
        for x in range(size):
            r = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if r < 25.5:
                cv.put(x, y, ink)
            if r < 24.0:
                k = lit((x + 0.5 - c) / max(r, 1e-6), (y + 0.5 - c) / max(r, 1e-6))
                cv.put(x, y, rim if k < 0.3 else face)
            if r < 21.0:
                cv.put(x, y, face if (x + y) % 2 or r < 19.0 else rim)
            if r < 19.0:
                cv.put(x, y, face)
            if 19.0 <= r < 20.0:
                cv.put(x, y, deep)
    for i in range(9):
        cv.put(int(c - 14 + i * 0.6), int(c - 9 - i * 0.9), shine)
    # The dollar sign, laid out on a 3 px grid and outlined in ink.
    glyph = ["...#...",
             ".#####.",
             "##.#...",
             "##.#...",
             ".#####.",
             "...#.##",
             "...#.##",
             ".#####.",
             "...#..."]
    gx0, gy0, g = int(c) - 10, int(c) - 13, 3
    mask = set()
    for j, row in enumerate(glyph):
        for i, ch in enumerate(row):
            if ch == "#":
                for yy in range(g):
                    for xx in range(g):
                        mask.add((gx0 + i * g + xx, gy0 + j * g + yy))
    for (x, y) in mask:
        for (ox, oy) in ((-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, 1), (1, -1), (-1, 1), (2, 2), (1, 2), (2, 1)):
            if (x + ox, y + oy) not in mask:
                cv.put(x + ox, y + oy, ink)
    for (x, y) in mask:
        top = (x, y - 1) not in mask or (x - 1, y) not in mask
        low = (x, y + 1) not in mask or (x + 1, y) not in mask
        cv.put(x, y, gold_hi if top else gold_lo if low else gold)
    # Sparkles.
    for (x, y, s) in ((50, 8, 3), (8, 46, 2), (52, 48, 2)):
        for k in range(-s, s + 1):
            cv.put(x + k, y, (255, 255, 230))
            cv.put(x, y + k, (255, 255, 230))
    return cv.to_image()


def make_credits_backdrop():
    """The scene-fade overlay: one flat deep-space navy. It is stretched over
    the whole view, so any pattern would show as huge blocks."""
    return Image.new("RGBA", (64, 64), (6, 8, 20, 255))


def make_ship_images(save_png):
    for name, pal in SHEETS:
        save_png(make_sheet(pal), "SpriteSheet", name)
    save_png(make_money_sign(), "Prop", "Scenes", "Transport", "moneySign.png")
    save_png(make_credits_backdrop(), "Prop", "Scenes", "Credits", "creditsBG.png")
