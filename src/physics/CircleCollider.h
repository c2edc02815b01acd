#pragma once

#include "ecs/Component.h"

// A circle the projectile pass tests for hits.
class CircleCollider : public ComponentBase<CircleCollider>
{
};
