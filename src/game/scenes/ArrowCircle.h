#pragma once

#include "ecs/Component.h"

// The ring of arrows around the player ship.
class ArrowCircle : public ComponentBase<ArrowCircle>
{
};
