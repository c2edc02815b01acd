#!/usr/bin/python3
"""The pause menu's teaching pictures: the four tutorial pages and the controls page.

Called from make_images.py, which hands in its save_png so every file is
written the same way; run on its own it borrows that save_png. Needs Pillow
and ship_sheet.py beside it. It pastes images that make_images.py writes
before it (the ship, raider and treasure sprite sheets, turrets, shots,
asteroids, mines, the default cursor) and some that the standalone
generators write: station_art.py (tool, tile, money, energy and level
icons), flight_art.py (the edge arrows, the map's station icons, the
delivery station) and menu_art.py (the settings gear); run those first on a
fresh checkout. Nothing is random; the PNGs carry no metadata, so a re-run
writes byte-identical files.

Files written (under data/Assets/Prop/Scenes/Tutorial/):

| file | size | what it teaches |
| --- | --- | --- |
| infographic_TutorialPiloting.png | 941x626 | W/S thrust, A/D slide, Q/E turn around a ship; Space boost and its bar; wheel and Shift+Q/E zoom |
| infographic_TutorialObjective.png | 941x626 | the loop build, choose, fly, get paid; what each difficulty pays; the deliveries that win (from the shipped balancing); a lost control room loses the run |
| infographic_TutorialCombat.png | 941x626 | turrets fire on their own; F, the mouse buttons and 1..0 aim them; only outer tiles are hit; asteroids, mines, enemies and bounty |
| infographic_TutorialStation.png | 941x626 | the five tiles with key, price and role; the four tools; the turret shop; what READY needs |
| infographic_Controls.png | 941x696 | every key and mouse button in flight, at the station, for the camera and the menus |

The pause menu draws them 1:1 at the top left of its content area, over its
own black panel (82 % opaque) whose frames are magenta (255, 0, 229) and
violet (189, 0, 255). So the backgrounds stay transparent; only the cards
carry a faint violet-black fill, framed in violet with magenta headings, and
the text is white or light. The four tutorial pages keep their lowest 14 px
empty: the menu's row of page buttons starts 4 px above their bottom edge.

Every number printed is read from the game's configuration files when the
pictures are made (class Facts): tile prices, health and the boosters' energy
(Configs/Buildings.json), what the turret shop sells (Configs/Turrets.json),
pay per cargo tile, the number of deliveries that win, the refund and bounty
factors and the unpicked values of the boost and energy upgrades
(Configs/GeneralBalancing.json). Re-run after changing one of them.
"""

import json
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # leave no cache files beside the generators
sys.path.insert(0, HERE)
import ship_sheet  # noqa: E402  (the palettes and rim of the hull, so drawn ships match the game's)

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "data", "Assets")

SS = 4  # supersampling of every smooth shape

TUTORIAL_SIZE = (941, 626)
CONTROLS_SIZE = (941, 696)
MARGIN = 22
BOTTOM_CLEAR = 14  # the pause menu's page buttons overlap the lowest pixels of a tutorial page

# --------------------------------------------------------------------------
# Palette: the pause menu's two accents, light text, and the HUD's own colours
# for money, energy and the boost bar so the pictures match what is on screen.
# --------------------------------------------------------------------------

MAGENTA = (255, 0, 229)
VIOLET = (189, 0, 255)
HEADING = (255, 96, 240)  # magenta lifted a little, for headings on near-black
WHITE = (255, 255, 255)
TEXT = (236, 232, 246)
DIM = (178, 168, 200)
CARD_FILL = (16, 4, 28)
KEY_FACE = (44, 34, 62)
KEY_SIDE = (22, 14, 34)
MONEY = (17, 255, 0)
ENERGY = (0, 209, 255)
BAR_CYAN = (0, 255, 255)
ORANGE = (255, 150, 50)
RED = (255, 71, 71)
GREEN = (90, 240, 130)
INK = (0, 0, 0)

FONT_FILES = {
    "title": "Aldrich/Aldrich-Regular.ttf",
    "body": "Aldrich/Aldrich-Regular.ttf",
    "key": "Kode_Mono/static/KodeMono-Bold.ttf",
    "num": "Kode_Mono/static/KodeMono-SemiBold.ttf",
}
_FONTS = {}


def font(face, size):
    key = (face, size)
    if key not in _FONTS:
        path = os.path.join(ASSETS, "Font", FONT_FILES[face])
        _FONTS[key] = ImageFont.truetype(path, size, layout_engine=ImageFont.Layout.BASIC)
    return _FONTS[key]


def rgba(c, a=255):
    return (c[0], c[1], c[2], a) if len(c) == 3 else c


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def scale_alpha(img, gain):
    r, g, b, a = img.split()
    return Image.merge("RGBA", (r, g, b, a.point(lambda v: min(255, int(v * gain + 0.5)))))


def blur(img, radius):
    """Gaussian blur in premultiplied alpha, so transparent pixels add no dark fringe."""
    return img.convert("RGBa").filter(ImageFilter.GaussianBlur(radius)).convert("RGBA")


def asset(*path):
    return Image.open(os.path.join(ASSETS, *path)).convert("RGBA")


def resized(img, size):
    """Smooth downscale in premultiplied alpha (icons drawn larger than shown here)."""
    return img.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")


def enlarged(img, k):
    """Pixel art by whole pixels."""
    return img.resize((img.size[0] * k, img.size[1] * k), Image.NEAREST)


# --------------------------------------------------------------------------
# The game's numbers
# --------------------------------------------------------------------------

def config(name):
    with open(os.path.join(ROOT, "data", "Configs", name), encoding="utf-8") as f:
        return json.load(f)


class Facts:
    """The numbers the pictures print, as the game reads them."""

    def __init__(self):
        buildings = config("Buildings.json")
        self.price = buildings["Building Costs"]
        self.health = buildings["Building Health"]
        self.booster_energy = buildings["Boost Energy Cost"]
        balancing = config("GeneralBalancing.json")
        self.cargo_pay = dict(balancing["Money Per Cargo"])
        self.deliveries_to_win = balancing["Maximum Level"]
        self.refund = balancing["Refund Factor"]
        self.bounty = balancing["Destroy Payout Factor"]
        # an upgrade not yet picked is at level 0
        unpicked = {name: dict(augment["levels"])[0]["value"] for name, augment in balancing["Augments"]}
        self.boost_per_booster = unpicked["Boost Duration Factor"]
        self.recharge = unpicked["Boost Cooldown"]
        self.energy_per_generator = unpicked["Power Output"]
        # (sprite file, price, energy) of what the turret shop sells, in its order
        self.shop = [(os.path.basename(t["renderer"]["texture"]["filename"]), t["cost"], t["energyCost"])
                     for t in config("Turrets.json").values() if t.get("canBuy")]


def dollars(v):
    return "${:,}".format(int(round(v)))


def number(v):
    """2.0 as "2", 1.5 as "1.5"."""
    return "%g" % v


def counted(n):
    """A small count as a capitalised word, to start a sentence."""
    words = ["Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"]
    return words[n] if 0 <= n < len(words) else str(n)


def share(f):
    return "half" if f == 0.5 else "%s%% of" % number(100 * f)


# --------------------------------------------------------------------------
# Drawing: shapes are drawn SS times larger on a layer that covers only the
# part of the page they use, then averaged down; text is drawn at size on top.
# Coordinates are page pixels (floats).
# --------------------------------------------------------------------------

class Pen:
    def __init__(self, x0, y0, w, h):
        self.ox, self.oy = x0, y0
        self.img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def p(self, pts):
        return [((x - self.ox) * SS, (y - self.oy) * SS) for (x, y) in pts]

    def box(self, x0, y0, x1, y1):
        (a, b), (c, d) = self.p([(x0, y0), (x1, y1)])
        return [a, b, c - 1, d - 1]

    def rrect(self, x0, y0, x1, y1, r, fill=None, outline=None, width=0.0):
        self.d.rounded_rectangle(self.box(x0, y0, x1, y1), radius=r * SS, fill=None if fill is None else rgba(fill),
                                 outline=None if outline is None else rgba(outline),
                                 width=int(round(width * SS)) if outline is not None else 0)

    def rect(self, x0, y0, x1, y1, fill):
        self.d.rectangle(self.box(x0, y0, x1, y1), fill=rgba(fill))

    def poly(self, pts, fill):
        self.d.polygon(self.p(pts), fill=rgba(fill))

    def circle(self, cx, cy, r, fill=None, outline=None, width=0.0):
        self.d.ellipse(self.box(cx - r, cy - r, cx + r, cy + r), fill=None if fill is None else rgba(fill),
                       outline=None if outline is None else rgba(outline),
                       width=int(round(width * SS)) if outline is not None else 0)

    def line(self, pts, colour, width, caps=True):
        self.d.line(self.p(pts), fill=rgba(colour), width=max(1, int(round(width * SS))), joint="curve")
        if caps:
            for (x, y) in (pts[0], pts[-1]):
                self.circle(x, y, width / 2.0, rgba(colour))

    def arc(self, cx, cy, r, a0, a1, colour, width):
        """Arc centred on radius r from a0 to a1 degrees, clockwise on screen, 0 = right."""
        ro = r + width / 2.0
        self.d.arc(self.box(cx - ro, cy - ro, cx + ro, cy + ro), a0, a1, fill=rgba(colour),
                   width=int(round(width * SS)))

    def image(self):
        w, h = self.img.size
        return self.img.convert("RGBa").resize((w // SS, h // SS), Image.BOX).convert("RGBA")


class Page:
    def __init__(self, size):
        self.w, self.h = size
        self.img = Image.new("RGBA", size, (0, 0, 0, 0))

    def shapes(self, draw, box=None, glow=None, glow_radius=4.0, glow_strength=0.6):
        """Runs draw(pen) on a layer over box (x0, y0, x1, y1; the whole page when None)."""
        pad = int(glow_radius * 3) if glow is not None else 0
        x0, y0, x1, y1 = box if box is not None else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0) - pad), max(0, int(y0) - pad)
        x1, y1 = min(self.w, int(math.ceil(x1)) + pad), min(self.h, int(math.ceil(y1)) + pad)
        pen = Pen(x0, y0, x1 - x0, y1 - y0)
        draw(pen)
        art = pen.image()
        if glow is not None:
            halo = Image.new("RGBA", art.size, rgba(glow))
            halo.putalpha(art.getchannel("A"))
            self.img.alpha_composite(scale_alpha(blur(halo, glow_radius), glow_strength), (x0, y0))
        self.img.alpha_composite(art, (x0, y0))

    def paste(self, img, xy, opacity=1.0):
        x, y = int(round(xy[0])), int(round(xy[1]))
        if opacity < 1.0:
            img = scale_alpha(img, opacity)
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        layer.paste(img, (x, y))
        self.img.alpha_composite(layer)

    def text(self, xy, s, fnt, colour, anchor="ls", tracking=0.0, shadow=True):
        """Draws s (Pillow anchors; tracking spreads the letters); returns its width."""
        width = text_width(s, fnt, tracking)
        x, y = xy
        if anchor[0] == "m":
            x -= width / 2.0
        elif anchor[0] == "r":
            x -= width
        size = fnt.size
        left, top = int(x) - 4, int(y - size * 1.6) - 4
        mask = Image.new("L", (int(width) + 10, int(size * 3.2) + 8), 0)
        d = ImageDraw.Draw(mask)
        cx, cy = x - left, y - top
        v = "l" + anchor[1]
        if tracking:
            for ch in s:
                d.text((cx, cy), ch, font=fnt, fill=255, anchor=v)
                cx += fnt.getlength(ch) + tracking
        else:
            d.text((cx, cy), s, font=fnt, fill=255, anchor=v)
        if shadow:
            sh = Image.new("RGBA", mask.size, rgba(INK))
            sh.putalpha(mask.filter(ImageFilter.MaxFilter(3)).point(lambda a: a * 3 // 4))
            self.img.alpha_composite(sh, (left, top + 1))
        layer = Image.new("RGBA", mask.size, rgba(colour))
        layer.putalpha(mask)
        self.img.alpha_composite(layer, (left, top))
        return width

    def lines(self, x, y, rows, fnt, colour, leading, anchor="ls"):
        for i, s in enumerate(rows):
            self.text((x, y + i * leading), s, fnt, colour, anchor=anchor)
        return y + len(rows) * leading

    def wrap(self, x, y, s, fnt, colour, width, leading):
        """Writes s broken into lines no wider than width; returns the baseline after the last."""
        return self.lines(x, y, wrapped(s, fnt, width), fnt, colour, leading)


def text_width(s, fnt, tracking=0.0):
    return fnt.getlength(s) + tracking * max(0, len(s) - 1)


def wrapped(s, fnt, width):
    rows, row = [], ""
    for word in s.split(" "):
        trial = word if not row else row + " " + word
        if text_width(trial, fnt) <= width:
            row = trial
        else:
            assert row, "a single word wider than its column: %r" % word
            rows.append(row)
            row = word
    rows.append(row)
    return rows


# --------------------------------------------------------------------------
# Building blocks
# --------------------------------------------------------------------------

def page_title(page, title, subtitle):
    """The page's name, a line of what it is about, and a magenta-to-violet rule."""
    tw = page.text((MARGIN, 52), title, font("title", 38), WHITE, tracking=3.0)
    page.text((MARGIN + tw + 24, 50), subtitle, font("body", 22), DIM)

    def rule(pen):
        n = 60
        x0, x1 = MARGIN, page.w - MARGIN
        for i in range(n):
            t = i / (n - 1)
            c = mix(MAGENTA, VIOLET, min(1.0, t * 1.6))
            a = int(255 * (1.0 - max(0.0, t - 0.55) / 0.45 * 0.85))
            pen.rect(x0 + (x1 - x0) * i / n, 64, x0 + (x1 - x0) * (i + 1) / n, 66, rgba(c, a))
    page.shapes(rule, (MARGIN, 60, page.w - MARGIN, 70), glow=MAGENTA, glow_radius=3.0, glow_strength=0.5)


def heading(page, x, y, title):
    """A section heading: a magenta tab and the title, baseline y."""
    page.shapes(lambda pen: pen.rrect(x, y - 19, x + 4, y + 3, 2, fill=MAGENTA), (x - 2, y - 22, x + 6, y + 6))
    page.text((x + 14, y), title, font("title", 23), HEADING, tracking=1.5)


def card(page, x0, y0, x1, y1, title=None):
    """A framed panel with an optional heading."""
    page.shapes(lambda pen: pen.rrect(x0, y0, x1, y1, 8, fill=rgba(CARD_FILL, 150), outline=rgba(VIOLET, 170),
                                      width=1.5), (x0, y0, x1, y1))
    if title:
        heading(page, x0 + 14, y0 + 34, title)


def keycap(page, x, y, label, w=None, h=38, size=19, colour=WHITE, accent=VIOLET):
    """A key cap seen from above with its label; returns its width."""
    fnt = font("key", size)
    if w is None:
        w = max(h, int(text_width(label, fnt)) + 22)

    def draw(pen):
        pen.rrect(x, y, x + w, y + h, 7, fill=KEY_SIDE, outline=rgba(accent, 230), width=1.5)
        pen.rrect(x + 3, y + 2.5, x + w - 3, y + h - 6, 5, fill=KEY_FACE)
        pen.line([(x + 8, y + 4), (x + w - 8, y + 4)], rgba(WHITE, 60), 1.0, caps=False)
    page.shapes(draw, (x - 2, y - 2, x + w + 2, y + h + 2))
    page.text((x + w / 2.0, y + (h - 4) / 2.0), label, fnt, colour, anchor="mm", shadow=False)
    return w


def key_gap(page, x, y, h, s):
    """A small joiner ("+", "/", "or", "…") between key caps; returns its width."""
    fnt = font("body", 20)
    w = int(text_width(s, fnt)) + 10
    page.text((x + w / 2.0, y + h / 2.0), s, fnt, DIM, anchor="mm", shadow=False)
    return w


MOUSE_L, MOUSE_R, MOUSE_M, WHEEL = ("mouse", "L"), ("mouse", "R"), ("mouse", "M"), ("mouse", "W")


def key_row(page, x, y, keys, h=34):
    """A row of inputs, top at y: a key's label, a mouse button (MOUSE_L and the
    like), or a joiner written with a leading space (" +", " /", " or", " …").
    Returns its width."""
    x0 = x
    for k in keys:
        if isinstance(k, tuple):
            mouse(page, x + 11, y + h / 2, h, lit=k[1])
            x += 24 if k[1] != "W" else 34
        elif k.startswith(" "):
            x += key_gap(page, x, y, h, k[1:])
        else:
            single = len(k) == 1
            x += keycap(page, x, y, k, w=h if single else None, h=h, size=(20 if single else 16) * h // 34)
    return x - x0


def mouse(page, cx, cy, h, lit=None, colour=MAGENTA):
    """A mouse from above; lit is "L", "R", "M" (the wheel pressed) or "W" (the wheel turned)."""
    w = h * 0.66
    x0, y0, x1, y1 = cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2
    split = cy - h * 0.08

    def draw(pen):
        pen.rrect(x0, y0, x1, y1, w / 2, fill=KEY_SIDE, outline=rgba(TEXT, 235), width=1.6)
        if lit in ("L", "R"):
            part = Pen(pen.ox, pen.oy, pen.img.size[0] // SS, pen.img.size[1] // SS)
            part.rrect(x0 + 1.6, y0 + 1.6, x1 - 1.6, y1 - 1.6, w / 2 - 1.6, fill=colour)
            cut = Pen(pen.ox, pen.oy, pen.img.size[0] // SS, pen.img.size[1] // SS)
            if lit == "L":
                cut.rect(x0, y0, cx - 0.8, split - 0.8, WHITE)
            else:
                cut.rect(cx + 0.8, y0, x1, split - 0.8, WHITE)
            alpha = Image.composite(part.img.getchannel("A"), Image.new("L", part.img.size, 0),
                                    cut.img.getchannel("A"))
            part.img.putalpha(alpha)
            pen.img.alpha_composite(part.img)
        pen.line([(x0 + 1, split), (x1 - 1, split)], rgba(TEXT, 235), 1.4, caps=False)
        pen.line([(cx, y0 + 1), (cx, split)], rgba(TEXT, 235), 1.4, caps=False)
        ww = max(2.5, w * 0.13)
        wheel = colour if lit in ("M", "W") else DIM
        pen.rrect(cx - ww, y0 + h * 0.1, cx + ww, y0 + h * 0.33, ww, fill=KEY_SIDE, outline=wheel, width=1.4)
        if lit in ("M", "W"):
            pen.rrect(cx - ww + 1.8, y0 + h * 0.1 + 1.8, cx + ww - 1.8, y0 + h * 0.33 - 1.8, ww - 1.8, fill=colour)
        if lit == "W":
            # a two-headed arrow beside the mouse: the wheel turns both ways
            ax, a0, a1 = x1 + 7, y0 + 2, cy + h * 0.05
            head = max(4.0, h * 0.16)
            pen.line([(ax, a0 + head), (ax, a1 - head)], colour, 2.0, caps=False)
            pen.poly([(ax, a0), (ax - head * 0.7, a0 + head), (ax + head * 0.7, a0 + head)], colour)
            pen.poly([(ax, a1), (ax - head * 0.7, a1 - head), (ax + head * 0.7, a1 - head)], colour)
    page.shapes(draw, (x0 - 3, y0 - 3, x1 + 16, y1 + 3))


def arrow(pen, p0, p1, colour, width=4.0, head=12.0):
    """A straight arrow from p0 to p1, its head at p1."""
    ang = math.atan2(p1[1] - p0[1], p1[0] - p0[0])
    ca, sa = math.cos(ang), math.sin(ang)
    base = (p1[0] - ca * head, p1[1] - sa * head)
    pen.line([p0, base], colour, width)
    half = head * 0.62
    pen.poly([p1, (base[0] - sa * half, base[1] + ca * half), (base[0] + sa * half, base[1] - ca * half)], colour)


def arc_arrow(pen, cx, cy, r, a0, a1, colour, width=4.0, head=13.0):
    """An arc from a0 to a1 degrees (clockwise on screen when a1 > a0), its head at a1."""
    sign = 1.0 if a1 > a0 else -1.0
    # leave room for the head: stop the stroke a head's length short of the tip
    trim = math.degrees(head / r) * sign
    lo, hi = sorted((a0, a1 - trim))
    pen.arc(cx, cy, r, lo, hi, colour, width)
    t = math.radians(a1)
    tip = (cx + r * math.cos(t), cy + r * math.sin(t))
    tb = math.radians(a1 - trim)
    base = (cx + r * math.cos(tb), cy + r * math.sin(tb))
    dx, dy = tip[0] - base[0], tip[1] - base[1]
    n = math.hypot(dx, dy)
    nx, ny = -dy / n * head * 0.62, dx / n * head * 0.62
    pen.poly([tip, (base[0] + nx, base[1] + ny), (base[0] - nx, base[1] - ny)], colour)


def dashed(pen, p0, p1, colour, width=2.0, dash=8.0, gap=6.0):
    length = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
    ux, uy = (p1[0] - p0[0]) / length, (p1[1] - p0[1]) / length
    t = 0.0
    while t < length:
        t1 = min(length, t + dash)
        pen.line([(p0[0] + ux * t, p0[1] + uy * t), (p0[0] + ux * t1, p0[1] + uy * t1)], colour, width, caps=False)
        t += dash + gap


def coin_amount(page, x, y, amount, size=22, colour=MONEY):
    """The HUD's small coin and a price, baseline y; returns the width."""
    icon = resized(asset("Icon", "iconMoneySmall.png"), (size, size))
    page.paste(icon, (x, y - size + 3))
    return size + 4 + page.text((x + size + 4, y), amount, font("num", size), colour)


def check(page, x, y, ok=True):
    """A tick (or a warning mark) in front of a line whose baseline is y."""
    page.text((x, y), "✓" if ok else "!", font("key", 22), GREEN if ok else ORANGE)


# --------------------------------------------------------------------------
# Ships, drawn from the game's own sprite sheets
# --------------------------------------------------------------------------

CELL = ship_sheet.CELL
TILE_COLUMNS = {
    "ControlRoom": ship_sheet.CONTROL_ROOM, "Shielding": ship_sheet.SHIELDING, "Cargo": ship_sheet.CARGO,
    "Generator": ship_sheet.GENERATOR, "Port": ship_sheet.PORT, "Boost": ship_sheet.BOOST,
    "Rock": ship_sheet.ASTEROID,
}
SHEETS = {
    "player": ("ShipSpriteSheet.png", ship_sheet.PLAYER),
    "raider": ("EnemyShipSpriteSheet1.png", ship_sheet.RAIDER_CRIMSON),
    "treasure": ("TreasureShipSpriteSheet.png", ship_sheet.TREASURE),
}
_SHEET_IMAGES = {}
_RIMS = {}


def tile(name, kind="player"):
    """A tile body exactly as on the sprite sheet (40x40)."""
    if kind not in _SHEET_IMAGES:
        _SHEET_IMAGES[kind] = asset("SpriteSheet", SHEETS[kind][0])
    col = TILE_COLUMNS[name]
    y = ship_sheet.BODY_ROW * CELL
    return _SHEET_IMAGES[kind].crop((col * CELL, y, col * CELL + CELL, y + CELL))


def rim(dirs, kind):
    """The hull's frame drawn in an empty cell beside hull cells in the given
    directions ((dx, dy), +y up), the way the sheet's outline pieces are drawn."""
    key = (dirs, kind)
    if key not in _RIMS:
        pal = SHEETS[kind][1]
        cv = ship_sheet.Canvas()
        for y in range(CELL):
            for x in range(CELL):
                best, normal = None, (0.0, 0.0)
                for c in dirs:
                    d, n = ship_sheet.box_distance(x + 0.5, y + 0.5, ship_sheet.CELL_BOX[c])
                    if best is None or d < best:
                        best, normal = d, n
                if best < ship_sheet.OUTLINE_WIDTH:
                    cv.put(x, y, ship_sheet.rim_colour(pal, best, normal))
        _RIMS[key] = cv.to_image()
    return _RIMS[key]


def turret_sprite(name, degrees=0.0):
    """A turret (48 px, barrel up) turned clockwise by degrees; pixel art kept crisp."""
    img = asset("Turret", name)
    if degrees == 0.0:
        return img
    big = enlarged(img, 4).rotate(-degrees, resample=Image.BICUBIC, expand=False)
    return resized(big, img.size)


def ship(cells, kind="player", turrets=None):
    """A hull: cells maps (column, row) (row downwards; a whole ship has its
    control room at (0, 0)) to a tile name; turrets maps a port cell to (turret
    file, degrees). Returns the image and the pixel position of the centre of
    cell (0, 0)."""
    xs = [c[0] for c in cells]
    ys = [c[1] for c in cells]
    x0, y0 = min(xs) - 1, min(ys) - 1
    cols, rows = max(xs) - x0 + 2, max(ys) - y0 + 2
    img = Image.new("RGBA", (cols * CELL, rows * CELL), (0, 0, 0, 0))
    for (cx, cy), name in cells.items():
        img.alpha_composite(tile(name, kind), ((cx - x0) * CELL, (cy - y0) * CELL))
    for gy in range(y0, y0 + rows):
        for gx in range(x0, x0 + cols):
            if (gx, gy) in cells:
                continue
            dirs = tuple(d for d in ship_sheet.CELL_BOX if (gx + d[0], gy - d[1]) in cells)
            if dirs:
                img.alpha_composite(rim(dirs, kind), ((gx - x0) * CELL, (gy - y0) * CELL))
    # turrets overhang their port (48 px on a 40 px tile), so give them room
    pad = 8
    out = Image.new("RGBA", (img.size[0] + 2 * pad, img.size[1] + 2 * pad), (0, 0, 0, 0))
    out.alpha_composite(img, (pad, pad))
    for (cx, cy), (name, degrees) in (turrets or {}).items():
        t = turret_sprite(name, degrees)
        px = pad + (cx - x0) * CELL + CELL // 2 - t.size[0] // 2
        py = pad + (cy - y0) * CELL + CELL // 2 - t.size[1] // 2
        out.alpha_composite(t, (px, py))
    return out, (pad - x0 * CELL + CELL // 2, pad - y0 * CELL + CELL // 2)


def place_ship(page, cells, at, kind="player", turrets=None):
    """Pastes a ship, with a soft shadow, so that the centre of cell (0, 0) lies
    on the page point at; returns a function from a cell to its centre on the page."""
    img, (ox, oy) = ship(cells, kind, turrets)
    x, y = int(at[0] - ox), int(at[1] - oy)
    shadow = Image.new("RGBA", img.size, (0, 0, 0, 0))
    shadow.putalpha(img.getchannel("A"))
    page.paste(scale_alpha(blur(shadow, 5.0), 0.8), (x + 3, y + 5))
    page.paste(img, (x, y))
    return lambda c: (at[0] + c[0] * CELL, at[1] + c[1] * CELL)


# The ship the pages show: nose up (the game's forward), turret port in front,
# boosters at the back.
SCOUT = {
    (-1, -1): "Shielding", (0, -1): "Port", (1, -1): "Shielding",
    (-1, 0): "Cargo", (0, 0): "ControlRoom", (1, 0): "Cargo",
    (-1, 1): "Generator", (0, 1): "Cargo", (1, 1): "Generator",
    (-1, 2): "Boost", (1, 2): "Boost",
}



# --------------------------------------------------------------------------
# Piloting
# --------------------------------------------------------------------------

def boost_bar(page, x, y, w, h, fraction, label):
    """The flight HUD's boost bar: white frame, cyan fill that brightens once a
    boost is ready, and its percentage."""
    ready = fraction >= 1.0
    fill = rgba(BAR_CYAN, 230 if ready else 128)

    def draw(pen):
        pen.rrect(x, y, x + w, y + h, 3, fill=rgba(INK, 153))
        if fraction > 0:
            pen.rrect(x + 2, y + 2, x + 2 + (w - 4) * min(1.0, fraction), y + h - 2, 2, fill=fill)
        pen.rrect(x, y, x + w, y + h, 3, outline=WHITE, width=2.0)
    page.shapes(draw, (x - 1, y - 1, x + w + 1, y + h + 1))
    page.text((x + w / 2, y + h / 2 + 1), "%d%%" % round(100 * min(1.0, fraction)), font("key", 20), WHITE,
              anchor="mm")
    page.text((x - 12, y + h / 2 + 1), label, font("body", 20), TEXT, anchor="rm")


def make_piloting(facts):
    page = Page(TUTORIAL_SIZE)
    page_title(page, "PILOTING", "Thrust pushes along your ship, not the screen.")
    bottom = page.h - BOTTOM_CLEAR
    body = font("body", 21)

    # --- left: the ship and the keys around it
    lx0, lx1 = MARGIN, 500
    card(page, lx0, 80, lx1, bottom, "THRUST AND TURN")
    cx, cy = (lx0 + lx1) // 2, 318
    at = place_ship(page, SCOUT, (cx, cy), turrets={(0, -1): ("turretBasic.png", 0.0)})
    top, low = at((0, -1))[1] - 20, at((0, 2))[1] + 20
    left, right = at((-1, 0))[0] - 20, at((1, 0))[0] + 20
    mid = (top + low) / 2
    turn_r = 146

    def arrows(pen):
        arrow(pen, (cx, top - 10), (cx, top - 46), MAGENTA, 5.0, 14.0)
        arrow(pen, (cx, low + 10), (cx, low + 46), MAGENTA, 5.0, 14.0)
        arrow(pen, (left - 10, mid), (left - 46, mid), MAGENTA, 5.0, 14.0)
        arrow(pen, (right + 10, mid), (right + 46, mid), MAGENTA, 5.0, 14.0)
        arc_arrow(pen, cx, mid, turn_r, -118, -158, VIOLET, 5.0, 15.0)
        arc_arrow(pen, cx, mid, turn_r, -62, -22, VIOLET, 5.0, 15.0)
    page.shapes(arrows, (lx0, 80, lx1, bottom), glow=MAGENTA, glow_radius=3.0, glow_strength=0.45)
    kw = 40
    keycap(page, cx - kw / 2, top - 96, "W", w=kw, h=kw)
    page.text((cx + kw / 2 + 10, top - 71), "Forward", body, TEXT)
    keycap(page, cx - kw / 2, low + 56, "S", w=kw, h=kw)
    page.text((cx + kw / 2 + 10, low + 81), "Back", body, TEXT)
    keycap(page, left - 56 - kw, mid - kw / 2, "A", w=kw, h=kw)
    page.text((left - 56 - kw / 2, mid + 46), "Slide left", body, TEXT, anchor="ms")
    keycap(page, right + 56, mid - kw / 2, "D", w=kw, h=kw)
    page.text((right + 56 + kw / 2, mid + 46), "Slide right", body, TEXT, anchor="ms")
    qx = cx - turn_r * math.cos(math.radians(40)) - 40
    qy = mid - turn_r * math.sin(math.radians(40)) - 64
    keycap(page, qx - kw / 2, qy - kw / 2, "Q", w=kw, h=kw)
    page.text((qx, qy + kw / 2 + 22), "Turn left", body, TEXT, anchor="ms")
    ex = 2 * cx - qx
    keycap(page, ex - kw / 2, qy - kw / 2, "E", w=kw, h=kw)
    page.text((ex, qy + kw / 2 + 22), "Turn right", body, TEXT, anchor="ms")
    page.lines(lx0 + 20, bottom - 48, ["The arrow keys thrust too; J and L turn too.",
                                       "Let go and the ship drifts, slowly stopping."], body, DIM, 26)

    # --- right top: boost
    rx0, rx1 = 518, page.w - MARGIN
    card(page, rx0, 80, rx1, 354, "BOOST")
    keycap(page, rx1 - 20 - 120, 98, "SPACE", w=120, h=38)
    page.wrap(rx0 + 20, 160, "Each Booster tile gives %s s of boost; then it takes %s s to recharge."
              % (number(facts.boost_per_booster), number(facts.recharge)), body, TEXT, rx1 - rx0 - 40, 25)
    bx, bw = rx0 + 150, rx1 - rx0 - 170
    boost_bar(page, bx, 202, bw, 30, 1.0, "Ready")
    boost_bar(page, bx, 242, bw, 30, 0.6, "Boosting")
    boost_bar(page, bx, 282, bw, 30, 0.35, "Recharging")
    page.text((rx0 + 20, 340), "The bar sits at the bottom of the screen.", font("body", 19), DIM)

    # --- right bottom: camera
    card(page, rx0, 370, rx1, bottom, "CAMERA")
    mouse(page, rx0 + 36, 436, 40, lit="W")
    page.text((rx0 + 84, 444), "Wheel: zoom in and out", body, TEXT)
    w = key_row(page, rx0 + 20, 474, ["SHIFT", " +", "Q", " /", "E"])
    page.text((rx0 + 32 + w, 498), "Zoom out / in", body, TEXT)
    page.wrap(rx0 + 20, 554, "The view follows your ship. While Shift is held, the ship ignores its steering "
              "keys.", font("body", 19), DIM, rx1 - rx0 - 40, 23)
    return page.img


# --------------------------------------------------------------------------
# Objective
# --------------------------------------------------------------------------

def ready_button(page, x, y, w, h, size=30):
    """The station's READY button as it looks when the ship may leave."""
    def draw(pen):
        pen.rrect(x, y, x + w, y + h, 8, fill=rgba((5, 41, 26), 224), outline=rgba((51, 242, 128), 204), width=3.0)
    page.shapes(draw, (x - 1, y - 1, x + w + 1, y + h + 1))
    page.text((x + w / 2, y + h / 2 + 1), "READY?", font("key", size), (140, 255, 178), anchor="mm")


def step_badge(page, cx, cy, n):
    def draw(pen):
        pen.circle(cx, cy, 14, fill=MAGENTA)
    page.shapes(draw, (cx - 16, cy - 16, cx + 16, cy + 16), glow=MAGENTA, glow_radius=4.0, glow_strength=0.6)
    page.text((cx, cy + 1), str(n), font("key", 20), WHITE, anchor="mm", shadow=False)


def make_objective(facts):
    page = Page(TUTORIAL_SIZE)
    page_title(page, "OBJECTIVE", "Deliver cargo, get paid, grow your ship.")
    bottom = page.h - BOTTOM_CLEAR
    body = font("body", 20)
    # the loop: four steps side by side, joined by arrows
    gap = 16
    cw = (page.w - 2 * MARGIN - 3 * gap) / 4.0
    xs = [MARGIN + i * (cw + gap) for i in range(4)]
    y0, y1 = 80, 386
    for i, (x, name) in enumerate(zip(xs, ["BUILD", "CHOOSE", "FLY", "GET PAID"])):
        card(page, x, y0, x + cw, y1)
        step_badge(page, x + 28, y0 + 28, i + 1)
        page.text((x + 52, y0 + 36), name, font("title", 22), HEADING, tracking=1.5)

    def joins(pen):
        for i in range(3):
            xa = xs[i] + cw + 2
            arrow(pen, (xa, 108), (xa + gap - 3, 108), MAGENTA, 3.0, 8.0)
    page.shapes(joins, (MARGIN, 90, page.w - MARGIN, 130))
    tw = cw - 28
    text_y = 296

    # 1 build: a small ship with cargo, and the READY button
    x = xs[0]
    hull = {(-1, -1): "Generator", (0, -1): "Port", (1, -1): "Boost",
            (-1, 0): "Cargo", (0, 0): "ControlRoom", (1, 0): "Cargo"}
    place_ship(page, hull, (x + cw / 2, 192), turrets={(0, -1): ("turretBasic.png", 0.0)})
    ready_button(page, x + cw / 2 - 60, 234, 120, 38, size=22)
    page.wrap(x + 14, text_y, "Build and arm your ship at the station, then press READY.", body, TEXT, tw, 24)

    # 2 choose: the three stations of the map and what their cargo pays
    x = xs[1]
    for i, name in enumerate(("Easy", "Normal", "Hard")):
        sx = x + cw * (i + 0.5) / 3.0
        icon = resized(asset("Prop", "Scenes", "LevelSelect", "stationIcon%s.png" % name), (52, 52))
        page.paste(icon, (sx - 26, 136))
        page.text((sx, 214), dollars(facts.cargo_pay[name]), font("num", 21), MONEY, anchor="ms")
        page.text((sx, 236), name, font("body", 17), DIM, anchor="ms")
    page.text((x + cw / 2, 262), "per cargo tile", font("body", 17), DIM, anchor="ms")
    page.wrap(x + 14, text_y, "Harder pays more, but trouble comes more often. Click one: launch in 3 s.", body,
              TEXT, tw, 24)

    # 3 fly: the arrow at the screen edge and the delivery station it points to
    x = xs[2]
    page.paste(resized(asset("Prop", "Scenes", "Transport", "cashoutCenterNormal.png"), (84, 84)),
               (x + cw - 100, 142))
    pointer = asset("Prop", "Scenes", "Transport", "arrowToEnd.png").rotate(-90, resample=Image.BICUBIC)
    page.paste(resized(pointer, (64, 64)), (x + 14, 152))
    page.shapes(lambda pen: dashed(pen, (x + 80, 184), (x + cw - 104, 184), DIM, 2.0, 6.0, 5.0),
                (x, 170, x + cw, 200))
    page.wrap(x + 14, text_y, "Follow the arrow at the edge of the screen to the delivery station.", body, TEXT,
              tw, 24)

    # 4 get paid
    x = xs[3]
    crates = {(0, 0): "Cargo", (1, 0): "Cargo", (0, 1): "Cargo", (1, 1): "Cargo"}
    place_ship(page, crates, (x + 46, 160))
    pay = facts.cargo_pay["Normal"]
    page.text((x + cw - 14, 188), "%d × %s" % (len(crates), dollars(pay)), font("num", 20), TEXT, anchor="rs")
    page.text((x + cw - 14, 222), dollars(len(crates) * pay), font("num", 26), MONEY, anchor="rs")
    page.wrap(x + 14, text_y, "Every cargo tile that arrives is paid, then unloaded: build new cargo.", body,
              TEXT, tw, 24)

    # back to the start
    def loop_back(pen):
        ya = y1 + 12
        pen.line([(xs[3] + cw / 2, y1 + 1), (xs[3] + cw / 2, ya), (xs[0] + cw / 2, ya)], VIOLET, 2.5, caps=False)
        arrow(pen, (xs[0] + cw / 2, ya), (xs[0] + cw / 2, y1 + 1), VIOLET, 2.5, 8.0)
    page.shapes(loop_back, (MARGIN, y1, page.w - MARGIN, y1 + 16))
    page.text((page.w / 2, y1 + 34), "After each delivery: pick one free upgrade, refit, go again.",
              font("body", 19), DIM, anchor="ms")

    # the campaign and losing
    by = 432
    half = (page.w - 2 * MARGIN - gap) / 2.0
    x = MARGIN
    card(page, x, by, x + half, bottom, "WIN THE CAMPAIGN")
    page.paste(asset("Icon", "iconLevel.png"), (x + 20, by + 52))
    # the station panel's count: the delivery under way over the number that wins
    count = "1 / %d" % facts.deliveries_to_win
    page.text((x + 80, by + 88), count, font("key", 30), (255, 170, 60))
    # the sentence starts after the count, however many digits it has
    tx = x + 80 + font("key", 30).getlength(count) + 22
    page.wrap(tx, by + 68, "%s deliveries win; then play on in endless mode."
              % counted(facts.deliveries_to_win), body, TEXT, x + half - 20 - tx, 24)
    page.wrap(x + 20, by + 146, "Danger grows with every delivery and with what your ship and money are worth.",
              body, DIM, half - 40, 24)
    x = MARGIN + half + gap
    card(page, x, by, x + half, bottom, "LOSE A RUN")
    page.paste(resized(asset("Icon", "iconTileControlRoomLarge.png"), (60, 60)), (x + 20, by + 50))
    page.wrap(x + 96, by + 68, "If the control room breaks, the run is lost and nothing is paid.", body, TEXT,
              half - 116, 24)
    page.wrap(x + 20, by + 146, "You start again at the station with the ship and money you launched with.",
              body, DIM, half - 40, 24)
    return page.img


# --------------------------------------------------------------------------
# Combat
# --------------------------------------------------------------------------

def trimmed(img):
    return img.crop(img.getchannel("A").getbbox())


def make_combat(facts):
    page = Page(TUTORIAL_SIZE)
    page_title(page, "COMBAT", "Once you launch, every turret fires on its own.")
    bottom = page.h - BOTTOM_CLEAR
    body = font("body", 20)
    small = font("body", 18)

    # --- left: aiming
    lx0, lx1 = MARGIN, 476
    card(page, lx0, 80, lx1, 396, "AIM YOUR TURRETS")
    cells = {(-1, 0): "Port", (0, 0): "ControlRoom", (1, 0): "Port"}
    sx, sy = lx0 + 96, 160
    aim = (lx1 - 64, 142)
    turrets = {}
    for c in ((-1, 0), (1, 0)):
        px = sx + c[0] * CELL
        turrets[c] = ("turretBasic.png", math.degrees(math.atan2(aim[0] - px, -(aim[1] - sy))))
    at = place_ship(page, cells, (sx, sy), turrets=turrets)

    def sight(pen):
        for c in ((-1, 0), (1, 0)):
            dashed(pen, at(c), aim, rgba(MAGENTA, 200), 2.0, 8.0, 6.0)
    page.shapes(sight, (lx0, 100, lx1, 200))
    page.paste(asset("Cursor", "CURSOR_DEFAULT.png").resize((50, 50), Image.LANCZOS), (aim[0] - 25, aim[1] - 25))
    tx = lx0 + 118
    y = 200
    key_row(page, lx0 + 20, y, ["F", " or", ("mouse", "L")])
    page.text((tx, y + 16), "All turrets follow the mouse.", body, TEXT)
    page.text((tx, y + 38), "Again: they hold that aim.", small, DIM)
    y += 54
    key_row(page, lx0 + 20, y, [("mouse", "R")])
    page.text((tx, y + 24), "Back to the resting aim.", body, TEXT)
    y += 44
    key_row(page, lx0 + 20, y, ["1", " …", "0"])
    page.text((tx, y + 24), "Toggle one kind of turret.", body, TEXT)
    page.wrap(lx0 + 20, y + 70, "Set the resting aim at the station: click a turret, then click where it should "
              "point.", small, DIM, lx1 - lx0 - 40, 22)

    # --- right: taking hits
    rx0, rx1 = 494, page.w - MARGIN
    card(page, rx0, 80, rx1, 396, "TAKING HITS")
    armour = {(x_, y_): "Shielding" for x_ in range(-2, 3) for y_ in range(-1, 2)}
    armour.update({(-1, 0): "Cargo", (0, 0): "ControlRoom", (1, 0): "Generator"})
    hx, hy = rx0 + 124, 194
    at = place_ship(page, armour, (hx, hy))
    ox, oy = at((2, -1))

    def hit(pen):
        pen.circle(ox + 20, oy, 8, outline=ORANGE, width=2.0)
        for i in range(3):
            px = ox + 44 + i * 20
            pen.line([(px, oy - 1 - i * 7), (px + 10, oy - 4 - i * 7)], rgba(RED, 210 - i * 60), 2.0)
    page.shapes(hit, (ox, oy - 40, ox + 120, oy + 20), glow=ORANGE, glow_radius=3.0, glow_strength=0.5)
    page.paste(enlarged(asset("Projectile", "bulletEnemy.png"), 2), (ox + 28, oy - 12))
    page.wrap(hx + 136, 208, "Only outer tiles can be hit.", body, TEXT, rx1 - hx - 152, 24)
    weak = facts.health["CargoTile"]
    assert facts.health["GeneratorTile"] == weak, "the picture gives cargo and generators one health"
    y = page.wrap(rx0 + 20, 282, "Shielding (%s health) guards the cargo and generators (%s health) inside."
                  % (number(facts.health["ShieldingTile"]), number(weak)), body, TEXT, rx1 - rx0 - 40, 23)
    page.text((rx0 + 20, y), "A lost tile gives back %s its price." % share(facts.refund), body, TEXT)
    page.wrap(rx0 + 20, y + 23, "Lose the control room and the run ends; tiles cut off from it break away.", body,
              ORANGE, rx1 - rx0 - 40, 23)

    # --- bottom: what is out there
    gap = 16
    cw = (page.w - 2 * MARGIN - 2 * gap) / 3.0
    y0 = 410
    texts = [
        ("ASTEROIDS", "Shoot them down or steer clear. An orange arrow marks a big rock: each piece you shoot off "
                      "adds %s bounty." % dollars(facts.bounty * facts.price["AsteroidTile"])),
        ("MINES", "Fly close and a mine arms; soon after it blasts every tile near it, inner ones too. Shoot it "
                  "or keep away."),
        ("ENEMIES", "Only your shots hurt them. Each tile you shoot off adds bounty, paid on delivery. Gold "
                    "treasure ships pay most."),
    ]
    for i, (name, s) in enumerate(texts):
        x = MARGIN + i * (cw + gap)
        card(page, x, y0, x + cw, bottom, name)
        page.wrap(x + 20, y0 + 92, s, font("body", 19), TEXT, cw - 40, 23)
    x = MARGIN
    page.paste(resized(asset("Projectile", "asteroid_2.png"), (46, 46)), (x + cw - 112, y0 + 12))
    page.paste(resized(asset("Prop", "Scenes", "Transport", "arrowToAsteroid.png"), (52, 52)), (x + cw - 62, y0 + 8))
    x = MARGIN + cw + gap
    page.paste(asset("Projectile", "mine_0.png"), (x + cw - 106, y0 + 16))
    page.paste(asset("Projectile", "mine_1.png"), (x + cw - 58, y0 + 16))
    x = MARGIN + 2 * (cw + gap)
    raider = trimmed(ship({(0, 0): "ControlRoom", (1, 0): "Port"}, "raider",
                          turrets={(1, 0): ("turretEnemyBlaster.png", 180.0)})[0])
    page.paste(resized(raider, (raider.size[0] * 5 // 8, raider.size[1] * 5 // 8)), (x + cw - 138, y0 + 14))
    gold = trimmed(ship({(0, 0): "ControlRoom", (1, 0): "Cargo"}, "treasure")[0])
    page.paste(resized(gold, (gold.size[0] * 5 // 8, gold.size[1] * 5 // 8)), (x + cw - 72, y0 + 18))
    return page.img


# --------------------------------------------------------------------------
# Station
# --------------------------------------------------------------------------

def tile_rows(facts):
    """(key, tile, type, name, colour, what it does), in the build HUD's order."""
    return [
        ("1", "Port", "AttachmentPort", "TURRET PORT", (246, 196, 46), "Holds one turret"),
        ("2", "Cargo", "CargoTile", "CARGO", (236, 150, 60), "Paid on delivery"),
        ("3", "Shielding", "ShieldingTile", "SHIELDING", (160, 190, 230),
         "Armour: %s health" % number(facts.health["ShieldingTile"])),
        ("4", "Generator", "GeneratorTile", "GENERATOR", (96, 240, 120),
         "Makes %s energy" % number(facts.energy_per_generator)),
        ("5", "Boost", "BoostTile", "BOOSTER", (255, 140, 64),
         "+%s s boost, uses %s energy" % (number(facts.boost_per_booster), number(facts.booster_energy))),
        (None, "ControlRoom", None, "CONTROL ROOM", (120, 235, 255), "Your core: it never comes off"),
    ]


# (key, icon, name, colour, what it does); the colours are the tools' own
TOOL_ROWS = [
    ("Q", "Pencil", "PENCIL", (104, 228, 255), "Paint; start on a tile to erase"),
    ("W", "Rectangle", "RECTANGLE", (255, 150, 40), "Drag a box to fill it"),
    ("E", "Move", "MOVE", (235, 255, 0), "Box tiles, then drag the box"),
    ("R", "Delete", "DELETE", (255, 72, 72), "Box tiles: full refund"),
]

def make_station(facts):
    page = Page(TUTORIAL_SIZE)
    page_title(page, "STATION", "Build from tiles, arm your ship, then press READY.")
    bottom = page.h - BOTTOM_CLEAR
    name_font = font("title", 19)
    body = font("body", 20)

    # --- tiles
    lx0, lx1 = MARGIN, 482
    card(page, lx0, 80, lx1, 430, "TILES")
    y = 126
    for key, tile_name, kind, name, colour, role in tile_rows(facts):
        if key is not None:
            keycap(page, lx0 + 20, y + 4, key, w=32, h=32, size=17)
        page.paste(tile(tile_name), (lx0 + 64, y))
        page.text((lx0 + 118, y + 16), name, name_font, colour, tracking=1.0)
        page.text((lx0 + 118, y + 38), role, body, TEXT)
        if kind is not None:
            coin_amount(page, lx1 - 84, y + 26, dollars(facts.price[kind]), size=20)
        y += 46
    page.text((lx0 + 20, 418), "Every tile weighs the same: size never slows you.", font("body", 18), DIM)

    # --- tools
    rx0, rx1 = 500, page.w - MARGIN
    card(page, rx0, 80, rx1, 430, "TOOLS")
    y = 124
    for key, icon, name, colour, what in TOOL_ROWS:
        page.paste(resized(asset("Icon", "iconTool%s.png" % icon), (52, 52)), (rx0 + 18, y))
        w = page.text((rx0 + 84, y + 20), name, name_font, colour, tracking=1.0)
        keycap(page, rx0 + 94 + w, y - 2, key, w=28, h=28, size=15)
        page.text((rx0 + 84, y + 46), what, body, TEXT)
        y += 62
    x = rx0 + 20
    y = 380
    x += key_row(page, x, y, ["CTRL", " +", "Z"], h=32)
    x += page.text((x + 8, y + 23), "undo", body, TEXT) + 30
    x += key_row(page, x, y, ["CTRL", " +", "Y"], h=32)
    page.text((x + 8, y + 23), "redo", body, TEXT)

    # --- turret shop
    by = 444
    card(page, lx0, by, lx1, bottom, "TURRETS")
    page.text((lx0 + 20, by + 62), "Right-click a port to buy one;", body, TEXT)
    page.text((lx0 + 20, by + 84), "T or middle click buys the same again.", body, TEXT)
    step = (lx1 - lx0 - 24) / len(facts.shop)
    for i, (sprite, price, energy) in enumerate(facts.shop):
        cx = lx0 + 12 + step * (i + 0.5)
        page.paste(resized(asset("Turret", sprite), (32, 32)), (cx - 16, by + 92))
        page.text((cx, by + 142), dollars(price), font("num", 16), MONEY, anchor="ms")
        page.paste(resized(asset("Icon", "iconEnergySmall.png"), (16, 16)), (cx - 14, by + 146))
        page.text((cx + 4, by + 160), str(energy), font("num", 16), ENERGY)

    # --- ready
    card(page, rx0, by, rx1, bottom, "READY?")
    ready_button(page, rx1 - 122, by + 10, 104, 34, size=19)
    rows = [(True, "Energy used ≤ energy made"), (True, "Every tile joined to the control"),
            (None, "room (corners count)"), (False, "No cargo or turrets: a warning")]
    y = by + 64
    for ok, s in rows:
        if ok is not None:
            check(page, rx0 + 20, y, ok)
        page.text((rx0 + 46, y), s, body, TEXT if ok is not False else DIM)
        y += 22
    page.text((rx0 + 46, y + 2), "After a delivery, pick an upgrade first.", font("body", 17), DIM)
    return page.img


# --------------------------------------------------------------------------
# Controls
# --------------------------------------------------------------------------

def control_rows(page, x0, x1, y, rows, key_w, step=44):
    """Rows of keys and what they do, each label on one or two lines; returns the y after them.
    step is a one-line row's height (a two-line row takes 8 more)."""
    fnt = font("body", 20)
    for keys, label, colour in rows:
        w = key_row(page, x0, y, keys)
        lx = x0 + max(key_w, w + 12)
        parts = wrapped(label, fnt, x1 - lx)
        assert len(parts) <= 2, label
        if len(parts) == 1:
            page.text((lx, y + 24), label, fnt, colour)
            y += step
        else:
            page.lines(lx, y + 13, parts, fnt, colour, 21)
            y += step + 8
    return y


def make_controls(facts):
    page = Page(CONTROLS_SIZE)
    page_title(page, "CONTROLS", "Every key and mouse button of the game.")
    gap = 14
    cw = (page.w - 2 * MARGIN - 2 * gap) / 3.0
    xs = [MARGIN + i * (cw + gap) for i in range(3)]
    top, bottom = 80, page.h - 8
    note = font("body", 18)

    x = xs[0]
    card(page, x, top, x + cw, bottom, "IN FLIGHT")
    y = control_rows(page, x + 16, x + cw - 8, top + 52, key_w=104, rows=[
        (["W", " /", "↑"], "Thrust forward", TEXT),
        (["S", " /", "↓"], "Thrust back", TEXT),
        (["A", " /", "←"], "Slide left", TEXT),
        (["D", " /", "→"], "Slide right", TEXT),
        (["Q", " /", "J"], "Turn left", TEXT),
        (["E", " /", "L"], "Turn right", TEXT),
        (["SPACE"], "Boost", TEXT),
        (["F", " /", MOUSE_L], "Toggle: turrets follow the mouse", TEXT),
        ([MOUSE_R], "Turrets back to resting aim", TEXT),
        (["1", " …", "0"], "Toggle one kind of turret", TEXT),
    ])
    page.wrap(x + 16, y + 22, "While Shift is held the ship ignores its steering keys.", note, DIM, cw - 32, 22)

    x = xs[1]
    card(page, x, top, x + cw, bottom, "AT THE STATION")
    # the longest list: its rows sit a little closer so the note still fits
    y = control_rows(page, x + 16, x + cw - 8, top + 52, key_w=102, step=37, rows=[
        (["Q"], "Pencil", TEXT),
        (["W"], "Rectangle", TEXT),
        (["E"], "Move", TEXT),
        (["R"], "Delete", TEXT),
        (["M"], "Mirror mode", TEXT),
        (["P", " /", "B"], "Plan / build it", TEXT),
        (["1", " …", "5"], "Pick a tile", TEXT),
        ([MOUSE_L], "Use the tool", TEXT),
        ([MOUSE_R], "On a port: turret shop", TEXT),
        (["T", " /", MOUSE_M], "Same turret again", TEXT),
        ([MOUSE_R, " +", "drag"], "Move the view", TEXT),
        (["CTRL", " +", "Z"], "Undo", TEXT),
        (["CTRL", " +", "Y"], "Redo", TEXT),
    ])
    page.wrap(x + 16, y + 22, "Pencil: click a turret, then click where it should aim.", note, DIM, cw - 32, 22)

    x = xs[2]
    card(page, x, top, x + cw, bottom, "CAMERA")
    y = control_rows(page, x + 16, x + cw - 8, top + 52, key_w=136, rows=[
        ([WHEEL], "Zoom in / out", TEXT),
        (["SHIFT", " +", "Q"], "Zoom out", TEXT),
        (["SHIFT", " +", "E"], "Zoom in", TEXT),
    ])
    heading(page, x + 14, y + 30, "MENUS")
    y = control_rows(page, x + 16, x + cw - 8, y + 44, key_w=136, rows=[
        (["ESC"], "This menu", TEXT),
        (["/"], "Full screen", TEXT),
        (["SPACE"], "Continue", TEXT),
        (["BKSP", " /", MOUSE_R], "Previous tutorial page", TEXT),
    ])
    page.paste(resized(asset("Icon", "iconSettings_DEFAULT.png"), (36, 36)), (x + 16, y))
    page.wrap(x + 64, y + 14, "The gear, top right, opens this menu too.", note, DIM, cw - 80, 21)
    heading(page, x + 14, y + 90, "START OVER")
    key_row(page, x + 16, y + 104, ["CTRL", " +", "SHIFT", " +", "R"])
    page.wrap(x + 16, y + 164, "At the station: scraps your ship and its save.", note, RED, cw - 32, 21)
    return page.img


# --------------------------------------------------------------------------
# Entry points
# --------------------------------------------------------------------------

PAGES = [
    ("infographic_TutorialPiloting.png", make_piloting),
    ("infographic_TutorialObjective.png", make_objective),
    ("infographic_TutorialCombat.png", make_combat),
    ("infographic_TutorialStation.png", make_station),
    ("infographic_Controls.png", make_controls),
]


def settled(img):
    """Fully transparent pixels all get the same colour, so nothing stray is stored."""
    clear = img.getchannel("A").point(lambda v: 255 if v == 0 else 0)
    img.paste((0, 0, 0, 0), (0, 0) + img.size, clear)
    return img


def make_tutorial_images(save_png):
    facts = Facts()
    for name, make in PAGES:
        save_png(settled(make(facts)), "Prop", "Scenes", "Tutorial", name)


if __name__ == "__main__":
    import make_images

    make_tutorial_images(make_images.save_png)
