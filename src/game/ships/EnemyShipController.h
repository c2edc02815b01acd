#pragma once

#include "ecs/Component.h"

// Steers and fires an enemy ship through its behaviours.
class EnemyShipController : public ComponentBase<EnemyShipController>
{
};
