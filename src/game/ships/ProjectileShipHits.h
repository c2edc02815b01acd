#pragma once

#include "engine/Vec2.h"
#include "physics/ProjectileColliderInfo.h"

#include <cstdint>
#include <vector>

class Entity;
class Projectile;

// Projectiles against the tiles of ships. Only hull tiles are ever hit; a projectile's
// damage is its hit points, so what is left after breaking a tile carries on into the next.

// Whether a projectile may hurt this ship: the player's ship takes every shot but its own,
// other ships only shots that have an owner (the player's).
bool ShotMayHitShip(const Projectile& shot, const Entity& ship);

// One projectile hitting one tile: the tile loses the damage (less with the ship's tile
// health upgrade) and the projectile keeps what is left over; a broken tile is removed with
// every tile it cut off, and the ship dies with its control room.
void HitTile(Entity& ship, Vec2i cell, Entity& shotEntity, Projectile& shot);

// Every record against every ship with tiles, in the order RefreshColliderInfos sorted them;
// keys are their cell keys from it, so each ship looks only at the cells it can reach.
// ships is scratch space, kept between calls so a frame allocates nothing.
void DoShipCollision(std::vector<ProjectileColliderInfo>& records, const std::vector<std::uint64_t>& keys,
                     std::vector<Entity*>& ships);
