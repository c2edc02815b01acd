#pragma once

#include "engine/Json.h"
#include "game/ships/turrets/TurretInstance.h"

// A far-away turret that streams hazards (asteroids or mines) across the play area.
// Asteroid and mine fields share this data and its file form.
struct HazardField
{
    float density = 2500.0f; // sets the turret's cooldown: larger values fire less often
    float speed = 400.0f;    // given to the field's projectile archetype
    TurretInstance turret;
};

// {"projectileDensity", "speed", "spawner": turret instance}.
void to_json(Json& j, const HazardField& field);
void from_json(const Json& j, HazardField& field);
