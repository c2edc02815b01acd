#pragma once

#include "physics/ProjectileColliderInfo.h"

#include <vector>

class Entity;

// Appends one broad-phase record per collider of a shot entity, at the entity's position,
// with the shot's damage and shooter for the contacts to read.
void AddColliderInfos(Entity& projectile, std::vector<ProjectileColliderInfo>& records);
