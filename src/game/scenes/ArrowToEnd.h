#pragma once

#include "ecs/Component.h"

// Points the player toward the end of the run.
class ArrowToEnd : public ComponentBase<ArrowToEnd>
{
};
