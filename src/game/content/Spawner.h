#pragma once

#include "ecs/Component.h"

// Makes entities from an archetype on a timer.
class Spawner : public ComponentBase<Spawner>
{
};
