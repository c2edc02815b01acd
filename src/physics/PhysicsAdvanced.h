#pragma once

#include "ecs/Component.h"

// Velocity and spin driven by acceleration, with drag.
class PhysicsAdvanced : public ComponentBase<PhysicsAdvanced>
{
};
