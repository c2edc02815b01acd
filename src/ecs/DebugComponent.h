#pragma once

#include "ecs/Component.h"

// Developer-tools component; its editor behaviour belongs to the developer tools.
class DebugComponent : public ComponentBase<DebugComponent>
{
};
