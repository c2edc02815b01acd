#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// A shot in flight, owned by the projectile pool.
class Projectile : public ComponentBase<Projectile>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const Projectile&)
{
    j = Json::object();
}
inline void from_json(const Json&, Projectile&) {}
