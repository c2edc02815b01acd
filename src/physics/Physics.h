#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Constant-velocity drift.
class Physics : public ComponentBase<Physics>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const Physics&)
{
    j = Json::object();
}
inline void from_json(const Json&, Physics&) {}
