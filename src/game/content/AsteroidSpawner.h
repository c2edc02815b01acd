#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Places asteroids once.
class AsteroidSpawner : public ComponentBase<AsteroidSpawner>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const AsteroidSpawner&)
{
    j = Json::object();
}
inline void from_json(const Json&, AsteroidSpawner&) {}
