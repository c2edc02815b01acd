#pragma once

#include "engine/Json.h"

#include <string>

// One projectile a turret can fire, with its share of the draws and its multipliers.
struct ProjectileEntry
{
    std::string name; // projectile archetype
    float weight = 1.0f;
    float damageMultiplier = 1.0f;
    float speedMultiplier = 1.0f;
    float lifeTimeMultiplier = 1.0f;
};

// Read from a bare archetype name (every number 1) or from {"name", "weight",
// "damageMultiplier", "speedMultiplier", "lifeTimeMultiplier"}; always written as the object.
void to_json(Json& j, const ProjectileEntry& entry);
void from_json(const Json& j, ProjectileEntry& entry);
