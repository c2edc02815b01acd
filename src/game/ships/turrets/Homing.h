#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "engine/Vec2.h"

// Turns a projectile toward the nearest enemy ship found when it starts. The target is a
// point taken once and used as a direction from the world origin.
class Homing : public ComponentBase<Homing>
{
public:
    Vec2f target;
    float thrustFactor = 1.0f;
    float turnFactor = 1.0471976f;  // radians
    float secondAngle = 2.0943952f; // radians; kept with the record, read by no step
    float snapTolerance = 0.6f;
    bool hasTarget = false;

    // Takes as target the "EnemyShip" nearest the origin (by |x| + |y|).
    void Init(Entity& owner) override;
    // Turns toward the target and accelerates along it; with no target it coasts.
    void Update(Entity& owner, float dt) override;
};

// Nothing is saved: written as an empty object, and what is read is ignored.
void to_json(Json& j, const Homing& homing);
void from_json(const Json& j, Homing& homing);
