#include "game/content/Spawner.h"

#include "engine/JsonFields.h"

namespace
{
constexpr auto SpawnerFields =
    std::tuple{Field("spawnCount", &Spawner::spawnCount), Field("spawnRate", &Spawner::spawnRate),
               Field("spawnAtPosition", &Spawner::spawnAtPosition),
               Field("destroyAfterSpawn", &Spawner::destroyAfterSpawn), Field("archetypes", &Spawner::archetypes)};
}

void to_json(Json& j, const Spawner& spawner)
{
    WriteFields(j, spawner, SpawnerFields);
}

void from_json(const Json& j, Spawner& spawner)
{
    ReadFields(j, spawner, SpawnerFields);
}
