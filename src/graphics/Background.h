#pragma once

#include "ecs/Component.h"

// Layered, parallax and procedural backdrops.
class Background : public ComponentBase<Background>
{
};
