/*
 * Each update heads for the player, using one vector for thrust and turn.
 */
#include "game/ships/ai/ChargeShipAI.h"

#include "game/ships/ai/ShipAISteering.h"

void ChargeShipAI::Update(Entity& owner, float dt)
{
    const ShipAIView view = ViewOf(owner);
    if (!view.CanChase())
        return;
    const Vec2f d = view.ToPlayer();
    ThrustAndTurn(owner, view, d, AccelerationFactor, d, RotationFactor, dt);
}
