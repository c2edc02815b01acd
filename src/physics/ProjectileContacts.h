#pragma once

#include "physics/ProjectileColliderInfo.h"

#include <cstdint>
#include <vector>

class Entity;

// Projectiles against projectiles. Only shots of different owners meet, so the player's
// bullets stop enemy shots, asteroids and mines, while ownerless objects pass through one
// another. Each contact spends both sides' damage against each other.

// Appends one record per collider of a projectile entity, at the entity's position.
void AddColliderInfos(Entity& projectile, std::vector<ProjectileColliderInfo>& records);

// Puts the records from index `from` on where their shots are now, past and present alike.
// A shot is placed after it was made (at the muzzle, not where its archetype stood), so a
// new record must start there or its first swept path would run from the wrong place.
void PlaceColliderInfos(std::vector<ProjectileColliderInfo>& records, std::size_t from);

// Moves every record on a frame (centres, radii, cells) and sorts the records by cell,
// row first; keys receives each record's cell key in the same order.
void RefreshColliderInfos(std::vector<ProjectileColliderInfo>& records, std::vector<std::uint64_t>& keys);

// The cell a point lies in, as RefreshColliderInfos places a record there.
Vec2i CellAt(Vec2f point);

// The sort key of a cell: row, then column.
std::uint64_t CellKey(Vec2i cell);

// Whether two colliders touched at any point of the frame's motion, sampled about 600
// times per second of game time, or touch where they are now.
bool SweptTouch(const ProjectileColliderInfo& a, const ProjectileColliderInfo& b, float dt);

// The contact itself: each side loses the other's damage and dies at 1 or less. Nothing
// happens when either is already destroyed.
void ExchangeDamage(ProjectileColliderInfo& a, ProjectileColliderInfo& b);

// One candidate pair: shots of the same owner never meet; others exchange damage when the
// swept test finds them touching.
void TryContact(ProjectileColliderInfo& a, ProjectileColliderInfo& b, float dt);

// Every contact between records sorted by RefreshColliderInfos, searched in the 3 × 3
// cells around each record, in the order TryContact over every neighbour of each record in
// turn would make them; each pair is tested once.
void CollideProjectiles(std::vector<ProjectileColliderInfo>& records, const std::vector<std::uint64_t>& keys, float dt);
