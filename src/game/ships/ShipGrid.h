#pragma once

#include "engine/Vec2.h"
#include "physics/Transform.h"

class Entity;
struct Building;

// Between the world and a ship's tile grid. Tile (x, y) sits at local offset (x, y) in
// units of the ship's size, turned with the ship.

// The ship's transform, or the identity when it has none.
Transform TransformOf(const Entity& ship);
// The tile cell a world point falls in; a point exactly between two cells goes to the
// larger coordinate.
Vec2i WorldToTile(const Entity& ship, Vec2f world);
Vec2f TileToWorld(const Entity& ship, Vec2i tile);
// The tile under the mouse cursor, or null.
Building* TileUnderCursor(Entity& ship);
