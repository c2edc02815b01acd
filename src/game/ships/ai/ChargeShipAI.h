/*
 * Declares a steering behaviour whose factors are compile-time constants, so its JSON holds only
 * the base fields.
 */
#pragma once

#include "game/ships/ai/BaseShipAI.h"

// Flies straight at the player.
class ChargeShipAI : public ShipAIBase<ChargeShipAI, ShipAIType::Charge>
{
public:
    static constexpr float AccelerationFactor = 0.8f;
    static constexpr float RotationFactor = 0.8f;

    std::int32_t ChannelMask() const override { return SteeringChannel; }
    void Update(Entity& owner, float dt) override;
};
