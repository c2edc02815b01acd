#pragma once

#include "ecs/Component.h"
#include "game/content/HazardField.h"

// Streams asteroids across the play area.
class AsteroidField : public ComponentBase<AsteroidField>, public HazardField
{
};
