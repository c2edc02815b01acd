#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// A region that pushes ships.
class Wind : public ComponentBase<Wind>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const Wind&)
{
    j = Json::object();
}
inline void from_json(const Json&, Wind&) {}
