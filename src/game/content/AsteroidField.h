#pragma once

#include "ecs/Component.h"

// Keeps a field of asteroids around the player.
class AsteroidField : public ComponentBase<AsteroidField>
{
};
