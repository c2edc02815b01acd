#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Velocity and spin driven by acceleration, with drag.
class PhysicsAdvanced : public ComponentBase<PhysicsAdvanced>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const PhysicsAdvanced&)
{
    j = Json::object();
}
inline void from_json(const Json&, PhysicsAdvanced&) {}
