#pragma once

#include "engine/config/ConfigTable.h"
#include "game/ships/BuildingTypeMap.h"

#include <cstdint>

// The fixed numbers per tile kind and of tile destruction, from "Configs/Buildings.json".
// They hold the compiled-in defaults until that file is loaded.
extern BuildingTypeMap buildingCosts;  // money per tile; base of refunds and payouts
extern BuildingTypeMap buildingHealth; // maximum health of a tile
extern BuildingTypeMap buildingWeight; // mass of a tile
extern std::int32_t explodeLayers;     // how many times a broken tile's grid of chunks is emitted
extern std::int32_t explodeChunks;     // chunks per side of a broken tile
extern float explodeLifetime;          // seconds
extern float explodeMaxVelocity;       // top speed of the chunks
extern std::int32_t boostEnergyCost;   // energy drawn by each BoostTile

// The table of "Configs/Buildings.json", bound to the variables above, in file key order.
ConfigTable BuildingsConfig();
