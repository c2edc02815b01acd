#pragma once

#include "game/ships/ai/BaseShipAI.h"

// Flies straight at the player. A hit breaks the charge off: for a moment the ship thrusts
// away with its guns still on the player, then comes again, so a rammer cannot pin the
// player's ship and push it about for good.
class ChargeShipAI : public ShipAIBase<ChargeShipAI, ShipAIType::Charge>
{
public:
    static constexpr float AccelerationFactor = 0.8f;
    static constexpr float RotationFactor = 0.8f;
    static constexpr float BreakOffSeconds = 1.5f;

    float breakOffLeft = 0.0f; // seconds of the break-off still to fly; never saved

    std::int32_t ChannelMask() const override { return SteeringChannel; }
    void Update(Entity& owner, float dt) override;
};
