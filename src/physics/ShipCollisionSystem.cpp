/*
 * Holds the one ship collision system, built at the first Get.
 */
#include "physics/ShipCollisionSystem.h"

ShipCollisionSystem& ShipCollisionSystem::Get()
{
    static ShipCollisionSystem instance;
    return instance;
}
