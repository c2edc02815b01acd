#pragma once

#include "ecs/Component.h"

// A region that pushes ships.
class Wind : public ComponentBase<Wind>
{
};
