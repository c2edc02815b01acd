/*
 * Forwards an entity's draw call to the particle bucket at its zLevel, and throws on an attempt to
 * clone.
 */
#include "particles/ParticleController.h"

#include "ecs/ComponentException.h"
#include "ecs/Entity.h"
#include "particles/ParticleManager.h"

std::unique_ptr<Component> ParticleController::Clone() const
{
    throw ComponentException("ParticleController should not be copied.");
}

void ParticleController::Draw(Entity& owner)
{
    ParticleManager::Get().DrawBucket(owner.zLevel);
}
