#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// One mine of a field.
class Mine : public ComponentBase<Mine>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const Mine&)
{
    j = Json::object();
}
inline void from_json(const Json&, Mine&) {}
