/*
 * Steers a ship toward or away from a partner looked up by entity name on each step, and does
 * nothing while that partner or its transform is absent.
 */
#include "game/ships/ai/RandomShipAI.h"

#include "ecs/Entity.h"
#include "ecs/entity_manager/EntityManager.h"
#include "game/ships/ai/ShipAISteering.h"
#include "physics/Transform.h"

void RandomShipAI::Update(Entity& owner, float dt)
{
    const ShipAIView view = ViewOf(owner);
    if (!view.CanSteer())
        return;
    const Entity* partner =
        EntityManager::Get().FindEntity(owner.name == "RandomShip1" ? "RandomShip2" : "RandomShip1");
    const Transform* at = partner != nullptr ? partner->GetComponent<Transform>() : nullptr;
    if (at == nullptr)
        return;
    Vec2f d = at->position - view.transform->position;
    // Squared lengths spare a root: at 150 units 22500 < 40000 flips the direction, while at
    // exactly 200 the ship still closes in.
    if (d.LengthSquared() < PartingDistance * PartingDistance)
        d = d * -1.0f;
    ThrustAndTurn(owner, view, d, AccelerationFactor, d, RotationFactor, dt);
}
