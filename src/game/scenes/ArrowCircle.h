#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// The ring of arrows around the player ship.
class ArrowCircle : public ComponentBase<ArrowCircle>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const ArrowCircle&)
{
    j = Json::object();
}
inline void from_json(const Json&, ArrowCircle&) {}
