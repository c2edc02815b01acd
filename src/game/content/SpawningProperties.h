#pragma once

#include "ecs/Component.h"

// Where and how a field places what it spawns.
class SpawningProperties : public ComponentBase<SpawningProperties>
{
};
