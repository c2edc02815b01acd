#pragma once

#include "game/ships/ai/BaseShipAI.h"

// A test pairing: "RandomShip1" and "RandomShip2" chase each other and part when close.
class RandomShipAI : public ShipAIBase<RandomShipAI, ShipAIType::Random>
{
public:
    static constexpr float AccelerationFactor = 0.5f;
    static constexpr float RotationFactor = 0.5f;

    static constexpr float PartingDistance = 200.0f;

    std::int32_t ChannelMask() const override { return SteeringChannel; }
    void Update(Entity& owner, float dt) override;
};
