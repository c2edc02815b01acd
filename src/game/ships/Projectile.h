#pragma once

#include "ecs/Component.h"

// A shot in flight, owned by the projectile pool.
class Projectile : public ComponentBase<Projectile>
{
};
