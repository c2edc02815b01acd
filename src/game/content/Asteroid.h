#pragma once

#include "ecs/Component.h"

// One asteroid of a field.
class Asteroid : public ComponentBase<Asteroid>
{
};
