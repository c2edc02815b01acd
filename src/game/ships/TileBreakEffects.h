#pragma once

#include "engine/Vec2.h"
#include "game/ships/BuildingType.h"

class Entity;
class Ship;

// The look and sound of tiles being hit and breaking.

// The tile-hit clank, held back for a tenth of a second after it played.
void PlayTileHitSound(Entity& shipEntity, Ship& ship, Vec2i cell);
// Sparks thrown back the way a shot came, fanning over half a turn from where it is.
void ThrowScorchSparks(const Entity& shotEntity, float zIndex);

// The generator's own crack, or the common one, each held back for a quarter second after
// it played so a volley does not stack them.
void PlayTileBreakSound(Entity& shipEntity, Ship& ship, Vec2i cell, BuildingType type);
// Sparks, scorches, smoke, a flash and a shake by tile kind, and the money sign that rises
// from every enemy tile.
void PlayTileBreakEffects(Entity& shipEntity, Vec2i cell, BuildingType type);
// The tile's own image breaking into a grid of spinning chunks.
void BurstTileIntoChunks(Entity& shipEntity, Vec2i cell, BuildingType type);
// After tiles were lost: outline pieces that no longer fit the hull fall away as chunks.
void RefreshOutline(Entity& shipEntity, Ship& ship);
