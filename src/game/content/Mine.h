#pragma once

#include "ecs/Component.h"

// One mine of a field.
class Mine : public ComponentBase<Mine>
{
};
