#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// A circle the projectile pass tests for hits.
class CircleCollider : public ComponentBase<CircleCollider>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const CircleCollider&)
{
    j = Json::object();
}
inline void from_json(const Json&, CircleCollider&) {}
