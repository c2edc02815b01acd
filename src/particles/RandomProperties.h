#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Randomises an entity when it starts.
class RandomProperties : public ComponentBase<RandomProperties>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const RandomProperties&)
{
    j = Json::object();
}
inline void from_json(const Json&, RandomProperties&) {}
