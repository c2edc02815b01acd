#pragma once

#include "ecs/Component.h"
#include "engine/Json.h"
#include "engine/Vec2.h"

// Velocity and spin driven by acceleration, with drag. Whoever drives the body writes the
// accelerations every frame; collisions change the velocity directly.
class PhysicsAdvanced : public ComponentBase<PhysicsAdvanced>
{
public:
    Vec2f velocity;                      // world units per second
    float rotationalVelocity = 0.0f;     // radians per second
    Vec2f acceleration;                  // world units per second squared
    float rotationalAcceleration = 0.0f; // radians per second squared

    // Adds the Transform it moves when the entity has none.
    void Load(Entity& owner) override;
    // One explicit Euler step with the balancing file's drag, read every step so a tuned
    // value takes effect on the next frame. With constant acceleration a the velocity
    // tends to a / drag: drag sets every ship's top speed.
    void Update(Entity& owner, float dt) override;
};

// {"velocity": [x, y], "acceleration": [x, y], "rotationalVelocity": degrees/s,
// "rotationalAcceleration": degrees/s²}; missing keys keep their value.
void to_json(Json& j, const PhysicsAdvanced& physics);
void from_json(const Json& j, PhysicsAdvanced& physics);
