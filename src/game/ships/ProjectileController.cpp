/*
 * Makes any attempt to clone a ProjectileController throw a ComponentException.
 */
#include "game/ships/ProjectileController.h"

#include "ecs/ComponentException.h"

std::unique_ptr<Component> ProjectileController::Clone() const
{
    throw ComponentException("ProjectileController should not be copied.");
}
