#pragma once

#include "game/ships/ai/BaseShipAI.h"

// Faces the player and swings back and forth across the line from the end point to the
// player, closing in from far and backing off when close.
class CirclingShipAI : public ShipAIBase<CirclingShipAI, ShipAIType::Circling>
{
public:
    bool goRight = true;
    float activationDistance = 2500.0f;
    float circlingDistance = 1500.0f;
    float backUpDistance = 1000.0f;
    float accelerationFactor = 0.8f;
    float rotationFactor = 0.8f;
    float bounceRange = 0.785398f; // radians, in files too

    std::int32_t ChannelMask() const override { return SteeringChannel; }
    // Only while the player is within the activation distance.
    bool WantsToRun(Entity& owner) override;
    void Update(Entity& owner, float dt) override;
    void WriteJson(Json& j) const override;
    void ReadJson(const Json& j) override;
};
