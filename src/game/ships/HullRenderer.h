#pragma once

#include "engine/Vec2.h"
#include "game/ships/OutlineMap.h"
#include "game/ships/TileCoordinates.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

struct SpriteInstance;

class Entity;
class Ship;

using TileSet = std::unordered_set<Vec2i, TileHash>;

// Bit i set when the cell's neighbour i (OutlineNeighbours) is in the set.
std::int32_t OutlineMask(Vec2i cell, const TileSet& cells);

// The outline pieces the hull's edge tiles call for: every empty neighbour cell of an
// edge tile whose mask gives a piece. Tiles cut off from the control room are outlined
// apart from the hull, an island at a time.
void ComputeOutline(const Ship& ship, OutlineMap& outline);

// The hull's instance records in drawing order: bodies and cracks, the outline (or the
// collider markers), then the glows. Rebuilds the ship's outlineTiles.
void BuildHullInstances(Entity& owner, Ship& ship, std::vector<SpriteInstance>& instances);

// Draws every tile body, crack, outline piece and glow of the ship in one instanced call
// from the hull buffer that all ships share; rebuilds the ship's outlineTiles.
void DrawHull(Entity& owner, Ship& ship);
