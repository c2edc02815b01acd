#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"

// Steers and fires an enemy ship through its behaviours.
class EnemyShipController : public ComponentBase<EnemyShipController>
{
};

// Holds no data yet: written as an empty object, and what is read is ignored.
inline void to_json(Json& j, const EnemyShipController&)
{
    j = Json::object();
}
inline void from_json(const Json&, EnemyShipController&) {}
