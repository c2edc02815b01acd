"""Turrets, projectiles, hazards and the turret shop icons.

Called from make_images.py, which hands in its save_png so every file is
written the same way. Drawn in the pixel-art manner of the ship sheets
(ship_sheet.py): hard pixels, a dark ink outline, light from the top left,
dithering instead of smooth gradients, sampled with nearest filtering.

The top of every image is forward (+y in the world): a turret's barrel points
up the image and a projectile flies toward the top of its image.

Turret/ (48x48, drawn 48 world units wide: the definition's offsetTransform
size is 1.2 of a 40-unit tile, so one image pixel is one world unit as on the
ship sheet). The turret sits on the centre of its port, its base covering the
port's socket and leaving the striped ring visible; barrels reach to within
two pixels of the top edge, so a muzzle is about 0.46 of the turret's size
ahead of its centre. Player turrets are steel and cyan like the player's
ship; the hostile ones are dark gunmetal with red lights.

Projectile/ (square, because projectiles are drawn size.x by size.x):
friendly shots are cyan, blue, yellow, green and magenta; hostile shots are
red and orange. Asteroids (asteroid_1..4, 96x96) are the field's rocks, picked
at random; mine_0 is an idle mine and mine_1 the armed one (red lamp).

Icon/ iconTurret*.png and iconProjectile*.png (100x100, transparent): the
turret on its port tile and the projectile, enlarged by whole pixels.
"""

import math
import random

from PIL import Image

from ship_sheet import PLAYER, Canvas, body_port, dither, lit, mix, ramp, scale

TURRET = 48
N4 = ((1, 0), (-1, 0), (0, 1), (0, -1))

# Player turrets: the ship's steel and cyan, with its hazard yellow.
STEEL = PLAYER.metal
ARMOUR = PLAYER.armour
CYAN = PLAYER.lights
GLASS = PLAYER.glass
YELLOW = PLAYER.hazard
INK = PLAYER.ink

# Hostile turrets: dark gunmetal and red, readable on every enemy sheet.
GUNMETAL = ramp((86, 80, 90))
HOSTILE_PLATE = ramp((110, 52, 56))
RED = (255, 70, 50)
HOSTILE_INK = mix(GUNMETAL[0], (4, 4, 12), 0.6)

WHITE = (255, 255, 255)


# --------------------------------------------------------------------------
# Shapes and shading
# --------------------------------------------------------------------------

def pixels(size, inside):
    """The pixels whose centres satisfy inside(px, py), in canvas coordinates (y down)."""
    return [(x, y) for y in range(size) for x in range(size) if inside(x + 0.5, y + 0.5)]


def box(x0, y0, x1, y1):
    """Pixels x0..x1, y0..y1 inclusive, as a membership test on pixel centres."""
    return lambda px, py: x0 <= px - 0.5 <= x1 and y0 <= py - 0.5 <= y1


def circle(cx, cy, r):
    return lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def octagon(cx, cy, half, cut):
    return lambda px, py: max(abs(px - cx), abs(py - cy)) <= half and abs(px - cx) + abs(py - cy) <= cut


def polygon(points):
    """Even-odd point-in-polygon test."""
    def inside(px, py):
        hit = False
        n = len(points)
        for i in range(n):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
            if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return inside


def union(*tests):
    return lambda px, py: any(t(px, py) for t in tests)


def solid(cv, pts, shade_at, ink):
    """Draws a part: a one-pixel ink outline hugging it, then its pixels, so a
    part laid over another stands apart from it."""
    pset = set(pts)
    for (x, y) in pts:
        for dx, dy in N4:
            if (x + dx, y + dy) not in pset:
                cv.put(x + dx, y + dy, ink)
    for (x, y) in pts:
        cv.put(x, y, shade_at(x, y, pset))


def bevel(shades):
    """A flat raised face: lit edges top and left, shadowed bottom and right."""
    def shade(x, y, pset):
        if (x - 1, y) not in pset or (x, y - 1) not in pset:
            return shades[3]
        if (x + 1, y) not in pset or (x, y + 1) not in pset:
            return shades[1]
        return shades[2]
    return shade


def dome(shades, cx, cy, r):
    """A rounded body lit from the top left, dithered between five shades."""
    def shade(x, y, pset):
        nx, ny = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
        t = 0.5 + 0.55 * lit(nx, ny) - 0.2 * (nx * nx + ny * ny) + 0.1 * (dither(x, y) - 0.5)
        i = 0 if t < 0.12 else 1 if t < 0.34 else 2 if t < 0.6 else 3 if t < 0.82 else 4
        if (x + 1, y) not in pset or (x, y + 1) not in pset:
            i = min(i, 1)
        return shades[i]
    return shade


def cylinder(shades, x0, x1):
    """A barrel running up the image: a bright stripe left of centre, dark on the right."""
    def shade(x, y, pset):
        w = x1 - x0 + 1
        t = (x - x0 + 0.5) / w
        if w <= 2:
            return shades[3] if t < 0.5 else shades[1]
        if t < 0.2:
            return shades[2]
        if t < 0.45:
            return shades[4]
        if t < 0.7:
            return shades[3] if w > 3 else shades[2]
        return shades[1]
    return shade


def flat(colour):
    return lambda x, y, pset: colour


def lamp(cv, x, y, colour):
    """A 2x2 signal lamp with a hot corner (as on the ship sheet)."""
    cv.put(x, y, mix(colour, WHITE, 0.7))
    cv.put(x + 1, y, colour)
    cv.put(x, y + 1, colour)
    cv.put(x + 1, y + 1, scale(colour, 0.6))


def halo(cv, cx, cy, r0, r1, colour, strength):
    """A soft glow ring painted under (not over) existing pixels, alpha stepped by dither."""
    for y in range(cv.size):
        for x in range(cv.size):
            if cv.get(x, y) is not None:
                continue
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r0 <= d < r1:
                a = strength * (1.0 - (d - r0) / (r1 - r0))
                if a > 0.05:
                    cv.put(x, y, colour, 255.0 * a)


def shadow(cv, pts, dx=1, dy=2, alpha=0.45):
    """A drop shadow of a part on the ship below it, cast down and to the right."""
    for (x, y) in pts:
        cv.put(x + dx, y + dy, (6, 8, 18), 255.0 * alpha)


# --------------------------------------------------------------------------
# Player turrets
# --------------------------------------------------------------------------

def turret_basic():
    """Basic Turret: a round steel cupola with one medium barrel and a muzzle brake."""
    cv = Canvas(TURRET)
    base = pixels(TURRET, circle(24, 26, 11.5))
    shadow(cv, base)
    solid(cv, base, dome(STEEL, 24, 26, 11.5), INK)
    solid(cv, pixels(TURRET, circle(24, 26, 6.5)), dome(ARMOUR, 24, 26, 6.5), INK)
    solid(cv, pixels(TURRET, box(22, 5, 25, 24)), cylinder(STEEL, 22, 25), INK)
    solid(cv, pixels(TURRET, box(21, 2, 26, 5)), cylinder(ARMOUR, 21, 26), INK)
    cv.hline(22, 25, 3, INK)
    cv.rect(23, 24, 24, 26, INK)
    lamp(cv, 29, 30, CYAN)
    return cv


def turret_machine_gun():
    """Machine Gun: twin thin barrels in cooling jackets over a boxy receiver
    with a yellow ammunition drum on its right."""
    cv = Canvas(TURRET)
    body = pixels(TURRET, octagon(24, 27, 10.5, 15.5))
    shadow(cv, body)
    solid(cv, body, bevel(ARMOUR), INK)
    drum = pixels(TURRET, circle(34.5, 31.5, 5.0))
    solid(cv, drum, dome(ramp(YELLOW), 34.5, 31.5, 5.0), INK)
    for x in (18, 27):
        solid(cv, pixels(TURRET, box(x + 1, 2, x + 2, 20)), cylinder(STEEL, x + 1, x + 2), INK)
        jacket = pixels(TURRET, box(x, 9, x + 3, 19))
        solid(cv, jacket, cylinder(STEEL, x, x + 3), INK)
        for y in range(10, 19, 3):
            cv.put(x + 1, y, INK)
            cv.put(x + 2, y, STEEL[0])
    solid(cv, pixels(TURRET, box(17, 19, 30, 30)), bevel(STEEL), INK)
    cv.hline(19, 28, 24, STEEL[1])
    for x in range(20, 28, 2):
        cv.put(x, 27, INK)
    lamp(cv, 16, 32, CYAN)
    return cv


def turret_beam():
    """Beam Gun: a long emitter ringed with glowing cyan coils and a bright lens,
    fed by two capacitor pods on the sides."""
    cv = Canvas(TURRET)
    base = pixels(TURRET, circle(24, 28, 11.5))
    pods = [pixels(TURRET, box(x, 22, x + 4, 33)) for x in (10, 34)]
    for p in pods + [base]:
        shadow(cv, p)
    for x, p in zip((10, 34), pods):
        solid(cv, p, bevel(ARMOUR), INK)
        cv.rect(x + 1, 25, x + 3, 30, GLASS[1])
        for y in range(25, 31, 2):
            cv.hline(x + 1, x + 3, y, GLASS[3])
    solid(cv, base, dome(STEEL, 24, 28, 11.5), INK)
    solid(cv, pixels(TURRET, box(21, 4, 26, 27)), cylinder(STEEL, 21, 26), INK)
    for y in (8, 13, 18):
        cv.hline(20, 27, y, INK)
        cv.hline(21, 26, y + 1, GLASS[3])
        cv.put(22, y + 1, mix(CYAN, WHITE, 0.6))
        cv.hline(21, 26, y + 2, GLASS[1])
    lens = pixels(TURRET, box(22, 2, 25, 4))
    solid(cv, lens, flat(CYAN), INK)
    cv.hline(23, 24, 2, WHITE)
    cv.put(23, 3, mix(CYAN, WHITE, 0.7))
    halo(cv, 24, 3, 2.0, 6.0, CYAN, 0.55)
    solid(cv, pixels(TURRET, circle(24, 30, 4.0)), dome(GLASS, 24, 30, 4.0), INK)
    cv.put(23, 29, WHITE)
    return cv


def turret_burst():
    """Burst Gun: three short barrels clamped side by side on a square armoured block."""
    cv = Canvas(TURRET)
    block = pixels(TURRET, octagon(24, 26, 10.5, 18.5))
    shadow(cv, block)
    solid(cv, block, bevel(ARMOUR), INK)
    for x in (17, 22, 27):
        solid(cv, pixels(TURRET, box(x + 1, 3, x + 3, 17)), cylinder(STEEL, x + 1, x + 3), INK)
        cv.put(x + 2, 3, INK)
    solid(cv, pixels(TURRET, box(16, 9, 31, 11)), bevel(STEEL), INK)
    solid(cv, pixels(TURRET, box(17, 16, 30, 22)), bevel(STEEL), INK)
    cv.hline(18, 29, 19, STEEL[1])
    for x in (19, 23, 27):
        lamp(cv, x, 27, CYAN)
    cv.hline(17, 30, 31, YELLOW)
    cv.hline(17, 30, 32, scale(YELLOW, 0.6))
    return cv


def turret_spread():
    """Spread Gun: a flared, yellow-striped scatter head with five muzzles on a short neck."""
    cv = Canvas(TURRET)
    base = pixels(TURRET, circle(24, 29, 11.0))
    head = pixels(TURRET, polygon([(10.0, 3.0), (38.0, 3.0), (30.0, 17.0), (18.0, 17.0)]))
    shadow(cv, base)
    shadow(cv, head)
    solid(cv, base, dome(STEEL, 24, 29, 11.0), INK)
    solid(cv, pixels(TURRET, box(20, 14, 27, 26)), cylinder(STEEL, 20, 27), INK)

    def head_shade(x, y, pset):
        if (x, y - 1) not in pset:
            return STEEL[4]
        if (x - 1, y) not in pset:
            return STEEL[3]
        if (x + 1, y) not in pset or (x, y + 1) not in pset:
            return STEEL[1]
        if 9 <= y <= 11:
            return YELLOW if ((x + y) // 2) % 2 == 0 else scale(INK, 1.4)
        return STEEL[2]
    solid(cv, head, head_shade, INK)
    for x in (12, 17, 23, 29, 34):
        cv.rect(x, 4, x + 1, 6, INK)
        cv.put(x, 7, STEEL[0])
    lamp(cv, 28, 30, CYAN)
    return cv


def turret_disk():
    """Disk Turret: two launch rails holding a glowing magenta disk, charged by a
    coil at the back."""
    cv = Canvas(TURRET)
    base = pixels(TURRET, circle(24, 29, 11.5))
    rails = [pixels(TURRET, box(x, 2, x + 3, 30)) for x in (13, 31)]
    for p in [base] + rails:
        shadow(cv, p)
    solid(cv, base, dome(STEEL, 24, 29, 11.5), INK)
    for x, p in zip((13, 31), rails):
        solid(cv, p, cylinder(ARMOUR, x, x + 3), INK)
        cv.hline(x, x + 3, 3, STEEL[4])
        for y in range(7, 27, 5):
            cv.put(x + 1, y, INK)
    solid(cv, pixels(TURRET, box(17, 19, 30, 22)), bevel(STEEL), INK)
    draw_disk(cv, 24.0, 12.0, 6.5, MAGENTA)
    coil = pixels(TURRET, box(18, 26, 29, 35))
    solid(cv, coil, bevel(ARMOUR), INK)
    for y in range(27, 35, 2):
        cv.hline(19, 28, y, MAGENTA[1])
        cv.put(19, y, MAGENTA[3])
    return cv


# --------------------------------------------------------------------------
# Hostile turrets
# --------------------------------------------------------------------------

def hostile_base(cv, r, cy=27):
    base = pixels(TURRET, circle(24, cy, r))
    shadow(cv, base)
    solid(cv, base, dome(GUNMETAL, 24, cy, r), HOSTILE_INK)
    return base


def hostile_eye(cv, x, y):
    """A red sensor slit: the mark every hostile turret shares."""
    cv.hline(x - 2, x + 2, y, RED)
    cv.put(x - 2, y, mix(RED, WHITE, 0.6))
    cv.hline(x - 2, x + 2, y + 1, scale(RED, 0.5))


def turret_enemy_blaster():
    """Enemy Blaster: a gunmetal dome with one barrel tipped red."""
    cv = Canvas(TURRET)
    hostile_base(cv, 10.5)
    solid(cv, pixels(TURRET, box(22, 4, 25, 24)), cylinder(GUNMETAL, 22, 25), HOSTILE_INK)
    solid(cv, pixels(TURRET, box(21, 2, 26, 5)), cylinder(HOSTILE_PLATE, 21, 26), HOSTILE_INK)
    cv.hline(22, 25, 2, RED)
    hostile_eye(cv, 24, 29)
    return cv


def turret_enemy_repeater():
    """Enemy Repeater: twin barrels on a red-plated block."""
    cv = Canvas(TURRET)
    block = pixels(TURRET, octagon(24, 27, 10.5, 16.5))
    shadow(cv, block)
    solid(cv, block, bevel(HOSTILE_PLATE), HOSTILE_INK)
    for x in (19, 26):
        solid(cv, pixels(TURRET, box(x, 3, x + 2, 22)), cylinder(GUNMETAL, x, x + 2), HOSTILE_INK)
        cv.hline(x, x + 2, 3, RED)
    solid(cv, pixels(TURRET, box(17, 20, 30, 25)), bevel(GUNMETAL), HOSTILE_INK)
    hostile_eye(cv, 24, 30)
    return cv


def turret_enemy_scatter():
    """Enemy Scattergun: a short flared head with three muzzles."""
    cv = Canvas(TURRET)
    hostile_base(cv, 10.5)
    head = pixels(TURRET, polygon([(14.0, 4.0), (34.0, 4.0), (28.0, 16.0), (20.0, 16.0)]))
    shadow(cv, head)
    solid(cv, pixels(TURRET, box(21, 14, 26, 24)), cylinder(GUNMETAL, 21, 26), HOSTILE_INK)
    solid(cv, head, bevel(HOSTILE_PLATE), HOSTILE_INK)
    for x in (17, 23, 29):
        cv.rect(x, 5, x + 1, 7, HOSTILE_INK)
        cv.put(x, 5, RED)
    hostile_eye(cv, 24, 29)
    return cv


def turret_enemy_cannon():
    """Enemy Cannon: a wide armoured dome and one thick barrel, for gun platforms."""
    cv = Canvas(TURRET)
    hostile_base(cv, 13.0, cy=28)
    solid(cv, pixels(TURRET, box(20, 5, 27, 24)), cylinder(GUNMETAL, 20, 27), HOSTILE_INK)
    solid(cv, pixels(TURRET, box(19, 2, 28, 7)), cylinder(HOSTILE_PLATE, 19, 28), HOSTILE_INK)
    cv.rect(22, 2, 25, 3, scale(HOSTILE_INK, 0.6))
    cv.hline(22, 25, 4, RED)
    for y in (11, 16):
        cv.hline(20, 27, y, HOSTILE_INK)
    hostile_eye(cv, 24, 32)
    return cv


def turret_enemy_missile():
    """Enemy Missile Launcher: a box of four tubes with red warheads showing."""
    cv = Canvas(TURRET)
    pod = pixels(TURRET, box(13, 6, 34, 33))
    shadow(cv, pod)
    solid(cv, pod, bevel(GUNMETAL), HOSTILE_INK)
    for tx in (16, 26):
        for ty in (9, 19):
            tube = pixels(TURRET, circle(tx + 2.5, ty + 2.5, 3.6))
            solid(cv, tube, flat(HOSTILE_INK), HOSTILE_INK)
            cv.rect(tx + 1, ty + 1, tx + 3, ty + 3, HOSTILE_PLATE[2])
            cv.put(tx + 1, ty + 1, mix(RED, WHITE, 0.5))
            cv.put(tx + 2, ty + 1, RED)
            cv.put(tx + 1, ty + 2, RED)
    cv.hline(14, 33, 30, HOSTILE_PLATE[3])
    hostile_eye(cv, 24, 31)
    return cv


# --------------------------------------------------------------------------
# Projectiles
# --------------------------------------------------------------------------

MAGENTA = ramp((236, 64, 206))


def bolt(size, half_len, body_r, glow_r, core, body, glow, tail=1.0, glow_alpha=0.5):
    """A glowing shot flying up the image: a white-hot core in a coloured body,
    a soft glow around it, and a tail that thins toward the bottom.

    half_len is half the length of the body's spine in pixels, tail how much of
    the spine behind the centre is drawn (1 = all of it)."""
    cv = Canvas(size)
    c = size / 2.0
    top, bottom = c - half_len, c + half_len * tail
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            sy = min(max(py, top), bottom)
            # The body narrows toward the tail.
            along = (sy - top) / max(bottom - top, 1e-6)
            r = body_r * (1.0 - 0.45 * along)
            d = math.hypot(px - c, py - sy)
            if d <= r * 0.5:
                cv.put(x, y, core)
            elif d <= r:
                cv.put(x, y, body)
            elif d <= r + (glow_r - body_r):
                a = glow_alpha * (1.0 - (d - r) / (glow_r - body_r))
                if a + 0.15 * (dither(x, y) - 0.5) > 0.12:
                    cv.put(x, y, glow, 255.0 * a)
    return cv


def pellet(size, r, core, body, rim, glow, glow_r):
    cv = Canvas(size)
    c = size / 2.0
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            d = math.hypot(px - c, py - c)
            off = math.hypot(px - (c - r * 0.35), py - (c - r * 0.35))
            if d <= r:
                cv.put(x, y, core if off <= r * 0.45 else body if d <= r - 0.9 else rim)
            elif d <= glow_r:
                a = 0.5 * (1.0 - (d - r) / (glow_r - r))
                if a > 0.1:
                    cv.put(x, y, glow, 255.0 * a)
    return cv


def draw_disk(cv, cx, cy, r, shades):
    """A spinning energy disk: a toothed rim, a bright ring and a hot hub."""
    for y in range(cv.size):
        for x in range(cv.size):
            px, py = x + 0.5, y + 0.5
            d = math.hypot(px - cx, py - cy)
            ang = math.atan2(py - cy, px - cx)
            tooth = 0.8 if (int((ang + math.pi) / (2 * math.pi) * 10) % 2 == 0) else 0.0
            if d <= r + tooth:
                nx, ny = (px - cx) / max(d, 1e-6), (py - cy) / max(d, 1e-6)
                if d > r - 1.0:
                    c = shades[1] if lit(nx, ny) < 0 else shades[3]
                elif d > r * 0.62:
                    c = shades[3] if lit(nx, ny) > -0.3 else shades[2]
                elif d > r * 0.38:
                    c = INK
                else:
                    c = mix(shades[4], WHITE, 0.5) if d < r * 0.2 else shades[4]
                cv.put(x, y, c)
            elif d <= r + 1.8:
                cv.put(x, y, INK)


def projectile_disk():
    cv = Canvas(24)
    draw_disk(cv, 12.0, 12.0, 8.0, MAGENTA)
    halo(cv, 12.0, 12.0, 9.5, 12.0, MAGENTA[3], 0.4)
    return cv


def projectile_missile():
    """Enemy missile: a dark body with a red nose and fins, flying up on an orange flame."""
    cv = Canvas(24)
    flame = [(x, y) for y in range(17, 24) for x in range(9, 15)
             if abs(x + 0.5 - 12.0) <= 2.6 - (y - 17) * 0.33]
    for (x, y) in flame:
        t = (y - 17) / 6.0 + abs(x + 0.5 - 12.0) * 0.25
        cv.put(x, y, (255, 250, 210) if t < 0.3 else (255, 200, 70) if t < 0.6 else (255, 110, 40),
               255.0 if t < 0.8 else 160.0)
    body = pixels(24, box(10, 5, 13, 17))
    nose = pixels(24, polygon([(10.0, 6.0), (14.0, 6.0), (12.0, 1.5)]))
    fins = pixels(24, union(polygon([(10.0, 12.0), (10.0, 18.0), (6.5, 18.0)]),
                            polygon([(14.0, 12.0), (14.0, 18.0), (17.5, 18.0)])))
    solid(cv, fins, flat(HOSTILE_PLATE[2]), HOSTILE_INK)
    solid(cv, body, cylinder(GUNMETAL, 10, 13), HOSTILE_INK)
    solid(cv, nose, flat(RED), HOSTILE_INK)
    cv.put(11, 4, mix(RED, WHITE, 0.6))
    cv.hline(10, 13, 9, RED)
    return cv


# --------------------------------------------------------------------------
# Hazards
# --------------------------------------------------------------------------

ROCK = ramp((100, 88, 80), dark=(24, 18, 30))


def value_noise(x, y, seed):
    """Smooth 2D value noise in 0..1 from an integer lattice."""
    def h(i, j):
        n = (i * 374761393 + j * 668265263 + seed * 2147483647) & 0xFFFFFFFF
        n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
        return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    top = h(ix, iy) + (h(ix + 1, iy) - h(ix, iy)) * sx
    bot = h(ix, iy + 1) + (h(ix + 1, iy + 1) - h(ix, iy + 1)) * sx
    return top + (bot - top) * sy


def asteroid(seed, stretch, lumps):
    """A lumpy rock: an irregular outline, lit as a ball from the top left with
    relief, grit and a few craters, in the rock shades of the asteroid tile."""
    size = 96
    rng = random.Random(seed)
    c = size / 2.0
    phases = [rng.uniform(0, 2 * math.pi) for _ in range(4)]
    craters = [(rng.uniform(-22, 22), rng.uniform(-22, 22), rng.uniform(3.0, 7.5)) for _ in range(lumps)]

    def edge(ang):
        wobble = (0.09 * math.sin(2 * ang + phases[0]) + 0.07 * math.sin(3 * ang + phases[1])
                  + 0.04 * math.sin(5 * ang + phases[2]) + 0.025 * math.sin(9 * ang + phases[3]))
        return 38.0 * (1.0 + wobble)

    def inside(px, py):
        dx, dy = (px - c) / stretch, (py - c) * stretch
        return math.hypot(dx, dy) <= edge(math.atan2(dy, dx))

    pts = pixels(size, inside)
    pset = set(pts)
    cv = Canvas(size)
    for (x, y) in pts:
        for dx, dy in N4:
            if (x + dx, y + dy) not in pset:
                cv.put(x + dx, y + dy, ROCK[0])
    for (x, y) in pts:
        px, py = x + 0.5, y + 0.5
        nx, ny = (px - c) / 40.0, (py - c) / 40.0
        relief = value_noise(px / 9.0, py / 9.0, seed) - 0.5
        slope = value_noise((px - 1.5) / 9.0, (py - 1.5) / 9.0, seed) - value_noise((px + 1.5) / 9.0, (py + 1.5) / 9.0, seed)
        grit = value_noise(px / 2.5, py / 2.5, seed + 7) - 0.5
        t = 0.42 + 0.62 * lit(nx, ny) - 0.3 * (nx * nx + ny * ny) + 1.1 * slope + 0.3 * relief + 0.18 * grit
        t += 0.1 * (dither(x, y) - 0.5)
        for (cx2, cy2, cr) in craters:
            d = math.hypot(px - c - cx2, py - c - cy2)
            if d < cr:
                # The crater's far wall (bottom right) catches the light.
                side = (px - c - cx2) + (py - c - cy2)
                t = 0.12 if side < 0 else 0.42
            elif d < cr + 1.2:
                side = (px - c - cx2) + (py - c - cy2)
                if side > 0:
                    t = max(t, 0.75)
        i = 0 if t < 0.1 else 1 if t < 0.3 else 2 if t < 0.56 else 3 if t < 0.8 else 4
        if (x + 1, y) not in pset or (x, y + 1) not in pset:
            i = min(i, 1)
        cv.put(x, y, ROCK[i])
    return cv


def mine(armed):
    """A spiked proximity mine: a dark sphere, eight spikes, a hazard band and a
    lamp in the middle that is a dim amber while idle and red when armed."""
    size = 40
    cv = Canvas(size)
    c = 20.0
    body_col = GUNMETAL
    spikes = []
    for k in range(8):
        ang = k * math.pi / 4 + math.pi / 8
        ca, sa = math.cos(ang), math.sin(ang)
        tip = (c + 18.5 * ca, c + 18.5 * sa)
        left = (c + 10.0 * ca - 3.6 * sa, c + 10.0 * sa + 3.6 * ca)
        right = (c + 10.0 * ca + 3.6 * sa, c + 10.0 * sa - 3.6 * ca)
        spikes.append(polygon([tip, left, right]))
    spike_pts = pixels(size, union(*spikes))
    tip_colour = RED if armed else (246, 196, 46)

    def spike_shade(x, y, pset):
        d = math.hypot(x + 0.5 - c, y + 0.5 - c)
        if d > 15.5:
            return tip_colour if armed else scale(tip_colour, 0.85)
        return body_col[3] if lit((x + 0.5 - c) / d, (y + 0.5 - c) / d) > 0 else body_col[1]
    solid(cv, spike_pts, spike_shade, HOSTILE_INK)
    body = pixels(size, circle(c, c, 12.0))
    solid(cv, body, dome(body_col, c, c, 12.0), HOSTILE_INK)
    for (x, y) in body:
        d = math.hypot(x + 0.5 - c, y + 0.5 - c)
        if 8.0 <= d < 10.0:
            ang = math.atan2(y + 0.5 - c, x + 0.5 - c)
            stripe = int((ang + math.pi) / (2 * math.pi) * 16) % 2 == 0
            cv.put(x, y, (246, 196, 46) if stripe else HOSTILE_INK)
    solid(cv, pixels(size, circle(c, c, 4.5)), flat(HOSTILE_INK), HOSTILE_INK)
    light = RED if armed else (190, 130, 40)
    for (x, y) in pixels(size, circle(c, c, 3.5)):
        off = math.hypot(x + 0.5 - (c - 1.0), y + 0.5 - (c - 1.0))
        cv.put(x, y, mix(light, WHITE, 0.65) if off < 1.3 else light if off < 2.8 else scale(light, 0.6))
    if armed:
        halo(cv, c, c, 12.5, 20.0, RED, 0.5)
    return cv


# --------------------------------------------------------------------------
# Icons
# --------------------------------------------------------------------------

ICON = 100


def enlarge(cv, factor):
    img = cv.to_image()
    return img.resize((img.width * factor, img.height * factor), Image.NEAREST)


def icon_from(img):
    """Centres an image on a transparent 100x100 canvas."""
    out = Image.new("RGBA", (ICON, ICON), (0, 0, 0, 0))
    out.alpha_composite(img, ((ICON - img.width) // 2, (ICON - img.height) // 2))
    return out


def turret_icon(turret_cv):
    """The turret mounted on a player port tile, doubled: 96x96 in a 100x100 icon."""
    port = Canvas(40)
    body_port(port, PLAYER, random.Random(7))
    mounted = Image.new("RGBA", (TURRET, TURRET), (0, 0, 0, 0))
    mounted.alpha_composite(port.to_image(), (4, 4))
    mounted.alpha_composite(turret_cv.to_image())
    return icon_from(mounted.resize((TURRET * 2, TURRET * 2), Image.NEAREST))


def projectile_icon(cv):
    return icon_from(enlarge(cv, max(1, 96 // cv.size)))


# --------------------------------------------------------------------------
# Entry point
# --------------------------------------------------------------------------

PLAYER_TURRETS = {
    "turretBasic.png": turret_basic,
    "turretMachineGun.png": turret_machine_gun,
    "turretSpread.png": turret_spread,
    "turretBurst.png": turret_burst,
    "turretBeam.png": turret_beam,
    "turretDisk.png": turret_disk,
}

HOSTILE_TURRETS = {
    "turretEnemyBlaster.png": turret_enemy_blaster,
    "turretEnemyRepeater.png": turret_enemy_repeater,
    "turretEnemyScatter.png": turret_enemy_scatter,
    "turretEnemyCannon.png": turret_enemy_cannon,
    "turretEnemyMissile.png": turret_enemy_missile,
}


def projectiles():
    """Every projectile image by file name."""
    white_hot = (250, 255, 255)
    return {
        "bulletBasic.png": bolt(12, 3.0, 2.2, 4.5, white_hot, (120, 235, 255), (60, 200, 240), 0.9),
        "bulletMachineGun.png": bolt(10, 2.5, 1.6, 3.4, (255, 255, 225), (255, 214, 80), (255, 170, 40), 1.0),
        "boltBeam.png": bolt(24, 10.0, 1.8, 3.6, white_hot, (110, 230, 255), (50, 190, 255), 1.0, 0.6),
        "bulletBurst.png": bolt(12, 3.5, 2.0, 4.2, (235, 245, 255), (130, 170, 255), (80, 120, 255), 0.8),
        "pelletSpread.png": pellet(8, 2.4, (245, 255, 240), (140, 255, 150), (60, 190, 90), (120, 255, 140), 4.0),
        "disk.png": projectile_disk(),
        "bulletEnemy.png": bolt(12, 3.0, 2.2, 4.5, (255, 240, 200), (255, 96, 60), (230, 40, 30), 0.9),
        "bulletEnemyRapid.png": bolt(10, 2.5, 1.6, 3.4, (255, 230, 220), (255, 80, 110), (220, 30, 70), 1.0),
        "pelletEnemy.png": pellet(8, 2.4, (255, 235, 210), (255, 120, 60), (190, 40, 30), (255, 80, 40), 4.0),
        "shellEnemy.png": pellet(18, 5.0, (255, 250, 220), (255, 150, 50), (210, 60, 30), (255, 90, 30), 8.5),
        "missileEnemy.png": projectile_missile(),
    }


ICONS = {
    "Basic": ("turretBasic.png", "bulletBasic.png"),
    "MachineGun": ("turretMachineGun.png", "bulletMachineGun.png"),
    "Beam": ("turretBeam.png", "boltBeam.png"),
    "Disk": ("turretDisk.png", "disk.png"),
}


def make_combat_images(save_png):
    turrets = {}
    for name, draw in list(PLAYER_TURRETS.items()) + list(HOSTILE_TURRETS.items()):
        turrets[name] = draw()
        save_png(turrets[name].to_image(), "Turret", name)
    shots = projectiles()
    for name, cv in shots.items():
        save_png(cv.to_image(), "Projectile", name)
    for i, (seed, stretch, lumps) in enumerate(((101, 1.0, 4), (202, 1.16, 3), (303, 0.93, 5), (404, 1.08, 2))):
        save_png(asteroid(seed, stretch, lumps).to_image(), "Projectile", "asteroid_%d.png" % (i + 1))
    save_png(mine(False).to_image(), "Projectile", "mine_0.png")
    save_png(mine(True).to_image(), "Projectile", "mine_1.png")
    for suffix, (turret_name, shot_name) in ICONS.items():
        save_png(turret_icon(turrets[turret_name]), "Icon", "iconTurret%s.png" % suffix)
        save_png(projectile_icon(shots[shot_name]), "Icon", "iconProjectile%s.png" % suffix)
