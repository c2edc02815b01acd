#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Turns a projectile toward its target.
class Homing : public ComponentBase<Homing>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const Homing&)
{
    j = Json::object();
}
inline void from_json(const Json&, Homing&) {}
