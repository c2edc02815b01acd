#pragma once

#include "game/ships/ai/BaseShipAI.h"

// A still, sparkling ship whose cargo pays more when the player destroys it; it shoots
// back only when doesShoot is set.
class TreasureShipAI : public ShipAIBase<TreasureShipAI, ShipAIType::Treasure>
{
public:
    bool doesShoot = false;
    float activateRadius = 0.0f;

    std::int32_t ChannelMask() const override { return NoChannel; }
    void WriteJson(Json& j) const override;
    void ReadJson(const Json& j) override;
};
