#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// A ship: its grid of typed tiles with health, power and weight.
class Ship : public ComponentBase<Ship>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const Ship&)
{
    j = Json::object();
}
inline void from_json(const Json&, Ship&) {}
