#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Fires projectiles from turret definitions.
class ProjectileSpawner : public ComponentBase<ProjectileSpawner>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const ProjectileSpawner&)
{
    j = Json::object();
}
inline void from_json(const Json&, ProjectileSpawner&) {}
