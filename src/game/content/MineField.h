#pragma once

#include "ecs/Component.h"

// A field of mines; same data and per-frame behaviour as an asteroid field.
class MineField : public ComponentBase<MineField>
{
};
