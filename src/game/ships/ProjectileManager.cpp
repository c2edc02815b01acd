#include "game/ships/ProjectileManager.h"

ProjectileManager& ProjectileManager::Get()
{
    static ProjectileManager instance;
    return instance;
}

Entity* ProjectileManager::AddProjectile(std::unique_ptr<Entity> projectile)
{
    projectiles.push_back(std::move(projectile));
    return projectiles.back().get();
}

void ProjectileManager::DestroyAll()
{
    for (auto& projectile : projectiles)
        projectile->isDestroyed = true;
}
