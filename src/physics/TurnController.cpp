/*
 * Settles one step of a turn: the error is wrapped to half a turn at most, then the snap is tried,
 * then braking, and only then thrust toward the heading.
 */
#include "physics/TurnController.h"

#include "engine/Angles.h"
#include "physics/PhysicsAdvanced.h"
#include "physics/Rotation.h"

#include <cmath>
#include <numbers>

float TurnTowardSign(Transform& transform, PhysicsAdvanced& physics, Vec2f direction, float forwardRotation,
                     float power, float tolerance)
{
    const float target = RotationFacing(direction);
    float error = forwardRotation + transform.rotation - target;
    // Rotations grow without bound, so the error may be many turns off.
    error = std::remainder(error, TwoPi);
    // Exactly half a turn off counts as +Pi, so the turn starts the same way whichever sign
    // remainder gave.
    if (error <= -Pi)
        error += TwoPi;
    const float spin = physics.rotationalVelocity;

    // With power 4 and tolerance 0.1, a spin of 0.3 snaps across an error of up to 0.03; a spin
    // above 0.4 is too fast to snap at all.
    if (std::fabs(spin) * tolerance >= std::fabs(error) && std::fabs(spin) <= std::fabs(power * tolerance))
    {
        physics.rotationalVelocity = 0.0f;
        physics.rotationalAcceleration = 0.0f;
        transform.rotation = target - forwardRotation;
        return 0.0f;
    }
    // Brake when stopping would take at least twice as long as arriving.
    if (spin != 0.0f && std::fabs(spin / power) >= 2.0f * std::fabs(error / spin))
    {
        // The spin is stopped but the rotation stays short of or past the target, unlike in the
        // snap.
        if (power * tolerance >= std::fabs(spin))
        {
            physics.rotationalVelocity = 0.0f;
            physics.rotationalAcceleration = 0.0f;
            return 0.0f;
        }
        return spin > 0.0f ? -1.0f : 1.0f;
    }
    return error > 0.0f ? -1.0f : 1.0f;
}
