#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Where and how a field places what it spawns.
class SpawningProperties : public ComponentBase<SpawningProperties>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const SpawningProperties&)
{
    j = Json::object();
}
inline void from_json(const Json&, SpawningProperties&) {}
