/*
 * Forwards an entity's Init, Update, Draw and Exit to the single projectile pool, so the pool runs
 * when that entity does.
 */
#include "game/ships/turrets/ProjectileController.h"

#include "ecs/ComponentException.h"
#include "game/ships/turrets/ProjectileManager.h"

std::unique_ptr<Component> ProjectileController::Clone() const
{
    // A second controller would step the same shared pool twice in a frame, so copying fails
    // loudly.
    throw ComponentException("ProjectileController should not be copied.");
}

void ProjectileController::Init(Entity&)
{
    ProjectileManager::Get().Init();
}

void ProjectileController::Update(Entity&, float dt)
{
    ProjectileManager::Get().Update(dt);
}

void ProjectileController::Draw(Entity&)
{
    ProjectileManager::Get().Draw();
}

void ProjectileController::Exit(Entity&)
{
    ProjectileManager::Get().Exit();
}
