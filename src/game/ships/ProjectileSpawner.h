#pragma once

#include "ecs/Component.h"

// Fires projectiles from turret definitions.
class ProjectileSpawner : public ComponentBase<ProjectileSpawner>
{
};
