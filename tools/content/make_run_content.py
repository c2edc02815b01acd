#!/usr/bin/python3
"""The archetypes of a run around the flight: the end point and its arrow, the
tutorial's starter ship, the level-select map's markers and course lines, and
the reward screen's crates, money signs and confetti.

Run from anywhere:  /usr/bin/python3 tools/content/make_run_content.py
It shares the hull letters and entity helpers of make_flight_content.py and,
for the starter ship, copies the engine exhaust of data/Entities/EmptyPlayerShip.json
so the two player hulls look alike. Output is plain JSON, byte-identical on a re-run.

What it writes (under data/Entities/):
Scenes/EndPoint.json         the cash-out station: an arrival radius of 700 (the Transform's
                             size), the station art at baseSize 2000 / circleSize 1400, eight
                             arrows closing in from 1500 to 800, placed End Point Distance away
                             in any direction
Scenes/ArrowToEnd.json       the screen-edge pointer to the end point
Scenes/StarterShip.json      the tutorial's ship: a turret, two cargo holds, three generators
                             and a booster, balanced on power
Scenes/StationSelect.json    a map marker with its hover light and turning ring
Scenes/DottedLine.json       a course line: its dash sheet of eight frames, each an eighth of
                             a dash further on, repeated along the line
Scenes/FallingBox.json       one crate of delivered cargo
Scenes/MoneySign.json        a column of dollar signs rising beside the pile
Scenes/ConfettiEmitter.json  confetti over the whole width once the pile is complete
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_flight_content import (DATA, buildings, check_connected, check_mirrored, entity, parse_hull,  # noqa: E402
                                 texture, transform, write_json)

ARRIVAL_RADIUS = 700.0
DASH_FRAMES = 8
DASH_REPEATS = 13  # dash periods along a line of typical length on the map

# Forward (+y) is up. One generator feeds the turret, two the booster.
STARTER_HULL = """
    .t.
    KCK
    GGG
    .B.
"""
STARTER_TURRET = "Basic Turret"
POWER = {"G": 1}
DRAW = {"t": 1, "B": 2}

NO_OFFSET = {"pos": [0.0, 0.0], "size": [1.0, 1.0], "rotation": 0.0}


def sprite(filename, pixel_art=True, cols=1, mesh=None):
    tex = texture(filename, pixel_art)
    tex["cols"] = cols
    return {"mesh": mesh or {}, "texture": tex, "frameIndex": 0, "offsetTransform": NO_OFFSET}


def emitter(**values):
    base = {
        "spawnRate": 1.0, "rangeBox": [0.0, 0.0], "rangeRadius": 0.0, "velocity": [0.0, 0.0],
        "velocityRangeBox": [0.0, 0.0], "velocityVariation": 0.0, "offsetRangeRadius": 0.0,
        "colorBegin": [1.0, 1.0, 1.0, 1.0], "colorEnd": [1.0, 1.0, 1.0, 0.0], "sizeBegin": 20.0,
        "sizeEnd": 20.0, "bothSizeVariation": 0.0, "beginSizeVariation": 0.0, "endSizeVariation": 0.0,
        "lifeTime": 1.0, "doesRandomRotation": False, "rotationSpeed": 0.0, "rotationSpeedVariation": 0.0,
        "angleDeg": 0.0, "angularVariation": 0.0, "isEnabled": True, "zIndex": 0.0, "offsetPos": [0.0, 0.0],
        "affectedByParentVelocity": False, "affectedByParentSize": False, "affectedByParentRotation": False,
        "alwaysEmit": True, "texture": None,
    }
    for key, value in values.items():
        if key not in base:
            raise SystemExit(f"unknown emitter key {key}")
        base[key] = value
    return base


def end_point():
    prop = "Assets/Prop/Scenes/Transport/"
    components = {
        "Transform": transform(ARRIVAL_RADIUS),
        # The end point is placed first, so it has no end point to lean toward: a spread of
        # half a turn either way puts it in any direction.
        "SpawningProperties": {"minimumDistanceFromPlayer": 0.0, "maximumDistanceFromPlayer": 0.0,
                               "spawnSpread": 180.0},
        "CashoutStation": {
            "baseTexture": texture(prop + "cashoutBase.png", True),
            "circleTexture": texture(prop + "cashoutCircle.png", True),
            "easyCenterTexture": texture(prop + "cashoutCenterEasy.png", True),
            "normalCenterTexture": texture(prop + "cashoutCenterNormal.png", True),
            "hardCenterTexture": texture(prop + "cashoutCenterHard.png", True),
            "baseRotateSpeed": 2.0,
            "circleRotateSpeed": -9.0,
            "baseSize": 2000.0,
            "circleSize": 2.0 * ARRIVAL_RADIUS,
        },
        "ArrowCircle": {
            "numArrows": 8,
            "radius": 1500.0,
            "endRadius": 800.0,
            "arrowTexture": texture(prop + "arrowCircle.png", True),
            "size": 120.0,
        },
    }
    return entity("EndPoint", components, 1.0, always_render=True)


def arrow_to_end():
    size = 100.0
    components = {
        "Transform": transform(size),
        "Sprite": sprite("Assets/Prop/Scenes/Transport/arrowToEnd.png"),
        "ArrowToEnd": {"size": size, "padding": 10.0, "disappearPadding": 0.0, "targetName": "EndPoint"},
    }
    return entity("ArrowToEnd", components, 20.0, always_render=True)


def starter_ship():
    cells = parse_hull("StarterShip", STARTER_HULL)
    check_connected("StarterShip", cells)
    check_mirrored("StarterShip", cells)
    supply = sum(POWER.get(ch, 0) for ch in cells.values())
    demand = sum(DRAW.get(ch, 0) for ch in cells.values())
    if supply < demand:
        raise SystemExit(f"StarterShip: {supply} power cannot feed {demand}")
    pairs = buildings(cells)
    for _, tile in pairs:
        if "turret" in tile:
            tile["turret"]["name"] = STARTER_TURRET
    with open(os.path.join(DATA, "Entities", "EmptyPlayerShip.json"), encoding="utf-8") as source:
        empty = json.load(source)
    ship = dict(empty["components"]["Ship"])
    ship["buildings"] = pairs
    # What a new ship gets from the balancing file, so the tutorial flies like the campaign.
    ship["thrusterForce"] = 200.0
    ship["rotationalThrusterForce"] = 0.1
    components = {
        "Transform": empty["components"]["Transform"],
        "Ship": ship,
        "PhysicsAdvanced": {},
        "PlayerShipController": {"currentLevel": 1},
    }
    return entity("StarterShip", components, empty["zLevel"])


def station_select():
    level = "Assets/Prop/Scenes/LevelSelect/"
    components = {
        "Transform": transform(72.0),
        "StationSelectable": {
            "iconTexture": texture(level + "stationIcon.png", True),
            "selectedIconTexture": texture(level + "stationIconSelected.png", True),
            "lightTexture": texture(level + "stationLight.png", False),
            "selectedLightTexture": texture(level + "stationLightSelected.png", False),
            "rotatingTexture": texture(level + "stationRing.png", True),
            "rotatingSpeed": 40.0,
        },
    }
    return entity("StationSelect", components, 10.0, always_render=True)


def dotted_line():
    mesh = {"halfSize": [0.5, 0.5], "uvSize": [float(DASH_FRAMES * DASH_REPEATS), 1.0]}
    components = {
        "Transform": {"pos": [0.0, 0.0], "size": [1.0, 40.0], "rotation": 0.0},
        "Sprite": sprite("Assets/Prop/Scenes/LevelSelect/dottedLine.png", True, DASH_FRAMES, mesh),
    }
    return entity("DottedLine", components, 5.0, always_render=True)


def falling_box():
    components = {"Transform": transform(100.0), "Sprite": sprite("Assets/Prop/Scenes/Reward/fallingBox.png")}
    return entity("FallingBox", components, 5.0, always_render=True)


def money_sign():
    # The reward screen sets the rising speed (200, slowing once the pile is complete).
    components = {
        "Transform": transform(1.0),
        "ParticleEmitter": emitter(
            spawnRate=4.0, rangeBox=[70.0, 0.0], velocity=[0.0, 200.0], velocityRangeBox=[0.0, 30.0],
            colorBegin=[1.0, 1.0, 1.0, 0.7], colorEnd=[1.0, 1.0, 1.0, 0.0], sizeBegin=44.0, sizeEnd=30.0,
            beginSizeVariation=14.0, lifeTime=4.0, zIndex=1.0,
            texture=texture("Assets/Prop/Scenes/Transport/moneySign.png", True)),
    }
    return entity("MoneySign", components, 1.0, always_render=True)


def confetti_emitter():
    components = {
        "Transform": transform(1.0),
        "ParticleEmitter": emitter(
            spawnRate=45.0, velocity=[0.0, -240.0], velocityRangeBox=[90.0, 80.0], sizeBegin=24.0, sizeEnd=24.0,
            beginSizeVariation=14.0, colorBegin=[1.0, 1.0, 1.0, 1.0], colorEnd=[1.0, 1.0, 1.0, 0.6],
            lifeTime=5.0, doesRandomRotation=True, rotationSpeed=90.0, rotationSpeedVariation=300.0, zIndex=10.0,
            texture=texture("Assets/Graphics/Particle/confetti_01.png", False)),
    }
    return entity("ConfettiEmitter", components, 10.0, always_render=True)


def main():
    scenes = os.path.join("Entities", "Scenes")
    for stem, make in [("EndPoint", end_point), ("ArrowToEnd", arrow_to_end), ("StarterShip", starter_ship),
                       ("StationSelect", station_select), ("DottedLine", dotted_line), ("FallingBox", falling_box),
                       ("MoneySign", money_sign), ("ConfettiEmitter", confetti_emitter)]:
        write_json(os.path.join(scenes, stem + ".json"), make())


if __name__ == "__main__":
    main()
