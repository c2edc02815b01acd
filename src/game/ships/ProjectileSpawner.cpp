/*
 * Writes a spawner's five fields as a JSON object and reads them back under the same keys, so a
 * key changed in one function has to change in the other for a saved value to return.
 */
#include "game/ships/ProjectileSpawner.h"

void to_json(Json& j, const ProjectileSpawner& spawner)
{
    j = Json::object();
    j["cooldownTimer"] = spawner.cooldownTimer;
    j["pointsPerSec"] = spawner.pointsPerSec;
    j["projectiles"] = spawner.projectiles;
    j["spawnSpeedIncrease"] = spawner.spawnSpeedIncrease;
    j["levelUp"] = spawner.levelUp;
}

void from_json(const Json& j, ProjectileSpawner& spawner)
{
    ReadIfPresent(j, "cooldownTimer", spawner.cooldownTimer);
    ReadIfPresent(j, "pointsPerSec", spawner.pointsPerSec);
    ReadIfPresent(j, "projectiles", spawner.projectiles);
    ReadIfPresent(j, "spawnSpeedIncrease", spawner.spawnSpeedIncrease);
    ReadIfPresent(j, "levelUp", spawner.levelUp);
}
