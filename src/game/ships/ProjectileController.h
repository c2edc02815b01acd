#pragma once

#include "ecs/Component.h"

// Drives the projectile pool from its place in the entity order.
// It stands for an engine-wide pool, so it refuses to be cloned; an entity holding it
// still copies normally.
class ProjectileController : public Component
{
public:
    std::unique_ptr<Component> Clone() const override;
};
