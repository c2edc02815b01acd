#!/usr/bin/python3
"""Station and build HUD art: tile and tool buttons, the stats icons, the
upgrade cards, the posts around the two selector windows, the station
tutorial pages and the station's world props (the docking pad and the
tutorial's dimmer).

Run from anywhere:  /usr/bin/python3 tools/images/station_art.py
Needs Pillow (Debian package python3-pil) and ship_sheet.py beside it: the
tile icons are the tile bodies of the player's sprite sheet, drawn by the same
routines with the same seeds, so a button shows exactly the tile it builds.
The tutorial pages also paste four images the other generators write
(Cursor/CURSOR_PENCIL.png, Cursor/CURSOR_LMB_PRESSED_ERASE.png,
Cursor/CURSOR_DEFAULT.png and Icon/iconTurretBasic.png), so run
make_images.py first on a fresh checkout. Nothing here is random; PNGs are
saved without metadata, so a re-run writes byte-identical files.

The HUD draws every one of these pictures with nearest filtering at a fixed
size, so each is made at exactly that size. Smooth shapes are drawn four
times larger and averaged down; text is drawn at the final size; pixel art
(tiles, posts) is placed on whole pixels. The world props are the exception:
they are sprites in the world, smoothly filtered at whatever size the camera
gives them. Icon language: a dark navy rounded plate with a thin cyan border,
cyan line work, gold for money, green for energy, orange for warnings and red
for denial.

Files written (under data/Assets/):

| file | size | what it shows |
| --- | --- | --- |
| Icon/iconTileCargo.png | 75x75 | tile button: the cargo container tile on the plate |
| Icon/iconTileGenerator.png | 75x75 | tile button: the generator tile (green core) |
| Icon/iconTileShielding.png | 75x75 | tile button: the armour slab tile |
| Icon/iconTileBoost.png | 75x75 | tile button: the booster nozzle tile |
| Icon/iconTileTurretPort.png | 75x75 | tile button: the striped turret port tile |
| Icon/iconTileMeteor.png | 75x75 | tile button (ship editor only): the rock tile |
| Icon/iconTile*50.png | 75x75 | the six buttons above, dimmed and greyed: a tile button that is not selected |
| Icon/iconTileCargoLarge.png | 110x110 | tooltip picture: the cargo tile at twice its size in a halo of its glow |
| Icon/iconTileGeneratorLarge.png | 110x110 | the same for the generator |
| Icon/iconTileShieldingLarge.png | 110x110 | the same for the shielding (also the Burst and Spread Gun tooltips) |
| Icon/iconTileBoostLarge.png | 110x110 | the same for the booster |
| Icon/iconTileTurretPortLarge.png | 110x110 | the same for the turret port |
| Icon/iconTileControlRoomLarge.png | 110x110 | the same for the control room |
| Icon/iconToolPencil.png | 75x75 | tool button: a pencil laying a row of cells |
| Icon/iconToolRectangle.png | 75x75 | tool button: a dashed box of four cells, pointer on its corner |
| Icon/iconToolMove.png | 75x75 | tool button: four-way arrows round a block of cells |
| Icon/iconToolDelete.png | 75x75 | tool button: a waste bin |
| Icon/iconToolMirror.png | 75x75 | mirror switch: cells and their mirror image either side of a dashed axis |
| Icon/iconToolPlan.png | 75x75 | plan switch: a built cell with dashed planned cells around it |
| Icon/iconToolBuildPlan.png | 75x75 | "Build plan": planned cells turning solid and a coin |
| Icon/iconToolDesigns.png | 75x75 | the designs window: a framed picture of a small ship |
| Icon/iconTool*60.png | 75x75 | the five above when selected or on: drawn in the tool's own colour (pencil light cyan, rectangle orange, move yellow, delete red, mirror violet) on a tinted, glowing plate |
| Icon/iconMoney.png | 50x50 | stats panel: a gold coin with a dollar sign on the plate |
| Icon/iconMoneySmall.png | 30x30 | the coin alone, ink-outlined (tile tooltip, turret shop) |
| Icon/iconEnergy.png | 50x50 | stats panel: a green lightning bolt on the plate |
| Icon/iconEnergySmall.png | 30x30 | the bolt alone (tile tooltip, turret shop) |
| Icon/iconArmor.png | 30x30 | tile tooltip health: a pale steel shield |
| Icon/iconLevel.png | 50x50 | stats panel deliveries: an orange space station (ring round a mast, solar panels) |
| Icon/iconAlert.png | 50x50 | ready-button warning: an orange warning triangle with "!" |
| Icon/iconDenied.png | 50x50 | not-ready reason: a red prohibition sign |
| Icon/Upgrades/<Name>_190x100.png | 190x100 | upgrade picker card picture: plate, pictogram, word, green rank-up chevrons |
| Icon/Upgrades/<Name>_153x100.png | 153x100 | the same, narrower, for the acquired-upgrades panel |
| Prop/Scenes/Station/imageToolSelectorPosts.png | 350x10 | pixel-art ledge under the tool selector with five pylons down to the screen edge |
| Prop/Scenes/Station/imageTileSelectorPosts.png | 10x435 | the same turned on its side: ledge along the tile selector's left side, six pylons to the screen edge |
| Prop/Scenes/Station/stationDock.png | 512x512 | world prop, drawn 360 units across under the ship at the origin: the docking pad from above, a hexagonal deck in a ring, thin cyan markings (landing circle, approach chevrons, ticks) and small guide lamps; dark, see-through, transparent outside |
| Prop/Scenes/Station/transparentBlack.png | 4x4 | flat black at 60 % alpha (153): the tutorial's dimmer, stretched over the screen |
| Prop/Scenes/Tutorial/infographic_TileSelector.png | 960x510 | tutorial page 0, shown right of the tile list: arrows to each tile button with its number key, name and role; "pick a tile, paint with the left mouse" with a small ship being painted, and erasing |
| Prop/Scenes/Tutorial/infographic_Undo.png | 960x510 | tutorial page 1: Ctrl + Z = undo, Ctrl + Y = redo; before / painted / undone / redone, with the money going down, coming back and going down again |
| Prop/Scenes/Tutorial/infographic_TurretPlacement.png | 960x510 | tutorial page 2: right click a turret port, buy from the shop (money and energy), T or middle click mounts the same turret on another port |
| Prop/Scenes/Tutorial/infographic_ToolSelector_Pencil.png | 442x120 | tool tooltip: PENCIL, key Q, left-drag paints, a stroke started on a tile erases |
| Prop/Scenes/Tutorial/infographic_ToolSelector_Rectangle.png | 494x120 | tool tooltip: RECTANGLE, key W, drag a box to fill its empty cells |
| Prop/Scenes/Tutorial/infographic_ToolSelector_Move.png | 394x120 | tool tooltip: MOVE, key E, box the tiles, then drag the box |
| Prop/Scenes/Tutorial/infographic_ToolSelector_Delete.png | 589x120 | tool tooltip: DELETE, key R, drag a box to remove tiles, full refund |
| Prop/Scenes/Tutorial/infographic_ToolSelector_Mirror.png | 440x120 | mirror switch tooltip: MIRROR, key M, every edit made again across the control room's column |
| Prop/Scenes/Tutorial/infographic_ToolSelector_Plan.png | 470x120 | plan switch tooltip: PLAN, key P, the tools draw a free plan |
| Prop/Scenes/Tutorial/infographic_ToolSelector_BuildPlan.png | 470x120 | "Build plan" tooltip: BUILD PLAN, key B, buys the nearest planned tiles while money lasts |
| Prop/Scenes/Tutorial/infographic_ToolSelector_Designs.png | 470x120 | designs tooltip: DESIGNS, save the ship as a picture or make a saved or dropped one the plan |

Upgrade pictures, <Name> and the word printed on each:
ProjectileDamage "DAMAGE" (a round striking an orange burst), ProjectileSpeed
"SHOT SPEED" (a round with speed lines), TurretFireRate "FIRE RATE" (a turret
firing three rounds), ShipSpeed "SHIP SPEED" (the ship with its flame and
speed lines), TurnSpeed "TURN SPEED" (the ship inside a turning arrow),
BoostSpeed "BOOST SPEED" (a booster flame and chevrons), BoostLength
"BOOST TIME" (a booster flame and a stopwatch), BoostCooldown "COOLDOWN" (an
hourglass in a recharge arrow, a green down arrow), TileHealth "TILE HEALTH"
(a hull tile and a green plus), EnergyOutput "ENERGY" (a radiant green bolt).

The tile page lines its arrows up with the tile buttons as the HUD lays them
out (75 px buttons with 15 px padding under a 24 px heading): button centres
84 + 90.5 * i pixels below the top of the page, which the station shows
beside the list. The turret shop picture lists the first three turrets of
Configs/Turrets.json with their prices and energy as they stand there.
"""

import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # leave no cache files beside the generators
sys.path.insert(0, HERE)
import ship_sheet  # noqa: E402  (the tile bodies, so tile icons match the hull)

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "data", "Assets")
FONT_DIR = os.path.join(ASSETS, "Font")

SS = 4  # supersampling factor of every smooth drawing

# --------------------------------------------------------------------------
# Palette
# --------------------------------------------------------------------------

INK = (6, 12, 24)
NAVY = (10, 16, 32)
PLATE_TOP = (24, 38, 62)
PLATE_BOTTOM = (9, 15, 30)
CYAN = (53, 214, 232)
CYAN_PALE = (178, 244, 252)
CYAN_DEEP = (22, 96, 124)
STEEL = (128, 146, 170)
GOLD = (255, 196, 48)
GOLD_LIGHT = (255, 240, 160)
GOLD_DARK = (176, 108, 14)
GREEN = (84, 236, 108)
GREEN_LIGHT = (210, 255, 200)
GREEN_DARK = (26, 132, 56)
RED = (240, 56, 60)
RED_LIGHT = (255, 150, 140)
ORANGE = (244, 120, 1)
ORANGE_LIGHT = (255, 196, 110)
WHITE = (255, 255, 255)
TEXT = (226, 238, 246)
TEXT_DIM = (140, 164, 186)

# The build tools' colours (the selection box of each tool is drawn in it).
TOOL_COLOURS = {
    "Pencil": (104, 228, 255),
    "Rectangle": (224, 120, 1),
    "Move": (235, 255, 0),
    "Delete": (255, 52, 52),
    "Mirror": (190, 120, 255),
    "Plan": (120, 200, 255),
    "BuildPlan": (90, 240, 140),
    "Designs": (255, 190, 90),
}

# Sprite columns of the player sheet's tile bodies.
TILE_COLUMNS = {
    "Cargo": ship_sheet.CARGO,
    "Generator": ship_sheet.GENERATOR,
    "Shielding": ship_sheet.SHIELDING,
    "Boost": ship_sheet.BOOST,
    "TurretPort": ship_sheet.PORT,
    "ControlRoom": ship_sheet.CONTROL_ROOM,
    "Meteor": ship_sheet.ASTEROID,
}


# --------------------------------------------------------------------------
# Files
# --------------------------------------------------------------------------

def save_png(img, *path):
    """Writes a PNG with no extra chunks (no time, no text), so output is stable.
    Fully transparent pixels get one fixed colour so no stray data is stored."""
    full = os.path.join(ASSETS, *path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    img = img.convert("RGBA")
    r, g, b, a = img.split()
    clear = a.point(lambda v: 255 if v == 0 else 0)
    img.paste(INK + (0,), (0, 0) + img.size, clear)
    img.save(full, format="PNG", optimize=False, compress_level=9)
    print("wrote", os.path.relpath(full, ROOT), "%dx%d" % img.size)


_FONTS = {}


def font(name, size):
    paths = {
        "aldrich": "Aldrich/Aldrich-Regular.ttf",
        "bold": "Kode_Mono/static/KodeMono-Bold.ttf",
        "semi": "Kode_Mono/static/KodeMono-SemiBold.ttf",
        "pixel": "PixelOperator/PixelOperatorHB8.ttf",
    }
    key = (name, size)
    if key not in _FONTS:
        _FONTS[key] = ImageFont.truetype(os.path.join(FONT_DIR, paths[name]), size,
                                         layout_engine=ImageFont.Layout.BASIC)
    return _FONTS[key]


# --------------------------------------------------------------------------
# Colour helpers
# --------------------------------------------------------------------------

def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def rgba(c, a=255):
    return (c[0], c[1], c[2], a)


def scale_alpha(img, gain):
    r, g, b, a = img.split()
    a = a.point(lambda v: min(255, int(v * gain + 0.5)))
    return Image.merge("RGBA", (r, g, b, a))


def blur(img, radius):
    """Gaussian blur in premultiplied alpha, so transparent pixels add no dark fringe."""
    return img.convert("RGBa").filter(ImageFilter.GaussianBlur(radius)).convert("RGBA")


def tinted(img, colour):
    """The alpha of img filled with one colour."""
    out = Image.new("RGBA", img.size, rgba(colour))
    out.putalpha(img.getchannel("A"))
    return out


def over(base, layer, opacity=1.0, at=(0, 0)):
    """Composites layer over base in place (with an optional extra opacity)."""
    if opacity < 1.0:
        layer = scale_alpha(layer, opacity)
    base.alpha_composite(layer, at)
    return base


def dimmed(img, brightness=0.5, saturation=0.45):
    """The 'not selected' look of a tile button: darker and greyer."""
    r, g, b, a = img.split()
    grey = Image.merge("RGB", (r, g, b)).convert("L")
    colour = Image.blend(Image.merge("RGB", (grey, grey, grey)), Image.merge("RGB", (r, g, b)), saturation)
    colour = colour.point(lambda v: int(v * brightness + 0.5))
    out = colour.convert("RGBA")
    out.putalpha(a)
    return out


# --------------------------------------------------------------------------
# Smooth drawing: shapes are drawn SS times larger and averaged down.
# Coordinates are in output pixels (floats); a pixel's centre is at +0.5.
# --------------------------------------------------------------------------

class Sketch:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    @staticmethod
    def p(pts):
        return [(x * SS, y * SS) for (x, y) in pts]

    def new(self):
        return Sketch(self.w, self.h)

    def poly(self, pts, fill, outline=None, width=0.0):
        if outline is not None and width > 0:
            self.line(list(pts) + [pts[0]], outline, width * 2)
        self.d.polygon(self.p(pts), fill=rgba(fill) if len(fill) == 3 else fill)

    def line(self, pts, colour, width, caps=True):
        colour = rgba(colour) if len(colour) == 3 else colour
        self.d.line(self.p(pts), fill=colour, width=max(1, int(round(width * SS))), joint="curve")
        if caps:
            for (x, y) in (pts[0], pts[-1]):
                self.circle(x, y, width / 2.0, colour)

    def circle(self, cx, cy, r, fill=None, outline=None, width=0.0):
        box = [(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS]
        f = None if fill is None else (rgba(fill) if len(fill) == 3 else fill)
        o = None if outline is None else (rgba(outline) if len(outline) == 3 else outline)
        self.d.ellipse(box, fill=f, outline=o, width=int(round(width * SS)) if o else 0)

    def ring(self, cx, cy, r, width, colour):
        """A circle line of the given width centred on radius r."""
        self.circle(cx, cy, r + width / 2.0, outline=colour, width=width)

    def arc(self, cx, cy, r, a0, a1, colour, width):
        """Arc centred on radius r from angle a0 to a1 (degrees, clockwise on screen, 0 = right)."""
        ro = r + width / 2.0
        box = [(cx - ro) * SS, (cy - ro) * SS, (cx + ro) * SS, (cy + ro) * SS]
        self.d.arc(box, a0, a1, fill=rgba(colour) if len(colour) == 3 else colour, width=int(round(width * SS)))

    def rrect(self, x0, y0, x1, y1, r, fill=None, outline=None, width=0.0):
        f = None if fill is None else (rgba(fill) if len(fill) == 3 else fill)
        o = None if outline is None else (rgba(outline) if len(outline) == 3 else outline)
        self.d.rounded_rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], radius=r * SS,
                                 fill=f, outline=o, width=int(round(width * SS)) if o else 0)

    def rect(self, x0, y0, x1, y1, fill):
        self.d.rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], fill=rgba(fill) if len(fill) == 3 else fill)

    def paste(self, other, opacity=1.0):
        over(self.img, other.img, opacity)

    def image(self):
        return self.img.convert("RGBa").resize((self.w, self.h), Image.BOX).convert("RGBA")


def glow_of(img, colour, radius, strength):
    """A soft halo of the shapes in img, in one colour."""
    return scale_alpha(blur(tinted(img, colour), radius), strength)


def gradient(w, h, top, bottom):
    g = Image.new("RGBA", (1, h))
    for y in range(h):
        g.putpixel((0, y), rgba(mix(top, bottom, y / max(1, h - 1))))
    return g.resize((w, h), Image.NEAREST)


def plate(w, h, radius, accent=CYAN, tint=None, border=0.55, fill_alpha=255, top=PLATE_TOP, bottom=PLATE_BOTTOM):
    """The icon language's dark rounded plate: a navy gradient, a thin border in
    the accent colour and a faint lit line along the top edge."""
    if tint is not None:
        top, bottom = mix(top, tint, 0.22), mix(bottom, tint, 0.12)
    sk = Sketch(w, h)
    sk.rrect(0, 0, w, h, radius, fill=WHITE)
    mask = sk.image().getchannel("A")
    img = gradient(w, h, top, bottom)
    img.putalpha(mask.point(lambda v: v * fill_alpha // 255))
    rim = Sketch(w, h)
    rim.rrect(0.5, 0.5, w - 0.5, h - 0.5, radius - 0.5, outline=rgba(accent, int(255 * border)), width=1.25)
    rim.rrect(2.0, 2.0, w - 2.0, h - 2.0, radius - 2.0, outline=rgba(WHITE, 22), width=1.0)
    return over(img, rim.image())


# --------------------------------------------------------------------------
# Text (drawn at output size on top of the downsampled shapes)
# --------------------------------------------------------------------------

def text_size(text, fnt, tracking=0.0):
    if tracking == 0.0:
        l, t, r, b = fnt.getbbox(text)
        return r - l, b - t
    w = sum(fnt.getlength(ch) for ch in text) + tracking * (len(text) - 1)
    l, t, r, b = fnt.getbbox(text)
    return int(math.ceil(w)), b - t


def text(img, xy, s, fnt, colour, anchor="ls", tracking=0.0, shadow=True, alpha=255):
    """Draws s at xy (Pillow text anchors); a one-pixel ink drop shadow keeps it
    readable on any backdrop."""
    mask = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(mask)
    x, y = xy
    if tracking:
        w = text_size(s, fnt, tracking)[0]
        if anchor[0] == "m":
            x -= w / 2.0
        elif anchor[0] == "r":
            x -= w
        a = "l" + anchor[1]
        for ch in s:
            d.text((x, y), ch, font=fnt, fill=255, anchor=a)
            x += fnt.getlength(ch) + tracking
    else:
        d.text((x, y), s, font=fnt, fill=255, anchor=anchor)
    if alpha < 255:
        mask = mask.point(lambda v: v * alpha // 255)
    if shadow:
        sh = Image.new("RGBA", img.size, rgba(INK))
        sh.putalpha(mask.filter(ImageFilter.MaxFilter(3)).point(lambda v: v * 3 // 4))
        over(img, sh, at=(0, 0))
    layer = Image.new("RGBA", img.size, rgba(colour))
    layer.putalpha(mask)
    over(img, layer)
    return img


# --------------------------------------------------------------------------
# Pixel-art tiles from the ship sheet
# --------------------------------------------------------------------------

def tile_image(column):
    """A tile body exactly as on the player's sprite sheet (40x40)."""
    cv = ship_sheet.Canvas()
    pal = ship_sheet.PLAYER
    ship_sheet.BODIES[column](cv, pal, random.Random(pal.seed * 100 + column))
    return cv.to_image()


def tile_glow_colour(column):
    return tuple(int(v) for v in ship_sheet.glow_colour(ship_sheet.PLAYER, column))


def outline_piece(dirs):
    """The hull rim drawn in an empty cell next to hull cells in the given
    directions ((dx, dy), +y up), the same way as the sheet's outline pieces."""
    cv = ship_sheet.Canvas()
    pal = ship_sheet.PLAYER
    for y in range(ship_sheet.CELL):
        for x in range(ship_sheet.CELL):
            best, normal = None, (0.0, 0.0)
            for c in dirs:
                d, n = ship_sheet.box_distance(x + 0.5, y + 0.5, ship_sheet.CELL_BOX[c])
                if best is None or d < best:
                    best, normal = d, n
            if best is not None and best < ship_sheet.OUTLINE_WIDTH:
                cv.put(x, y, ship_sheet.rim_colour(pal, best, normal))
    return cv.to_image()


def ship_image(cells, pad=1):
    """A small hull: cells maps (column, row) (row downwards) to a tile name of
    TILE_COLUMNS; the rim is drawn around it like in the game. Returns the
    image and the pixel position of cell (0, 0)."""
    cell = ship_sheet.CELL
    xs = [c[0] for c in cells]
    ys = [c[1] for c in cells]
    x0, y0 = min(xs) - pad, min(ys) - pad
    cols, rows = max(xs) - x0 + 1 + pad, max(ys) - y0 + 1 + pad
    img = Image.new("RGBA", (cols * cell, rows * cell), (0, 0, 0, 0))
    cache = {}
    for (cx, cy), name in cells.items():
        col = TILE_COLUMNS[name]
        if col not in cache:
            cache[col] = tile_image(col)
        img.alpha_composite(cache[col], ((cx - x0) * cell, (cy - y0) * cell))
    for gy in range(y0, y0 + rows):
        for gx in range(x0, x0 + cols):
            if (gx, gy) in cells:
                continue
            dirs = tuple(d for d in ship_sheet.CELL_BOX if (gx + d[0], gy - d[1]) in cells)
            if dirs:
                img.alpha_composite(outline_piece(dirs), ((gx - x0) * cell, (gy - y0) * cell))
    return img, (-x0 * cell, -y0 * cell)


# --------------------------------------------------------------------------
# Tile icons
# --------------------------------------------------------------------------

def tile_icon(column, size=75, tile=60):
    """A tile body on the dark plate. The pixel art is enlarged by whole pixels
    first and then averaged to its size, so its blocks stay even."""
    img = plate(size, size, size * 0.14)
    body = tile_image(column)
    big = body.resize((tile * SS, tile * SS), Image.NEAREST)
    off = (size - tile) / 2.0
    layer = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    # a soft shadow under the tile, then the tile
    sh = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    sh.paste(Image.new("RGBA", big.size, (0, 0, 0, 200)), (int((off + 1.5) * SS), int((off + 2) * SS)))
    over(layer, blur(sh, 2.5 * SS))
    layer.alpha_composite(big, (int(off * SS), int(off * SS)))
    small = layer.convert("RGBa").resize((size, size), Image.BOX).convert("RGBA")
    return over(img, small)


def tile_icon_large(column, size=110):
    """The tooltip picture: the tile twice its sheet size (crisp), in a halo of
    its own glow colour."""
    img = plate(size, size, size * 0.12)
    glow = Sketch(size, size)
    glow.rrect(18, 18, size - 18, size - 18, 8, fill=tile_glow_colour(column))
    over(img, blur(glow.image(), 7.0), 0.55)
    body = tile_image(column).resize((80, 80), Image.NEAREST)
    off = (size - 80) // 2
    sh = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    sh.paste(Image.new("RGBA", (80, 80), (0, 0, 0, 170)), (off + 2, off + 3))
    over(img, blur(sh, 2.5))
    img.alpha_composite(body, (off, off))
    return img


# --------------------------------------------------------------------------
# Tool icons
# --------------------------------------------------------------------------

def rotate_pts(pts, cx, cy, ang):
    ca, sa = math.cos(ang), math.sin(ang)
    return [(cx + x * ca - y * sa, cy + x * sa + y * ca) for (x, y) in pts]


def draw_pencil(sk, cx, cy, length, width, line, fill, ang=-math.pi / 4, lw=2.5):
    """A pencil whose tip points down-left from (cx, cy) along ang (its axis
    runs from the tip toward the eraser)."""
    h = width / 2.0
    tip_len, ferrule, eraser = length * 0.24, length * 0.08, length * 0.13
    body_end = length - ferrule - eraser

    def seg(u0, u1, w0, w1):
        return rotate_pts([(u0, -w0), (u1, -w1), (u1, w1), (u0, w0)], cx, cy, ang)
    # outline of the whole pencil first, then the parts
    whole = rotate_pts([(0, 0), (tip_len, -h), (length, -h), (length, h), (tip_len, h)], cx, cy, ang)
    sk.poly(whole, line, outline=INK, width=lw + 1.5)
    inner = rotate_pts([(lw * 1.3, 0), (tip_len, -h + lw), (body_end, -h + lw), (body_end, h - lw),
                        (tip_len, h - lw)], cx, cy, ang)
    sk.poly(inner, fill)
    sk.poly(seg(body_end, body_end + ferrule, h, h), mix(line, WHITE, 0.35))
    sk.poly(seg(body_end + ferrule + lw * 0.5, length - lw * 0.5, h - lw, h - lw), mix(fill, line, 0.45))
    # graphite point
    sk.poly(rotate_pts([(0, 0), (tip_len * 0.42, -h * 0.42), (tip_len * 0.42, h * 0.42)], cx, cy, ang), line)
    # a stripe along the body
    sk.line(rotate_pts([(tip_len + 1, 0), (body_end - 1, 0)], cx, cy, ang), mix(fill, line, 0.5), lw * 0.6)


def tool_style(selected, tool):
    """(line colour, fill colour, highlight) of a tool pictogram."""
    if selected:
        c = TOOL_COLOURS[tool]
        return c, mix(NAVY, c, 0.32), mix(c, WHITE, 0.55)
    return mix(CYAN, CYAN_PALE, 0.15), mix(NAVY, CYAN, 0.16), CYAN_PALE


def tool_pencil(sk, line, fill, hi):
    # two painted cells and the pencil laying a third
    for i, x in enumerate((7, 20)):
        sk.rrect(x, 49, x + 12, 61, 2, fill=INK)
        sk.rrect(x + 1.5, 50.5, x + 10.5, 59.5, 1.5, fill=line if i == 0 else mix(line, fill, 0.35))
    sk.rrect(32.5, 48.5, 46.5, 62.5, 2, outline=INK, width=3.5)
    sk.rrect(33, 49, 46, 62, 2, outline=hi, width=1.5)
    draw_pencil(sk, 35.5, 51.5, 40, 13, line, fill, ang=-math.pi / 4)


def tool_rectangle(sk, line, fill, hi):
    # a dragged box (dashed) filled with four new cells, and the drag handle
    for (x, y) in ((16, 16), (30, 16), (16, 30), (30, 30)):
        sk.rrect(x, y, x + 12.5, y + 12.5, 2, fill=INK)
        sk.rrect(x + 1.5, y + 1.5, x + 11, y + 11, 1.5, fill=mix(line, fill, 0.25))
    x0, y0, x1, y1 = 9.5, 9.5, 49.5, 49.5
    dotted(sk, [(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)], line, 2.2, dash=6.0, gap=3.5)
    # the pointer dragging the corner
    arrow = [(0, 0), (0, 15), (4, 11.5), (7, 18), (9.7, 16.8), (6.6, 10.4), (11.5, 10.2)]
    pts = [(x1 + x, y1 + y) for (x, y) in arrow]
    sk.poly(pts, hi, outline=INK, width=2.0)
    sk.circle(x1, y1, 3.2, fill=line, outline=INK, width=1.2)


def tool_move(sk, line, fill, hi):
    cx, cy = 37.5, 37.5
    arm = 25.0
    for k in range(4):
        ang = k * math.pi / 2
        ex, ey = cx + arm * math.cos(ang), cy + arm * math.sin(ang)
        sk.line([(cx, cy), (ex, ey)], INK, 7.5)
    for k in range(4):
        ang = k * math.pi / 2
        ex, ey = cx + (arm + 2) * math.cos(ang), cy + (arm + 2) * math.sin(ang)
        pts = rotate_pts([(0, 0), (-11, -9), (-11, 9)], ex, ey, ang)
        sk.poly(pts, INK, outline=INK, width=2.0)
    for k in range(4):
        ang = k * math.pi / 2
        ex, ey = cx + (arm - 6) * math.cos(ang), cy + (arm - 6) * math.sin(ang)
        sk.line([(cx, cy), (ex, ey)], line, 3.5)
        tx, ty = cx + (arm + 0.5) * math.cos(ang), cy + (arm + 0.5) * math.sin(ang)
        sk.poly(rotate_pts([(0, 0), (-9.5, -7.5), (-9.5, 7.5)], tx, ty, ang), line)
    # the carried block of cells
    sk.rrect(cx - 10.5, cy - 10.5, cx + 10.5, cy + 10.5, 3, fill=INK)
    sk.rrect(cx - 8.5, cy - 8.5, cx + 8.5, cy + 8.5, 2, fill=fill, outline=hi, width=1.8)
    sk.line([(cx, cy - 7), (cx, cy + 7)], mix(line, fill, 0.3), 1.4, caps=False)
    sk.line([(cx - 7, cy), (cx + 7, cy)], mix(line, fill, 0.3), 1.4, caps=False)


def tool_delete(sk, line, fill, hi):
    cx = 37.5
    # lid and handle
    sk.rrect(cx - 6.5, 11, cx + 6.5, 19, 2.5, fill=INK)
    sk.rrect(cx - 4.5, 13, cx + 4.5, 19, 1.5, outline=line, width=2.2)
    sk.rrect(cx - 19.5, 16.5, cx + 19.5, 24.5, 2.5, fill=INK)
    sk.rrect(cx - 17.5, 18.5, cx + 17.5, 22.5, 1.5, fill=line)
    # the can
    can = [(cx - 15.5, 26), (cx + 15.5, 26), (cx + 12.5, 62), (cx - 12.5, 62)]
    sk.poly(can, line, outline=INK, width=2.0)
    inner = [(cx - 12.8, 28.5), (cx + 12.8, 28.5), (cx + 10.2, 59.5), (cx - 10.2, 59.5)]
    sk.poly(inner, fill)
    for dx in (-6.0, 0.0, 6.0):
        sk.line([(cx + dx, 32), (cx + dx * 0.85, 55.5)], hi, 2.4)


def tool_mirror(sk, line, fill, hi):
    # an L of cells and its mirror image either side of a dashed axis
    cx = 37.5
    dotted(sk, [(cx, 8), (cx, 67)], hi, 2.0, dash=5.0, gap=3.5)
    for side in (-1, 1):
        for (dx, y) in ((6, 20), (6, 34), (20, 34)):
            x = cx + dx if side > 0 else cx - dx - 12.5
            sk.rrect(x, y, x + 12.5, y + 12.5, 2, fill=INK)
            shade = line if side > 0 else mix(line, fill, 0.35)
            sk.rrect(x + 1.5, y + 1.5, x + 11, y + 11, 1.5, fill=shade)
    # the arrows that carry one half over to the other
    for side in (-1, 1):
        tip = cx + side * 27
        sk.line([(cx + side * 8, 57), (tip - side * 3, 57)], INK, 5.0)
        sk.line([(cx + side * 8, 57), (tip - side * 3, 57)], line, 2.4)
        sk.poly([(tip, 57), (tip - side * 8, 51.5), (tip - side * 8, 62.5)], line, outline=INK, width=1.4)


def ghost_cells(sk, cells, line, fill, dashed):
    """Cells of a plan: dashed outlines (planned) or solid tiles (built)."""
    for (x, y) in cells:
        if dashed:
            dotted(sk, [(x, y), (x + 13, y), (x + 13, y + 13), (x, y + 13), (x, y)], line, 1.8, dash=3.5, gap=2.5)
        else:
            sk.rrect(x, y, x + 13, y + 13, 2, fill=INK)
            sk.rrect(x + 1.5, y + 1.5, x + 11.5, y + 11.5, 1.5, fill=line)


def tool_plan(sk, line, fill, hi):
    # one built cell and the planned ones around it, drawn in dashes
    sk.rrect(31, 31, 44, 44, 2, fill=INK)
    sk.rrect(32.5, 32.5, 42.5, 42.5, 1.5, fill=mix(line, fill, 0.3))
    ghost_cells(sk, [(15, 31), (47, 31), (31, 15), (31, 47), (15, 15), (47, 47)], hi, fill, True)


def tool_build_plan(sk, line, fill, hi):
    # planned cells turning solid, left to right, and the coin that pays for them
    ghost_cells(sk, [(10, 40), (26, 40)], line, fill, False)
    ghost_cells(sk, [(42, 40), (58, 40)], hi, fill, True)
    sk.circle(37.5, 22, 10, fill=INK)
    sk.circle(37.5, 22, 8, fill=line)
    sk.line([(37.5, 16), (37.5, 28)], INK, 2.2)


def tool_designs(sk, line, fill, hi):
    # a framed picture of a small ship: a design kept as an image
    sk.rrect(12, 14, 63, 61, 4, fill=INK)
    sk.rrect(14.5, 16.5, 60.5, 58.5, 3, fill=fill, outline=line, width=2.2)
    for (x, y) in ((31, 24), (24, 37), (31, 37), (38, 37), (31, 44)):
        sk.rrect(x, y, x + 7.5, y + 7.5, 1.2, fill=INK)
        sk.rrect(x + 1, y + 1, x + 6.5, y + 6.5, 1.0, fill=hi if (x, y) == (31, 37) else line)
    # the folded corner of the file
    sk.poly([(50, 16.5), (60.5, 16.5), (60.5, 27)], INK)
    sk.poly([(52, 18), (59, 18), (59, 25)], hi)


TOOL_PICTOGRAMS = {
    "Pencil": tool_pencil,
    "Rectangle": tool_rectangle,
    "Move": tool_move,
    "Delete": tool_delete,
    "Mirror": tool_mirror,
    "Plan": tool_plan,
    "BuildPlan": tool_build_plan,
    "Designs": tool_designs,
}


def tool_icon(tool, selected, size=75):
    line, fill, hi = tool_style(selected, tool)
    if selected:
        img = plate(size, size, size * 0.14, accent=TOOL_COLOURS[tool], tint=TOOL_COLOURS[tool], border=0.9)
    else:
        img = plate(size, size, size * 0.14)
    sk = Sketch(size, size)
    TOOL_PICTOGRAMS[tool](sk, line, fill, hi)
    art = sk.image()
    if selected:
        over(img, glow_of(art, line, 4.0, 0.9))
    return over(img, art)


# --------------------------------------------------------------------------
# Stats icons
# --------------------------------------------------------------------------

def glyph_layer(w, h, s, fname, px, cx, cy, colour):
    """A text glyph drawn at supersampled size and averaged down, centred on (cx, cy)."""
    mask = Image.new("L", (w * SS, h * SS), 0)
    ImageDraw.Draw(mask).text((cx * SS, cy * SS), s, font=font(fname, int(px * SS)), fill=255, anchor="mm")
    layer = Image.new("RGBA", mask.size, rgba(colour))
    layer.putalpha(mask)
    return layer.convert("RGBa").resize((w, h), Image.BOX).convert("RGBA")


def coin(size, cx, cy, r):
    """A gold coin with an embossed dollar sign."""
    sk = Sketch(size, size)
    sk.circle(cx, cy, r + 1.4, fill=INK)
    sk.circle(cx, cy, r, fill=GOLD_DARK)
    sk.circle(cx - r * 0.06, cy - r * 0.08, r * 0.93, fill=GOLD)
    sk.circle(cx, cy, r * 0.74, fill=mix(GOLD, GOLD_DARK, 0.35))
    sk.circle(cx - r * 0.05, cy - r * 0.06, r * 0.69, fill=mix(GOLD, GOLD_LIGHT, 0.25))
    sk.arc(cx, cy, r * 0.84, 200, 250, GOLD_LIGHT, r * 0.1)
    img = sk.image()
    dollar = glyph_layer(size, size, "$", "bold", r * 1.35, cx + r * 0.04, cy + r * 0.02, GOLD_DARK)
    over(img, dollar)
    shine = glyph_layer(size, size, "$", "bold", r * 1.35, cx - r * 0.02, cy - r * 0.05, mix(GOLD_DARK, GOLD, 0.15))
    return over(img, shine)


BOLT = [(0.60, 0.00), (0.04, 0.58), (0.42, 0.58), (0.22, 1.00), (0.96, 0.36), (0.56, 0.36), (0.86, 0.00)]


def bolt(canvas, x0, y0, w, h, colour=GREEN, light=GREEN_LIGHT, dark=GREEN_DARK, ink=1.6):
    """A lightning bolt in the box (x0, y0, w, h) of a canvas of size canvas
    (a number for a square one, or (width, height))."""
    cw, ch = (canvas, canvas) if isinstance(canvas, int) else canvas
    sk = Sketch(cw, ch)
    pts = [(x0 + u * w, y0 + v * h) for (u, v) in BOLT]
    sk.poly(pts, dark, outline=INK, width=ink)
    # a lit face inset toward the top left, the unlit edge stays darker
    inset = [(x0 + u * w - w * 0.03, y0 + v * h - h * 0.02) for (u, v) in BOLT]
    cx = sum(p[0] for p in inset) / len(inset)
    cy = sum(p[1] for p in inset) / len(inset)
    inset = [(cx + (x - cx) * 0.86, cy + (y - cy) * 0.9) for (x, y) in inset]
    sk.poly(inset, colour)
    sk.line([(x0 + 0.56 * w, y0 + 0.08 * h), (x0 + 0.2 * w, y0 + 0.5 * h)], light, max(1.0, w * 0.07))
    return sk.image()


SHIELD = [(-0.5, 0.1), (-0.25, 0.02), (0.0, 0.0), (0.25, 0.02), (0.5, 0.1), (0.5, 0.42), (0.46, 0.58),
          (0.36, 0.74), (0.2, 0.88), (0.0, 1.0), (-0.2, 0.88), (-0.36, 0.74), (-0.46, 0.58), (-0.5, 0.42)]


def shield(size, cx, top, w, h, fill, light, dark):
    """A heater shield, lit on its left half, with a raised centre rib."""
    sk = Sketch(size, size)

    def pts(k):
        cy = top + h * 0.45
        return [(cx + u * w * k, cy + (v * h - h * 0.45) * k) for (u, v) in SHIELD]
    sk.poly(pts(1.0), dark, outline=INK, width=1.5)
    inner = pts(0.8)
    sk.poly(inner, fill)
    sk.poly([p for p in inner if p[0] <= cx + 0.01] + [(cx, top + h * 0.45 + (h - h * 0.45) * 0.8)], light)
    sk.line([(cx, top + h * 0.14), (cx, top + h * 0.84)], dark, max(1.2, w * 0.09), caps=False)
    return sk.image()


def station_glyph(size, cx, cy, r, colour, light, dark):
    """A space station seen from the side: a tilted ring round a central spire."""
    sk = Sketch(size, size)
    rx, ry = r, r * 0.42
    spire_w = r * 0.36

    def ellipse_ring(width, col, a0=0, a1=360):
        box = [(cx - rx - width / 2) * SS, (cy - ry - width / 2) * SS,
               (cx + rx + width / 2) * SS, (cy + ry + width / 2) * SS]
        sk.d.arc(box, a0, a1, fill=rgba(col), width=int(round(width * SS)))
    # back half of the ring, the spire, then the front half over it
    ellipse_ring(r * 0.5, INK, 180, 360)
    ellipse_ring(r * 0.26, dark, 180, 360)
    sk.line([(cx, cy - r * 1.2), (cx, cy + r * 1.05)], INK, spire_w + 2.8)
    sk.line([(cx, cy - r * 1.2), (cx, cy + r * 1.05)], colour, spire_w)
    sk.line([(cx - spire_w * 0.2, cy - r * 1.1), (cx - spire_w * 0.2, cy + r * 0.95)], light, spire_w * 0.3)
    for side in (-1, 1):
        x0 = cx + side * spire_w * 0.5
        x1 = cx + side * r * 0.78
        y0, y1 = cy - r * 1.02, cy - r * 0.7
        sk.rect(min(x0, x1) - 1.2, y0 - 1.2, max(x0, x1) + 1.2, y1 + 1.2, INK)
        sk.rect(min(x0, x1), y0, max(x0, x1), y1, CYAN_DEEP)
        sk.line([((x0 + x1) / 2, y0), ((x0 + x1) / 2, y1)], CYAN, 0.8, caps=False)
    sk.circle(cx, cy, r * 0.42, fill=INK)
    sk.circle(cx, cy, r * 0.32, fill=colour)
    sk.circle(cx - r * 0.1, cy - r * 0.1, r * 0.13, fill=light)
    ellipse_ring(r * 0.5, INK, 0, 180)
    ellipse_ring(r * 0.26, colour, 0, 180)
    ellipse_ring(r * 0.1, light, 40, 140)
    # beacon on the mast
    sk.circle(cx, cy - r * 1.3, r * 0.17, fill=INK)
    sk.circle(cx, cy - r * 1.3, r * 0.1, fill=CYAN_PALE)
    return sk.image()


def warning_triangle(size, cx, cy, r):
    sk = Sketch(size, size)
    pts = [(cx, cy - r), (cx + r * 0.98, cy + r * 0.72), (cx - r * 0.98, cy + r * 0.72)]
    sk.poly(pts, INK)
    sk.line(pts + [pts[0]], INK, r * 0.42)
    sk.line(pts + [pts[0]], ORANGE, r * 0.22)
    sk.poly(pts, ORANGE)
    inner = [(cx, cy - r * 0.62), (cx + r * 0.66, cy + r * 0.55), (cx - r * 0.66, cy + r * 0.55)]
    sk.poly(inner, GOLD)
    sk.line([(cx - r * 0.08, cy - r * 0.72), (cx - r * 0.78, cy + r * 0.55)], mix(GOLD, WHITE, 0.5), r * 0.08)
    sk.line([(cx, cy - r * 0.3), (cx, cy + r * 0.12)], INK, r * 0.2)
    sk.circle(cx, cy + r * 0.38, r * 0.12, fill=INK)
    return sk.image()


def prohibition(size, cx, cy, r, colour=RED):
    sk = Sketch(size, size)
    w = r * 0.3
    d = (r - w / 2) * 0.7071
    sk.ring(cx, cy, r - w / 2, w + 2.6, INK)
    sk.line([(cx - d, cy - d), (cx + d, cy + d)], INK, w + 2.6, caps=False)
    sk.ring(cx, cy, r - w / 2, w, colour)
    sk.line([(cx - d, cy - d), (cx + d, cy + d)], colour, w, caps=False)
    sk.arc(cx, cy, r - w * 0.3, 190, 260, RED_LIGHT, w * 0.28)
    return sk.image()


def on_plate(art, size, glow=None, glow_radius=3.0, glow_strength=0.6):
    img = plate(size, size, size * 0.15)
    if glow is not None:
        over(img, glow_of(art, glow, glow_radius, glow_strength))
    return over(img, art)


def stats_icons():
    """Every stats icon by file name."""
    return {
        "iconMoney.png": on_plate(coin(50, 25, 25, 16.5), 50, GOLD, 3.0, 0.45),
        "iconMoneySmall.png": coin(30, 15, 15, 13.0),
        "iconEnergy.png": on_plate(bolt(50, 11, 6, 28, 38), 50, GREEN, 3.0, 0.7),
        "iconEnergySmall.png": bolt(30, 4, 1, 22, 28),
        "iconArmor.png": shield(30, 15, 2.0, 25, 26, (220, 208, 224), (246, 240, 250), (112, 100, 132)),
        "iconLevel.png": on_plate(station_glyph(50, 25, 27, 15.5, ORANGE, ORANGE_LIGHT, (120, 56, 0)), 50,
                                  ORANGE, 3.0, 0.5),
        "iconAlert.png": on_plate(warning_triangle(50, 25, 26.5, 17.5), 50, ORANGE, 3.0, 0.45),
        "iconDenied.png": on_plate(prohibition(50, 25, 25, 16.5), 50, RED, 3.0, 0.55),
    }


# --------------------------------------------------------------------------
# Selector posts (pixel art, drawn 1:1 with nearest filtering)
# --------------------------------------------------------------------------

def posts(length, across, pylons, horizontal):
    """A mounting ledge along the selector window's edge and short pylons that
    hold it off the screen edge. In (u, v) terms u runs along the window edge
    and v across it, v = 0 touching the window and v = across - 1 on the
    screen edge. Light comes from the top left as on the hull."""
    m = [tuple(int(c) for c in shade) for shade in ship_sheet.PLAYER.metal]
    rim = [tuple(int(c) for c in shade) for shade in ship_sheet.PLAYER.rim]
    ink = tuple(int(c) for c in ship_sheet.PLAYER.ink)
    img = Image.new("RGBA", (length, across) if horizontal else (across, length), (0, 0, 0, 0))
    px = img.load()

    def put(u, v, c):
        if 0 <= u < length and 0 <= v < across:
            if horizontal:
                px[u, v] = rgba(c)
            else:
                px[across - 1 - v, u] = rgba(c)
    # In image space the lit side of a v-edge differs: for the horizontal strip
    # small v is up (lit); for the vertical strip small v is right (shadowed).
    lit_low_v = horizontal
    near_lit, near_dark = (m[4], m[1]) if lit_low_v else (m[1], m[4])
    # the ledge: three pixels deep along the window edge
    for u in range(length):
        put(u, 0, ink)
        put(u, 1, near_lit if lit_low_v else m[3])
        put(u, 2, m[2])
        put(u, 3, rim[1] if lit_low_v else m[3])
    for v in range(4):
        put(0, v, ink)
        put(length - 1, v, ink)
    for u in range(12, length - 12, 24):
        put(u, 2, CYAN)
        put(u + 1, 2, CYAN_DEEP)
    # pylons from the ledge to the screen edge
    step = (length - 24) / (pylons - 1)
    for i in range(pylons):
        c = int(round(12 + i * step))
        for v in range(4, across):
            foot = v >= across - 2
            half = 7 if foot else 4
            for u in range(c - half, c + half):
                if u == c - half:
                    col = m[4]
                elif u == c + half - 1:
                    col = m[0]
                else:
                    col = m[2] if not foot else m[3]
                put(u, v, col)
            put(c - half - 1, v, ink)
            put(c + half, v, ink)
        # the foot's outer face and a rivet on the strut
        for u in range(c - 7, c + 7):
            put(u, across - 1, m[1] if lit_low_v else m[3])
        put(c - 1, 5, m[4])
        put(c, 5, m[1])
        if i in (0, pylons - 1):
            put(c, 6, CYAN)
    return img


# --------------------------------------------------------------------------
# Upgrade pictograms: drawn around (cx, cy) at scale k, about 110 x 56 at k = 1
# --------------------------------------------------------------------------

def stroke(sk, pts, colour, width, ink=2.4):
    sk.line(pts, INK, width + ink)
    sk.line(pts, colour, width)


def capsule(sk, x0, x1, cy, h, body, core):
    """A bullet lying along x from x0 to x1 with a rounded nose."""
    r = h / 2.0
    sk.rrect(x0 - 1.3, cy - r - 1.3, x1 + 1.3, cy + r + 1.3, r + 1.3, fill=INK)
    sk.rrect(x0, cy - r, x1, cy + r, r, fill=body)
    sk.rrect(x0 + h * 0.3, cy - r * 0.35, x1 - h * 0.25, cy + r * 0.1, r * 0.3, fill=core)
    # the base of the round is flat: a darker band
    sk.rect(x0, cy - r, x0 + h * 0.35, cy + r, mix(body, INK, 0.45))


def flame(sk, x_root, x_tip, cy, h, outer=ORANGE, mid=GOLD, inner=(255, 250, 220)):
    """A rocket flame from its root (at the nozzle) to its tip."""
    def shape(k):
        pts = []
        n = 14
        length = x_tip - x_root
        for i in range(n + 1):
            t = i / n
            w = h / 2.0 * k * (1 - t) ** 0.7 * (0.85 + 0.15 * math.cos(t * 9))
            pts.append((x_root + length * t * k, cy - w))
        for i in range(n, -1, -1):
            t = i / n
            w = h / 2.0 * k * (1 - t) ** 0.7 * (0.85 + 0.15 * math.cos(t * 9 + 1.5))
            pts.append((x_root + length * t * k, cy + w))
        return pts
    sk.poly(shape(1.0), outer, outline=INK, width=1.2)
    sk.poly(shape(0.7), mid)
    sk.poly(shape(0.4), inner)


def ship_arrow(sk, cx, cy, size, ang, body, light):
    """The player's ship as a chevron, nose along ang."""
    pts = [(size, 0), (-size * 0.7, -size * 0.8), (-size * 0.35, 0), (-size * 0.7, size * 0.8)]
    sk.poly(rotate_pts(pts, cx, cy, ang), body, outline=INK, width=1.6)
    half = [(size, 0), (-size * 0.7, -size * 0.8), (-size * 0.35, 0)]
    sk.poly(rotate_pts(half, cx, cy, ang), light)
    sk.circle(*rotate_pts([(size * 0.15, 0)], cx, cy, ang)[0], size * 0.16, fill=INK)
    sk.circle(*rotate_pts([(size * 0.15, 0)], cx, cy, ang)[0], size * 0.1, fill=CYAN_PALE)


def arc_arrow(sk, cx, cy, r, a0, a1, colour, width):
    """An arc from a0 to a1 degrees (clockwise on screen) with an arrowhead at a1."""
    sk.arc(cx, cy, r, a0, a1, INK, width + 2.4)
    tip_ang = math.radians(a1 + 8)
    tx, ty = cx + r * math.cos(tip_ang), cy + r * math.sin(tip_ang)
    head = rotate_pts([(0, 0), (-width * 2.6, -width * 2.1), (-width * 2.6, width * 2.1)], tx, ty,
                      tip_ang + math.pi / 2)
    sk.poly(head, INK, outline=INK, width=1.3)
    sk.arc(cx, cy, r, a0, a1, colour, width)
    sk.poly(head, colour)


def burst(sk, cx, cy, r0, r1, spikes, colours, turn=0.0):
    for k, c in enumerate(colours):
        f = 1.0 - 0.3 * k
        pts = []
        for i in range(spikes * 2):
            ang = turn + i * math.pi / spikes
            r = (r1 if i % 2 == 0 else r0) * f
            pts.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
        if k == 0:
            sk.poly(pts, c, outline=INK, width=1.4)
        else:
            sk.poly(pts, c)


BULLET = (60, 200, 240)
BULLET_CORE = (225, 252, 255)


def pict_damage(sk, cx, cy):
    burst(sk, cx + 24, cy, 9, 24, 8, (ORANGE, GOLD, (255, 250, 220)), turn=0.2)
    for i, y in enumerate((-9, 9)):
        stroke(sk, [(cx - 50, cy + y), (cx - 40 + 4 * i, cy + y)], CYAN_PALE, 2.4)
    capsule(sk, cx - 36, cx + 4, cy, 15, BULLET, BULLET_CORE)


def pict_projectile_speed(sk, cx, cy):
    for y, x0, x1 in ((-13, -46, -14), (0, -54, -6), (13, -42, -14)):
        stroke(sk, [(cx + x0, cy + y), (cx + x1, cy + y)], CYAN, 3.0)
    capsule(sk, cx - 2, cx + 44, cy, 15, BULLET, BULLET_CORE)


def pict_fire_rate(sk, cx, cy):
    # a turret seen from the side, firing three rounds in quick succession
    bx = cx - 40
    sk.rrect(bx - 16, cy + 2, bx + 16, cy + 18, 3, fill=INK)
    sk.rrect(bx - 14.5, cy + 3.5, bx + 14.5, cy + 16.5, 2.5, fill=STEEL)
    sk.rect(bx - 13, cy + 4.5, bx + 13, cy + 7, mix(STEEL, WHITE, 0.4))
    sk.circle(bx, cy + 2, 12.5, fill=INK)
    sk.circle(bx, cy + 2, 11, fill=mix(STEEL, CYAN, 0.25))
    sk.rect(bx - 11, cy + 2, bx + 11, cy + 4, STEEL)
    sk.rrect(bx - 1, cy - 4.5, bx + 26, cy + 3.5, 2, fill=INK)
    sk.rrect(bx + 0.5, cy - 3, bx + 24.5, cy + 2, 1.5, fill=mix(STEEL, WHITE, 0.3))
    sk.circle(bx - 3, cy - 3, 3, fill=CYAN_PALE)
    burst(sk, bx + 28, cy - 0.5, 3, 7.5, 5, (GOLD, (255, 250, 220)))
    for i, x in enumerate((cx - 2, cx + 19, cx + 40)):
        capsule(sk, x, x + 14, cy - 0.5, 9, BULLET, BULLET_CORE)


def pict_ship_speed(sk, cx, cy):
    for y, x0, x1 in ((-18, -50, -22), (18, -50, -22), (-9, -56, -40), (9, -56, -40)):
        stroke(sk, [(cx + x0, cy + y), (cx + x1, cy + y)], CYAN, 2.4)
    flame(sk, cx - 6, cx - 40, cy, 16)
    ship_arrow(sk, cx + 12, cy, 24, 0.0, mix(STEEL, CYAN, 0.35), mix(STEEL, WHITE, 0.45))


def pict_turn_speed(sk, cx, cy):
    arc_arrow(sk, cx, cy, 23, 200, 480, CYAN, 4.0)
    ship_arrow(sk, cx, cy + 1, 13, -math.pi / 2, mix(STEEL, CYAN, 0.35), mix(STEEL, WHITE, 0.45))


def nozzle(sk, x, cy, h):
    """A booster bell seen from the side, opening to the left at x."""
    pts = [(x, cy - h / 2), (x + h * 0.55, cy - h * 0.26), (x + h * 0.55, cy + h * 0.26), (x, cy + h / 2)]
    sk.poly(pts, STEEL, outline=INK, width=1.6)
    sk.poly([(x + 1.5, cy - h / 2 + 2.5), (x + h * 0.5, cy - h * 0.22), (x + h * 0.5, cy - h * 0.08),
             (x + 1.5, cy - h * 0.2)], mix(STEEL, WHITE, 0.5))
    sk.rrect(x + h * 0.5, cy - h * 0.36, x + h * 0.9, cy + h * 0.36, 2, fill=INK)
    sk.rrect(x + h * 0.55, cy - h * 0.3, x + h * 0.85, cy + h * 0.3, 1.5, fill=mix(STEEL, CYAN, 0.3))


def chevrons(sk, x, cy, h, n, colour, gap=12.0):
    for i in range(n):
        px = x + i * gap
        stroke(sk, [(px, cy - h / 2), (px + h * 0.45, cy), (px, cy + h / 2)], colour, 4.2)


def pict_boost_speed(sk, cx, cy):
    flame(sk, cx - 12, cx - 56, cy, 26)
    nozzle(sk, cx - 14, cy, 26)
    chevrons(sk, cx + 16, cy, 26, 3, CYAN, gap=13)


def stopwatch(sk, cx, cy, r, hand_deg):
    sk.rrect(cx - 4, cy - r - 7, cx + 4, cy - r + 1, 1.5, fill=INK)
    sk.rrect(cx - 2.6, cy - r - 5.6, cx + 2.6, cy - r + 1, 1, fill=STEEL)
    sk.rrect(cx - 6.5, cy - r - 9, cx + 6.5, cy - r - 4, 1.5, fill=INK)
    sk.rrect(cx - 5, cy - r - 7.6, cx + 5, cy - r - 5.4, 1, fill=CYAN_PALE)
    sk.circle(cx, cy, r + 1.4, fill=INK)
    sk.circle(cx, cy, r, fill=CYAN)
    sk.circle(cx, cy, r - 3.2, fill=mix(NAVY, CYAN, 0.18))
    for i in range(12):
        ang = math.radians(i * 30)
        r0 = r - (8 if i % 3 == 0 else 6)
        sk.line([(cx + r0 * math.cos(ang), cy + r0 * math.sin(ang)),
                 (cx + (r - 4.5) * math.cos(ang), cy + (r - 4.5) * math.sin(ang))],
                CYAN_PALE if i % 3 == 0 else CYAN, 1.6 if i % 3 == 0 else 1.0)
    # the swept part of the dial, from twelve o'clock to the hand
    wedge = Sketch(sk.w, sk.h)
    wedge.d.pieslice([(cx - r + 5) * SS, (cy - r + 5) * SS, (cx + r - 5) * SS, (cy + r - 5) * SS],
                     -90, hand_deg - 90, fill=rgba(CYAN, 255))
    sk.paste(wedge, 0.35)
    ang = math.radians(hand_deg - 90)
    sk.line([(cx, cy), (cx + (r - 7) * math.cos(ang), cy + (r - 7) * math.sin(ang))], WHITE, 2.2)
    sk.circle(cx, cy, 2.6, fill=WHITE)


def pict_boost_length(sk, cx, cy):
    flame(sk, cx - 2, cx - 58, cy + 2, 22)
    nozzle(sk, cx - 4, cy + 2, 22)
    stopwatch(sk, cx + 30, cy + 3, 20, 250)


def hourglass(sk, cx, cy, h, w):
    top, bot = cy - h / 2, cy + h / 2
    glass = [(cx - w / 2, top + 4), (cx + w / 2, top + 4), (cx + 2, cy), (cx + w / 2, bot - 4),
             (cx - w / 2, bot - 4), (cx - 2, cy)]
    sk.poly(glass, mix(NAVY, CYAN, 0.25), outline=INK, width=1.4)
    sand_top = [(cx - w * 0.28, cy - h * 0.16), (cx + w * 0.28, cy - h * 0.16), (cx + 1.5, cy - 1), (cx - 1.5, cy - 1)]
    sk.poly(sand_top, GOLD)
    sk.line([(cx, cy), (cx, bot - 8)], GOLD, 1.6, caps=False)
    sand_bot = [(cx, bot - 12), (cx + w * 0.42, bot - 4), (cx - w * 0.42, bot - 4)]
    sk.poly(sand_bot, GOLD)
    sk.line([(cx - w / 2 + 2.5, top + 6), (cx - 3, cy - 2)], CYAN_PALE, 1.2)
    for y in (top, bot - 4):
        sk.rrect(cx - w / 2 - 4, y - 1, cx + w / 2 + 4, y + 5, 2, fill=INK)
        sk.rrect(cx - w / 2 - 2.5, y + 0.5, cx + w / 2 + 2.5, y + 3.5, 1.5, fill=CYAN)


def pict_boost_cooldown(sk, cx, cy):
    arc_arrow(sk, cx - 16, cy, 24, 300, 560, CYAN, 3.6)
    hourglass(sk, cx - 16, cy, 34, 20)
    # shorter wait: a down arrow beside it
    ax = cx + 32
    stroke(sk, [(ax, cy - 20), (ax, cy + 8)], GREEN, 5.0)
    pts = [(ax, cy + 22), (ax - 11, cy + 7), (ax + 11, cy + 7)]
    sk.poly(pts, GREEN, outline=INK, width=1.4)


def pict_tile_health(sk, cx, cy):
    # the hull tile itself is pasted in pixel art by the card; this draws the plus
    px, py = cx + 22, cy + 8
    arm, t = 14, 7.5
    for (x0, y0, x1, y1) in ((px - arm, py - t / 2, px + arm, py + t / 2), (px - t / 2, py - arm, px + t / 2, py + arm)):
        sk.rrect(x0 - 2, y0 - 2, x1 + 2, y1 + 2, 3, fill=INK)
    for (x0, y0, x1, y1) in ((px - arm, py - t / 2, px + arm, py + t / 2), (px - t / 2, py - arm, px + t / 2, py + arm)):
        sk.rrect(x0, y0, x1, y1, 2, fill=GREEN)
    sk.rrect(px - arm + 1.5, py - t / 2 + 1.2, px + arm - 1.5, py - t / 2 + 2.8, 1, fill=GREEN_LIGHT)


def pict_energy(sk, cx, cy):
    for i in range(8):
        ang = math.radians(i * 45 + 22.5)
        r0, r1 = 22, 29
        stroke(sk, [(cx + r0 * math.cos(ang), cy + r0 * math.sin(ang)),
                    (cx + r1 * math.cos(ang), cy + r1 * math.sin(ang))], GREEN, 2.6)
    sk.circle(cx, cy, 18.5, fill=INK)
    sk.circle(cx, cy, 17, fill=mix(NAVY, GREEN, 0.22))
    sk.ring(cx, cy, 15.5, 1.6, GREEN_DARK)


# (file stem, word, pictogram, glow colour, pixel tile to paste (column, dx, dy) or None)
UPGRADES = [
    ("ProjectileDamage", "DAMAGE", pict_damage, ORANGE, None),
    ("ProjectileSpeed", "SHOT SPEED", pict_projectile_speed, CYAN, None),
    ("TurretFireRate", "FIRE RATE", pict_fire_rate, CYAN, None),
    ("ShipSpeed", "SHIP SPEED", pict_ship_speed, CYAN, None),
    ("TurnSpeed", "TURN SPEED", pict_turn_speed, CYAN, None),
    ("BoostSpeed", "BOOST SPEED", pict_boost_speed, ORANGE, None),
    ("BoostLength", "BOOST TIME", pict_boost_length, CYAN, None),
    ("BoostCooldown", "COOLDOWN", pict_boost_cooldown, CYAN, None),
    ("TileHealth", "TILE HEALTH", pict_tile_health, GREEN, (ship_sheet.SHIELDING, -12, -1)),
    ("EnergyOutput", "ENERGY", pict_energy, GREEN, None),
]


def upgrade_card(stem, word, pictogram, glow, tile, w, h=100):
    img = plate(w, h, 11)
    cx, cy = w / 2.0, 41.0
    sk = Sketch(w, h)
    pictogram(sk, cx, cy)
    art = sk.image()
    over(img, glow_of(art, glow, 5.0, 0.45))
    if tile is not None:
        col, dx, dy = tile
        body = tile_image(col)
        sh = Image.new("RGBA", img.size, (0, 0, 0, 0))
        x, y = int(cx + dx - 20), int(cy + dy - 20)
        sh.paste(Image.new("RGBA", (40, 40), (0, 0, 0, 190)), (x + 2, y + 3))
        over(img, blur(sh, 2.0))
        img.alpha_composite(body, (x, y))
    over(img, art)
    if stem == "EnergyOutput":
        over(img, bolt((w, h), cx - 11.5, cy - 15.5, 23, 31))
    # an "upgrade" mark in the top-right corner: two stacked chevrons
    mark = Sketch(w, h)
    mx, my = w - 15.5, 15.0
    for i in range(2):
        y = my + 3 - i * 5.5
        mark.line([(mx - 5, y + 2.5), (mx, y - 2.5), (mx + 5, y + 2.5)], INK, 4.6)
    for i in range(2):
        y = my + 3 - i * 5.5
        mark.line([(mx - 5, y + 2.5), (mx, y - 2.5), (mx + 5, y + 2.5)], GREEN if i else GREEN_DARK, 2.2)
    over(img, mark.image())
    text(img, (w / 2.0, 90), word, font("aldrich", 16), CYAN_PALE, anchor="ms", tracking=1.5)
    return img


# --------------------------------------------------------------------------
# Infographic building blocks
# --------------------------------------------------------------------------

class Board:
    """An image built from layers in order: smooth shapes (a Sketch each),
    text, and pixel-art pastes, so text and pixel art stay crisp on top of
    the averaged shapes."""

    def __init__(self, w, h, base=None):
        self.w, self.h = w, h
        self.img = base if base is not None else Image.new("RGBA", (w, h), (0, 0, 0, 0))

    def shapes(self, draw, glow=None, glow_radius=4.0, glow_strength=0.5, opacity=1.0):
        sk = Sketch(self.w, self.h)
        draw(sk)
        art = sk.image()
        if glow is not None:
            over(self.img, glow_of(art, glow, glow_radius, glow_strength))
        over(self.img, art, opacity)

    def text(self, xy, s, fnt, colour, anchor="ls", tracking=0.0, shadow=True):
        text(self.img, xy, s, fnt, colour, anchor=anchor, tracking=tracking, shadow=shadow)

    def lines(self, x, y, rows, fnt, colour, leading, anchor="ls"):
        for i, s in enumerate(rows):
            self.text((x, y + i * leading), s, fnt, colour, anchor=anchor)

    def paste(self, img, xy, opacity=1.0, shadow=False):
        if shadow:
            sh = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
            sh.paste(tinted(img, (0, 0, 0)), (xy[0] + 2, xy[1] + 3))
            over(self.img, blur(sh, 2.5), 0.6)
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        layer.paste(img, xy)
        over(self.img, layer, opacity)


def asset(*path):
    """One of the game's own generated images (cursors, turret sprites)."""
    return Image.open(os.path.join(ASSETS, *path)).convert("RGBA")


def draw_mouse(sk, cx, cy, h, lit=None, colour=CYAN):
    """A mouse seen from above; lit is "L", "R" or "M" for the button to show pressed."""
    w = h * 0.68
    x0, y0, x1, y1 = cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2
    r = w / 2
    split = cy - h * 0.06
    # cable
    sk.line([(cx, y0), (cx, y0 - h * 0.12), (cx + w * 0.25, y0 - h * 0.24)], INK, 4.4)
    sk.line([(cx, y0), (cx, y0 - h * 0.12), (cx + w * 0.25, y0 - h * 0.24)], STEEL, 2.0)
    sk.rrect(x0 - 2, y0 - 2, x1 + 2, y1 + 2, r + 2, fill=INK)
    sk.rrect(x0, y0, x1, y1, r, fill=mix(NAVY, STEEL, 0.35))
    # lit button: a clipped copy of the body
    if lit in ("L", "R"):
        part = Sketch(sk.w, sk.h)
        part.rrect(x0, y0, x1, y1, r, fill=colour)
        cut = Sketch(sk.w, sk.h)
        if lit == "L":
            cut.rect(x0 - 1, y0 - 1, cx, split, WHITE)
        else:
            cut.rect(cx, y0 - 1, x1 + 1, split, WHITE)
        a = Image.composite(part.img.getchannel("A"), Image.new("L", part.img.size, 0), cut.img.getchannel("A"))
        part.img.putalpha(a)
        sk.paste(part)
    sk.line([(x0 + 1, split), (x1 - 1, split)], INK, 2.2, caps=False)
    sk.line([(cx, y0 + 1), (cx, split)], INK, 2.2, caps=False)
    wheel = colour if lit == "M" else mix(STEEL, WHITE, 0.3)
    sk.rrect(cx - w * 0.11 - 1.5, y0 + h * 0.12 - 1.5, cx + w * 0.11 + 1.5, y0 + h * 0.34 + 1.5, w * 0.11 + 1.5, fill=INK)
    sk.rrect(cx - w * 0.11, y0 + h * 0.12, cx + w * 0.11, y0 + h * 0.34, w * 0.11, fill=wheel)
    # a soft highlight on the lower shell
    sk.line([(x0 + w * 0.2, cy + h * 0.12), (x0 + w * 0.2, cy + h * 0.3)], mix(STEEL, WHITE, 0.25), 2.0)


def keycap(board, x, y, label, w=None, h=44, colour=TEXT, accent=CYAN, size=22):
    """A keyboard key with its label; returns its width."""
    fnt = font("bold", size)
    if w is None:
        w = max(h, text_size(label, fnt)[0] + 26)

    def draw(sk):
        sk.rrect(x - 2, y - 2, x + w + 2, y + h + 2, 9, fill=INK)
        sk.rrect(x, y, x + w, y + h, 7, fill=mix(NAVY, STEEL, 0.28))
        sk.rrect(x + 3, y + 2, x + w - 3, y + h - 7, 5, fill=mix(PLATE_TOP, STEEL, 0.3))
        sk.rrect(x + 3, y + 2, x + w - 3, y + h - 7, 5, outline=rgba(accent, 150), width=1.2)
        sk.line([(x + 7, y + 3.5), (x + w - 7, y + 3.5)], mix(STEEL, WHITE, 0.25), 1.0, caps=False)
    board.shapes(draw)
    board.text((x + w / 2.0, y + (h - 7) / 2.0 + 2), label, fnt, colour, anchor="mm")
    return w


def step_badge(board, cx, cy, n, colour=CYAN):
    def draw(sk):
        sk.circle(cx, cy, 17, fill=INK)
        sk.circle(cx, cy, 15, fill=mix(NAVY, colour, 0.25))
        sk.ring(cx, cy, 14, 2.2, colour)
    board.shapes(draw, glow=colour, glow_radius=4.0, glow_strength=0.5)
    board.text((cx, cy + 1), str(n), font("bold", 22), WHITE, anchor="mm")


def big_arrow(sk, x0, y, x1, colour, thick=10.0):
    head = thick * 1.9
    pts = [(x0, y - thick / 2), (x1 - head, y - thick / 2), (x1 - head, y - thick * 1.3), (x1, y),
           (x1 - head, y + thick * 1.3), (x1 - head, y + thick / 2), (x0, y + thick / 2)]
    sk.poly(pts, colour, outline=INK, width=2.0)


def panel(w, h, accent=CYAN, alpha=238):
    """The backdrop of an infographic: a near-opaque dark plate, a bright
    accent border and faint scan lines."""
    img = plate(w, h, 14, accent=accent, border=0.95, fill_alpha=alpha,
                top=(16, 26, 46), bottom=(6, 10, 22))
    lines_ = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(lines_)
    for y in range(4, h - 4, 4):
        d.line([(6, y), (w - 7, y)], fill=rgba(CYAN, 7))
    mask = img.getchannel("A").point(lambda v: 255 if v > 200 else 0)
    lines_.putalpha(Image.composite(lines_.getchannel("A"), Image.new("L", (w, h), 0), mask))
    over(img, lines_)
    glow = Sketch(w, h)
    glow.rrect(1, 1, w - 1, h - 1, 13, outline=accent, width=2.0)
    g = glow.image()
    return over(over(img, scale_alpha(blur(g, 3.0), 0.6)), g)


# --------------------------------------------------------------------------
# Tool tooltips
# --------------------------------------------------------------------------

# (name shown, key, two lines of help, width the tooltip is drawn at)
TOOL_HELP = {
    "Pencil": ("PENCIL", "Q", ("Hold left mouse and drag to paint.",
                               "Start on a tile to erase instead."), 442),
    "Rectangle": ("RECTANGLE", "W", ("Drag a box: its empty cells are filled",
                                     "with the selected tile."), 494),
    "Move": ("MOVE", "E", ("Drag a box around tiles, then",
                           "drag the box to move them."), 394),
    "Delete": ("DELETE", "R", ("Drag a box to remove every tile in it.",
                               "Each tile is refunded in full."), 589),
    "Mirror": ("MIRROR", "M", ("On or off: every edit is made again",
                               "across the control room's column."), 440),
    "Plan": ("PLAN", "P", ("On or off: the tools draw a plan,",
                           "free, to build when you can pay."), 470),
    "BuildPlan": ("BUILD PLAN", "B", ("Buys the planned tiles nearest",
                                      "the control room while money lasts."), 470),
    "Designs": ("DESIGNS", "", ("Save the ship as a picture; make a",
                                "saved or dropped one the plan."), 470),
}


def tool_tooltip(tool):
    title, key, help_lines, w = TOOL_HELP[tool]
    h = 120
    colour = TOOL_COLOURS[tool]
    b = Board(w, h, panel(w, h, accent=colour))
    b.shapes(lambda sk: draw_mouse(sk, 40, 64, 50, lit="L", colour=colour))
    if tool == "Pencil":
        path = [(70, 88), (86, 76), (98, 80), (110, 66)]
    elif tool == "Move":
        path = [(70, 84), (106, 60)]
    else:
        path = [(70, 88), (108, 60)]

    def drag(sk):
        stroke(sk, path, colour, 2.6, ink=2.0)
        (ax, ay), (bx, by) = path[-2], path[-1]
        ang = math.atan2(by - ay, bx - ax)
        sk.poly(rotate_pts([(0, 0), (-10, -7), (-10, 7)], bx + 4 * math.cos(ang), by + 4 * math.sin(ang), ang),
                colour, outline=INK, width=1.2)
    b.shapes(drag)
    tx = 128
    b.text((tx, 45), title, font("aldrich", 30), colour, tracking=1.5)
    tw = text_size(title, font("aldrich", 30), 1.5)[0]
    if key:
        keycap(b, tx + tw + 14, 16, key, h=36, size=19)
    for line in help_lines:
        assert tx + text_size(line, font("aldrich", 17))[0] <= w - 18, line
    b.lines(tx, 75, help_lines, font("aldrich", 17), TEXT, 24)
    return b.img


# --------------------------------------------------------------------------
# Station tutorial pages
# --------------------------------------------------------------------------

CELL = ship_sheet.CELL

# The tile list as the build HUD shows it, top to bottom, with the number key
# that picks each tile and the colour its name is written in.
TILE_LIST = [
    ("1", "TURRET PORT", "Holds one turret", (246, 196, 46)),
    ("2", "CARGO", "Paid out on delivery", (236, 150, 60)),
    ("3", "SHIELDING", "Tough, cheap armour", (150, 180, 226)),
    ("4", "GENERATOR", "Makes one energy", (96, 240, 120)),
    ("5", "BOOSTER", "Longer boost, uses energy", (255, 140, 64)),
]

# Where the centres of the tile buttons fall, measured from the top of this
# page when it is shown beside the list (75 px buttons, 90.5 px apart).
TILE_ROW_Y = [84 + 90.5 * i for i in range(5)]


def cell_glow(board, x, y, colour, width=2.0, strength=0.8):
    def draw(sk):
        sk.rrect(x - 1, y - 1, x + CELL + 1, y + CELL + 1, 4, outline=colour, width=width)
    board.shapes(draw, glow=colour, glow_radius=3.5, glow_strength=strength)


def dotted(sk, pts, colour, width, dash=5.0, gap=5.0):
    for (ax, ay), (bx, by) in zip(pts[:-1], pts[1:]):
        length = math.hypot(bx - ax, by - ay)
        t = 0.0
        while t < length:
            t1 = min(length, t + dash)
            p0 = (ax + (bx - ax) * t / length, ay + (by - ay) * t / length)
            p1 = (ax + (bx - ax) * t1 / length, ay + (by - ay) * t1 / length)
            sk.line([p0, p1], INK, width + 2.0)
            sk.line([p0, p1], colour, width)
            t += dash + gap


def cursor_image(name, size=50):
    """A game cursor at the size the game draws it."""
    return asset("Cursor", name).resize((size, size), Image.LANCZOS)


def infographic_tile_selector():
    w, h = 960, 510
    b = Board(w, h, panel(w, h))
    # --- left: what each button of the list builds, level with the buttons
    b.text((26, 42), "THE TILE LIST", font("aldrich", 20), CYAN, tracking=2.0)

    def arrows(sk):
        for y in TILE_ROW_Y:
            sk.poly([(8, y), (22, y - 10), (22, y + 10)], CYAN, outline=INK, width=1.2)
            sk.line([(22, y), (38, y)], CYAN, 3.0)
        sk.line([(340, 30), (340, h - 30)], CYAN_DEEP, 1.5, caps=False)
    b.shapes(arrows, glow=CYAN, glow_radius=3.0, glow_strength=0.5)
    for (key, name, role, colour), y in zip(TILE_LIST, TILE_ROW_Y):
        keycap(b, 48, int(y - 20), key, w=38, h=38, size=20)
        b.text((100, y - 1), name, font("aldrich", 23), colour, tracking=1.0)
        b.text((100, y + 21), role, font("aldrich", 16), TEXT_DIM)
    # --- right: how to build
    x = 372
    b.text((x, 62), "BUILD YOUR SHIP", font("aldrich", 38), CYAN, tracking=2.0)
    step_badge(b, x + 18, 112, 1)
    b.text((x + 48, 120), "PICK A TILE", font("aldrich", 24), WHITE, tracking=1.0)
    b.text((x + 48, 146), "Click it in the list, or press its number key.", font("aldrich", 17), TEXT_DIM)
    step_badge(b, x + 18, 188, 2)
    b.text((x + 48, 196), "PAINT WITH THE LEFT MOUSE", font("aldrich", 24), WHITE, tracking=1.0)
    b.text((x + 48, 222), "Hold it and drag along your ship.", font("aldrich", 17), TEXT_DIM)
    b.text((x + 48, 244), "New tiles must touch the hull.", font("aldrich", 17), TEXT_DIM)
    # the illustration: a small ship, two cargo tiles just painted, a third coming
    cells = {(-1, -1): "Shielding", (0, -1): "TurretPort", (1, -1): "Shielding",
             (-1, 0): "Cargo", (0, 0): "ControlRoom", (1, 0): "Generator",
             (-1, 1): "Boost", (0, 1): "Shielding", (1, 1): "Boost",
             (2, 0): "Cargo", (2, 1): "Cargo"}
    ship, origin = ship_image(cells)
    sx, sy = 548, 262
    b.paste(ship, (sx, sy), shadow=True)

    def cell_xy(c):
        return sx + origin[0] + c[0] * CELL, sy + origin[1] + c[1] * CELL
    ghost = tile_image(ship_sheet.CARGO)
    gx, gy = cell_xy((2, -1))
    b.paste(ghost, (gx, gy), opacity=0.45)
    for c in ((2, 1), (2, 0)):
        cell_glow(b, *cell_xy(c), CYAN, strength=0.7)

    def ghost_frame(sk):
        sk.rrect(gx, gy, gx + CELL, gy + CELL, 4, outline=CYAN_PALE, width=1.5)
        p0, p1 = cell_xy((2, 1)), (gx, gy)
        dotted(sk, [(p0[0] + 20, p0[1] + 30), (p1[0] + 20, p1[1] + 22)], CYAN_PALE, 2.2)
    b.shapes(ghost_frame)
    b.paste(cursor_image("CURSOR_PENCIL.png"), (gx + 20 - 25, gy + 20 - 25))
    # erasing: a stroke that starts on a tile takes tiles away
    ex, ey = 836, 342
    b.paste(ship_image({(0, 0): "Shielding"})[0], (ex - CELL, ey - CELL), shadow=True)
    b.paste(tile_image(ship_sheet.GENERATOR), (ex + CELL, ey), opacity=0.4)

    def erase_mark(sk):
        sk.rrect(ex + CELL, ey, ex + 2 * CELL, ey + CELL, 4, outline=(255, 140, 60), width=2.0)
    b.shapes(erase_mark, glow=(255, 140, 60), glow_radius=3.0, glow_strength=0.6)
    b.paste(cursor_image("CURSOR_LMB_PRESSED_ERASE.png"), (ex + CELL + 20 - 25, ey + 20 - 25))
    b.text((ex + CELL, ey + 78), "ERASE", font("aldrich", 17), (255, 140, 60), anchor="ms", tracking=1.5)
    # the mouse, left button held
    b.shapes(lambda sk: draw_mouse(sk, 448, 350, 84, lit="L", colour=CYAN))
    b.text((448, 420), "HOLD + DRAG", font("aldrich", 17), CYAN, anchor="ms", tracking=1.5)
    # tips under the picture
    b.text((x, 484), "Start a stroke on a tile to erase it: its price comes back.", font("aldrich", 17), TEXT)
    return b.img


MONEY_TEXT = (17, 255, 0)     # the build HUD writes money in this green
LOSS_TEXT = (255, 71, 71)


def money_row(board, cx, y, amount, delta=None, size=28, delta_size=20):
    """The coin and a sum as the stats panel shows it, centred on cx."""
    fnt = font("semi", size)
    s = "{:,}".format(amount)
    tw = text_size(s, fnt)[0]
    coin_px = int(round(size * 30 / 28.0))
    dw = 0
    if delta:
        ds = "{:+d}".format(delta)
        dw = text_size(ds, font("semi", delta_size))[0] + 10
    total = coin_px + 8 + tw + dw
    x = int(cx - total / 2)
    board.paste(coin(coin_px, coin_px / 2.0, coin_px / 2.0, coin_px * 13.0 / 30.0), (x, y - coin_px + 6))
    board.text((x + coin_px + 8, y), s, fnt, MONEY_TEXT)
    if delta:
        board.text((x + coin_px + 8 + tw + 10, y - 1), ds, font("semi", delta_size),
                   MONEY_TEXT if delta > 0 else LOSS_TEXT)


def key_combo(board, x, y, key, word, turn):
    """CTRL + key, a curved arrow (turn -1 turns back, +1 forward) and the word;
    returns its width. Measured only when board is None."""
    fk = font("bold", 24)
    fw = font("aldrich", 30)
    kw = text_size("CTRL", fk)[0] + 30
    width = kw + 40 + 56 + 66 + text_size(word, fw, 2.0)[0]
    if board is None:
        return width
    keycap(board, x, y, "CTRL", w=kw, h=56, size=24)
    board.text((x + kw + 20, y + 36), "+", font("aldrich", 30), CYAN, anchor="ms")
    keycap(board, x + kw + 40, y, key, w=56, h=56, size=26)
    ax = x + kw + 40 + 56 + 32
    # a turn over the top, on to the right for redo and mirrored (back to the left) for undo
    sk = Sketch(56, 56)
    arc_arrow(sk, 28, 34, 13, 165, 350, CYAN, 3.4)
    art = sk.image()
    if turn < 0:
        art = art.transpose(Image.FLIP_LEFT_RIGHT)
    board.paste(glow_of(art, CYAN, 3.0, 0.5), (ax - 28, y - 2))
    board.paste(art, (ax - 28, y - 2))
    board.text((ax + 34, y + 38), word, fw, WHITE, tracking=2.0)
    return width


def infographic_undo():
    w, h = 960, 510
    b = Board(w, h, panel(w, h))
    b.text((w / 2, 60), "MADE A MISTAKE?", font("aldrich", 38), CYAN, anchor="ms", tracking=2.0)
    # Ctrl + Z = undo, Ctrl + Y = redo, side by side
    gap = 84
    widths = [key_combo(None, 0, 0, k, word, t) for (k, word, t) in (("Z", "UNDO", -1), ("Y", "REDO", 1))]
    x = int(w / 2 - (sum(widths) + gap) / 2)
    key_combo(b, x, 80, "Z", "UNDO", -1)
    split = x + widths[0] + gap / 2
    b.shapes(lambda sk: sk.line([(split, 84), (split, 132)], CYAN_DEEP, 1.5, caps=False))
    key_combo(b, x + widths[0] + gap, 80, "Y", "REDO", 1)
    # before, after a stroke, undone, redone
    base = {(-1, 0): "Shielding", (0, 0): "ControlRoom", (1, 0): "Generator",
            (-1, 1): "Boost", (0, 1): "TurretPort", (1, 1): "Boost"}
    painted = dict(base)
    painted.update({(-1, -1): "Cargo", (0, -1): "Cargo", (1, -1): "Cargo"})
    undone_colour = (110, 240, 150)
    # (label, label colour, box edge, tiles, money, change, new row glows)
    frames = [("BEFORE", TEXT, CYAN_DEEP, base, 1250, None, False),
              ("PAINTED", TEXT, CYAN_DEEP, painted, 1220, -30, True),
              ("UNDONE", undone_colour, (30, 150, 90), base, 1250, 30, False),
              ("REDONE", CYAN, (36, 150, 178), painted, 1220, -30, True)]
    box_w, step = 182, 243
    centres = [24 + box_w / 2 + i * step for i in range(4)]
    top, bottom = 152, 440
    row0 = 270            # top of cell (0, 0) in every frame
    arrow_y = row0 + 20   # level with the middle of the painted ship
    steps = [("PAINT", STEEL, TEXT_DIM), ("CTRL+Z", CYAN, CYAN), ("CTRL+Y", CYAN, CYAN)]

    def boxes(sk):
        for (_, _, edge, _, _, _, _), c in zip(frames, centres):
            sk.rrect(c - box_w / 2, top, c + box_w / 2, bottom, 10, fill=rgba((4, 8, 18), 200), outline=edge, width=1.5)
        for i, (_, colour, _) in enumerate(steps):
            big_arrow(sk, centres[i] + box_w / 2 + 7, arrow_y, centres[i + 1] - box_w / 2 - 7, colour, thick=9)
    b.shapes(boxes)
    for i, (label, _, colour) in enumerate(steps):
        b.text(((centres[i] + centres[i + 1]) / 2, arrow_y - 18), label, font("aldrich", 13), colour, anchor="ms",
               tracking=1.0)
    for (label, colour, _, cells, money, delta, fresh), c in zip(frames, centres):
        b.text((c, top + 30), label, font("aldrich", 20), colour, anchor="ms", tracking=1.5)
        ship, origin = ship_image(cells)
        ox, oy = int(c) - 20, row0
        b.paste(ship, (ox - origin[0], oy - origin[1]), shadow=True)
        if fresh:
            for cx_ in (-1, 0, 1):
                cell_glow(b, ox + cx_ * CELL, oy - CELL, CYAN, strength=0.6)
        elif label == "UNDONE":
            def ghosts(sk):
                for cx_ in (-1, 0, 1):
                    x0, y0 = ox + cx_ * CELL, oy - CELL
                    sk.rrect(x0 + 3, y0 + 3, x0 + CELL - 3, y0 + CELL - 3, 4, outline=undone_colour, width=1.2)
            b.shapes(ghosts, opacity=0.6)
        money_row(b, c, bottom - 18, money, delta, size=24, delta_size=18)
    b.text((w / 2, 470), "Tiles and money move together: undo refunds a step, redo builds it again for the same price.",
           font("aldrich", 16), TEXT, anchor="ms")
    b.text((w / 2, 493), "Each stroke or box is one step: press again to go further. A new edit clears the redo steps.",
           font("aldrich", 16), TEXT_DIM, anchor="ms")
    return b.img


HUD_BORDER = (189, 0, 255)
ENERGY_TEXT = (0, 209, 255)

# What the shop lists first (name, price, energy), as in the turret file.
SHOP_ROWS = [("Basic Turret", 100, 1), ("Machine Gun", 200, 2), ("Spread Gun", 250, 2)]


def shop_popup(board, x, y, w):
    """A picture of the turret shop popup, first row under the pointer."""
    row_h = 38
    h = 16 + row_h * len(SHOP_ROWS)

    def frame(sk):
        sk.rrect(x, y, x + w, y + h, 3, fill=rgba((0, 0, 0), 225), outline=HUD_BORDER, width=2.0)
        sk.rect(x + 6, y + 8, x + w - 6, y + 8 + row_h, rgba((70, 60, 110), 150))
    board.shapes(frame)
    for i, (name, price, energy) in enumerate(SHOP_ROWS):
        ry = y + 8 + i * row_h
        base = ry + row_h / 2 + 6
        board.text((x + 14, base), name, font("aldrich", 17), WHITE if i == 0 else TEXT)
        board.paste(coin(22, 11, 11, 9.5), (x + w - 124, int(ry + row_h / 2 - 11)))
        board.text((x + w - 98, base), str(price), font("semi", 18), MONEY_TEXT)
        board.paste(bolt(22, 4, 1, 14, 20), (x + w - 44, int(ry + row_h / 2 - 11)))
        board.text((x + w - 20, base), str(energy), font("semi", 18), ENERGY_TEXT)
    return h


def infographic_turret_placement():
    w, h = 960, 510
    b = Board(w, h, panel(w, h))
    b.text((w / 2, 60), "ARM YOUR SHIP", font("aldrich", 38), CYAN, anchor="ms", tracking=2.0)
    centres = [166, 480, 794]

    def dividers(sk):
        for x in (323, 637):
            sk.line([(x, 100), (x, 440)], CYAN_DEEP, 1.5, caps=False)
    b.shapes(dividers)
    heads = [("RIGHT CLICK", "A TURRET PORT"), ("BUY A TURRET", "FROM THE SHOP"), ("MOUNT THE SAME", "TURRET AGAIN")]
    for i, (c, (h1, h2)) in enumerate(zip(centres, heads)):
        step_badge(b, c - 118, 112, i + 1)
        b.text((c - 92, 110), h1, font("aldrich", 21), WHITE, tracking=1.0)
        b.text((c - 92, 134), h2, font("aldrich", 21), WHITE, tracking=1.0)
    # 1: right click a port
    c = centres[0]
    b.shapes(lambda sk: draw_mouse(sk, c - 70, 250, 80, lit="R", colour=CYAN))
    port = tile_image(ship_sheet.PORT).resize((80, 80), Image.NEAREST)
    b.paste(port, (c - 10, 210), shadow=True)
    cell_glow_big = (c - 10, 210)

    def port_mark(sk):
        x0, y0 = cell_glow_big
        sk.rrect(x0 - 2, y0 - 2, x0 + 82, y0 + 82, 6, outline=CYAN, width=2.0)
    b.shapes(port_mark, glow=CYAN, glow_radius=4.0, glow_strength=0.7)
    b.paste(cursor_image("CURSOR_DEFAULT.png"), (c + 30 - 25, 250 - 25))
    b.lines(c - 128, 362, ["Opens the shop for that port.", "Build ports from the tile list (1)."],
            font("aldrich", 16), TEXT_DIM, 22)
    # 2: the shop
    c = centres[1]
    shop_popup(b, c - 150, 188, 300)
    b.paste(cursor_image("CURSOR_DEFAULT.png"), (c - 150 + 150 - 25, 188 + 8 + 19 - 25))
    b.lines(c - 128, 362, ["Pick one you can afford: it needs", "money and spare energy."],
            font("aldrich", 16), TEXT_DIM, 22)
    # 3: T or middle click
    c = centres[2]
    b.paste(asset("Icon", "iconTurretBasic.png"), (c - 10, 200), shadow=True)
    kx = c - 118
    keycap(b, kx, 204, "T", w=44, h=44, size=22)
    b.text((kx + 22, 274), "or", font("aldrich", 16), TEXT_DIM, anchor="ms")
    b.shapes(lambda sk: draw_mouse(sk, kx + 22, 320, 56, lit="M", colour=CYAN))
    b.shapes(lambda sk: big_arrow(sk, kx + 58, 262, kx + 102, CYAN, thick=8))
    b.lines(c - 128, 380, ["Press T or middle click over", "another port to buy your last", "turret there."],
            font("aldrich", 16), TEXT_DIM, 22)
    # footer
    b.text((w / 2, 482), "Turrets use energy: build generators to power them.",
           font("aldrich", 17), TEXT, anchor="ms")
    return b.img


# --------------------------------------------------------------------------
# Station world props
# --------------------------------------------------------------------------

def hexagon(cx, cy, r, turn=0.0):
    """The corners of a regular hexagon, the first at angle turn (degrees, 0 = right)."""
    return [(cx + r * math.cos(math.radians(turn + 60 * k)), cy + r * math.sin(math.radians(turn + 60 * k)))
            for k in range(6)]


def station_dock(size=512):
    """The docking pad under the player's ship, seen from above. It lies under
    the tiles, so it stays dark and see-through and keeps its light to thin
    lines and small lamps; the outside is transparent."""
    c = size / 2.0
    k = size / 512.0
    ring_out, ring_in = 248 * k, 216 * k
    deck = 212 * k          # corner radius of the hexagonal deck inside the ring
    # the outer ring: a darker band with a lit rim
    sk = Sketch(size, size)
    sk.circle(c, c, ring_out, fill=rgba(NAVY, 118))
    sk.circle(c, c, ring_in, fill=(0, 0, 0, 0))
    img = sk.image()
    # the deck: a hexagon shaded a little lighter toward the middle
    mask = Sketch(size, size)
    mask.poly(hexagon(c, c, deck), WHITE)
    shade = Image.radial_gradient("L").resize((int(deck * 2), int(deck * 2)), Image.BILINEAR)
    falloff = Image.new("L", (size, size), 255)
    falloff.paste(shade, (int(c - deck), int(c - deck)))
    lit, dark = mix(PLATE_TOP, NAVY, 0.25), PLATE_BOTTOM
    plate_ = Image.composite(Image.new("RGBA", (size, size), rgba(dark)),
                             Image.new("RGBA", (size, size), rgba(lit)), falloff)
    plate_.putalpha(mask.image().getchannel("A").point(lambda v: v * 150 // 255))
    over(img, plate_)
    # line work, drawn faint; the lamps come after with their glow
    lines = Sketch(size, size)
    lines.ring(c, c, ring_out - 1.5 * k, 2.4 * k, rgba(CYAN, 150))
    lines.ring(c, c, ring_in, 1.6 * k, rgba(CYAN_DEEP, 200))
    corners = hexagon(c, c, deck)
    lines.line(corners + [corners[0]], rgba(CYAN, 120), 2.2 * k)
    inset = hexagon(c, c, deck - 9 * k)
    lines.line(inset + [inset[0]], rgba(WHITE, 20), 1.4 * k)
    # panel seams from the landing circle out to the deck's corners
    for (x, y) in corners:
        ang = math.atan2(y - c, x - c)
        lines.line([(c + 118 * k * math.cos(ang), c + 118 * k * math.sin(ang)),
                    (c + (deck - 12 * k) * math.cos(ang), c + (deck - 12 * k) * math.sin(ang))],
                   rgba(CYAN_DEEP, 150), 1.6 * k)
    # the landing circle, dashed, and a plain ring inside it
    for i in range(36):
        a0 = i * 10.0
        lines.arc(c, c, 108 * k, a0 + 2.0, a0 + 7.0, rgba(CYAN, 120), 3.0 * k)
    lines.ring(c, c, 96 * k, 1.6 * k, rgba(CYAN_DEEP, 170))
    # the centre mark, mostly hidden under the control room
    lines.ring(c, c, 34 * k, 1.6 * k, rgba(CYAN_DEEP, 150))
    for ang in (0, 90, 180, 270):
        ca, sa = math.cos(math.radians(ang)), math.sin(math.radians(ang))
        lines.line([(c + 42 * k * ca, c + 42 * k * sa), (c + 80 * k * ca, c + 80 * k * sa)],
                   rgba(CYAN_DEEP, 150), 1.6 * k)
    # approach chevrons on the four sides, pointing in, brighter toward the middle
    for ang in (0, 90, 180, 270):
        ca, sa = math.cos(math.radians(ang)), math.sin(math.radians(ang))
        for j, r in enumerate((164, 144, 124)):
            tip, back = r * k, (r + 11) * k
            lines.line([(c + back * ca + 17 * k * sa, c + back * sa - 17 * k * ca), (c + tip * ca, c + tip * sa),
                        (c + back * ca - 17 * k * sa, c + back * sa + 17 * k * ca)], rgba(CYAN, 60 + 30 * j), 2.6 * k)
    # ticks round the ring, a longer one at each deck corner
    for i in range(48):
        ang = math.radians(i * 7.5)
        long_ = i % 8 == 0
        r0 = ring_in + (5 if long_ else 10) * k
        r1 = ring_out - (7 if long_ else 12) * k
        if i % 2 == 1:
            continue
        lines.line([(c + r0 * math.cos(ang), c + r0 * math.sin(ang)), (c + r1 * math.cos(ang), c + r1 * math.sin(ang))],
                   rgba(CYAN, 110 if long_ else 60), (2.0 if long_ else 1.4) * k, caps=False)
    art = lines.image()
    over(img, glow_of(art, CYAN, 3.0 * k, 0.25))
    over(img, art)
    # guide lamps: small cyan lights round the ring between the ticks, a brighter
    # pair at each deck corner
    lamps = Sketch(size, size)
    ring_mid = (ring_in + ring_out) / 2.0
    for i in range(24):
        ang = math.radians(i * 15.0 + 7.5)
        x, y = c + ring_mid * math.cos(ang), c + ring_mid * math.sin(ang)
        lamps.circle(x, y, 3.2 * k, fill=INK)
        lamps.circle(x, y, 2.2 * k, fill=rgba(CYAN, 200))
    for (x, y) in hexagon(c, c, deck - 14 * k):
        lamps.circle(x, y, 5.0 * k, fill=INK)
        lamps.circle(x, y, 3.6 * k, fill=CYAN)
        lamps.circle(x - 0.8 * k, y - 0.8 * k, 1.6 * k, fill=CYAN_PALE)
    bulbs = lamps.image()
    over(img, glow_of(bulbs, CYAN, 5.0 * k, 0.7))
    return over(img, bulbs)


def transparent_black(size=4, alpha=153):
    """The tutorial's dimmer: one flat see-through black, stretched over the screen."""
    return Image.new("RGBA", (size, size), (0, 0, 0, alpha))


# --------------------------------------------------------------------------
# Entry point
# --------------------------------------------------------------------------

SELECTOR_TILES = ["Cargo", "Generator", "Shielding", "Boost", "TurretPort", "Meteor"]
LARGE_TILES = ["Cargo", "Generator", "Shielding", "Boost", "TurretPort", "ControlRoom"]


def main():
    for name in SELECTOR_TILES:
        icon = tile_icon(TILE_COLUMNS[name])
        save_png(icon, "Icon", "iconTile%s.png" % name)
        save_png(dimmed(icon), "Icon", "iconTile%s50.png" % name)
    for name in LARGE_TILES:
        save_png(tile_icon_large(TILE_COLUMNS[name]), "Icon", "iconTile%sLarge.png" % name)
    for tool in TOOL_PICTOGRAMS:
        save_png(tool_icon(tool, False), "Icon", "iconTool%s.png" % tool)
        save_png(tool_icon(tool, True), "Icon", "iconTool%s60.png" % tool)
    for name, img in stats_icons().items():
        save_png(img, "Icon", name)
    for card in UPGRADES:
        for width in (190, 153):
            save_png(upgrade_card(*card, w=width), "Icon", "Upgrades", "%s_%dx100.png" % (card[0], width))
    save_png(posts(350, 10, 5, True), "Prop", "Scenes", "Station", "imageToolSelectorPosts.png")
    save_png(posts(435, 10, 6, False), "Prop", "Scenes", "Station", "imageTileSelectorPosts.png")
    save_png(station_dock(), "Prop", "Scenes", "Station", "stationDock.png")
    save_png(transparent_black(), "Prop", "Scenes", "Station", "transparentBlack.png")
    tutorial = ("Prop", "Scenes", "Tutorial")
    save_png(infographic_tile_selector(), *tutorial, "infographic_TileSelector.png")
    save_png(infographic_undo(), *tutorial, "infographic_Undo.png")
    save_png(infographic_turret_placement(), *tutorial, "infographic_TurretPlacement.png")
    for tool in TOOL_HELP:
        save_png(tool_tooltip(tool), *tutorial, "infographic_ToolSelector_%s.png" % tool)


if __name__ == "__main__":
    main()
