#pragma once

#include "ecs/Entity.h"
#include "engine/ISystem.h"

#include <memory>
#include <vector>

// The pool of projectiles in flight. Not a listed engine system: the "ProjectileManager"
// entity's controller drives it from that entity's place in the update and draw order.
class ProjectileManager : public ISystem
{
public:
    static ProjectileManager& Get();

    // Takes a projectile entity into the pool.
    Entity* AddProjectile(std::unique_ptr<Entity> projectile);
    // Marks every projectile in flight destroyed.
    void DestroyAll();

    const std::vector<std::unique_ptr<Entity>>& Projectiles() const { return projectiles; }

private:
    ProjectileManager() = default;

    std::vector<std::unique_ptr<Entity>> projectiles;
};
