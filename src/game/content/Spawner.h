#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Makes entities from an archetype on a timer.
class Spawner : public ComponentBase<Spawner>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const Spawner&)
{
    j = Json::object();
}
inline void from_json(const Json&, Spawner&) {}
