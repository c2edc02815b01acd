#pragma once

#include "ecs/Component.h"

// A ship: its grid of typed tiles with health, power and weight.
class Ship : public ComponentBase<Ship>
{
};
