#include "game/content/Spawner.h"

void to_json(Json& j, const Spawner& spawner)
{
    j = Json::object();
    j["spawnCount"] = spawner.spawnCount;
    j["spawnRate"] = spawner.spawnRate;
    j["spawnAtPosition"] = spawner.spawnAtPosition;
    j["destroyAfterSpawn"] = spawner.destroyAfterSpawn;
    j["archetypes"] = spawner.archetypes;
}

void from_json(const Json& j, Spawner& spawner)
{
    ReadIfPresent(j, "spawnCount", spawner.spawnCount);
    ReadIfPresent(j, "spawnRate", spawner.spawnRate);
    ReadIfPresent(j, "spawnAtPosition", spawner.spawnAtPosition);
    ReadIfPresent(j, "destroyAfterSpawn", spawner.destroyAfterSpawn);
    ReadIfPresent(j, "archetypes", spawner.archetypes);
}
