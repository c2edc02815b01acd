#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Marks the entity that stands for the mouse cursor. No data, no behaviour.
class Cursor : public ComponentBase<Cursor>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const Cursor&)
{
    j = Json::object();
}
inline void from_json(const Json&, Cursor&) {}
