#pragma once

#include "ecs/Component.h"
#include "game/content/HazardField.h"

// Streams mines across the play area; an asteroid field's twin.
class MineField : public ComponentBase<MineField>, public HazardField
{
};
