#pragma once

#include "ecs/Component.h"

// Marks the entity that stands for the mouse cursor. No data, no behaviour.
class Cursor : public ComponentBase<Cursor>
{
};
