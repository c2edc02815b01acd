#pragma once

#include "ecs/Component.h"

// Constant-velocity drift.
class Physics : public ComponentBase<Physics>
{
};
