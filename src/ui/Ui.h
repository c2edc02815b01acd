#pragma once

#include "ecs/Component.h"

// The common base of the anchored UI components.
class Ui : public Component
{
};
