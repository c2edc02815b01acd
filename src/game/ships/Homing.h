#pragma once

#include "ecs/Component.h"

// Turns a projectile toward its target.
class Homing : public ComponentBase<Homing>
{
};
