#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "engine/Vec2.h"

// A missile's guidance: on its first step in flight it takes where the nearest ship hostile
// to its shooter is (the player's ship for enemy shots, the nearest enemy ship for the
// player's) and flies at that point, fire and forget, so a target that moves can dodge.
class Homing : public ComponentBase<Homing>
{
public:
    // Forward acceleration at thrust factor 1: with drag it carries a missile launched at
    // 450 to about 1400 units a second over its five-second life.
    static constexpr float ThrustRate = 300.0f;

    Vec2f target; // world point aimed at
    float thrustFactor = 1.0f;
    float turnFactor = 1.0471976f;  // radians
    float secondAngle = 2.0943952f; // radians; kept with the record, read by no step
    float snapTolerance = 0.6f;
    bool hasTarget = false;
    bool targetChosen = false; // the choice is made once, when the shot is in flight

    // A new shot has not chosen yet: its shooter and muzzle are set after it is made.
    void Init(Entity& owner) override;
    // Chooses the target on the first step, then turns toward it and thrusts along its
    // facing; with no target it coasts.
    void Update(Entity& owner, float dt) override;
};

// Nothing is saved: written as an empty object, and what is read is ignored.
void to_json(Json& j, const Homing& homing);
void from_json(const Json& j, Homing& homing);
