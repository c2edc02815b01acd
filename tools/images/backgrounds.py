#!/usr/bin/python3
"""Generates the game's skies: every background image and the background archetypes.

Run from anywhere:  /usr/bin/python3 tools/images/backgrounds.py
Preview only:       /usr/bin/python3 tools/images/backgrounds.py --preview OUT.png
Needs Debian's Python with Pillow, numpy and scipy. Every random choice comes
from a fixed seed and the PNGs carry no metadata, so running it twice writes
byte-identical files (with the same library versions). The preview reads the
files already written and draws the title screen, the station (two zooms), the
station grid, the level-select map and four flights the way the game lays the
layers out, plus two rows of random planets, into one PNG (nothing else is
written).

Images, under data/Assets/Background/ (pixel art = drawn with nearest
filtering, smooth = linear; "seamless" images tile both ways, they scroll):

| file | size | what |
| --- | --- | --- |
| Planets/planetSpheres.png | 384x128 | 3 cells of 128: the planet's disc (radius 52, white/grey, tinted with the planet's colour B): plain with limb darkening; with a thin atmosphere ring; with a wide soft haze. Pixel art |
| Planets/planetNoise.png | 3584x128 | 28 cells: surface detail on the same disc (grey, tinted with colour A; transparent where colour B shows): banded giants, storms, cratered moons, continents, islands, ice caps, clouds, a hurricane, glowing cracks, plates, mottling, dunes, an ice giant. Pixel art |
| Planets/planetLight.png | 1408x128 | 11 cells: lighting (tinted with the nebula's light colour at 0.75): black night side in bands, a light haze and a bright rim on the day side, a thin glow outside the lit limb. Light from, in cell order (angle round the disc, 0 = right, 90 = up, as stored; angle from the viewer, over 90 = crescent): (135, 55) (45, 70) (180, 88) (0, 100) (90, 78) (225, 64) (315, 112) (160, 128) (20, 142) (100, 45) (270, 95) |
| Planets/stationPlanet.png | 512x512 | the station's blue home world: oceans, continents, ice caps, clouds, lit from the upper left once drawn (stored turned 180 degrees, as the game turns non-rotating layers). Pixel art |
| Objects/object0.png | 128x128 | derelict ring station, a section of the ring torn out, debris drifting from the gap, a few lit windows. Pixel art, transparent |
| Objects/object1.png | 128x128 | cluster of eight cratered rocks in cool grey |
| Objects/object2.png | 128x128 | comet: icy nucleus and coma top left, dusty tail and a thin blue ion tail to the lower right |
| Objects/object3.png | 128x128 | satellite: gold-foil body, two blue solar wings, dish antenna, red marker light |
| Objects/object4.png | 128x128 | wreck: a torn slab of hull plating with ribs sticking out, scorch marks, a red emergency light, chunks |
| Objects/object5.png | 128x128 | faceted chunk of ice with frosty facets and glints |
| Objects/object6.png | 128x128 | beacon: octagonal buoy with a ring and fins, cyan lamp on a mast |
| Objects/object7.png | 128x128 | fragment of a giant ring structure, torn at both ends, lights along a groove |
| Objects/object8.png | 128x128 | cratered grey moonlet lit from the upper left |
| galaxySpiral.png | 256x256 | faint slanted spiral galaxy, warm core and blue arms. Smooth, transparent |
| nebulaViolet.png, nebulaTeal.png, nebulaEmber.png, nebulaAzure.png, nebulaVerdant.png | 1024x1024 each | the flight nebulae: opaque deep-space base with streaming clouds, dust lanes and a second hue (violet/blue, teal/navy, ember/purple, azure/violet, green/teal). Smooth, seamless |
| nebulaTitle.png | 1024x1024 | the title screen's violet and blue nebula. Smooth, seamless |
| nebulaStation.png | 1024x1024 | the station's calm deep-blue nebula. Smooth, seamless |
| starsFar.png | 2048x2048 | 9000 faint stars in clumps and a loose band, nearly all single pixels. Pixel art, seamless, transparent |
| starsMid.png | 2048x2048 | 3000 brighter stars, some with a faint cross. Pixel art, seamless, transparent |
| starsNear.png | 2048x2048 | 600 bright stars: crosses, glints and a few sparkles. Pixel art, seamless, transparent |
| dustMotes.png | 1024x1024 | soft pale-blue motes (out-of-focus dust). Smooth, seamless, transparent |
| dustField.png | 1024x1024 | white grains and short streaks, tinted by the field layers. Smooth, seamless, transparent |
| gridStation.png | 256x256 | one grid tile: cyan major line on the border (with a cross at the corner), 4x4 minor cells with small crosses where they meet. Smooth, seamless |
| gridMap.png | 256x256 | the star-map tile: like gridStation with dashed minor lines and ticks along the major lines. Smooth, seamless |
| washStation.png | 512x512 | opaque deep navy with very soft cloudy variation (under the station grid). Smooth, seamless |
| washMap.png | 512x512 | translucent navy, clearer in the middle, darker to the rim (the level-select chart over the stars). Smooth |

Archetypes, data/Entities/Backgrounds/<name>.json (a Transform and a
Background; every one has alwaysRender set, since the entity stays at the
origin while its layers follow the camera):

| archetype | zLevel | layers |
| --- | --- | --- |
| MenuBackground | -100 | nebula nebulaTitle (it also lights the menu's planets); the galaxy |
| NebulaBackground | -100 | five nebulae (one is picked per flight and lights the planets); a far galaxy that rarely drifts into view |
| StarsBackground | -90 | starsFar, starsMid, starsNear |
| PlanetsBackground | -80 | 12 generated planets within 11000 units |
| ObjectsBackground | -70 | 16 generated objects within 9000 units |
| FogBackground | -60 | fog in a dim blue-violet; dustMotes |
| StationBackground | -100 | nebula nebulaStation, starsFar, starsMid, the home planet (far off, barely moving) |
| StationGrid | -100 | washStation; a cyan grid of 320-unit cells (80-unit minor cells) |
| LevelSelectGrid | -85 | washMap; a cyan chart grid of 2000-unit cells (500-unit minor cells) |
| AsteroidsBackground | -50 | dustMotes and dustField in dusty brown |
| MinesBackground | -50 | dustMotes and dustField in warning red-orange |

How far each sky layer seems (share of the world's on-screen speed while the
camera moves): nebulae 0.03, far stars 0.04, mid stars 0.1, near stars 0.2,
planets and objects 0.33 to 0.45, fog 0.5, motes 0.7, field dust 0.85. A
repeating layer's texture moves at 1.41 x texFactor (one texture spans the
screen diagonal at the widest zoom and scrolls by one width per
max(W, H) x zoomMax of travel). A grid layer scrolls one cell per gridPixelSize
of travel while a cell is 1.41 x gridPixelSize wide, so the grid layers follow
the camera times 1.91421 (multiplier parallax) to drift at half the world's
speed; their cells are 1.41421 x gridPixelSize world units. Star and dust layers
are grid layers too, whose cell is their whole texture (gridPixelSize = the texture's
size), so a texel stays about 1.4 world units wide at any zoom; each follows the camera
times 1 + sqrt(2) - pace.
"""

import argparse
import json
import math
import os

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "data")
BACKGROUND = os.path.join(DATA, "Assets", "Background")
ENTITIES = os.path.join(DATA, "Entities", "Backgrounds")

# Path prefix the game uses for these images (relative to the game folder).
ASSET_PREFIX = "Assets/Background/"


# --------------------------------------------------------------------------
# Small helpers
# --------------------------------------------------------------------------

def save_png(arr_or_img, rel):
    """Writes an RGBA PNG under data/Assets/Background with no extra chunks, so
    a re-run gives byte-identical files."""
    img = arr_or_img if isinstance(arr_or_img, Image.Image) else to_image(arr_or_img)
    full = os.path.join(BACKGROUND, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    img.save(full, format="PNG", optimize=False, compress_level=9)
    print("wrote", os.path.relpath(full, ROOT), "%dx%d" % img.size, img.mode)


def to_image(rgba):
    """float RGBA array (h, w, 4) in 0..1 -> 8-bit RGBA image."""
    a = np.clip(np.rint(np.asarray(rgba, dtype=np.float64) * 255.0), 0, 255).astype(np.uint8)
    return Image.fromarray(a, "RGBA")


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def bayer(n=4):
    """n x n ordered-dither thresholds in (0, 1)."""
    m = np.array([[0, 2], [3, 1]], dtype=np.float64)
    while m.shape[0] < n:
        m = np.block([[4 * m, 4 * m + 2], [4 * m + 3, 4 * m + 1]])
    return (m + 0.5) / (m.shape[0] ** 2)


def dither_grid(h, w, n=4):
    b = bayer(n)
    return np.tile(b, (h // n + 1, w // n + 1))[:h, :w]


def posterize(v, levels, dith, spread=1.0):
    """Quantises v (0..1) to `levels` evenly spaced values with ordered dithering
    between neighbouring levels (spread 1 = full dither, 0 = hard steps)."""
    steps = levels - 1
    x = np.clip(v, 0.0, 1.0) * steps
    base = np.floor(x)
    frac = x - base
    frac = np.clip((frac - 0.5) * (1.0 / max(spread, 1e-6)) + 0.5, 0.0, 1.0)
    return np.minimum(base + (frac > dith), steps) / steps


def bleed(rgba, rgb):
    """Gives fully transparent pixels a colour, so linear filtering of the
    (non-premultiplied) texture pulls in no dark fringe."""
    out = rgba.copy()
    clear = out[..., 3] <= 0.0
    for c in range(3):
        out[..., c][clear] = rgb[c]
    return out


# ---- seamless noise (periodic, so tiling textures wrap without seams) ----

def spectral_noise(size, rng, beta=2.0, low=1.0, high=None, stretch=1.0, angle=0.0):
    """Periodic noise by spectral synthesis: random phases with a 1/f^beta
    power spectrum, band-limited to [low, high] cycles per image. Returns a
    (size, size) field scaled to 0..1. Tiles seamlessly both ways. stretch > 1
    elongates the features along `angle` (radians)."""
    fy = np.fft.fftfreq(size)[:, None] * size
    fx = np.fft.rfftfreq(size)[None, :] * size
    ca, sa = math.cos(angle), math.sin(angle)
    along = fx * ca + fy * sa
    across = -fx * sa + fy * ca
    f = np.sqrt((along * stretch) ** 2 + across ** 2 / stretch)
    amp = np.zeros_like(f)
    ok = f >= low
    if high is not None:
        ok &= f <= high
    amp[ok] = f[ok] ** (-beta / 2.0)
    phase = rng.uniform(0, 2 * np.pi, f.shape)
    spectrum = amp * np.exp(1j * phase)
    field = np.fft.irfft2(spectrum, s=(size, size))
    field -= field.min()
    field /= max(field.max(), 1e-12)
    return field


def warp_wrap(field, dx, dy):
    """Samples field at (y + dy, x + dx) with wrap-around (stays seamless)."""
    h, w = field.shape
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float64)
    return ndimage.map_coordinates(field, [yy + dy, xx + dx], order=1, mode="grid-wrap")


def blur_wrap(field, sigma):
    return ndimage.gaussian_filter(field, sigma, mode="wrap")


# ---- 3D value noise (for features that wrap around a planet) ----

def _hash3(ix, iy, iz, seed):
    h = (ix.astype(np.uint64) * np.uint64(73856093)) ^ (iy.astype(np.uint64) * np.uint64(19349663)) \
        ^ (iz.astype(np.uint64) * np.uint64(83492791)) ^ np.uint64(seed * 2654435761 & 0xFFFFFFFF)
    h &= np.uint64(0xFFFFFFFF)
    h ^= h >> np.uint64(13)
    h = (h * np.uint64(1274126177)) & np.uint64(0xFFFFFFFF)
    h ^= h >> np.uint64(16)
    return (h & np.uint64(0xFFFFFF)).astype(np.float64) / float(0xFFFFFF)


def value_noise3(p, seed):
    """Smooth value noise in 0..1 at points p (..., 3)."""
    q = p + 1000.0  # keep lattice indices positive
    i = np.floor(q)
    f = q - i
    u = f * f * (3.0 - 2.0 * f)
    i = i.astype(np.int64)
    out = 0.0
    for dz in (0, 1):
        for dy in (0, 1):
            for dx in (0, 1):
                w = (u[..., 0] if dx else 1 - u[..., 0]) * (u[..., 1] if dy else 1 - u[..., 1]) \
                    * (u[..., 2] if dz else 1 - u[..., 2])
                out = out + w * _hash3(i[..., 0] + dx, i[..., 1] + dy, i[..., 2] + dz, seed)
    return out


def fbm3(p, seed, octaves=5, lacunarity=2.0, gain=0.5):
    total = 0.0
    amp = 1.0
    norm = 0.0
    for o in range(octaves):
        total = total + amp * value_noise3(p, seed + 101 * o)
        norm += amp
        p = p * lacunarity + 17.13
        amp *= gain
    return total / norm


def rotation_matrix(ax, ay, az):
    cx, sx = math.cos(ax), math.sin(ax)
    cy, sy = math.cos(ay), math.sin(ay)
    cz, sz = math.cos(az), math.sin(az)
    rx = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    ry = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    rz = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return rz @ ry @ rx


def random_unit_vectors(rng, n):
    v = rng.normal(size=(n, 3))
    return v / np.linalg.norm(v, axis=1, keepdims=True)


# --------------------------------------------------------------------------
# Planet sheets
# --------------------------------------------------------------------------

PLANET_CELL = 128
PLANET_RADIUS = 52.0  # disc radius in pixels; every sheet uses the same disc


def planet_geometry(n=PLANET_CELL, radius=PLANET_RADIUS):
    """Per-pixel disc geometry of one cell: r (0 at centre, 1 at the rim),
    inside mask, unit normals (x right, y up, z towards the viewer), and the
    2D direction from the centre."""
    c = n / 2.0
    yy, xx = np.mgrid[0:n, 0:n].astype(np.float64)
    dx = (xx + 0.5 - c) / radius
    dy = -(yy + 0.5 - c) / radius
    r = np.sqrt(dx * dx + dy * dy)
    inside = r <= 1.0
    nz = np.sqrt(np.clip(1.0 - r * r, 0.0, 1.0))
    normal = np.stack([dx, dy, nz], axis=-1)
    normal[~inside] = 0.0
    # the outermost ring of disc pixels (a 4-neighbour outside the disc)
    pad = np.pad(inside, 1, constant_values=False)
    edge = inside & ~(pad[:-2, 1:-1] & pad[2:, 1:-1] & pad[1:-1, :-2] & pad[1:-1, 2:])
    return {"r": r, "inside": inside, "normal": normal, "dx": dx, "dy": dy, "edge": edge}


def make_planet_spheres():
    """Three discs, white/grey (tinted by the planet's colour B): plain with
    limb darkening, with a thin atmosphere ring, with a wide soft haze."""
    g = planet_geometry()
    n = PLANET_CELL
    dith = dither_grid(n, n)
    cells = []
    for variant in range(3):
        rgba = np.zeros((n, n, 4))
        nz = g["normal"][..., 2]
        if variant == 0:
            shade = 0.56 + 0.30 * np.sqrt(nz)
        elif variant == 1:
            shade = 0.60 + 0.26 * nz ** 0.35
        else:
            # limb brightening under a thick atmosphere
            shade = 0.66 + 0.14 * nz - 0.10 * (1 - nz) ** 3 + 0.12 * smoothstep(0.82, 1.0, g["r"])
        shade = 0.42 + 0.58 * posterize((shade - 0.42) / 0.58, 6, dith, 0.15)
        shade = np.where(g["edge"], shade * 0.78, shade) * 0.85
        for c in range(3):
            rgba[..., c] = np.where(g["inside"], shade, 1.0)
        alpha = g["inside"].astype(np.float64)
        out = g["r"] - 1.0  # distance outside the rim, in radii
        if variant == 1:
            ring = np.clip(1.0 - out * PLANET_RADIUS / 3.2, 0, 1) * (out > 0)
            alpha = np.maximum(alpha, posterize(ring * 0.55, 4, dith, 0.5))
        elif variant == 2:
            haze = np.clip(1.0 - out * PLANET_RADIUS / 9.0, 0, 1) ** 1.6 * (out > 0)
            alpha = np.maximum(alpha, posterize(haze * 0.5, 5, dith, 1.0))
        rgba[..., 3] = alpha
        cells.append(rgba)
    return np.concatenate(cells, axis=1)


def _body_points(g, rot):
    """Surface points of the visible hemisphere in the planet's own frame."""
    p = g["normal"].reshape(-1, 3) @ rot.T
    return p.reshape(g["normal"].shape)


def _latlon(p):
    lat = np.arcsin(np.clip(p[..., 1], -1, 1))
    lon = np.arctan2(p[..., 0], p[..., 2])
    return lat, lon


def _great_circle_dist(p, centre):
    return np.arccos(np.clip(np.tensordot(p, centre, axes=([-1], [0])), -1, 1))


def noise_bands(p, rng, seed, freq, turb, levels=(0.62, 0.8, 1.0), gaps=True):
    lat, lon = _latlon(p)
    t = fbm3(p * np.array([1.2, 3.0, 1.2]) * 1.5, seed, 4)
    wave = lat * freq + turb * (t - 0.5) * 6.0 + 0.35 * np.sin(lon * 3 + seed)
    band = np.mod(wave / (2 * np.pi), 1.0)
    cuts = np.sort(rng.uniform(0, 1, 5))
    idx = np.searchsorted(cuts, band)
    value = np.zeros_like(band)
    alpha = np.zeros_like(band)
    choice = rng.permutation(6)
    for k in range(6):
        m = idx == k
        sel = choice[k]
        if gaps and sel in (0, 3):
            continue  # colour B shows through
        value[m] = levels[sel % len(levels)]
        alpha[m] = 1.0
    # fine turbulence streaks inside the bands
    streak = fbm3(p * np.array([2.0, 14.0, 2.0]), seed + 7, 3)
    value = value - 0.12 * (streak > 0.62) * alpha
    return value, alpha


def noise_storm(p, centre, size, aspect=1.8):
    """Oval storm on a banded planet: returns value, alpha masks."""
    lat, lon = _latlon(p)
    clat, clon = _latlon(centre)
    dlon = np.angle(np.exp(1j * (lon - clon)))
    d = np.sqrt((dlon * np.cos(clat) / aspect) ** 2 + (lat - clat) ** 2) / size
    core = d < 0.55
    ring = (d >= 0.55) & (d < 1.0)
    value = np.where(core, 1.0, np.where(ring, 0.72, 0.0))
    alpha = (d < 1.0).astype(np.float64)
    return value, alpha


def _cut(h, inside, coverage):
    """Threshold at which `coverage` of the visible disc lies above."""
    return np.quantile(h[inside], 1.0 - coverage)


def noise_craters(p, rng, inside, count, rmin, rmax, maria_seed=None, maria=0.0):
    value = np.full(p.shape[:2], 0.82)
    alpha = np.zeros(p.shape[:2])
    if maria_seed is not None:
        m = fbm3(p * 1.8, maria_seed, 4)
        mm = m > _cut(m, inside, maria)
        alpha[mm] = 1.0
        value[mm] = 0.64
    centres = random_unit_vectors(rng, count)
    radii = rmin * (rmax / rmin) ** rng.uniform(0, 1, count) ** 2.2
    for c, rad in sorted(zip(centres, radii), key=lambda cr: -cr[1]):
        d = _great_circle_dist(p, c) / rad
        # a crater: bright rim, darker floor with a dark inner ring, small central peak
        rim = (d >= 0.78) & (d < 1.0)
        wall = (d >= 0.62) & (d < 0.78)
        floor = d < 0.62
        alpha[rim | wall | floor] = 1.0
        value[rim] = 1.0
        value[wall] = 0.52
        value[floor] = 0.68
        if rad > 0.14:
            value[d < 0.12] = 0.9
    return value, alpha


def noise_land(p, seed, inside, coverage, octaves=6, scale=1.6, caps=0.0):
    h = fbm3(p * scale, seed, octaves)
    t = _cut(h, inside, coverage)
    land = h > t
    height = (h - t) / max(1e-6, h[inside].max() - t)
    value = np.where(height > 0.45, 1.0, np.where(height > 0.15, 0.84, 0.7))
    alpha = land.astype(np.float64)
    if caps > 0:
        lat, _ = _latlon(p)
        cap = np.abs(lat) + 0.18 * (fbm3(p * 4, seed + 3, 3) - 0.5) > (np.pi / 2 - caps)
        alpha[cap] = 1.0
        value[cap] = 1.0
    return value, alpha


def noise_clouds(p, seed, inside, cover, stretch=3.0):
    q = p * np.array([1.0, stretch, 1.0]) * 2.2
    w = fbm3(q, seed + 1, 3)
    c = fbm3(q + w[..., None] * 1.7, seed, 5)
    t = _cut(c, inside, cover)
    t2 = _cut(c, inside, cover * 0.45)
    alpha = (c > t).astype(np.float64)
    value = np.where(c > t2, 1.0, 0.8)
    return value, alpha


def noise_cracks(p, rng, count, width):
    """Network of glowing lines: edges between cells of random points."""
    centres = random_unit_vectors(rng, count)
    d = np.stack([_great_circle_dist(p, c) for c in centres], axis=-1)
    d.sort(axis=-1)
    gap = d[..., 1] - d[..., 0]
    line = gap < width
    glow = gap < width * 2.2
    value = np.where(line, 1.0, 0.7)
    alpha = glow.astype(np.float64)
    return value, alpha


def noise_spiral(p, centre, size, arms=2, twist=5.0):
    # local tangent frame at the centre
    up = np.array([0.0, 1.0, 0.0]) if abs(centre[1]) < 0.9 else np.array([1.0, 0.0, 0.0])
    e1 = np.cross(up, centre)
    e1 /= np.linalg.norm(e1)
    e2 = np.cross(centre, e1)
    x = np.tensordot(p, e1, axes=([-1], [0]))
    y = np.tensordot(p, e2, axes=([-1], [0]))
    front = np.tensordot(p, centre, axes=([-1], [0])) > 0
    rr = np.sqrt(x * x + y * y) / size
    ang = np.arctan2(y, x)
    s = np.cos(arms * ang + twist * np.log(rr + 0.05))
    arm = (s > 0.1) & (rr < 1.0) & front
    eye = (rr < 0.08) & front
    value = np.where(arm, np.where(rr < 0.45, 1.0, 0.84), 0.0)
    alpha = (arm & ~eye).astype(np.float64)
    return value, alpha


def combine(base, top):
    """Paints feature layer `top` over `base` (value, alpha pairs)."""
    v0, a0 = base
    v1, a1 = top
    return np.where(a1 > 0, v1, v0), np.maximum(a0, a1)


def surface_detail(kind, g, rng, seed):
    """One cell of surface detail as (grey value, alpha) over the disc."""
    inside = g["inside"]
    banded = kind in ("bands", "fine bands", "storm", "storms", "ice giant")
    # banded worlds keep their poles near the top and bottom of the disc
    tilt = rotation_matrix(rng.uniform(-0.16, 0.16) if banded else rng.uniform(-1.2, 1.2),
                           rng.uniform(0, 2 * np.pi),
                           rng.uniform(-0.25, 0.25) if banded else rng.uniform(-1.0, 1.0))
    p = _body_points(g, tilt)

    def front(v):  # a direction on the visible side, in the planet's frame
        v = np.asarray(v, dtype=np.float64)
        return tilt @ (v / np.linalg.norm(v))

    if kind == "bands":
        return noise_bands(p, rng, seed, freq=rng.uniform(5, 9), turb=rng.uniform(0.4, 1.1))
    if kind == "fine bands":
        return noise_bands(p, rng, seed, freq=rng.uniform(11, 15), turb=rng.uniform(0.3, 0.7))
    if kind == "storm":
        v, a = noise_bands(p, rng, seed, freq=rng.uniform(6, 9), turb=0.6)
        return combine((v, a), noise_storm(p, front([0.45, -0.35, 0.82]), 0.3))
    if kind == "storms":
        v, a = noise_bands(p, rng, seed, freq=rng.uniform(7, 10), turb=0.5)
        for c in ([-0.5, 0.3, 0.8], [0.3, 0.5, 0.8], [0.1, -0.55, 0.8], [0.6, 0.05, 0.8]):
            v, a = combine((v, a), noise_storm(p, front(c), rng.uniform(0.1, 0.16), 1.5))
        return v, a
    if kind == "craters":
        return noise_craters(p, rng, inside, int(rng.integers(40, 60)), 0.07, 0.34, seed, 0.3)
    if kind == "many craters":
        return noise_craters(p, rng, inside, int(rng.integers(120, 160)), 0.04, 0.2)
    if kind == "continents":
        return noise_land(p, seed, inside, rng.uniform(0.35, 0.45), caps=0.22)
    if kind == "islands":
        return noise_land(p, seed, inside, 0.22, scale=3.2)
    if kind == "pangaea":
        return noise_land(p, seed, inside, 0.6, scale=1.1)
    if kind == "ice caps":
        return noise_land(p, seed, inside, 0.18, scale=2.4, caps=0.55)
    if kind == "clouds":
        return noise_clouds(p, seed, inside, rng.uniform(0.4, 0.5))
    if kind == "swirls":
        return noise_clouds(p, seed, inside, 0.45, stretch=1.2)
    if kind == "cracks":
        return noise_cracks(p, rng, int(rng.integers(18, 30)), 0.035)
    if kind == "plates":
        v, a = noise_land(p, seed, inside, 0.5, scale=2.2)
        cv, ca = noise_cracks(p, rng, int(rng.integers(9, 14)), 0.025)
        return np.where(ca > 0, np.where(cv > 0.9, 0.5, v), v), np.where(cv > 0.9, 1.0, a)
    if kind == "hurricane":
        v, a = noise_clouds(p, seed, inside, 0.3)
        return combine((v, a), noise_spiral(p, front([0.2, 0.25, 0.95]), 0.75))
    if kind == "mottled":
        m = fbm3(p * 5.0, seed, 4)
        return np.where(m > _cut(m, inside, 0.2), 1.0, 0.76), (m > _cut(m, inside, 0.45)).astype(np.float64)
    if kind == "dunes":
        t = fbm3(p * 3.0, seed, 3)
        s = np.sin((p[..., 0] * 0.6 + p[..., 1]) * 30 + t * 9)
        v, a = np.full_like(s, 0.86), (s > 0.35).astype(np.float64)
        v2, a2 = noise_land(p, seed + 5, inside, 0.25, scale=1.4)
        return combine((v, a), (np.full_like(v2, 0.6), a2))
    if kind == "ice giant":
        lat, lon = _latlon(p)
        v, a = noise_bands(p, rng, seed, freq=3.5, turb=0.25, levels=(0.7, 0.8, 0.9), gaps=False)
        cap = lat > 1.05 + 0.08 * np.sin(lon * 6)
        return np.where(cap, 1.0, v), np.maximum(a, cap)
    raise ValueError(kind)


def make_planet_noise():
    """28 surface-detail cells (tinted by colour A), each confined to the disc."""
    g = planet_geometry()
    n = PLANET_CELL
    cells = []
    for k, kind in enumerate(PLANET_NOISE_KINDS):
        rng = np.random.default_rng(4100 + k)
        v, a = surface_detail(kind, g, rng, 900 + 37 * k)
        # shade the limb a little so the disc keeps its edge under the detail
        v = np.where(g["edge"], v * 0.8, v)
        v = 0.45 + 0.55 * np.rint((np.clip(v, 0.45, 1.0) - 0.45) / 0.55 * 4) / 4
        a = np.where(g["inside"], a, 0.0)
        rgba = np.zeros((n, n, 4))
        rgba[..., 0] = rgba[..., 1] = rgba[..., 2] = np.where(a > 0, v * 0.85, 1.0)
        rgba[..., 3] = a
        cells.append(rgba)
    return np.concatenate(cells, axis=1)


PLANET_NOISE_KINDS = [
    "bands", "bands", "bands", "fine bands", "fine bands", "storm", "storms",
    "craters", "craters", "many craters", "many craters",
    "continents", "continents", "continents", "islands", "pangaea", "ice caps", "ice caps",
    "clouds", "clouds", "swirls", "hurricane",
    "cracks", "plates", "mottled", "dunes", "ice giant", "bands",
]

# Light direction of each cell of the light sheet: (angle around the disc in
# degrees, 0 = right, 90 = up, as stored in the image; angle from the viewer in
# degrees, below 90 = mostly lit, above 90 = a crescent).
PLANET_LIGHTS = [
    (135, 55), (45, 70), (180, 88), (0, 100), (90, 78), (225, 64),
    (315, 112), (160, 128), (20, 142), (100, 45), (270, 95),
]


def make_planet_light():
    """11 lighting cells (tinted by the nebula's light colour at 0.75): black
    shadow over the night side, a white wash and rim on the day side, and a
    thin glow just outside the lit limb."""
    g = planet_geometry()
    n = PLANET_CELL
    dith = dither_grid(n, n)
    cells = []
    for phi_deg, theta_deg in PLANET_LIGHTS:
        phi, theta = math.radians(phi_deg), math.radians(theta_deg)
        L = np.array([math.cos(phi) * math.sin(theta), math.sin(phi) * math.sin(theta), math.cos(theta)])
        d = g["normal"] @ L
        inside = g["inside"]
        # night side: black, in four bands, darkest away from the terminator
        shadow = smoothstep(0.08, -0.42, d)
        shadow = posterize(shadow, 4, dith, 0.2) * 0.94
        # day side: a faint wash, stronger towards the lit limb (a crescent rim)
        lit = np.clip(d, 0, 1)
        rim = lit * (1.0 - g["normal"][..., 2]) ** 1.8
        light = np.clip(0.16 * lit + 0.85 * rim, 0, 0.72)
        light = posterize(light / 0.72, 4, dith, 0.2) * 0.72
        rgba = np.zeros((n, n, 4))
        day = (shadow <= 0) & inside
        # the day side gets a thin haze of the light's colour (it ties the
        # random planet colours to the nebula), brightening to white at the rim
        haze_a = 0.3
        alpha = np.where(inside, np.where(shadow > 0, np.maximum(shadow, haze_a * (shadow < 0.3)), 0.0), 0.0)
        grey = 0.4 + 0.6 * light / 0.72
        lit_a = haze_a + (1 - haze_a) * light / 0.72 * 0.72
        for c in range(3):
            rgba[..., c] = np.where(day, grey, 0.0)
        alpha = np.where(day, lit_a, alpha)
        # glow hugging the lit limb, outside the disc
        out = (g["r"] - 1.0) * PLANET_RADIUS
        rd = (g["dx"] * L[0] + g["dy"] * L[1]) / np.maximum(g["r"], 1e-6)
        facing = np.clip((rd - 0.15) / 0.85, 0, 1) * min(1.0, math.sin(theta) * 1.3)
        halo = (out > 0) & (out <= 2.6) & (facing > 0)
        halo_a = posterize(facing * np.clip(1.0 - out / 2.6 + 0.35, 0, 1) * 0.55 / 0.55, 3, dith, 0.6) * 0.55
        for c in range(3):
            rgba[..., c] = np.where(halo, 1.0, rgba[..., c])
        alpha = np.where(halo, halo_a, alpha)
        rgba[..., 3] = alpha
        cells.append(rgba)
    return np.concatenate(cells, axis=1)


# --------------------------------------------------------------------------
# Distant objects (pixel art, transparent, seen far off so kept dim and cool)
# --------------------------------------------------------------------------

OBJ = 128

RAMPS = {
    "metal": [(20, 24, 36), (36, 44, 62), (58, 70, 92), (88, 102, 126), (128, 142, 166), (170, 182, 202)],
    "hull": [(18, 20, 28), (32, 36, 48), (52, 58, 72), (78, 86, 102), (112, 120, 136)],
    "rock": [(22, 20, 26), (38, 35, 42), (58, 53, 60), (82, 76, 82), (112, 106, 110), (142, 136, 138)],
    "dust": [(30, 26, 30), (52, 46, 50), (78, 70, 72), (108, 100, 100), (140, 132, 128)],
    "ice": [(26, 38, 58), (44, 70, 98), (76, 114, 144), (118, 162, 190), (170, 210, 230), (220, 240, 248)],
    "foil": [(38, 30, 22), (68, 54, 32), (104, 82, 44), (140, 116, 66), (176, 152, 96)],
    "panel": [(12, 18, 40), (20, 34, 72), (32, 56, 108), (56, 92, 150), (96, 140, 196)],
    "moon": [(24, 22, 26), (42, 38, 42), (66, 60, 62), (96, 90, 88), (130, 124, 118), (164, 158, 150)],
}

LIGHT2D = np.array([-0.55, 0.62, 0.56])  # from the upper left, towards the viewer
LIGHT2D = LIGHT2D / np.linalg.norm(LIGHT2D)


class Sprite:
    """A 128x128 pixel-art canvas painted back to front."""

    def __init__(self, size=OBJ):
        self.n = size
        self.rgba = np.zeros((size, size, 4))
        self.dith = dither_grid(size, size)
        yy, xx = np.mgrid[0:size, 0:size].astype(np.float64)
        self.x = xx + 0.5
        self.y = yy + 0.5

    def ramp(self, name, shade, spread=0.35):
        """Colours for shade (0..1) from a material ramp, dithered at the steps."""
        ramp = np.array(RAMPS[name], dtype=np.float64) / 255.0
        q = posterize(np.clip(shade, 0, 1), len(ramp), self.dith, spread)
        idx = np.rint(q * (len(ramp) - 1)).astype(int)
        return ramp[idx]

    def paint(self, mask, rgb, alpha=1.0):
        m = mask.astype(bool)
        a = np.broadcast_to(np.asarray(alpha, dtype=np.float64), m.shape)
        rgb = np.broadcast_to(np.asarray(rgb, dtype=np.float64), m.shape + (3,))
        old = self.rgba[m]
        na = a[m]
        out_a = na + old[:, 3] * (1 - na)
        safe = np.maximum(out_a, 1e-9)[:, None]
        old[:, :3] = (rgb[m] * na[:, None] + old[:, :3] * (old[:, 3] * (1 - na))[:, None]) / safe
        old[:, 3] = out_a
        self.rgba[m] = old

    def glow(self, cx, cy, radius, rgb, strength, levels=4):
        """Dithered round glow (a light seen from afar)."""
        d = np.sqrt((self.x - cx) ** 2 + (self.y - cy) ** 2) / radius
        a = np.clip(1.0 - d, 0, 1) ** 1.8 * strength
        a = posterize(a / max(strength, 1e-6), levels, self.dith, 0.8) * strength
        self.paint(a > 0, rgb, a)

    def dot(self, x, y, rgb, alpha=1.0):
        m = (np.floor(self.x) == x) & (np.floor(self.y) == y)
        self.paint(m, rgb, alpha)

    def polygon_mask(self, pts):
        img = Image.new("L", (self.n, self.n), 0)
        ImageDraw.Draw(img).polygon([tuple(p) for p in pts], fill=255)
        return np.asarray(img) > 127

    def line_mask(self, pts, width=1):
        img = Image.new("L", (self.n, self.n), 0)
        ImageDraw.Draw(img).line([tuple(p) for p in pts], fill=255, width=width)
        return np.asarray(img) > 127

    def outline_of(self, mask):
        pad = np.pad(mask, 1, constant_values=False)
        inner = pad[:-2, 1:-1] & pad[2:, 1:-1] & pad[1:-1, :-2] & pad[1:-1, 2:]
        return mask & ~inner


def lumpy_body(sp, cx, cy, radius, rng, rough=0.22, seed=0):
    """Mask and shade of a rough rock (an irregular sphere lit from LIGHT2D)."""
    dx = (sp.x - cx) / radius
    dy = -(sp.y - cy) / radius
    ang = np.arctan2(dy, dx)
    k = rng.uniform(0, 2 * np.pi, 4)
    wob = 1.0 + rough * (0.5 * np.sin(2 * ang + k[0]) + 0.3 * np.sin(3 * ang + k[1])
                         + 0.2 * np.sin(5 * ang + k[2]))
    r = np.sqrt(dx * dx + dy * dy) / wob
    mask = r <= 1.0
    nz = np.sqrt(np.clip(1 - r * r, 0, 1))
    nx, ny = dx / wob, dy / wob
    bump = fbm3(np.stack([dx * 3, dy * 3, nz * 3], -1), 77 + seed, 3) - 0.5
    shade = 0.5 + 0.62 * (nx * LIGHT2D[0] + ny * LIGHT2D[1] + nz * LIGHT2D[2]) + 0.5 * bump
    shade = shade - 0.25 * (r > 0.9)  # darker rim
    return mask, shade, r


def craters_on(sp, mask, shade, cx, cy, radius, rng, count):
    for _ in range(count):
        a = rng.uniform(0, 2 * np.pi)
        rr = radius * rng.uniform(0, 0.7)
        px, py = cx + math.cos(a) * rr, cy + math.sin(a) * rr
        cr = radius * rng.uniform(0.1, 0.24)
        d = np.sqrt((sp.x - px) ** 2 + (sp.y - py) ** 2) / cr
        inner = (d < 0.8) & mask
        # bowl: dark on the lit side, light on the far side
        side = ((sp.x - px) * -LIGHT2D[0] + (sp.y - py) * LIGHT2D[1]) / cr
        shade = np.where(inner, shade - 0.18 - 0.22 * side, shade)
        rim = (d >= 0.8) & (d < 1.05) & mask
        shade = np.where(rim, shade + 0.12, shade)
    return shade


def obj_derelict_station():
    sp = Sprite()
    rng = np.random.default_rng(601)
    c = OBJ / 2
    dx, dy = sp.x - c, sp.y - c
    r = np.sqrt(dx * dx + dy * dy)
    ang = np.degrees(np.arctan2(-dy, dx)) % 360
    # spokes (one broken short) under the ring
    for a, length in ((90, 40), (210, 40), (330, 22)):
        ra = math.radians(a)
        pts = [(c + math.cos(ra) * 10, c - math.sin(ra) * 10), (c + math.cos(ra) * length, c - math.sin(ra) * length)]
        m = sp.line_mask(pts, 4)
        sp.paint(m, sp.ramp("metal", np.full(m.shape, 0.38)))
        m2 = sp.line_mask(pts, 1)
        sp.paint(m2, sp.ramp("metal", np.full(m.shape, 0.6)))
    # the ring as a torus seen face-on, with a missing section
    rc, half = 44.0, 7.5
    t = (r - rc) / half
    ring = (np.abs(t) <= 1.0) & ~((ang > 20) & (ang < 62))
    nz = np.sqrt(np.clip(1 - t * t, 0, 1))
    nx, ny = t * dx / np.maximum(r, 1e-6), t * -dy / np.maximum(r, 1e-6)
    shade = 0.35 + 0.7 * (nx * LIGHT2D[0] + ny * LIGHT2D[1] + nz * LIGHT2D[2])
    seams = (np.mod(ang, 15) < 1.4)
    shade = np.where(seams, shade - 0.22, shade)
    panel = (np.mod(ang, 30) < 15) & (np.abs(t) < 0.45)
    shade = np.where(panel, shade - 0.1, shade)
    sp.paint(ring, sp.ramp("metal", shade))
    # jagged ends of the broken section
    for a in (20, 62):
        for k in range(5):
            ra = math.radians(a + (k % 2) * (3 if a == 20 else -3))
            rr = rc - 6 + k * 3
            x, y = c + math.cos(ra) * rr, c - math.sin(ra) * rr
            sp.paint((np.abs(sp.x - x) < 1.5) & (np.abs(sp.y - y) < 1.5), sp.ramp("metal", np.full(r.shape, 0.25)))
    # dim windows, a few still lit
    for a in range(0, 360, 15):
        if 14 < a < 68:
            continue
        ra = math.radians(a + 7.5)
        x, y = int(c + math.cos(ra) * rc), int(c - math.sin(ra) * rc)
        lit = rng.uniform() < 0.35
        sp.dot(x, y, (1.0, 0.68, 0.36) if lit else (0.1, 0.12, 0.18), 0.9 if lit else 1.0)
    # hub with a dome
    hub = r <= 12
    hn = np.sqrt(np.clip(1 - (r / 12) ** 2, 0, 1))
    hshade = 0.3 + 0.75 * ((dx / 12) * LIGHT2D[0] + (-dy / 12) * LIGHT2D[1] + hn * LIGHT2D[2])
    hshade = np.where((r > 10.5) & hub, hshade - 0.2, hshade)
    sp.paint(hub, sp.ramp("metal", hshade))
    sp.paint(r <= 4.5, sp.ramp("panel", 0.4 + 0.6 * ((dx / 5) * LIGHT2D[0] + (-dy / 5) * LIGHT2D[1] + 0.6)))
    # debris drifting out of the gap
    for k in range(6):
        a = math.radians(rng.uniform(25, 58))
        rr = rng.uniform(50, 62)
        x, y = c + math.cos(a) * rr, c - math.sin(a) * rr
        w = rng.integers(1, 3)
        m = (np.abs(sp.x - x) <= w) & (np.abs(sp.y - y) <= 1)
        sp.paint(m, sp.ramp("metal", np.full(r.shape, rng.uniform(0.2, 0.55))))
    return sp.rgba


def obj_asteroid_cluster():
    sp = Sprite()
    rng = np.random.default_rng(602)
    rocks = [(62, 60, 24), (36, 40, 14), (92, 38, 12), (88, 86, 16), (40, 90, 10), (66, 100, 7), (104, 66, 6),
             (22, 64, 6)]
    for i, (x, y, rad) in enumerate(sorted(rocks, key=lambda t: t[2])):
        mask, shade, rr = lumpy_body(sp, x, y, rad, rng, seed=i)
        shade = craters_on(sp, mask, shade, x, y, rad, rng, int(rad // 5))
        sp.paint(mask, sp.ramp("rock", shade - 0.06))
    return sp.rgba


def obj_comet():
    sp = Sprite()
    rng = np.random.default_rng(603)
    hx, hy = 34.0, 36.0
    # tail: a widening fan of dusty streaks towards the lower right
    ang = math.radians(-38)
    ux, uy = math.cos(ang), -math.sin(ang)
    along = (sp.x - hx) * ux + (sp.y - hy) * uy
    across = -(sp.x - hx) * uy + (sp.y - hy) * ux
    width = 5 + along * 0.36
    inside = (along > 0) & (np.abs(across) < width) & (along < 96)
    streak = fbm3(np.stack([across / np.maximum(width, 1) * 4, along * 0.02, np.zeros_like(along)], -1), 55, 3)
    fade = np.clip(1 - along / 96, 0, 1) ** 1.3 * np.clip(1 - np.abs(across) / np.maximum(width, 1), 0, 1) ** 0.8
    a = fade * (0.35 + 0.8 * streak)
    a = posterize(np.clip(a * 1.25, 0, 1), 5, sp.dith, 0.9) * 0.85
    col = np.array((0.62, 0.78, 0.9)) * (1 - fade[..., None] * 0.3) + 0.3 * fade[..., None]
    sp.paint(inside & (a > 0), col, a)
    # thin blue ion tail at a slightly different angle
    ang2 = math.radians(-28)
    u2x, u2y = math.cos(ang2), -math.sin(ang2)
    al2 = (sp.x - hx) * u2x + (sp.y - hy) * u2y
    ac2 = -(sp.x - hx) * u2y + (sp.y - hy) * u2x
    ion = (al2 > 4) & (np.abs(ac2) < 1.0 + al2 * 0.02) & (al2 < 100)
    ia = posterize(np.clip(1 - al2 / 100, 0, 1) * 0.6, 4, sp.dith, 0.9)
    sp.paint(ion & (ia > 0), (0.45, 0.75, 1.0), ia)
    # coma and nucleus
    sp.glow(hx, hy, 15, (0.8, 0.92, 1.0), 0.55)
    mask, shade, _ = lumpy_body(sp, hx, hy, 6.5, rng, rough=0.15, seed=9)
    sp.paint(mask, sp.ramp("ice", shade + 0.1))
    return sp.rgba


def obj_satellite():
    sp = Sprite()
    rng = np.random.default_rng(604)
    c = OBJ / 2
    # struts and wings
    for side in (-1, 1):
        strut = (np.abs(sp.y - c) < 1.5) & (np.abs(sp.x - c) < 30) & (np.sign(sp.x - c) == side)
        sp.paint(strut, sp.ramp("metal", np.full(sp.x.shape, 0.45)))
        x0 = c + side * 18
        x1 = c + side * 58
        lo, hi = min(x0, x1), max(x0, x1)
        wing = (sp.x >= lo) & (sp.x <= hi) & (np.abs(sp.y - c) <= 13)
        u = (sp.x - lo)
        v = (sp.y - (c - 13))
        grid = (np.mod(u, 8) < 1) | (np.mod(v, 6.5) < 1)
        frame = (sp.x - lo < 1.5) | (hi - sp.x < 1.5) | (np.abs(sp.y - c) > 11.8)
        shade = 0.55 + 0.25 * (v / 26) - 0.1 * (u / 40) * side + 0.18 * (rng.uniform(size=sp.x.shape) > 0.97)
        shade = np.where(grid, 0.18, shade)
        sp.paint(wing, sp.ramp("panel", shade))
        sp.paint(wing & frame, sp.ramp("metal", np.full(sp.x.shape, 0.5)))
    # the body: a box in crinkled gold foil
    body = (np.abs(sp.x - c) <= 13) & (np.abs(sp.y - c) <= 16)
    crinkle = fbm3(np.stack([sp.x * 0.25, sp.y * 0.25, np.zeros_like(sp.x)], -1), 91, 3)
    shade = 0.45 + 0.9 * (crinkle - 0.5) + 0.25 * (-(sp.x - c) / 13 * 0.5 - (sp.y - c) / 16 * 0.5)
    edge = sp.outline_of(body)
    sp.paint(body, sp.ramp("foil", shade))
    sp.paint(edge, sp.ramp("foil", np.full(sp.x.shape, 0.12)))
    # dish antenna on a short mast
    mast = (np.abs(sp.x - c) < 1.2) & (sp.y < c - 15) & (sp.y > c - 26)
    sp.paint(mast, sp.ramp("metal", np.full(sp.x.shape, 0.5)))
    dish = ((sp.x - c) / 12) ** 2 + ((sp.y - (c - 28)) / 4.5) ** 2 <= 1
    dshade = 0.75 - 0.4 * (sp.x - c) / 12 + 0.2 * (sp.y - (c - 28)) / 4.5
    sp.paint(dish, sp.ramp("metal", dshade))
    sp.dot(int(c), int(c - 33), (0.5, 0.55, 0.6))
    # a red marker light and a lit status panel
    sp.glow(c + 10, c + 13, 3.5, (1.0, 0.35, 0.3), 0.6, levels=3)
    sp.dot(int(c + 10), int(c + 13), (1.0, 0.45, 0.4))
    sp.dot(int(c - 7), int(c - 8), (0.21, 0.84, 0.91))
    sp.dot(int(c - 5), int(c - 8), (0.21, 0.84, 0.91), 0.7)
    return sp.rgba


def obj_wreck():
    sp = Sprite()
    rng = np.random.default_rng(605)
    # the hull section: a broken slab of plating with a jagged tear on the right
    pts = [(18, 40), (40, 30), (76, 30), (84, 38), (78, 44), (88, 52), (80, 60), (90, 70), (78, 78), (84, 88),
           (40, 96), (18, 86), (12, 64)]
    hull = sp.polygon_mask(pts)
    plates = ((np.mod(sp.x - 12, 16) < 1) | (np.mod(sp.y - 30, 16) < 1))
    shade = 0.55 - 0.012 * (sp.x - 50) * 0.5 - 0.008 * (sp.y - 60) + 0.12 * (
        rng.uniform(size=sp.x.shape) > 0.985)
    shade = np.where(plates, shade - 0.2, shade)
    # scorched near the tear
    scorch = fbm3(np.stack([sp.x * 0.1, sp.y * 0.1, np.ones_like(sp.x)], -1), 33, 3)
    shade = shade - 0.45 * smoothstep(55, 85, sp.x) * (scorch > 0.45)
    sp.paint(hull, sp.ramp("hull", shade))
    sp.paint(sp.outline_of(hull), sp.ramp("hull", np.full(sp.x.shape, 0.08)))
    # exposed ribs sticking out of the tear
    for y0, length in ((42, 12), (56, 16), (70, 10), (84, 14)):
        rib = sp.line_mask([(78, y0), (78 + length, y0 - 3)], 2)
        sp.paint(rib, sp.ramp("metal", np.full(sp.x.shape, 0.45)))
    # a raised block with dark windows, a dim red emergency light
    block = (sp.x > 24) & (sp.x < 46) & (sp.y > 50) & (sp.y < 74)
    sp.paint(block, sp.ramp("hull", 0.72 - 0.01 * (sp.x - 24) - 0.008 * (sp.y - 50)))
    for k in range(3):
        sp.paint((sp.x > 28 + k * 6) & (sp.x < 32 + k * 6) & (sp.y > 55) & (sp.y < 58), (0.08, 0.1, 0.14))
    sp.glow(36, 68, 4, (1.0, 0.3, 0.25), 0.55, levels=3)
    sp.dot(36, 68, (1.0, 0.4, 0.35))
    # chunks drifting away
    for _ in range(9):
        x, y = rng.uniform(92, 120), rng.uniform(30, 100)
        w, h = rng.integers(1, 4), rng.integers(1, 3)
        m = (np.abs(sp.x - x) <= w) & (np.abs(sp.y - y) <= h)
        sp.paint(m, sp.ramp("hull", np.full(sp.x.shape, rng.uniform(0.2, 0.6))))
    return sp.rgba


def obj_ice_rock():
    """A faceted chunk of ice: an irregular outline whose surface is split into
    flat facets, each catching the light differently."""
    sp = Sprite()
    rng = np.random.default_rng(606)
    c = OBJ / 2
    k = 11
    angs = np.sort(rng.uniform(0, 2 * np.pi, k))
    rads = rng.uniform(30, 46, k)
    pts = [(c + math.cos(a) * r, c - math.sin(a) * r * 0.8) for a, r in zip(angs, rads)]
    body = sp.polygon_mask(pts)
    h = ndimage.gaussian_filter(ndimage.distance_transform_edt(body), 4.0)
    h = np.sqrt(h / h.max())
    gy, gx = np.gradient(h)
    normal = np.stack([-gx * 9.0, gy * 9.0, np.ones_like(h)], -1)
    normal /= np.linalg.norm(normal, axis=-1, keepdims=True)
    facets = random_unit_vectors(rng, 16)
    facets[:, 2] = np.abs(facets[:, 2]) + 0.3
    facets /= np.linalg.norm(facets, axis=1, keepdims=True)
    fid = ndimage.median_filter(np.argmax(normal @ facets.T, axis=-1), size=5)
    fn = facets[fid]
    shade = 0.12 + 0.8 * np.clip(fn @ LIGHT2D, 0, 1) + 0.04 * (fid % 3)
    frost = fbm3(np.stack([sp.x * 0.18, sp.y * 0.18, fid.astype(np.float64)], -1), 66, 2)
    shade = shade + 0.18 * (frost - 0.5)
    # bright where two facets meet
    pad = np.pad(fid, 1, mode="edge")
    ridge = (pad[1:-1, 2:] != fid) | (pad[2:, 1:-1] != fid)
    shade = np.where(ridge, shade + 0.2, shade)
    sp.paint(body, sp.ramp("ice", shade))
    sp.paint(sp.outline_of(body), sp.ramp("ice", np.full(sp.x.shape, 0.06)))
    for _ in range(7):
        x, y = int(rng.uniform(c - 28, c + 28)), int(rng.uniform(c - 24, c + 24))
        if body[y, x]:
            sp.dot(x, y, (0.9, 0.97, 1.0))
    return sp.rgba


def obj_beacon():
    sp = Sprite()
    c = OBJ / 2
    dx, dy = sp.x - c, sp.y - (c + 8)
    r = np.sqrt(dx * dx + dy * dy)
    # a thin ring around the body
    ring = (np.abs(((dx / 26) ** 2 + (dy / 9) ** 2) - 1) < 0.16)
    back = ring & (dy < 0)
    front = ring & (dy >= 0)
    sp.paint(back, sp.ramp("metal", np.full(r.shape, 0.3)))
    # fins
    for fx in (-1, 1):
        fin = sp.polygon_mask([(c + fx * 6, c + 10), (c + fx * 18, c + 28), (c + fx * 6, c + 20)])
        sp.paint(fin, sp.ramp("metal", np.full(r.shape, 0.45 - 0.15 * fx)))
    # octagonal body
    body = (np.abs(dx) + np.abs(dy) * 0.55 <= 14) & (np.abs(dx) <= 11) & (np.abs(dy) <= 16)
    shade = 0.55 - 0.025 * dx - 0.012 * dy
    band = np.abs(dy) < 2
    shade = np.where(band, shade - 0.25, shade)
    sp.paint(body, sp.ramp("metal", shade))
    sp.paint(sp.outline_of(body), sp.ramp("metal", np.full(r.shape, 0.12)))
    sp.paint(front, sp.ramp("metal", 0.6 - 0.02 * dx))
    # the mast and its lamp
    mast = (np.abs(sp.x - c) < 1.1) & (sp.y < c - 6) & (sp.y > c - 36)
    sp.paint(mast, sp.ramp("metal", np.full(r.shape, 0.55)))
    sp.paint((np.abs(sp.x - c) < 4) & (np.abs(sp.y - (c - 22)) < 1), sp.ramp("metal", np.full(r.shape, 0.45)))
    sp.glow(c, c - 40, 20, CYAN, 0.5, levels=5)
    sp.glow(c, c - 40, 8, (0.7, 0.97, 1.0), 0.85, levels=3)
    lamp = ((sp.x - c) ** 2 + (sp.y - (c - 40)) ** 2) <= 6.5
    sp.paint(lamp, (0.9, 1.0, 1.0))
    # two small status lights on the body
    sp.dot(int(c - 5), int(c + 8), CYAN)
    sp.dot(int(c + 4), int(c + 8), (1.0, 0.7, 0.35))
    return sp.rgba


def obj_ring_fragment():
    sp = Sprite()
    rng = np.random.default_rng(608)
    cx, cy, rc = 140.0, 140.0, 100.0
    dx, dy = sp.x - cx, sp.y - cy
    r = np.sqrt(dx * dx + dy * dy)
    ang = np.degrees(np.arctan2(dy, dx))  # image-space angle
    a0, a1 = -166.0, -104.0
    notches = rng.uniform(-5, 5, 16)
    jag = np.interp(r, np.linspace(rc - 20, rc + 20, 16), notches)
    seg = (ang > a0 + jag) & (ang < a1 + jag)
    t = (r - rc) / 11.0
    band = seg & (np.abs(t) <= 1)
    lip = seg & (t > 1) & (t <= 1.5)
    # the inner face (towards the ring's centre) is lit, the outer one dark
    shade = 0.55 - 0.3 * t
    panels = np.mod(ang, 6) < 0.6
    shade = np.where(panels, shade - 0.2, shade)
    groove = np.abs(t) < 0.12
    shade = np.where(groove, 0.2, shade)
    sp.paint(lip, sp.ramp("metal", np.full(r.shape, 0.25)))
    sp.paint(band, sp.ramp("metal", shade))
    # lights along the groove
    for a in np.arange(a0 + 4, a1 - 2, 6):
        ra = math.radians(a + 3)
        x, y = int(cx + math.cos(ra) * rc), int(cy + math.sin(ra) * rc)
        on = rng.uniform() < 0.6
        sp.dot(x, y, CYAN if on else (0.1, 0.12, 0.16), 0.85 if on else 1.0)
    # a cable and bits hanging from the broken ends
    for a in (a0 + 2, a1 - 2):
        ra = math.radians(a)
        x0, y0 = cx + math.cos(ra) * (rc - 8), cy + math.sin(ra) * (rc - 8)
        pts = [(x0, y0)]
        for k in range(5):
            pts.append((pts[-1][0] + rng.uniform(-3, 3) - 2, pts[-1][1] + rng.uniform(1, 4)))
        sp.paint(sp.line_mask(pts, 1), sp.ramp("metal", np.full(r.shape, 0.35)))
    return sp.rgba


def obj_moonlet():
    sp = Sprite()
    rng = np.random.default_rng(609)
    c = OBJ / 2
    rad = 42.0
    dx, dy = (sp.x - c) / rad, -(sp.y - c) / rad
    rr = np.sqrt(dx * dx + dy * dy)
    mask = rr <= 1
    nz = np.sqrt(np.clip(1 - rr * rr, 0, 1))
    p = np.stack([dx, dy, nz], -1)
    lam = dx * LIGHT2D[0] + dy * LIGHT2D[1] + nz * LIGHT2D[2]
    v, a = noise_craters(p, rng, mask, 45, 0.06, 0.3, 321, 0.25)
    tone = np.where(a > 0, (v - 0.82) * 0.9, 0.0)
    shade = 0.12 + 0.85 * np.clip(lam, 0, 1) + tone * np.clip(lam + 0.3, 0, 1)
    shade = np.where(lam < 0.02, 0.02, shade)
    sp.paint(mask, sp.ramp("moon", shade, spread=0.5))
    return sp.rgba


OBJECTS = [
    ("derelict station", obj_derelict_station),
    ("asteroid cluster", obj_asteroid_cluster),
    ("comet", obj_comet),
    ("satellite", obj_satellite),
    ("wreck", obj_wreck),
    ("ice rock", obj_ice_rock),
    ("beacon", obj_beacon),
    ("ring fragment", obj_ring_fragment),
    ("moonlet", obj_moonlet),
]


def haze(rgba, amount=0.16, tone=(0.1, 0.14, 0.27)):
    """Pushes a distant object's colours towards the deep-space blue."""
    out = rgba.copy()
    out[..., :3] = rgba[..., :3] * (1 - amount) + np.array(tone) * amount
    return out


# --------------------------------------------------------------------------
# Set pieces: the station's home planet and the title screen's galaxy
# --------------------------------------------------------------------------

def make_station_planet(n=512):
    """A blue ocean world with continents, ice caps, cloud bands and a lit
    limb, lit from the upper left as it is seen (the game draws non-rotating
    layers turned 180 degrees, so the image is stored turned)."""
    radius = n * 0.42
    g = planet_geometry(n, radius)
    dith = dither_grid(n, n)
    tilt = rotation_matrix(0.35, 0.8, 0.15)
    p = _body_points(g, tilt)
    inside = g["inside"]
    ocean = np.array((0.12, 0.25, 0.46))
    ocean_deep = np.array((0.08, 0.16, 0.34))
    land_lo = np.array((0.26, 0.36, 0.26))
    land_hi = np.array((0.46, 0.44, 0.32))
    ice = np.array((0.82, 0.9, 0.96))
    h = fbm3(p * 1.7, 404, 6)
    t = _cut(h, inside, 0.34)
    shelf = _cut(h, inside, 0.46)
    col = np.where((h > shelf)[..., None], ocean, ocean_deep)
    up = np.clip((h - t) / max(1e-6, h[inside].max() - t), 0, 1)
    land = h > t
    col = np.where(land[..., None], land_lo + (land_hi - land_lo) * posterize(up, 3, dith, 0.4)[..., None], col)
    lat, lon = _latlon(p)
    cap = np.abs(lat) + 0.2 * (fbm3(p * 4, 405, 3) - 0.5) > 1.2
    col = np.where(cap[..., None], ice, col)
    cv, ca = noise_clouds(p, 406, inside, 0.26)
    cloud_col = np.where((cv > 0.9)[..., None], 0.72, 0.56) * np.array((0.9, 0.95, 1.0))
    col = np.where((ca > 0)[..., None], col * 0.35 + cloud_col * 0.65, col)
    # light from the upper left (as seen): terminator and a bright limb
    L = np.array([-0.62, 0.55, 0.56])
    L /= np.linalg.norm(L)
    d = g["normal"] @ L
    shade = posterize(smoothstep(-0.3, 0.45, d), 6, dith, 0.2)
    col = col * (0.12 + 0.88 * shade[..., None])
    rim = np.clip(d, 0, 1) * (1 - g["normal"][..., 2]) ** 2
    col = col + np.array((0.45, 0.75, 1.0)) * posterize(np.clip(rim * 1.4, 0, 1), 4, dith, 0.2)[..., None] * 0.5
    col = np.where(g["edge"][..., None], col * 0.7, col)
    rgba = np.zeros((n, n, 4))
    rgba[..., :3] = np.clip(col, 0, 1)
    rgba[..., 3] = inside
    # atmosphere: a thin glow hugging the lit limb
    out = (g["r"] - 1.0) * radius
    rd = (g["dx"] * L[0] + g["dy"] * L[1]) / np.maximum(g["r"], 1e-6)
    glow = (out > 0) & (out < 10) & (rd > -0.2)
    ga = posterize(np.clip((rd + 0.2) / 1.2, 0, 1) * np.clip(1 - out / 10, 0, 1), 4, dith, 0.3) * 0.6
    rgba[..., :3] = np.where(glow[..., None], np.array((0.5, 0.8, 1.0)), rgba[..., :3])
    rgba[..., 3] = np.where(glow, ga, rgba[..., 3])
    return rgba[::-1, ::-1]


def make_galaxy(n=256):
    """A faint spiral galaxy seen at a slant: a warm core, two blue arms."""
    rng = np.random.default_rng(81)
    yy, xx = np.mgrid[0:n, 0:n].astype(np.float64) + 0.5
    x = (xx - n / 2) / (n / 2)
    y = (yy - n / 2) / (n / 2)
    tilt = 0.5
    ca, sa = math.cos(0.5), math.sin(0.5)
    u = x * ca + y * sa
    v = (-x * sa + y * ca) / tilt
    r = np.sqrt(u * u + v * v)
    th = np.arctan2(v, u)
    arms = np.cos(2 * th - 6.0 * np.log(r + 0.06)) * 0.5 + 0.5
    clump = spectral_noise(n, rng, beta=2.2, low=6, high=n / 3)
    disc = np.exp(-r * 3.2)
    arm_light = disc * arms ** 3 * (0.6 + 0.8 * clump)
    core = np.exp(-(r / 0.12) ** 2)
    a = np.clip(0.9 * arm_light + 0.95 * core + 0.15 * disc, 0, 1) * (r < 1.0)
    col = np.array((0.62, 0.72, 1.0)) * (1 - core[..., None]) + np.array((1.0, 0.9, 0.74)) * core[..., None]
    canvas = np.zeros((n, n, 4))
    canvas[..., :3] = col
    canvas[..., 3] = a * 0.85
    # a sprinkle of bright knots along the arms
    for _ in range(90):
        px, py = rng.integers(0, n, 2)
        if arm_light[py, px] > 0.25 and rng.uniform() < 0.6:
            canvas[py, px, 3] = min(1.0, canvas[py, px, 3] + 0.35)
            canvas[py, px, :3] = (0.85, 0.92, 1.0)
    return canvas


# --------------------------------------------------------------------------
# Nebulae (seamless, opaque: the deepest layer, the sky's own colour)
# --------------------------------------------------------------------------

NEBULA_SIZE = 1024

# name: (seed, base, dim, mid, bright, second hue, light colour for planets)
NEBULAE = {
    "nebulaViolet": (11, (5, 6, 18), (40, 22, 74), (98, 50, 140), (214, 140, 222), (26, 54, 120),
                     (0.92, 0.8, 1.0)),
    "nebulaTeal": (12, (3, 9, 17), (10, 46, 62), (28, 108, 118), (150, 236, 222), (24, 34, 92),
                   (0.75, 1.0, 0.96)),
    "nebulaEmber": (13, (9, 5, 12), (62, 18, 30), (136, 52, 40), (236, 160, 96), (66, 24, 80),
                    (1.0, 0.8, 0.62)),
    "nebulaAzure": (14, (4, 7, 20), (16, 30, 82), (40, 88, 170), (170, 214, 255), (62, 30, 104),
                    (0.74, 0.86, 1.0)),
    "nebulaVerdant": (15, (4, 9, 12), (14, 44, 40), (40, 104, 82), (150, 218, 168), (18, 56, 84),
                      (0.82, 1.0, 0.78)),
    "nebulaTitle": (16, (5, 5, 19), (44, 22, 82), (86, 54, 160), (236, 150, 210), (18, 70, 112),
                    (1.0, 0.84, 0.94)),
    "nebulaStation": (17, (4, 8, 20), (12, 30, 62), (30, 70, 120), (130, 200, 230), (30, 26, 80),
                      (0.8, 0.92, 1.0)),
}


def percentile_map(field):
    """Replaces each value by its rank (0..1): every field gets the same spread."""
    flat = field.ravel()
    order = np.argsort(flat, kind="stable")
    ranks = np.empty(flat.size)
    ranks[order] = np.linspace(0.0, 1.0, flat.size)
    return ranks.reshape(field.shape)


def make_nebula(seed, base, dim, mid, bright, second, coverage=0.6, gain=0.78):
    """Soft, wispy clouds over a dark base; opaque and seamless."""
    n = NEBULA_SIZE
    rng = np.random.default_rng(seed)
    big = spectral_noise(n, rng, beta=3.3, low=1, high=n / 8, stretch=2.2, angle=rng.uniform(0, np.pi))
    wx = (spectral_noise(n, rng, beta=3.0, low=1, high=n / 16) - 0.5) * n * 0.12
    wy = (spectral_noise(n, rng, beta=3.0, low=1, high=n / 16) - 0.5) * n * 0.12
    cloud = percentile_map(warp_wrap(big, wx, wy))
    density = smoothstep(1.0 - coverage - 0.1, 1.0, cloud) ** 1.6
    # brightness varies inside the clouds; finer warped texture gives wisps
    inner = percentile_map(warp_wrap(spectral_noise(n, rng, beta=3.2, low=3, high=n / 12), wx * 0.5, wy * 0.5))
    fine = warp_wrap(spectral_noise(n, rng, beta=2.4, low=12, high=n / 6), wx * 0.3, wy * 0.3)
    density = density * (0.55 + 0.45 * inner) * (0.95 + 0.1 * (fine - 0.5) * 2)
    # a soft glow around the clouds, so their edges fade out
    density = np.maximum(density, 0.8 * blur_wrap(density, n / 48))
    # dark dust lanes cutting through
    lane_src = warp_wrap(spectral_noise(n, rng, beta=3.2, low=1, high=n / 12), -wy, wx)
    lanes = blur_wrap(smoothstep(0.82, 0.97, 1.0 - np.abs(2.0 * lane_src - 1.0)), 4.0)
    density = np.clip(density * (1.0 - 0.55 * lanes) * 1.25, 0, 1)
    hue = smoothstep(0.25, 0.75, percentile_map(spectral_noise(n, rng, beta=3.6, low=1, high=n / 12)))
    base, dim, mid, bright, second = (np.array(c) / 255.0 for c in (base, dim, mid, bright, second))
    d = density[..., None]
    col = base + (dim - base) * smoothstep(0.0, 0.45, d)
    col = col + (mid - dim) * smoothstep(0.35, 0.85, d)
    col = col + (bright - mid) * smoothstep(0.75, 1.0, d) * 0.42
    # a second hue drifting through the thinner parts
    wash = hue[..., None] * smoothstep(0.03, 0.4, d) * (1.0 - smoothstep(0.5, 0.9, d))
    col = col * (1.0 - 0.6 * wash) + second * 0.6 * wash
    # keep the sky calm: everything above the base colour is toned down
    col = base + (col - base) * gain
    rgba = np.ones((n, n, 4))
    rgba[..., :3] = np.clip(col, 0, 1)
    return rgba


# --------------------------------------------------------------------------
# Star fields and dust (seamless, transparent: laid over the nebula)
# --------------------------------------------------------------------------

STAR_COLOURS = [  # (weight, rgb)
    (50, (1.0, 1.0, 1.0)),
    (24, (0.76, 0.86, 1.0)),
    (14, (1.0, 0.94, 0.8)),
    (8, (1.0, 0.78, 0.58)),
    (4, (1.0, 0.62, 0.56)),
]

# shapes as (dx, dy, relative alpha)
STAR_DOT = [(0, 0, 1.0)]
STAR_PLUS = [(0, 0, 1.0), (1, 0, 0.32), (-1, 0, 0.32), (0, 1, 0.32), (0, -1, 0.32)]
STAR_GLINT = [(0, 0, 1.0), (1, 0, 0.55), (-1, 0, 0.55), (0, 1, 0.55), (0, -1, 0.55),
              (2, 0, 0.22), (-2, 0, 0.22), (0, 2, 0.22), (0, -2, 0.22),
              (1, 1, 0.14), (-1, 1, 0.14), (1, -1, 0.14), (-1, -1, 0.14)]
STAR_SPARKLE = STAR_GLINT + [(3, 0, 0.09), (-3, 0, 0.09), (0, 3, 0.09), (0, -3, 0.09)]


class Canvas:
    """Premultiplied RGBA accumulation with wrap-around, for seamless stamps."""

    def __init__(self, size):
        self.size = size
        self.rgb = np.zeros((size, size, 3))
        self.a = np.zeros((size, size))

    def stamp(self, x, y, shape, alpha, rgb):
        for dx, dy, k in shape:
            xx, yy = (x + dx) % self.size, (y + dy) % self.size
            a = alpha * k
            if a > self.a[yy, xx]:  # the brighter star wins a shared texel
                self.a[yy, xx] = a
                self.rgb[yy, xx] = np.array(rgb) * a

    def soft(self, x, y, radius, alpha, rgb):
        """A small gaussian blob (for out-of-focus dust), added."""
        r = int(math.ceil(radius * 2.5))
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                fx, fy = x - math.floor(x), y - math.floor(y)
                d2 = (dx - fx + 0.5) ** 2 + (dy - fy + 0.5) ** 2
                a = alpha * math.exp(-d2 / (2 * radius * radius))
                if a < 0.004:
                    continue
                xx, yy = (int(math.floor(x)) + dx) % self.size, (int(math.floor(y)) + dy) % self.size
                old = self.a[yy, xx]
                self.a[yy, xx] = old + a * (1 - old)
                self.rgb[yy, xx] = self.rgb[yy, xx] * (1 - a) + np.array(rgb) * a

    def rgba(self, bleed_rgb=None):
        out = np.zeros((self.size, self.size, 4))
        a = np.clip(self.a, 0, 1)
        safe = np.maximum(a, 1e-9)[..., None]
        out[..., :3] = np.where(a[..., None] > 0, self.rgb / safe, 0.0)
        out[..., 3] = a
        if bleed_rgb is not None:
            out = bleed(out, bleed_rgb)
        return np.clip(out, 0, 1)


def pick_colour(rng):
    weights = np.array([w for w, _ in STAR_COLOURS], dtype=np.float64)
    return STAR_COLOURS[rng.choice(len(STAR_COLOURS), p=weights / weights.sum())][1]


def make_stars(size, seed, count, lo, hi, shapes, clump=1.5, band=0.0):
    """`count` stars scattered with a clumpy, seamless density; brightness
    between lo and hi, most of them dim. shapes: list of (weight, shape)."""
    rng = np.random.default_rng(seed)
    density = spectral_noise(size // 4, rng, beta=3.0, low=1, high=size // 16)
    if band > 0:
        density = density * (1 - band) + band * spectral_noise(size // 4, rng, beta=3.5, low=1, high=8,
                                                                 stretch=3.0, angle=rng.uniform(0, np.pi))
    density = density ** clump
    density /= density.max()
    canvas = Canvas(size)
    weights = np.array([w for w, _ in shapes], dtype=np.float64)
    placed = 0
    while placed < count:
        x, y = int(rng.integers(size)), int(rng.integers(size))
        if rng.uniform() > 0.15 + 0.85 * density[y // 4, x // 4]:
            continue
        b = lo + (hi - lo) * rng.uniform() ** 2.4
        shape = shapes[rng.choice(len(shapes), p=weights / weights.sum())][1]
        canvas.stamp(x, y, shape, b, pick_colour(rng))
        placed += 1
    return canvas.rgba()


def make_dust(size, seed, count, lo, hi, radius, rgb, streaks=0.0):
    """Soft motes for the near dust layers (drawn with smooth filtering)."""
    rng = np.random.default_rng(seed)
    canvas = Canvas(size)
    for _ in range(count):
        x, y = rng.uniform(0, size), rng.uniform(0, size)
        a = lo + (hi - lo) * rng.uniform() ** 2.0
        r = radius * rng.uniform(0.7, 1.5)
        if rng.uniform() < streaks:
            ang = rng.uniform(0, 2 * np.pi)
            for t in np.linspace(-1.5, 1.5, 7):
                canvas.soft(x + t * r * math.cos(ang), y + t * r * math.sin(ang), r * 0.6, a * 0.5, rgb)
        else:
            canvas.soft(x, y, r, a, rgb)
    return canvas.rgba(bleed_rgb=rgb)


# --------------------------------------------------------------------------
# Grids and washes (station grid backdrop, level-select map)
# --------------------------------------------------------------------------

CYAN = (0x35 / 255.0, 0xD6 / 255.0, 0xE8 / 255.0)


def _periodic_dist(coord, period):
    """Distance from each coordinate to the nearest multiple of period."""
    m = np.mod(coord, period)
    return np.minimum(m, period - m)


def make_grid(size, cells, major_alpha, minor_alpha, major_width, minor_width, dashed=False, ticks=False,
              crosses=True):
    """One seamless tile of a grid: major lines on the tile border, `cells`
    minor cells per side. Lines are white-cyan with soft edges (drawn with
    smooth filtering); the layer's tint sets the final strength."""
    yy, xx = np.mgrid[0:size, 0:size].astype(np.float64) + 0.5
    minor = size / cells

    def line(dist, width):
        return np.clip(width / 2.0 + 0.5 - dist, 0.0, 1.0)

    dx_major, dy_major = _periodic_dist(xx, size), _periodic_dist(yy, size)
    dx_minor, dy_minor = _periodic_dist(xx, minor), _periodic_dist(yy, minor)
    a_major = np.maximum(line(dx_major, major_width), line(dy_major, major_width)) * major_alpha
    mx, my = line(dx_minor, minor_width), line(dy_minor, minor_width)
    if dashed:
        # dotted minor lines: short dashes along their length
        mx = mx * (np.mod(yy, 8) < 4)
        my = my * (np.mod(xx, 8) < 4)
    a_minor = np.maximum(mx, my) * minor_alpha
    alpha = np.maximum(a_major, a_minor)
    if ticks:
        # small ticks across the major lines at every quarter of a minor cell
        tick_step = minor / 4
        tx = line(_periodic_dist(xx, tick_step), 1.0) * (dy_major < 3.5)
        ty = line(_periodic_dist(yy, tick_step), 1.0) * (dx_major < 3.5)
        alpha = np.maximum(alpha, np.maximum(tx, ty) * major_alpha * 0.8)
    if crosses:
        # small bright crosses where minor lines meet
        cross = (((dx_minor < 0.5 + minor_width) & (dy_minor < 4.5))
                 | ((dy_minor < 0.5 + minor_width) & (dx_minor < 4.5)))
        alpha = np.maximum(alpha, cross * min(1.0, minor_alpha * 2.2))
        big = (((dx_major < 0.5 + major_width) & (dy_major < 9.5))
               | ((dy_major < 0.5 + major_width) & (dx_major < 9.5)))
        alpha = np.maximum(alpha, big * min(1.0, major_alpha * 1.5))
    rgba = np.zeros((size, size, 4))
    white_mix = np.clip(alpha, 0, 1)[..., None] * 0.35  # the strongest lines run paler
    rgba[..., :3] = np.array(CYAN) * (1 - white_mix) + white_mix
    rgba[..., 3] = np.clip(alpha, 0, 1)
    return rgba


def make_station_wash(size=512):
    """Opaque deep-navy backdrop with very soft cloudy variation (seamless)."""
    rng = np.random.default_rng(31)
    v = spectral_noise(size, rng, beta=3.2, low=1, high=size / 8)
    w = spectral_noise(size, rng, beta=2.4, low=4, high=size / 4)
    t = 0.7 * v + 0.3 * w
    lo = np.array((6, 11, 24)) / 255.0
    hi = np.array((16, 30, 54)) / 255.0
    rgba = np.ones((size, size, 4))
    rgba[..., :3] = lo + (hi - lo) * smoothstep(0.2, 0.9, t)[..., None]
    return rgba


def make_map_wash(size=512):
    """Translucent navy for the level-select map: darker towards the rim, so
    the middle of the map (where the stations are) stays clearest."""
    yy, xx = np.mgrid[0:size, 0:size].astype(np.float64) + 0.5
    r = np.sqrt((xx - size / 2) ** 2 + (yy - size / 2) ** 2) / (size / 2)
    rgba = np.zeros((size, size, 4))
    rgba[..., :3] = np.array((8, 18, 38)) / 255.0
    rgba[..., 3] = 0.42 + 0.4 * smoothstep(0.25, 0.75, r)
    return rgba


# --------------------------------------------------------------------------
# Background archetypes (data/Entities/Backgrounds, one file each)
# --------------------------------------------------------------------------

# Scroll factors of the screen-covering layers. A repeating layer's texture
# moves across the screen at about 1.41 x texFactor of the camera's speed
# (its quad spans the screen diagonal at the widest zoom while one texture
# width is scrolled per max(W, H) x zoomMax of travel), so these keep every
# sky layer slower than the world, from the far nebula to the near dust.
TEX_NEBULA = 0.02
TEX_FOG = 0.35

# A grid layer follows the camera times this factor: its cells then drift at
# half the world's speed (the grid's own scroll adds 1.41 x the camera's move).
GRID_DEPTH_FACTOR = 1.91421


def texture_ref(name, pixel_art=True, cols=1, rows=1):
    return {"filename": ASSET_PREFIX + name, "cols": cols, "rows": rows, "pixelArt": pixel_art}


def layer(image, name, tint=(1.0, 1.0, 1.0, 1.0), size_bounds=(0.0, 0.0), pos_bounds=(0.0, 0.0),
          cam_factor=1.0, tex_factor=1.0, cam_multiplier=True, random_rotation=False, repeat=False,
          covers_screen=False, follows_camera=False, parallax=False):
    return {
        "image": image,
        "tint": [float(v) for v in tint],
        "sizeBounds": [float(v) for v in size_bounds],
        "posBounds": [float(v) for v in pos_bounds],
        "camFactor": float(cam_factor),
        "texFactor": float(tex_factor),
        "camFactorIsMultiplier": cam_multiplier,
        "texFactorIsMultiplier": True,
        "doesRandomRotation": random_rotation,
        "doesRepeat": repeat,
        "isActive": True,
        "coversScreen": covers_screen,
        "followsCamera": follows_camera,
        "doesParallax": parallax,
        "name": name,
    }


def sky(image, name, tex_factor, tint=(1.0, 1.0, 1.0, 1.0)):
    """A layer that covers the screen and scrolls its texture with the camera."""
    return layer(image, name, tint=tint, tex_factor=tex_factor, repeat=True, covers_screen=True,
                 follows_camera=True)


def nebula_layer(name):
    light = NEBULAE[name][6]
    image = {"nebula": {"nebulaTexture": texture_ref(name + ".png", pixel_art=False),
                        "lightColor": [float(light[0]), float(light[1]), float(light[2]), 1.0]}}
    return sky(image, name, TEX_NEBULA)


# Star and dust layers are tiled: drawn as a grid whose cell is one whole texture, so one
# texel stays about one world unit wide however far the camera zooms out (a plain
# repeating layer stretches its one texture over the whole widest view). A tiled layer
# that follows the camera times k moves across the screen at (1 + sqrt(2) - k) of the
# world's pace: k = 1 + sqrt(2) - pace.
PACE_STARS_FAR = 0.04
PACE_STARS_MID = 0.1
PACE_STARS_NEAR = 0.2
PACE_MOTES = 0.7
PACE_FIELD_DUST = 0.85


def tiled(texture, name, pixel_size, pace, tint=(1.0, 1.0, 1.0, 1.0), pixel_art=True):
    image = {"grid": {"gridTexture": texture_ref(texture, pixel_art=pixel_art), "gridPixelSize": pixel_size}}
    return layer(image, name, tint=tint, cam_factor=1.0 + math.sqrt(2.0) - pace, repeat=True,
                 covers_screen=True, follows_camera=True, parallax=True)


def star_layers(names=("starsFar", "starsMid", "starsNear")):
    paces = {"starsFar": PACE_STARS_FAR, "starsMid": PACE_STARS_MID, "starsNear": PACE_STARS_NEAR}
    return [tiled(n + ".png", n, 2048, paces[n]) for n in names]


def galaxy_layer(pos_bounds, size_bounds, cam_factor):
    return layer({"texture": texture_ref("galaxySpiral.png", pixel_art=False)}, "Galaxy",
                 size_bounds=size_bounds, pos_bounds=pos_bounds, cam_factor=cam_factor,
                 cam_multiplier=False, random_rotation=True, parallax=True)


def grid_layer(texture, pixel_size, tint):
    image = {"grid": {"gridTexture": texture_ref(texture, pixel_art=False), "gridPixelSize": pixel_size}}
    return layer(image, "Grid", tint=tint, cam_factor=GRID_DEPTH_FACTOR, repeat=True, covers_screen=True,
                 follows_camera=True, parallax=True)


def fog_layer(rgb, tex_factor):
    return sky({"fog": {"primaryColor": [float(v) for v in rgb]}}, "Fog", tex_factor)


def archetypes():
    """Every background archetype: name -> (zLevel, layers, numPlanets,
    planetMaxRange, numObjects, objectMaxRange)."""
    return {
        # The title screen's own sky: its nebula (which also lights the
        # planets of "PlanetsBackground") and a faint far galaxy.
        "MenuBackground": (-100.0, [nebula_layer("nebulaTitle"),
                                    galaxy_layer((3400.0, 1800.0), (800.0, 1100.0), 1.0)], 0, 0.0, 0, 0.0),
        # Flight: one of five nebulae is picked per run; a far galaxy drifts by.
        "NebulaBackground": (-100.0, [nebula_layer(n) for n in
                                      ("nebulaViolet", "nebulaTeal", "nebulaEmber", "nebulaAzure",
                                       "nebulaVerdant")]
                             + [galaxy_layer((9000.0, 6000.0), (900.0, 1400.0), 1.03)], 0, 0.0, 0, 0.0),
        "StarsBackground": (-90.0, star_layers(), 0, 0.0, 0, 0.0),
        "PlanetsBackground": (-80.0, [], 12, 11000.0, 0, 0.0),
        "ObjectsBackground": (-70.0, [], 0, 0.0, 16, 9000.0),
        "FogBackground": (-60.0, [fog_layer((0.13, 0.12, 0.26), TEX_FOG),
                                  tiled("dustMotes.png", "Motes", 1024, PACE_MOTES, tint=(1.0, 1.0, 1.0, 0.8),
                                        pixel_art=False)], 0, 0.0, 0, 0.0),
        # The station on its own (the "Default" backdrop): a calm nebula, two
        # star depths and the blue home planet far below.
        "StationBackground": (-100.0, [nebula_layer("nebulaStation")] + star_layers(("starsFar", "starsMid"))
                              + [layer({"texture": texture_ref("Planets/stationPlanet.png")}, "HomePlanet",
                                       size_bounds=(1300.0, 1700.0), pos_bounds=(3000.0, 2200.0),
                                       cam_factor=1.05, cam_multiplier=False, parallax=True)], 0, 0.0, 0, 0.0),
        # The station's "Grid" backdrop: deep navy with a cyan blueprint grid.
        "StationGrid": (-100.0, [sky({"texture": texture_ref("washStation.png", pixel_art=False)}, "Wash",
                                     TEX_NEBULA),
                                 grid_layer("gridStation.png", 226, (1.0, 1.0, 1.0, 0.6))], 0, 0.0, 0, 0.0),
        # The level-select map: a translucent chart over the stars, with a grid.
        "LevelSelectGrid": (-85.0, [sky({"texture": texture_ref("washMap.png", pixel_art=False)}, "Wash",
                                        TEX_NEBULA),
                                    grid_layer("gridMap.png", 1414, (1.0, 1.0, 1.0, 0.75))], 0, 0.0, 0, 0.0),
        # Extra atmosphere while an asteroid or mine field is out there.
        "AsteroidsBackground": (-50.0, [
            tiled("dustMotes.png", "FieldHaze", 1024, PACE_MOTES * 0.9, tint=(0.85, 0.72, 0.6, 0.5),
                  pixel_art=False),
            tiled("dustField.png", "FieldDust", 1024, PACE_FIELD_DUST, tint=(0.78, 0.68, 0.58, 0.7),
                  pixel_art=False)], 0, 0.0, 0, 0.0),
        "MinesBackground": (-50.0, [
            tiled("dustMotes.png", "FieldHaze", 1024, PACE_MOTES * 0.9, tint=(1.0, 0.5, 0.36, 0.45),
                  pixel_art=False),
            tiled("dustField.png", "FieldDust", 1024, PACE_FIELD_DUST, tint=(1.0, 0.55, 0.38, 0.6),
                  pixel_art=False)], 0, 0.0, 0, 0.0),
    }


def entity_json(name, z_level, layers, num_planets, planet_range, num_objects, object_range):
    return {
        "pause": False,
        "name": name,
        "components": {
            "Transform": {"pos": [0.0, 0.0], "size": [1.0, 1.0], "rotation": 0.0},
            "Background": {
                "layers": layers,
                "numPlanets": num_planets,
                "planetMaxRange": float(planet_range),
                "numObjects": num_objects,
                "objectMaxRange": float(object_range),
            },
        },
        "zLevel": float(z_level),
        "updateLevel": 0.0,
        # the entity stays at the origin while its layers follow the camera,
        # so it must never be culled
        "alwaysRender": True,
        "isDestroyed": False,
    }


def write_archetypes():
    os.makedirs(ENTITIES, exist_ok=True)
    for name, entry in archetypes().items():
        path = os.path.join(ENTITIES, name + ".json")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(json.dumps(entity_json(name, *entry), indent=2))
        print("wrote", os.path.relpath(path, ROOT))


# --------------------------------------------------------------------------
# Preview: a small software copy of how the game draws background layers
# --------------------------------------------------------------------------

class PreviewCamera:
    def __init__(self, x, y, zoom, zoom_max):
        self.x, self.y, self.zoom, self.zoom_max = x, y, zoom, zoom_max


_TEXTURES = {}


def _load(filename):
    if filename not in _TEXTURES:
        path = os.path.join(DATA, filename)
        _TEXTURES[filename] = np.asarray(Image.open(path).convert("RGBA"), dtype=np.float64) / 255.0
    return _TEXTURES[filename]


def _sample(tex, u, v, pixel_art):
    """Samples with repeat wrapping, nearest or bilinear, at texture coords."""
    h, w = tex.shape[:2]
    if pixel_art:
        ix = np.floor(np.mod(u, 1.0) * w).astype(int) % w
        iy = np.floor(np.mod(v, 1.0) * h).astype(int) % h
        return tex[iy, ix]
    fx = np.mod(u, 1.0) * w - 0.5
    fy = np.mod(v, 1.0) * h - 0.5
    x0, y0 = np.floor(fx).astype(int), np.floor(fy).astype(int)
    tx, ty = (fx - x0)[..., None], (fy - y0)[..., None]
    x0, y0, x1, y1 = x0 % w, y0 % h, (x0 + 1) % w, (y0 + 1) % h
    top = tex[y0, x0] * (1 - tx) + tex[y0, x1] * tx
    bottom = tex[y1, x0] * (1 - tx) + tex[y1, x1] * tx
    return top * (1 - ty) + bottom * ty


def _blend(dst, rgba, tint):
    a = np.clip(rgba[..., 3] * tint[3], 0, 1)[..., None]
    return dst * (1 - a) + rgba[..., :3] * np.array(tint[:3]) * a


def _clouds(tc, t, rgb):
    """The fog shader's pattern, as drawn with alpha = density."""
    def hash2(px, py):
        return np.mod(np.sin(px * 127.1 + py * 311.7) * 43758.5453, 1.0)

    def noise(px, py):
        ix, iy = np.floor(px), np.floor(py)
        fx, fy = px - ix, py - iy
        ux, uy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a, b = hash2(ix, iy), hash2(ix + 1, iy)
        c, d = hash2(ix, iy + 1), hash2(ix + 1, iy + 1)
        return (a * (1 - ux) + b * ux) * (1 - uy) + (c * (1 - ux) + d * ux) * uy

    def fbm(px, py):
        total, amp = 0.0, 0.5
        for _ in range(5):
            total = total + amp * noise(px, py)
            px, py = px * 2.03 + 17.0, py * 2.03 + 9.0
            amp *= 0.5
        return total

    px, py = tc[..., 0] * 4.0, tc[..., 1] * 4.0
    dx, dy = t * 0.02, t * 0.013
    warp = fbm(px + dx, py + dy)
    density = smoothstep(0.35, 0.85, fbm(px + warp * 1.5 - dx, py + warp * 1.5 - dy))
    light = 0.75 + 0.25 * fbm(px * 2 + dx * 2, py * 2 + dy * 2)
    out = np.zeros(tc.shape[:-1] + (4,))
    out[..., :3] = np.array(rgb) * light[..., None]
    out[..., 3] = density
    return out


class PreviewSky:
    """The layers of one or more background archetypes, set up the way the
    game does it, and drawn for a given camera."""

    def __init__(self, names, camera, width, height, scale, seed):
        self.w, self.h, self.e = width, height, scale
        self.rng = np.random.default_rng(seed)
        self.light = (1.0, 1.0, 1.0)
        table = archetypes()
        self.layers = []
        for name in sorted(names, key=lambda n: table[n][0]):
            z, layers, num_planets, planet_range, num_objects, object_range = table[name]
            own = [dict(l) for l in layers]
            for i in range(num_planets):
                own.append(self._generated("planet", planet_range, 1.5 + 0.025 * i))
            for i in range(num_objects):
                own.append(self._generated("object", object_range, 1.5 + 0.025 * num_planets + 0.025 * i))
            nebulae = [l for l in own if "nebula" in l["image"]]
            if nebulae:
                pick = nebulae[int(self.rng.integers(len(nebulae)))]
                pick["selected"] = True
                self.light = tuple(pick["image"]["nebula"]["lightColor"][:3])
            for l in own:
                self._init(l, camera)
            self.layers += own

    def _generated(self, kind, max_range, cam_factor):
        if kind == "planet":
            image = {"planet": {"lightIndex": int(self.rng.integers(11)), "noiseIndex": int(self.rng.integers(28)),
                                "sphereIndex": int(self.rng.integers(3))}}
            colours = self.rng.uniform(0, 1, 9)
            image["planet"]["A"], image["planet"]["B"] = colours[3:6], colours[6:9]
            size = (600.0, 2500.0)
        else:
            image = {"texture": texture_ref("Objects/object%d.png" % int(self.rng.integers(0, 9)))}
            size = (200.0, 800.0)
        return layer(image, kind, size_bounds=size, pos_bounds=(max_range, max_range), cam_factor=cam_factor,
                     cam_multiplier=False, random_rotation=True, parallax=True)

    def _init(self, l, c):
        if l["doesRepeat"]:
            l["pos"] = np.array([c.x, c.y])
            l["rot"] = 180.0
            l["size"] = math.sqrt(2 * max(self.w, self.h) ** 2) * c.zoom_max
        else:
            pb = l["posBounds"]
            l["pos"] = np.array([self.rng.uniform() * pb[0] - pb[0] / 2, self.rng.uniform() * pb[1] - pb[1] / 2])
            sb = l["sizeBounds"]
            l["size"] = sb[0] + self.rng.uniform() * (sb[1] - sb[0])
            l["rot"] = self.rng.uniform() * 360 if l["doesRandomRotation"] else 180.0
        l["base"] = l["pos"].copy()

    def draw(self, c, t=20.0):
        w, h, e = self.w, self.h, self.e
        yy, xx = np.mgrid[0:h, 0:w].astype(np.float64) + 0.5
        wx = c.x + (xx - w / 2) * c.zoom / e
        wy = c.y + (h / 2 - yy) * c.zoom / e
        img = np.zeros((h, w, 3))
        for l in self.layers:
            cam = np.array([c.x, c.y])
            if l["coversScreen"]:
                l["size"] = math.sqrt(2 * max(w, h) ** 2) * c.zoom_max
            uv = np.zeros(2)
            image = l["image"]
            if l["doesRepeat"]:
                b = max(w, h) * c.zoom_max
                if "grid" in image:
                    gp = image["grid"]["gridPixelSize"]
                    uv = np.array([math.fmod(-c.x / gp, 1.0), math.fmod(c.y / gp, 1.0)])
                else:
                    uv = np.array([-c.x * l["texFactor"] / b, c.y * l["texFactor"] / b])
            if l["followsCamera"]:
                if not l["doesParallax"]:
                    pos = cam
                elif l["camFactorIsMultiplier"]:
                    pos = l["camFactor"] * cam
                else:
                    pos = cam / l["camFactor"]
            elif not l["doesParallax"]:
                pos = l["base"]
            elif l["camFactorIsMultiplier"]:
                pos = l["base"] - l["camFactor"] * cam
            else:
                pos = l["base"] + cam / l["camFactor"]
            size = l["size"]
            th = math.radians(l["rot"])
            cs, sn = math.cos(th), math.sin(th)
            ox, oy = wx - pos[0], wy - pos[1]
            lx = (cs * ox - sn * oy) / size
            ly = (sn * ox + cs * oy) / size
            inside = (np.abs(lx) <= 0.5) & (np.abs(ly) <= 0.5)
            if not inside.any():
                continue
            au, av = lx[inside] + 0.5, 0.5 - ly[inside]
            tint = l["tint"]
            sub = img[inside]
            if "texture" in image:
                ref = image["texture"]
                tex = _load(ref["filename"])
                sub = _blend(sub, _sample(tex, au + uv[0] + 1, av + uv[1] + 1, ref["pixelArt"]), tint)
            elif "nebula" in image:
                if not l.get("selected"):
                    continue
                ref = image["nebula"]["nebulaTexture"]
                sub = _blend(sub, _sample(_load(ref["filename"]), au + uv[0] + 1, av + uv[1] + 1, ref["pixelArt"]),
                             tint)
            elif "grid" in image:
                ref = image["grid"]["gridTexture"]
                g = max(w, h) / (image["grid"]["gridPixelSize"] / c.zoom_max)
                sub = _blend(sub, _sample(_load(ref["filename"]), au * g + uv[0] + 1, av * g + uv[1] + 1,
                                          ref["pixelArt"]), tint)
            elif "fog" in image:
                tc = np.stack([au + uv[0] + 1, av + uv[1] + 1], -1)
                sub = _blend(sub, _clouds(tc, t, image["fog"]["primaryColor"]), (1, 1, 1, 1))
            elif "planet" in image:
                pl = image["planet"]
                for sheet, cols, idx, colour, alpha in (
                        ("planetSpheres.png", 3, pl["sphereIndex"], pl.get("B", (0, 0, 0)), 1.0),
                        ("planetNoise.png", 28, pl["noiseIndex"], pl.get("A", (0, 0, 0)), 1.0),
                        ("planetLight.png", 11, pl["lightIndex"], self.light, 0.75)):
                    tex = _load(ASSET_PREFIX + "Planets/" + sheet)
                    sub = _blend(sub, _sample(tex, (au + idx) / cols, av, True), tuple(colour) + (alpha,))
            img[inside] = sub
        return img


PREVIEW_SCENES = [
    # title, archetypes, camera (x, y, zoom, zoomMax), seed
    ("title screen", ["MenuBackground", "StarsBackground", "PlanetsBackground", "FogBackground"],
     (0, 0, 5, 5), 3),
    ("station", ["StationBackground"], (0, 0, 1.6, 5), 4),
    ("station, zoomed out", ["StationBackground"], (0, 0, 5, 5), 4),
    ("station grid", ["StationGrid"], (0, 0, 1.2, 5), 5),
    ("level select", ["StarsBackground", "LevelSelectGrid"], (0, 0, 6, 6), 6),
    ("flight", ["NebulaBackground", "StarsBackground", "PlanetsBackground", "ObjectsBackground",
                "FogBackground"], (0, 0, 2.5, 5), 7),
    ("flight, 2000 units on", ["NebulaBackground", "StarsBackground", "PlanetsBackground",
                               "ObjectsBackground", "FogBackground"], (2000, 300, 2.5, 5), 7),
    ("flight in an asteroid field", ["NebulaBackground", "StarsBackground", "PlanetsBackground",
                                     "ObjectsBackground", "FogBackground", "AsteroidsBackground"],
     (1200, -400, 1.2, 5), 11),
    ("flight in a mine field", ["NebulaBackground", "StarsBackground", "PlanetsBackground",
                                "ObjectsBackground", "FogBackground", "MinesBackground"], (0, 0, 4, 5), 12),
]


def planet_strip(width, rows=2, seed=8):
    """Random planets as the game combines them (sphere tinted with colour B,
    detail with colour A, light with a nebula's light colour at 0.75), each
    cell at its own size over the deep-space blue."""
    rng = np.random.default_rng(seed)
    sheets = [(_load(ASSET_PREFIX + "Planets/" + f), cols) for f, cols in
              (("planetSpheres.png", 3), ("planetNoise.png", 28), ("planetLight.png", 11))]
    lights = [v[6] for v in NEBULAE.values()]
    per_row = width // (PLANET_CELL + 4)
    out = np.zeros((rows * (PLANET_CELL + 4), width, 3))
    out[...] = (0.02, 0.03, 0.08)
    for k in range(rows * per_row):
        colours = rng.uniform(0, 1, 9)
        picks = [int(rng.integers(cols)) for _, cols in sheets]
        tints = [tuple(colours[6:9]) + (1.0,), tuple(colours[3:6]) + (1.0,),
                 tuple(lights[int(rng.integers(len(lights)))]) + (0.75,)]
        cell = out[:PLANET_CELL, :PLANET_CELL].copy()
        for (tex, _), pick, tint in zip(sheets, picks, tints):
            cell = _blend(cell, tex[:, pick * PLANET_CELL:(pick + 1) * PLANET_CELL], tint)
        r, c = divmod(k, per_row)
        out[r * (PLANET_CELL + 4):r * (PLANET_CELL + 4) + PLANET_CELL,
            c * (PLANET_CELL + 4):c * (PLANET_CELL + 4) + PLANET_CELL] = cell
    return to_image(np.concatenate([out, np.ones(out.shape[:2] + (1,))], -1))


def render_scene(names, camera, seed, width=960, height=540, scale=1.0, start=(0.0, 0.0)):
    """One scene as the game would show it in a width x height window at the
    given window scale: the backgrounds start with the camera at `start`."""
    x, y, zoom, zoom_max = camera
    sky = PreviewSky(names, PreviewCamera(start[0], start[1], zoom, zoom_max), width, height, scale, seed)
    return sky.draw(PreviewCamera(x, y, zoom, zoom_max))


def render_preview(out, width=960, height=540, shrink=2):
    """Renders each preview scene (in a 960 x 540 window) into one PNG sheet,
    each scene shrunk by `shrink`."""
    tiles = []
    for title, names, camera, seed in PREVIEW_SCENES:
        img = to_image(np.concatenate([render_scene(names, camera, seed, width, height),
                                       np.ones((height, width, 1))], -1))
        tiles.append(img.resize((width // shrink, height // shrink), Image.LANCZOS))
        print("preview:", title)
    cols = 3
    tw, th = width // shrink, height // shrink
    rows = (len(tiles) + cols - 1) // cols
    strip = planet_strip(cols * (tw + 4) - 4)
    sheet = Image.new("RGBA", (cols * (tw + 4) - 4, rows * (th + 4) + strip.height), (0, 0, 0, 255))
    for i, tile in enumerate(tiles):
        r, c = divmod(i, cols)
        sheet.paste(tile, (c * (tw + 4), r * (th + 4)))
    sheet.paste(strip, (0, rows * (th + 4)))
    sheet.save(out)
    print("wrote", out)


# --------------------------------------------------------------------------
# Main
# --------------------------------------------------------------------------

def generate():
    save_png(make_planet_spheres(), "Planets/planetSpheres.png")
    save_png(make_planet_noise(), "Planets/planetNoise.png")
    save_png(make_planet_light(), "Planets/planetLight.png")
    save_png(make_station_planet(), "Planets/stationPlanet.png")
    for i, (_, draw) in enumerate(OBJECTS):
        save_png(haze(draw()), "Objects/object%d.png" % i)
    save_png(make_galaxy(), "galaxySpiral.png")
    for name, (seed, base, dim, mid, bright, second, _) in NEBULAE.items():
        save_png(make_nebula(seed, base, dim, mid, bright, second), "%s.png" % name)
    for name, args in STAR_LAYERS.items():
        save_png(make_stars(*args), "%s.png" % name)
    save_png(make_dust(1024, 61, 700, 0.08, 0.3, 0.9, (0.78, 0.86, 1.0)), "dustMotes.png")
    save_png(make_dust(1024, 62, 1100, 0.15, 0.55, 0.7, (1.0, 1.0, 1.0), streaks=0.25), "dustField.png")
    save_png(make_grid(256, 4, 0.55, 0.26, 2.2, 1.2), "gridStation.png")
    save_png(make_grid(256, 4, 0.6, 0.3, 2.0, 1.2, dashed=True, ticks=True), "gridMap.png")
    save_png(make_station_wash(), "washStation.png")
    save_png(make_map_wash(), "washMap.png")
    write_archetypes()


STAR_LAYERS = {
    # name: (size, seed, count, dimmest, brightest, shapes, clumping, band)
    "starsFar": (2048, 51, 9000, 0.16, 0.62, [(97, STAR_DOT), (3, STAR_PLUS)], 1.5, 0.5),
    "starsMid": (2048, 52, 3000, 0.3, 0.85, [(84, STAR_DOT), (16, STAR_PLUS)], 1.2, 0.0),
    "starsNear": (2048, 53, 600, 0.55, 1.0, [(50, STAR_DOT), (34, STAR_PLUS), (12, STAR_GLINT),
                                             (4, STAR_SPARKLE)], 1.0, 0.0),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="OUT.png", help="only render a preview of the finished skies")
    args = parser.parse_args()
    if args.preview:
        render_preview(args.preview)
    else:
        generate()


if __name__ == "__main__":
    main()
