#pragma once

#include "ecs/Component.h"

// Randomises an entity when it starts.
class RandomProperties : public ComponentBase<RandomProperties>
{
};
