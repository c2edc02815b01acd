#pragma once

#include "engine/Vec2.h"

#include <cstdint>

class CircleCollider;
class Entity;
class Projectile;
class Transform;

// One collider of a projectile in flight, as the broad phase sees it: where it is now,
// where it was a frame ago, and which cell that puts it in.
struct ProjectileColliderInfo
{
    Vec2i cell;
    Entity* entity = nullptr;
    CircleCollider* collider = nullptr;
    Projectile* projectile = nullptr; // the game's own, carried for its passes
    // The shot's damage, spent against the other side's in a contact.
    float* damage = nullptr;
    // Where the shot names its shooter, and that shooter, refreshed with the positions: the
    // pair test compares owners of records side by side in memory, not of entities far apart.
    Entity* const* ownerOf = nullptr;
    const Entity* owner = nullptr;
    const Transform* transform = nullptr; // the entity's, kept as the collider is
    Vec2f current;
    Vec2f previous;
    float radius = 0.0f; // world units
    // Scratch of CollideProjectiles: the records before this one that it met this frame, and
    // whether a shot with an owner lies in its cell or the eight around it.
    std::uint32_t earlierMeetings = 0;
    bool nearOwnedShot = false;
    bool sortedBefore = false; // in the cell order of the last RefreshColliderInfos
};
