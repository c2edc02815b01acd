#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// A field of mines; same data and per-frame behaviour as an asteroid field.
class MineField : public ComponentBase<MineField>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const MineField&)
{
    j = Json::object();
}
inline void from_json(const Json&, MineField&) {}
