#pragma once

#include "engine/Vec2.h"
#include "physics/Transform.h"

class Entity;
class Ship;
struct TurretDefinition;

// Where a turret on a tile sits: the definition's placement, in tile units, carried by
// the ship. It is both where the turret is drawn and where its shots leave.
Transform TurretTransform(const Transform& ship, Vec2i cell, const TurretDefinition& definition);

// Aims the turrets that follow the cursor and fires every turret of the ship that is due,
// with the ship's upgrades. Only the player's shots carry their ship as owner.
void UpdateShipTurrets(Entity& owner, Ship& ship, float dt);

// Each mounted turret on its port, turned with its aim.
void DrawShipTurrets(Entity& owner, Ship& ship);
