#pragma once

#include "game/ships/ai/BaseShipAI.h"

// A gun platform: holds still and works its turrets while the player is within reach.
class StationaryShipAI : public ShipAIBase<StationaryShipAI, ShipAIType::Stationary>
{
public:
    float activateRadius = 0.0f;

    static constexpr const char* SpriteSheetPath = "Assets/SpriteSheet/StationaryShipSpriteSheet.png";

    std::int32_t ChannelMask() const override { return NoChannel; }
    void OnActivate(Entity& owner) override;
    void Update(Entity& owner, float dt) override;
    void WriteJson(Json& j) const override;
    void ReadJson(const Json& j) override;
};
