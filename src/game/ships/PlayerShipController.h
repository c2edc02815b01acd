#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Flies and builds the player's ship.
class PlayerShipController : public ComponentBase<PlayerShipController>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const PlayerShipController&)
{
    j = Json::object();
}
inline void from_json(const Json&, PlayerShipController&) {}
