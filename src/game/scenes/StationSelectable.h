#pragma once

#include "ecs/Component.h"

// A station the player can pick on the level-select map.
class StationSelectable : public ComponentBase<StationSelectable>
{
};
