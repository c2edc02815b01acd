#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "game/ships/TurretInstance.h"

// A far-away turret that streams mines across the play area; an asteroid field's twin.
class MineField : public ComponentBase<MineField>
{
public:
    float density = 2500.0f; // sets the turret's cooldown: larger values fire less often
    float speed = 400.0f;    // given to the field's projectile archetype
    TurretInstance turret;
};

// {"projectileDensity", "speed", "spawner": turret instance}, as an asteroid field.
void to_json(Json& j, const MineField& field);
void from_json(const Json& j, MineField& field);
