#pragma once

#include "ecs/Component.h"

// Places asteroids once.
class AsteroidSpawner : public ComponentBase<AsteroidSpawner>
{
};
