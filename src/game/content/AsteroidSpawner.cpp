#include "game/content/AsteroidSpawner.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "engine/Random.h"
#include "engine/Trace.h"
#include "game/content/Asteroid.h"
#include "game/scenes/ArrowToEnd.h"

#include <fmt/format.h>

#include <cstdint>

void to_json(Json& j, const AsteroidSpawner&)
{
    j = Json::object();
}

void from_json(const Json&, AsteroidSpawner&)
{
}

void AsteroidSpawner::Init(Entity& owner)
{
    EntityManager& entities = EntityManager::Get();
    owner.isDestroyed = true;
    const std::vector<std::string>& kinds = entities.asteroidArchetypeStrs;
    if (kinds.empty())
    {
        Trace("No asteroid archetypes found in EntityManager::asteroidArchetypeStrs");
        return;
    }
    const int last = RandomInt(0, static_cast<int>(kinds.size()) - 1);
    const std::string& kind = kinds[static_cast<std::size_t>(RandomInt(0, last))];
    // Each asteroid gets a name of its own, so that its arrow points at it and goes with
    // it, and not with another asteroid of the same kind.
    static std::uint64_t asteroidsMade = 0;
    Entity* asteroid = entities.MakeEntity(kind, fmt::format("{} {}", kind, ++asteroidsMade));
    if (asteroid == nullptr)
        return;
    Entity* arrow = entities.MakeEntity("ArrowToAsteroid", Asteroid::ArrowName(asteroid->name));
    if (arrow == nullptr)
        return;
    if (ArrowToEnd* pointer = arrow->GetComponent<ArrowToEnd>())
        pointer->targetName = asteroid->name;
}
