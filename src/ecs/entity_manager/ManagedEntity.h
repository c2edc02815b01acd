#pragma once

#include "ecs/Entity.h"

#include <memory>
#include <string>

// A managed entity with the keys it is currently sorted by. Comparing them with the
// entity's own fields after its update tells whether it has to move in an ordering.
struct ManagedEntity
{
    std::unique_ptr<Entity> entity;
    float zLevel = 0.0f;
    float updateLevel = 0.0f;
    std::string name;
};
