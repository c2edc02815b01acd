#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

#include <cstdint>
#include <string>
#include <vector>

// A plain emitter outside the turret system: projectiles fly in from far away toward the
// origin at a rate set in points per second.
class ProjectileSpawner : public ComponentBase<ProjectileSpawner>
{
public:
    std::string currentProjectile; // archetype of the next spawn
    float currentInterval = 1.0f;  // points the next spawn costs
    float cooldownTimer = 1.0f;
    float pointsPerSec = 2.0f;
    float spawnSpeedIncrease = 0.0f;
    float levelUp = 0.0f;                 // -1 moves the spawner vertically when it starts
    std::vector<std::string> projectiles; // archetype names
    std::int32_t total = 0;               // number of entries, counted when it starts
    float accumulatedPoints = 0.0f;
    float elapsedTime = 0.0f;

    void Init(Entity& owner) override;
    // Earns points with time and spends them on spawns, one point each.
    void Update(Entity& owner, float dt) override;

private:
    // A uniform pick among the entries that name projectile archetypes; empty when none do.
    void PickNext();
    void Spawn(Entity& owner) const;
};

// {"cooldownTimer", "pointsPerSec", "projectiles", "spawnSpeedIncrease", "levelUp"}.
void to_json(Json& j, const ProjectileSpawner& spawner);
void from_json(const Json& j, ProjectileSpawner& spawner);
