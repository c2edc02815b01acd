#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "game/ships/TurretInstance.h"

// A far-away turret that streams asteroids across the play area.
class AsteroidField : public ComponentBase<AsteroidField>
{
public:
    float density = 2500.0f; // sets the turret's cooldown: larger values fire less often
    float speed = 400.0f;    // given to the field's projectile archetype
    TurretInstance turret;
};

// {"projectileDensity", "speed", "spawner": turret instance}.
void to_json(Json& j, const AsteroidField& field);
void from_json(const Json& j, AsteroidField& field);
