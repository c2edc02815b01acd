#include "game/ships/ai/ChargeShipAI.h"

#include "game/ships/Ship.h"
#include "game/ships/ai/ShipAISteering.h"

void ChargeShipAI::Update(Entity& owner, float dt)
{
    const ShipAIView view = ViewOf(owner);
    if (!view.CanChase())
        return;
    const Vec2f d = view.ToPlayer();
    // The collision flags of the last two frames: the collision system runs after the ships
    // have updated, so a hit is seen on the frame after it.
    if (view.ship->collidedThisFrame || view.ship->collidedLastFrame)
        breakOffLeft = BreakOffSeconds;
    if (breakOffLeft > 0.0f)
    {
        breakOffLeft -= dt;
        ThrustAndTurn(owner, view, d * -1.0f, 1.0f, d, RotationFactor, dt);
        return;
    }
    ThrustAndTurn(owner, view, d, AccelerationFactor, d, RotationFactor, dt);
}
