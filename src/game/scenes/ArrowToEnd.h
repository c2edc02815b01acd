#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Points the player toward the end of the run.
class ArrowToEnd : public ComponentBase<ArrowToEnd>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const ArrowToEnd&)
{
    j = Json::object();
}
inline void from_json(const Json&, ArrowToEnd&) {}
