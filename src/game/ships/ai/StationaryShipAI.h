#pragma once

#include "game/ships/ai/BaseShipAI.h"

// A gun platform: holds still and works its turrets while the player is within reach.
class StationaryShipAI : public ShipAIBase<StationaryShipAI, ShipAIType::Stationary>
{
public:
    float activateRadius = 0.0f;

    std::int32_t ChannelMask() const override { return NoChannel; }
    void WriteJson(Json& j) const override;
    void ReadJson(const Json& j) override;
};
