#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// One asteroid of a field.
class Asteroid : public ComponentBase<Asteroid>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const Asteroid&)
{
    j = Json::object();
}
inline void from_json(const Json&, Asteroid&) {}
