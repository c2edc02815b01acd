#!/usr/bin/env python3
"""Writes the flight content of a cargo run: enemy ships, asteroids, hazard
fields, the wind and asteroid-arrow entities, and the event timelines.

Run from anywhere:  python3 tools/content/make_flight_content.py
(--tables also prints the event curve as Markdown, --quiet prints nothing.)
Standard library only. The output is a pure function of this file, so a re-run
writes byte-identical files.

Ship hulls are drawn below as rows of characters, the top row forward (+y in
the world) and the "C" (or "@" for an asteroid) at the tile (0, 0):

    C control room   G generator   S shielding   K cargo   B boost
    P attachment port without a turret   A asteroid rock   @ the rock at (0, 0)
    t b r s c m  ports carrying an enemy turret (see TURRETS)   . empty

Every hull is checked before anything is written: enemy hulls mirror left to
right, every tile reaches the centre tile through edge or corner neighbours,
and the generators cover what the turrets draw.
"""

import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "data")

TILES = {
    "C": "ControlRoom",
    "G": "GeneratorTile",
    "S": "ShieldingTile",
    "K": "CargoTile",
    "B": "BoostTile",
    "P": "AttachmentPort",
    "A": "AsteroidTile",
    "@": "AsteroidTile",
}

# Port letters and the definition of data/Configs/Turrets.json each carries, with
# the power it draws there ("energyCost").
TURRETS = {
    "t": ("Enemy Training Blaster", 1),
    "b": ("Enemy Blaster", 1),
    "r": ("Enemy Repeater", 2),
    "s": ("Enemy Scattergun", 2),
    "c": ("Enemy Cannon", 3),
    "m": ("Enemy Missile Launcher", 3),
}

TILE_SIZE = 40.0

# ---------------------------------------------------------------- enemy ships

# Exhaust of every enemy: hotter and redder than the player's amber. Each edge
# tile behind the thrust emits at spawnRate, so big hulls get a lower rate.
ENEMY_EXHAUST_RATE = {"small": 30.0, "medium": 20.0, "large": 12.0}

# The designs' thrust is scaled to the player's: a new player ship reaches about 200
# units a second, and the chasers must be able to catch it (tools/balance measures it).
ENEMY_THRUST_SCALE = 0.25


def circling(activation, circle, back_up, go_right=True, acceleration=0.8, rotation=0.8, bounce=0.75):
    return {
        "active": False,
        "goRight": go_right,
        "activationDistance": float(activation),
        "circlingDistance": float(circle),
        "backUpDistance": float(back_up),
        "accelerationFactor": float(acceleration),
        "rotationFactor": float(rotation),
        "bounceRange": float(bounce),
    }


def roaming(target, step, acceleration=0.5, rotation=0.5):
    return {
        "active": False,
        "targetPos": [float(target[0]), float(target[1])],
        "offsetTargetChange": {"min": float(-step), "max": float(step)},
        "accelerationFactor": float(acceleration),
        "rotationFactor": float(rotation),
    }


CHARGE = {"active": False}
SWARMING = {"active": False}
# Flies toward its partner and away again once close: the two entities named
# "RandomShip1" and "RandomShip2" are the partners.
PAIRED = {"active": False}


def twin(stem, name, go_right):
    """One of the twin gunships: keeps close to its partner (the other name of the
    pair) until the player comes near, then circles, the two twins opposite ways."""
    return {
        "stem": stem,
        "name": name,
        "role": "twin gunship: keeps close to its twin until the player comes near, then circles "
                + ("right" if go_right else "left"),
        "hull": """
            .r.r.
            .SCS.
            GGSGG
            .B.B.
        """,
        "ai": {"Circling": circling(2600, 1300, 800, go_right=go_right), "Random": PAIRED},
        "thrust": (140.0, 190.0),
        "spawn": (3500.0, 5500.0, 45.0),
        "size": "small",
    }


def stationary(radius):
    return {"active": False, "activateRadius": float(radius)}


def treasure(shoots, radius):
    return {"active": False, "doesShoot": shoots, "activateRadius": float(radius)}


# The player starts at (0, 0) and the end point lies about 5000 units away
# along +x, so the patrols' targets sit on that route.
ENEMIES = [
    {
        "stem": "EnemyShip_Tutorial",
        "role": "the tutorial's first enemy: weak, slow charger",
        "hull": """
            .t.
            GCG
        """,
        "ai": {"Charge": CHARGE},
        "thrust": (60.0, 90.0),
        "spawn": (2500.0, 3500.0, 30.0),
        "size": "small",
    },
    {
        "stem": "EnemyShip",
        "role": "basic charger",
        "hull": """
            ..b..
            .SCS.
            GGSGG
            ..B..
        """,
        "ai": {"Charge": CHARGE},
        "thrust": (110.0, 160.0),
        "spawn": (3500.0, 6000.0, 75.0),
        "size": "small",
    },
    {
        "stem": "EnemyShip_ChargeRammer",
        "role": "small fast rammer",
        "hull": """
            .S.
            SrS
            GCG
            BSB
        """,
        "ai": {"Charge": CHARGE},
        "thrust": (170.0, 240.0),
        "spawn": (3500.0, 6000.0, 80.0),
        "size": "small",
    },
    {
        "stem": "EnemyShip_ChargeLancer",
        "role": "charger with a nose cannon",
        "hull": """
            ..c..
            ..S..
            .SGS.
            GSCSG
            .BSB.
        """,
        "ai": {"Charge": CHARGE},
        "thrust": (140.0, 180.0),
        "spawn": (3500.0, 6000.0, 75.0),
        "size": "medium",
    },
    {
        "stem": "EnemyShip_ChargeBrute",
        "role": "armoured medium charger",
        "hull": """
            ..SSS..
            .bSGSb.
            GSSCSSG
            .G.S.G.
            ..B.B..
        """,
        "ai": {"Charge": CHARGE},
        "thrust": (100.0, 120.0),
        "spawn": (4000.0, 6000.0, 70.0),
        "size": "medium",
    },
    {
        "stem": "EnemyShip_CirclingGunship",
        "role": "gunship that circles at mid range",
        "hull": """
            ..s..
            .SGS.
            SGCGS
            S.B.S
        """,
        "ai": {"Circling": circling(3000, 1400, 900)},
        "thrust": (150.0, 200.0),
        "spawn": (3500.0, 6000.0, 60.0),
        "size": "small",
    },
    {
        "stem": "EnemyShip_CirclingSniper",
        "role": "long-range circler with a cannon",
        "hull": """
            ..c..
            ..S..
            .GSG.
            SSCSS
            .GSG.
            .B.B.
        """,
        "ai": {"Circling": circling(3800, 2200, 1500, go_right=False, acceleration=0.7, bounce=0.5)},
        "thrust": (140.0, 180.0),
        "spawn": (4000.0, 6000.0, 60.0),
        "size": "medium",
    },
    {
        "stem": "EnemyShip_CirclingHunter",
        "role": "circles when close, charges when far",
        "hull": """
            .b.r.b.
            .SSGSS.
            GSGCGSG
            ..SSS..
            ..B.B..
        """,
        "ai": {"Circling": circling(2200, 1200, 700, go_right=False, bounce=0.5), "Charge": CHARGE},
        "thrust": (140.0, 170.0),
        "spawn": (4000.0, 6000.0, 70.0),
        "size": "medium",
    },
    {
        "stem": "EnemyShip_CirclingDestroyer",
        "role": "heavy circler with scatterguns and cannons; charges when far",
        "hull": """
            ..c...c..
            .sS.S.Ss.
            .SSSGSSS.
            SSGKGKGSS
            SGSGCGSGS
            .SGSGSGS.
            ..S.S.S..
            ..B.B.B..
        """,
        "ai": {"Circling": circling(2800, 1800, 1200, acceleration=0.7, rotation=0.7, bounce=1.0), "Charge": CHARGE},
        "thrust": (100.0, 110.0),
        "spawn": (4500.0, 6000.0, 60.0),
        "size": "large",
    },
    {
        "stem": "EnemyShip_RoamingPatrol",
        "role": "patrol that wanders around the middle of the route",
        "hull": """
            .b.b.
            .SGS.
            GSCSG
            .BSB.
        """,
        "ai": {"Roaming": roaming((2500, 0), 1500)},
        "thrust": (130.0, 160.0),
        "spawn": (4000.0, 6000.0, 90.0),
        "size": "small",
    },
    {
        "stem": "EnemyShip_RoamingRaider",
        "role": "wanders the route's far half and circles the player who comes near",
        "hull": """
            r.s.r
            G.S.G
            SGGGS
            GSCSG
            .SGS.
            .B.B.
        """,
        "ai": {"Circling": circling(1800, 1100, 700), "Roaming": roaming((3500, 0), 2000)},
        "thrust": (150.0, 180.0),
        "spawn": (4000.0, 6000.0, 90.0),
        "size": "medium",
    },
    {
        "stem": "EnemyShip_RoamingGunboat",
        "role": "slow heavy patrol with a missile launcher",
        "hull": """
            ...m...
            .b.S.b.
            .SSGSS.
            SGSCSGS
            SSGKGSS
            .SS.SS.
            .B...B.
        """,
        "ai": {"Roaming": roaming((3000, 0), 1800, acceleration=0.4, rotation=0.4)},
        "thrust": (110.0, 120.0),
        "spawn": (4500.0, 6000.0, 90.0),
        "size": "medium",
    },
    {
        "stem": "EnemyShip_StationaryBattery",
        "role": "gun platform with two cannons",
        "hull": """
            ..S.S..
            .cSGSc.
            SSGCGSS
            .SGGGS.
            ..S.S..
        """,
        "ai": {"Stationary": stationary(2000)},
        "thrust": (40.0, 40.0),
        "spawn": (2500.0, 4500.0, 25.0),
        "size": "medium",
    },
    {
        "stem": "EnemyShip_StationaryFortress",
        "role": "gun fortress: missile launchers, cannons and blasters",
        "hull": """
            ..m...m..
            ..G...G..
            SGSGbGSGS
            cSGSCSGSc
            SGSGbGSGS
            ..G...G..
            ..S...S..
        """,
        "ai": {"Stationary": stationary(2400)},
        "thrust": (40.0, 40.0),
        "spawn": (3000.0, 4500.0, 25.0),
        "size": "large",
    },
    twin("EnemyShip_TwinPort", "RandomShip1", True),
    twin("EnemyShip_TwinStarboard", "RandomShip2", False),
    {
        "stem": "EnemyShip_SwarmDrone",
        "role": "swarm drone, comes in packs",
        "hull": """
            .r.
            GCG
        """,
        "ai": {"Swarming": SWARMING},
        "thrust": (160.0, 240.0),
        "spawn": (3500.0, 5000.0, 90.0),
        "size": "small",
    },
    {
        "stem": "EnemyShip_SwarmWasp",
        "role": "armoured swarm drone, comes in packs",
        "hull": """
            .r.
            GCG
            .S.
        """,
        "ai": {"Swarming": SWARMING},
        "thrust": (160.0, 240.0),
        "spawn": (3500.0, 5000.0, 90.0),
        "size": "small",
    },
    {
        "stem": "EnemyShip_TreasureHauler",
        "role": "unarmed cargo hauler that pays well",
        "hull": """
            ..SSS..
            .SSSSS.
            SSKGKSS
            SSGCGSS
            SSSGSSS
            .SSSSS.
            ..B.B..
        """,
        # Two holds: each treasure crate pays 500 when shot open, a turret's worth.
        "ai": {"Treasure": treasure(False, 2000)},
        "thrust": (40.0, 40.0),
        "spawn": (2500.0, 4500.0, 40.0),
        "size": "medium",
    },
    {
        "stem": "EnemyShip_TreasureGalleon",
        "role": "armed cargo galleon that shoots back",
        "hull": """
            ..b.b..
            .SSSSS.
            bSSSSSb
            SSKGKSS
            SKGCGKS
            SSSGSSS
            .SSSSS.
            ..B.B..
        """,
        "ai": {"Treasure": treasure(True, 2000)},
        "thrust": (40.0, 40.0),
        "spawn": (2500.0, 4500.0, 40.0),
        "size": "medium",
    },
    {
        "stem": "EnemyShip_Dreadnought",
        "role": "dreadnought: circles with its broadside, charges when far",
        "hull": """
            ...c.c...
            ..SSGSS..
            .rSGSGSr.
            mSGKGKGSm
            SGSGCGSGS
            SSGKGKGSS
            bSGGSGGSb
            .SGS.SGS.
            .BB...BB.
        """,
        "ai": {"Circling": circling(2400, 1600, 1000, bounce=0.5), "Charge": CHARGE},
        "thrust": (70.0, 60.0),
        "spawn": (5000.0, 6500.0, 60.0),
        "size": "large",
    },
]

# --------------------------------------------------------------- asteroid ships

# The asteroid spawner favours archetypes early in its list, so the small and
# common rocks sort first by name.
ASTEROIDS = [
    {
        "stem": "Asteroid01Small",
        "hull": """
            .AA
            A@A
        """,
    },
    {
        "stem": "Asteroid02Small",
        "hull": """
            AA..
            A@AA
            .AA.
        """,
    },
    {
        "stem": "Asteroid03Medium",
        "hull": """
            .AA..
            AAAA.
            AA@AA
            .AAA.
            ..A..
        """,
    },
    {
        "stem": "Asteroid04Medium",
        "hull": """
            ..AAA.
            .AAAAA
            AAA@AA
            AAAAA.
            .AA...
        """,
    },
    {
        "stem": "Asteroid05Large",
        "hull": """
            ..AAA..
            .AAAAAA
            AAA@AAA
            AAAAAA.
            .AAAA..
            ..AA...
        """,
    },
]

# --------------------------------------------------------------------- fields

# A field streams hazards from fieldRadius (10000) away across a band as wide.
# With L = 2 * 10000 / speed the code sets cooldown = density^2 * L / (10000^2 * 4),
# so a prewarmed field holds L / cooldown = 4e8 / density^2 hazards at once,
# whatever the speed: density is about the spacing between two of them.
FIELDS = [
    ("AsteroidFieldSparse", "AsteroidField", "Asteroid Field", 3200.0, 300.0),
    ("AsteroidField", "AsteroidField", "Asteroid Field", 2500.0, 400.0),
    ("AsteroidFieldDense", "AsteroidField", "Asteroid Field", 1700.0, 500.0),
    ("MineField", "MineField", "Mine Field", 3000.0, 300.0),
    ("MineFieldDense", "MineField", "Mine Field", 2000.0, 350.0),
]
FIELD_RADIUS = 10000.0


def field_numbers(density, speed):
    lifetime = 2.0 * FIELD_RADIUS / speed
    cooldown = density * density * lifetime / (FIELD_RADIUS * FIELD_RADIUS * 4.0)
    return cooldown, lifetime / cooldown


# --------------------------------------------------------------------- events

# Short names for the event tables.
SHIPS = {
    "T": "EnemyShip_Tutorial",
    "E": "EnemyShip",
    "R": "EnemyShip_ChargeRammer",
    "L": "EnemyShip_ChargeLancer",
    "B": "EnemyShip_ChargeBrute",
    "N": "EnemyShip_Dreadnought",
    "G": "EnemyShip_CirclingGunship",
    "S": "EnemyShip_CirclingSniper",
    "H": "EnemyShip_CirclingHunter",
    "X": "EnemyShip_CirclingDestroyer",
    "P": "EnemyShip_RoamingPatrol",
    "A": "EnemyShip_RoamingRaider",
    "O": "EnemyShip_RoamingGunboat",
    "Y": "EnemyShip_StationaryBattery",
    "F": "EnemyShip_StationaryFortress",
    "D": "EnemyShip_SwarmDrone",
    "W": "EnemyShip_SwarmWasp",
    "$": "EnemyShip_TreasureHauler",
    "&": "EnemyShip_TreasureGalleon",
    "<": "EnemyShip_TwinPort",
    ">": "EnemyShip_TwinStarboard",
}

HAZARDS = {
    "a": "AsteroidFieldSparse",
    "f": "AsteroidField",
    "F": "AsteroidFieldDense",
    "m": "MineField",
    "M": "MineFieldDense",
    "s": "AsteroidSpawner",
}

# (first level, last level, {difficulty: [(letters, weight), ...]}). Every letter
# is one archetype made; a letter given twice makes two. A new player starts at
# weighted level 6 (level 1 plus 5 for 10000 money), so levels 1-5 are only met
# by a broke player. Hard carries one ship more and tougher fits, Easy one less.
SHIP_TIERS = [
    (1, 3, {
        "Easy": [("T", 3), ("E", 1)],
        "Normal": [("E", 3), ("T", 1), ("DD", 1)],
        "Hard": [("ET", 2), ("RT", 1), ("EE", 1), ("DDD", 1)],
    }),
    (4, 5, {
        "Easy": [("E", 3), ("T", 1), ("DD", 1)],
        "Normal": [("E", 3), ("R", 1), ("ET", 1), ("DD", 1), ("G", 1)],
        "Hard": [("ER", 2), ("EE", 1), ("GE", 1), ("DDD", 1)],
    }),
    (6, 7, {
        "Easy": [("E", 3), ("R", 1), ("DD", 1), ("TT", 1)],
        "Normal": [("E", 2), ("ER", 2), ("G", 1), ("P", 1), ("DDD", 1)],
        "Hard": [("ER", 2), ("EER", 1), ("GE", 1), ("PR", 1), ("DDDD", 1)],
    }),
    (8, 10, {
        "Easy": [("E", 2), ("ER", 1), ("G", 1), ("P", 1), ("DDD", 1)],
        "Normal": [("ER", 2), ("GE", 1), ("PR", 1), ("LE", 1), ("S", 1), ("DDDD", 1), ("<>", 1)],
        "Hard": [("ERR", 2), ("GLE", 1), ("PRR", 1), ("YER", 1), ("SGE", 1), ("WWWD", 1), ("<>E", 1)],
    }),
    (11, 13, {
        "Easy": [("ER", 2), ("GE", 1), ("PR", 1), ("L", 1), ("DDD", 1), ("$", 0.5), ("<>", 1)],
        "Normal": [("ERR", 2), ("GL", 1), ("AE", 1), ("YR", 1), ("SG", 1), ("WWW", 1), ("$E", 0.5), ("<>R", 1)],
        "Hard": [("GLR", 2), ("ALE", 1), ("YSR", 1), ("HER", 1), ("WWWW", 1), ("$LR", 0.5), ("<>LR", 1)],
    }),
    (14, 16, {
        "Easy": [("GL", 2), ("AE", 1), ("YR", 1), ("SG", 1), ("WWW", 1), ("$E", 0.5)],
        "Normal": [("HLR", 2), ("AGE", 1), ("YSR", 1), ("BER", 1), ("OR", 1), ("WWWW", 1), ("$LR", 0.5), ("<>HR", 1)],
        "Hard": [("HLRR", 2), ("AGLE", 1), ("YSBR", 1), ("OBRR", 1), ("WWWWW", 1), ("&LRR", 0.5)],
    }),
    (17, 19, {
        "Easy": [("HLR", 2), ("AGE", 1), ("YSR", 1), ("BE", 1), ("WWWW", 1), ("$L", 0.5)],
        "Normal": [("HBRR", 2), ("AGL", 1), ("FSR", 1), ("OHR", 1), ("XE", 1), ("WWWWDD", 1), ("$HR", 0.5)],
        "Hard": [("HBLRR", 2), ("XAGL", 1), ("FYSR", 1), ("OHBR", 1), ("WWWWWW", 1), ("&HBR", 0.5)],
    }),
    (20, 22, {
        "Easy": [("HBR", 2), ("AGL", 1), ("FS", 1), ("OH", 1), ("WWWWW", 1), ("$HR", 0.5)],
        "Normal": [("XHRR", 2), ("BBHL", 1), ("FSAR", 1), ("OOHR", 1), ("WWWWWH", 1), ("&HR", 0.5)],
        "Hard": [("XHBRR", 2), ("FXSRR", 1), ("OOHBR", 1), ("NRR", 1), ("WWWWWWH", 1), ("&XR", 0.5)],
    }),
    (23, 26, {
        "Easy": [("XHRR", 2), ("BHLR", 1), ("FSR", 1), ("OHR", 1), ("WWWWW", 1), ("$HR", 0.5)],
        "Normal": [("XHBRR", 2), ("NRR", 1), ("FXSR", 1), ("OOHLR", 1), ("WWWWWWH", 1), ("&XR", 0.5)],
        "Hard": [("XXHBRR", 2), ("NHRRR", 1), ("FFXSR", 1), ("WWWWWWWWX", 1), ("&NR", 0.5)],
    }),
    (27, 30, {
        "Easy": [("XHBR", 2), ("NRR", 1), ("FXSR", 1), ("WWWWWWH", 1), ("&XR", 0.5)],
        "Normal": [("NHBRR", 2), ("XXHLR", 1), ("FFXSR", 1), ("OOXHR", 1), ("WWWWWWWWH", 1), ("&NRR", 0.5)],
        "Hard": [("NXHBRR", 2), ("NNRRRR", 1), ("FFXXS", 1), ("WWWWWWWWWWX", 1), ("&NXRR", 0.5)],
    }),
]
# Past level 30 (or whatever no group matches) the toughest mix.
SHIP_CATCH_ALL = [("NXXHBRR", 2), ("NNHRRR", 1), ("FFXHSR", 1), ("WWWWWWWWWWN", 1)]

EVENT_TIERS = [
    (1, 5, {
        "Easy": [("a", 1)],
        "Normal": [("a", 2), ("f", 1)],
        "Hard": [("f", 2), ("as", 1)],
    }),
    (6, 10, {
        "Easy": [("a", 2), ("as", 1)],
        "Normal": [("f", 2), ("fs", 2), ("m", 1)],
        "Hard": [("fs", 2), ("fm", 1), ("F", 1)],
    }),
    (11, 16, {
        "Easy": [("fs", 2), ("ms", 1)],
        "Normal": [("fss", 2), ("ms", 1), ("fms", 1)],
        "Hard": [("Fss", 2), ("fmss", 2), ("Ms", 1)],
    }),
    (17, 22, {
        "Easy": [("fmss", 2), ("Fs", 1)],
        "Normal": [("Fmss", 2), ("fMss", 1)],
        "Hard": [("FMss", 2), ("Fmsss", 1)],
    }),
    (23, 30, {
        "Easy": [("Fmss", 1), ("fMss", 1)],
        "Normal": [("FMss", 2), ("FMsss", 1)],
        "Hard": [("FMsss", 2), ("FMss", 1)],
    }),
]
EVENT_CATCH_ALL = [("FMsss", 1)]

DIFFICULTIES = ["Easy", "Normal", "Hard"]
MAX_TABLE_LEVEL = 30

# -------------------------------------------------------------------- helpers


def transform(size=TILE_SIZE, pos=(0.0, 0.0)):
    return {"pos": [float(pos[0]), float(pos[1])], "size": [float(size), float(size)], "rotation": 0.0}


def spawning(minimum, maximum, spread):
    return {
        "minimumDistanceFromPlayer": float(minimum),
        "maximumDistanceFromPlayer": float(maximum),
        "spawnSpread": float(spread),
    }


def texture(filename, pixel_art):
    return {"filename": filename, "cols": 1, "rows": 1, "pixelArt": pixel_art}


def entity(name, components, z_level, always_render=False):
    return {
        "pause": False,
        "name": name,
        "components": components,
        "zLevel": float(z_level),
        "updateLevel": 0.0,
        "alwaysRender": always_render,
        "isDestroyed": False,
    }


def parse_hull(stem, art):
    """{(x, y): character} with the centre character at (0, 0)."""
    rows = [line.strip() for line in art.strip().splitlines()]
    centres = [(x, y) for y, row in enumerate(rows) for x, ch in enumerate(row) if ch in "C@"]
    if len(centres) != 1:
        raise SystemExit(f"{stem}: the hull needs exactly one centre tile, found {len(centres)}")
    cx, cy = centres[0]
    cells = {}
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == ".":
                continue
            if ch not in TILES and ch not in TURRETS:
                raise SystemExit(f"{stem}: unknown tile letter {ch!r}")
            cells[(x - cx, cy - y)] = ch
    return cells


def check_connected(stem, cells):
    reached = {(0, 0)}
    frontier = [(0, 0)]
    while frontier:
        x, y = frontier.pop()
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                n = (x + dx, y + dy)
                if n in cells and n not in reached:
                    reached.add(n)
                    frontier.append(n)
    loose = sorted(set(cells) - reached)
    if loose:
        raise SystemExit(f"{stem}: tiles {loose} do not reach the centre")


def check_mirrored(stem, cells):
    for (x, y), ch in cells.items():
        if cells.get((-x, y)) != ch:
            raise SystemExit(f"{stem}: tile ({x}, {y}) has no mirror image at ({-x}, {y})")


def power(cells):
    generators = sum(1 for ch in cells.values() if ch == "G")
    drawn = sum(TURRETS[ch][1] for ch in cells.values() if ch in TURRETS)
    return generators, drawn


def buildings(cells):
    """The Ship's [[x, y], tile] pairs in the order the game writes them."""
    result = []
    for (x, y) in sorted(cells):
        ch = cells[(x, y)]
        if ch in TURRETS:
            tile = {"type": "AttachmentPort", "turret": {"name": TURRETS[ch][0], "rotation": 0.0}}
        else:
            tile = {"type": TILES[ch]}
        result.append([[x, y], tile])
    return result


def enemy_exhaust(size):
    return {
        "spawnRate": ENEMY_EXHAUST_RATE[size],
        "velocity": [0.0, -140.0],
        "velocityRangeBox": [0.0, 40.0],
        "angularVariation": 12.0,
        "colorBegin": [1.0, 0.45, 0.3, 0.85],
        "colorEnd": [0.6, 0.1, 0.25, 0.0],
        "sizeBegin": 16.0,
        "sizeEnd": 4.0,
        "beginSizeVariation": 6.0,
        "lifeTime": 0.4,
        "doesRandomRotation": True,
        "rotationSpeedVariation": 90.0,
        "zIndex": 4.0,
        "texture": texture("Assets/Graphics/Particle/smoke_04.png", False),
    }


def enemy_entity(design):
    cells = parse_hull(design["stem"], design["hull"])
    if cells[(0, 0)] != "C":
        raise SystemExit(f"{design['stem']}: an enemy's centre tile is its control room")
    check_connected(design["stem"], cells)
    check_mirrored(design["stem"], cells)
    generators, drawn = power(cells)
    if generators < drawn:
        raise SystemExit(f"{design['stem']}: {generators} generators cannot feed turrets drawing {drawn}")
    thrust, turn = design["thrust"]
    components = {
        "Transform": transform(),
        "SpawningProperties": spawning(*design["spawn"]),
        "Ship": {
            "engineBooster": enemy_exhaust(design["size"]),
            "buildings": buildings(cells),
            "thrusterForce": round(float(thrust) * ENEMY_THRUST_SCALE, 2),
            "rotationalThrusterForce": float(turn),
        },
        "PhysicsAdvanced": {},
        "EnemyShipController": {"enemyAI": {"shipAIs": design["ai"]}, "disabled": False},
    }
    return entity(design.get("name", "EnemyShip"), components, 5.0), cells


def asteroid_entity(design):
    cells = parse_hull(design["stem"], design["hull"])
    check_connected(design["stem"], cells)
    if any(ch not in "A@" for ch in cells.values()):
        raise SystemExit(f"{design['stem']}: an asteroid is rock only")
    components = {
        "Transform": transform(),
        "SpawningProperties": spawning(2000.0, 4500.0, 50.0),
        # Rock needs no engine: the centre rock at (0, 0) stands in for the control room,
        # and losing it crumbles the whole asteroid.
        "Ship": {"buildings": buildings(cells), "thrusterForce": 0.0, "rotationalThrusterForce": 0.0},
        "PhysicsAdvanced": {},
        "Asteroid": {},
    }
    return entity(design["stem"], components, 4.0), cells


def field_entity(stem, component, turret, density, speed):
    components = {
        "Transform": transform(1.0),
        # Read before the field, whose Load overwrites it with the field's own placement.
        "SpawningProperties": spawning(FIELD_RADIUS, FIELD_RADIUS, 180.0),
        component: {"projectileDensity": density, "speed": speed, "spawner": {"name": turret}},
    }
    return entity(stem, components, 0.0)


def asteroid_spawner_entity():
    components = {
        "Transform": transform(1.0),
        "SpawningProperties": spawning(2000.0, 4000.0, 60.0),
        "AsteroidSpawner": {},
    }
    return entity("AsteroidSpawner", components, 0.0)


def wind_entity():
    # Long thin white streaks rushing back past a boosting ship. The code enables the
    # emitter, turns its emission to the flight direction and moves it across the band
    # ahead of the view each frame, so the streaks are spread along that band only.
    emitter = {
        "spawnRate": 160.0,
        "rangeBox": [0.0, 0.0],
        "rangeRadius": 0.0,
        "velocity": [0.0, -3500.0],
        "velocityRangeBox": [0.0, 700.0],
        "velocityVariation": 0.0,
        "offsetRangeRadius": 0.0,
        "colorBegin": [1.0, 1.0, 1.0, 0.55],
        "colorEnd": [1.0, 1.0, 1.0, 0.0],
        "sizeBegin": 280.0,
        "sizeEnd": 220.0,
        "bothSizeVariation": 0.0,
        "beginSizeVariation": 140.0,
        "endSizeVariation": 0.0,
        "lifeTime": 2.0,
        "doesRandomRotation": False,
        "rotationSpeed": 0.0,
        "rotationSpeedVariation": 0.0,
        "angleDeg": 0.0,
        "angularVariation": 0.0,
        "isEnabled": False,
        "zIndex": 2.0,
        "offsetPos": [0.0, 0.0],
        "affectedByParentVelocity": False,
        "affectedByParentSize": False,
        "affectedByParentRotation": False,
        # The band lies beyond the view, where an emitter would otherwise stay quiet.
        "alwaysEmit": True,
        "texture": texture("Assets/Graphics/Particle/wind_01.png", False),
    }
    components = {"Transform": transform(1.0), "ParticleEmitter": emitter, "Wind": {}}
    return entity("WindEntity", components, 2.0, always_render=True)


def arrow_to_asteroid_entity():
    # The image is already amber, so no tint is needed; smaller than the end point's
    # arrow (100) so the two read apart.
    size = 64.0
    components = {
        "Transform": transform(size),
        "Sprite": {
            "mesh": {},
            "texture": texture("Assets/Prop/Scenes/Transport/arrowToAsteroid.png", True),
            "frameIndex": 0,
            "offsetTransform": {"pos": [0.0, 0.0], "size": [1.0, 1.0], "rotation": 0.0},
        },
        "ArrowToEnd": {"size": size, "padding": 16.0, "disappearPadding": 0.0, "targetName": ""},
    }
    return entity("ArrowToAsteroid", components, 20.0, always_render=True)


def timer(seconds):
    return {"timerState": "Stop", "duration": float(seconds), "currentTime": float(seconds)}


def event(letters, weight, names):
    archetypes = [names[ch] for ch in letters]
    return {"name": describe(archetypes), "archetypes": archetypes, "weight": float(weight)}


def short(archetype):
    return archetype.removeprefix("EnemyShip_")


def describe(archetypes):
    """'2x SwarmWasp + EnemyShip' style name, in first-seen order."""
    counts = {}
    for name in archetypes:
        counts[short(name)] = counts.get(short(name), 0) + 1
    return " + ".join(name if n == 1 else f"{n}x {name}" for name, n in counts.items())


def timeline(tiers, catch_all, names, before, between):
    groups = []
    covered = set()
    for first, last, by_difficulty in tiers:
        for level in range(first, last + 1):
            for difficulty in DIFFICULTIES:
                events = [event(letters, weight, names) for letters, weight in by_difficulty[difficulty]]
                groups.append({"eventData": events, "level": level, "difficulty": difficulty})
                covered.add((level, difficulty))
    missing = [(l, d) for l in range(1, MAX_TABLE_LEVEL + 1) for d in DIFFICULTIES if (l, d) not in covered]
    if missing or len(covered) != len(groups):
        raise SystemExit(f"event tiers leave out or repeat {missing}")
    groups.append({"eventData": [event(l, w, names) for l, w in catch_all], "level": -1, "difficulty": "None"})
    return {"alwaysSpawn": True, "timeBefore": timer(before), "timeBetween": timer(between), "groups": groups}


def events_config():
    return {
        "LevelIncreaseForMoney": 100000,
        # First wave a few seconds in, then every 40 s on Normal (53 s Easy, 32 s Hard).
        "Ship Groups": timeline(SHIP_TIERS, SHIP_CATCH_ALL, SHIPS, 4.0, 40.0),
        # Fields at the start; a second batch only on a long run (120 s Normal).
        "Event Groups": timeline(EVENT_TIERS, EVENT_CATCH_ALL, HAZARDS, 0.0, 120.0),
    }


def write_json(relative, value, trailing_newline=True):
    path = os.path.join(DATA, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(value, indent=2) + ("\n" if trailing_newline else "")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def curve_table(title, tiers, catch_all, names):
    """The Markdown table of a timeline's groups: what each level range spawns, with the
    share of each choice."""
    def cell(events):
        total = sum(weight for _, weight in events)
        return "<br>".join(f"{describe([names[ch] for ch in letters])} ({100 * weight / total:.0f}%)"
                           for letters, weight in events)

    lines = [f"| {title} | " + " | ".join(DIFFICULTIES) + " |", "|---|---|---|---|"]
    for first, last, by_difficulty in tiers:
        levels = f"{first}" if first == last else f"{first}-{last}"
        lines.append(f"| {levels} | " + " | ".join(cell(by_difficulty[d]) for d in DIFFICULTIES) + " |")
    lines.append(f"| any other | {cell(catch_all)} (every difficulty) | | |")
    return "\n".join(lines)


def count_table(tiers, catch_all):
    """Archetypes made per firing: the fewest, the most and the weighted mean."""
    def cell(events):
        counts = [len(letters) for letters, _ in events]
        mean = sum(len(letters) * weight for letters, weight in events) / sum(weight for _, weight in events)
        spread = f"{min(counts)}" if min(counts) == max(counts) else f"{min(counts)}-{max(counts)}"
        return f"{spread} (mean {mean:.1f})"

    lines = ["| weighted level | " + " | ".join(DIFFICULTIES) + " |", "|---|---|---|---|"]
    for first, last, by_difficulty in tiers:
        levels = f"{first}" if first == last else f"{first}-{last}"
        lines.append(f"| {levels} | " + " | ".join(cell(by_difficulty[d]) for d in DIFFICULTIES) + " |")
    lines.append(f"| any other | {cell(catch_all)} | | |")
    return "\n".join(lines)


def summary(label, stem, cells, extra):
    counts = {}
    for ch in cells.values():
        name = TURRETS[ch][0] if ch in TURRETS else TILES[ch]
        counts[name] = counts.get(name, 0) + 1
    turrets = ", ".join(f"{n}x {name}" for name, n in counts.items() if name in dict(TURRETS.values()))
    return f"{label:10} {stem:30} {len(cells):3} tiles  {turrets or '-'}  {extra}"


def main():
    lines = []
    for design in ENEMIES:
        value, cells = enemy_entity(design)
        write_json(os.path.join("Entities", "Enemies", design["stem"] + ".json"), value)
        lines.append(summary("enemy", design["stem"], cells, "/".join(design["ai"])))
    for design in ASTEROIDS:
        value, cells = asteroid_entity(design)
        write_json(os.path.join("Entities", "Asteroids", design["stem"] + ".json"), value)
        lines.append(summary("asteroid", design["stem"], cells, ""))
    for stem, component, turret, density, speed in FIELDS:
        write_json(os.path.join("Entities", "Hazards", stem + ".json"),
                   field_entity(stem, component, turret, density, speed))
        cooldown, held = field_numbers(density, speed)
        lines.append(f"field      {stem:30} density {density:.0f} speed {speed:.0f}: "
                     f"one every {cooldown:.2f} s, about {held:.0f} at once")
    write_json(os.path.join("Entities", "Hazards", "AsteroidSpawner.json"), asteroid_spawner_entity())
    write_json(os.path.join("Entities", "Scenes", "WindEntity.json"), wind_entity())
    write_json(os.path.join("Entities", "Scenes", "ArrowToAsteroid.json"), arrow_to_asteroid_entity())
    # Written exactly as the game rewrites a config: 2-space indent, no final newline.
    write_json(os.path.join("Configs", "Events.json"), events_config(), trailing_newline=False)
    if "--tables" in sys.argv:
        print(count_table(SHIP_TIERS, SHIP_CATCH_ALL))
        print()
        print(curve_table("Ship Groups, weighted level", SHIP_TIERS, SHIP_CATCH_ALL, SHIPS))
        print()
        print(curve_table("Event Groups, weighted level", EVENT_TIERS, EVENT_CATCH_ALL, HAZARDS))
    elif "--quiet" not in sys.argv:
        print("\n".join(lines))


if __name__ == "__main__":
    main()
