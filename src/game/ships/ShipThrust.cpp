/*
 * Turns steering wishes into accelerations on the ship's PhysicsAdvanced, without moving the ship
 * directly. TurnToward picks a turning sign and hands it to ApplyRotationalThrust, which has the
 * last word because a recent collision blocks the spin. Without a PhysicsAdvanced these calls do
 * nothing.
 */
#include "ecs/Entity.h"
#include "engine/Angles.h"
#include "game/ships/Ship.h"
#include "physics/Rotation.h"
#include "physics/TurnController.h"

#include <cmath>

void Ship::ApplyThrust(Entity& owner, Vec2f direction, float magnitude, bool relative) const
{
    PhysicsAdvanced* physics = owner.GetComponent<PhysicsAdvanced>();
    if (physics == nullptr)
        return;
    const float length = direction.Length();
    // The direction's length does not scale the thrust, and a zero direction gives zero
    // acceleration instead of a division by zero.
    Vec2f d = length > 0.0f ? direction / length : Vec2f{};
    if (relative)
    {
        // (0, 1) becomes the facing and (1, 0) its right-hand perpendicular.
        const Transform* transform = owner.GetComponent<Transform>();
        const float e = (transform != nullptr ? transform->rotation : 0.0f) + forwardRotation;
        const float c = std::cos(e);
        const float s = std::sin(e);
        // At e = 90 degrees, c is 0 and s is 1, so (0, 1) becomes (1, 0) and (1, 0) becomes (0,
        // -1).
        d = {d.x * c + d.y * s, -d.x * s + d.y * c};
    }
    // Assigned, not added, so a later call replaces an earlier one.
    physics->acceleration = d * (thrusterForce * augments.Value(AugmentType::ThrusterMultiplier) * magnitude);
}

void Ship::ApplyRotationalThrust(Entity& owner, float factor, float sign) const
{
    PhysicsAdvanced* physics = owner.GetComponent<PhysicsAdvanced>();
    if (physics == nullptr)
        return;
    // Two ships in contact would otherwise spin each other up through the collision.
    if (collidedThisFrame || collidedLastFrame)
    {
        physics->rotationalAcceleration = 0.0f;
        physics->rotationalVelocity = 0.0f;
        return;
    }
    physics->rotationalAcceleration = rotationalThrusterForce *
                                      augments.Value(AugmentType::RotationalThrusterMultiplier) * DegreesToRadians *
                                      factor * sign;
}

void Ship::TurnToward(Entity& owner, Vec2f direction, float factor, float tolerance) const
{
    Transform* transform = owner.GetComponent<Transform>();
    PhysicsAdvanced* physics = owner.GetComponent<PhysicsAdvanced>();
    if (transform == nullptr || physics == nullptr)
        return;
    // Must stay the same product that ApplyRotationalThrust applies, or the turn would be planned
    // for a different strength than the ship delivers.
    const float power =
        rotationalThrusterForce * augments.Value(AugmentType::RotationalThrusterMultiplier) * DegreesToRadians * factor;
    const float sign = TurnTowardSign(*transform, *physics, direction, forwardRotation, power, tolerance);
    if (sign != 0.0f)
        ApplyRotationalThrust(owner, factor, sign);
}
