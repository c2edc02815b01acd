/*
 * Steps a body's position, rotation, velocity and spin once per frame, with the shared drag
 * coefficient pulling against both accelerations.
 */
#include "physics/PhysicsAdvanced.h"

#include "engine/JsonFields.h"

#include "ecs/Entity.h"
#include "physics/Drag.h"
#include "physics/Physics.h"

#include <cmath>

void PhysicsAdvanced::Load(Entity& owner)
{
    EnsureTransform(owner, "There should be a Transform if there is a PhysicsAdvanced");
}

void PhysicsAdvanced::Update(Entity& owner, float dt)
{
    Transform* transform = owner.GetComponent<Transform>();
    if (transform == nullptr)
        return;
    const float drag = dragCoefficient;
    // Position and rotation move with the velocities from before this step, so a new acceleration
    // shows in the placement one update later.
    transform->position += velocity * dt;
    transform->rotation += rotationalVelocity * dt;
    // With acceleration 10 and drag 0.1, a speed of 50 gains 5 per second, and the gain reaches
    // zero at 100.
    velocity += (acceleration - velocity * drag) * dt;
    rotationalVelocity += dt * (rotationalAcceleration - drag * rotationalVelocity);
    // A position poisoned upstream (a division by zero, say) would otherwise spread to
    // everything that reads it; the body starts over at the origin instead.
    if (!std::isfinite(transform->position.x) || !std::isfinite(transform->position.y))
        transform->position = {};
}

// Spin is stored in degrees but stepped in radians, hence Angle for both rotational members.
constexpr auto PhysicsAdvancedFields =
    std::tuple{Field("velocity", &PhysicsAdvanced::velocity), Field("acceleration", &PhysicsAdvanced::acceleration),
               Angle("rotationalVelocity", &PhysicsAdvanced::rotationalVelocity),
               Angle("rotationalAcceleration", &PhysicsAdvanced::rotationalAcceleration)};

QUILLANE_JSON_FROM_FIELDS(PhysicsAdvanced, PhysicsAdvancedFields)
