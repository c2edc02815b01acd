#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Spawns one asteroid with an arrow pointing at it, then removes its own entity.
class AsteroidSpawner : public ComponentBase<AsteroidSpawner>
{
public:
    // Asteroid archetypes early in the list come up more often than late ones.
    void Init(Entity& owner) override;
};

// Holds no data: written as {}, and what is read is ignored.
void to_json(Json& j, const AsteroidSpawner& spawner);
void from_json(const Json& j, AsteroidSpawner& spawner);
