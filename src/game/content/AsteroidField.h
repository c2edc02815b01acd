#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Keeps a field of asteroids around the player.
class AsteroidField : public ComponentBase<AsteroidField>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const AsteroidField&)
{
    j = Json::object();
}
inline void from_json(const Json&, AsteroidField&) {}
