#pragma once

#include "engine/Vec2.h"

class PhysicsAdvanced;
class Transform;

// The turning controller that ships and homing shots share: thrust toward the direction's
// heading, brake in time not to overshoot, and snap onto it once close and slow enough.
// power is the angular acceleration available (radians per second squared), tolerance the
// time window of the snap. Returns the sign of the spin-up to apply, or 0 when the turn was
// settled here (snapped, or braked to a stop).
float TurnTowardSign(Transform& transform, PhysicsAdvanced& physics, Vec2f direction, float forwardRotation,
                     float power, float tolerance);
