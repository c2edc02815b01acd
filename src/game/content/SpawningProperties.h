#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Places its entity once, at a random distance from the player ship, roughly toward the
// end point.
class SpawningProperties : public ComponentBase<SpawningProperties>
{
public:
    bool placed = false;                          // placement happens once per entity
    float minimumDistanceFromPlayer = 3000.0f;    // world units
    float maximumDistanceFromPlayer = 3000.0f;    // world units
    float spawnSpread = 15.0f * RadiansPerDegree; // radians either side of the direction

    // Puts the entity once, between the two distances from the player ship, within the
    // spread around the direction to the end point ((1, 0) while there is none). The end
    // point itself goes exactly the end-point distance away; the player is never moved.
    void Init(Entity& owner) override;
};

// {"minimumDistanceFromPlayer", "maximumDistanceFromPlayer", "spawnSpread" (degrees)}.
void to_json(Json& j, const SpawningProperties& properties);
void from_json(const Json& j, SpawningProperties& properties);
