#pragma once

#include "game/ships/ai/BaseShipAI.h"

// A still, sparkling ship whose cargo pays more when the player destroys it; it shoots
// back only when doesShoot is set.
class TreasureShipAI : public ShipAIBase<TreasureShipAI, ShipAIType::Treasure>
{
public:
    bool doesShoot = false;
    float activateRadius = 0.0f;

    static constexpr const char* SpriteSheetPath = "Assets/SpriteSheet/TreasureShipSpriteSheet.png";

    std::int32_t ChannelMask() const override { return NoChannel; }
    void OnActivate(Entity& owner) override;
    // Holds still, shoots only when it may, and sparkles from every cargo hold.
    void Update(Entity& owner, float dt) override;
    void WriteJson(Json& j) const override;
    void ReadJson(const Json& j) override;
};
