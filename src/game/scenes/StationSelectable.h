#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// A station the player can pick on the level-select map.
class StationSelectable : public ComponentBase<StationSelectable>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const StationSelectable&)
{
    j = Json::object();
}
inline void from_json(const Json&, StationSelectable&) {}
