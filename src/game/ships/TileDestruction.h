#pragma once

#include "engine/Vec2.h"

class Entity;

// Removes one tile from a ship with everything losing it means: the refund to the player
// or the payout for an enemy tile shot by the player, the sound, the break effects, the
// shrinking of a running boost, and the tile's chunks flying off. byPlayer says the shot
// that caused it was the player's.
void DestroyTile(Entity& ship, Vec2i cell, bool byPlayer);

// Poison eats at the player's ship: every tile but the control room loses the damage while
// it still holds at least 0.1 health. What falls to nothing is the ship's own business.
void PoisonPlayerShip(float damage);
