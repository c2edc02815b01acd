#pragma once

#include "ecs/Component.h"

// Flies and builds the player's ship.
class PlayerShipController : public ComponentBase<PlayerShipController>
{
};
