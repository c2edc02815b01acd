#pragma once

#include "engine/Vec2.h"
#include "game/ships/ai/BaseShipAI.h"

// Flies to a target point, which hops on by a random step each time the ship gets close
// when a step range is given.
class RoamingShipAI : public ShipAIBase<RoamingShipAI, ShipAIType::Roaming>
{
public:
    struct TargetChange
    {
        float min = 0.0f;
        float max = 0.0f;
    };

    Vec2f targetPos{0.0f, 2000.0f};
    TargetChange offsetTargetChange; // per-axis step range; both 0 keeps the target fixed
    float accelerationFactor = 0.35f;
    float rotationFactor = 0.35f;

    std::int32_t ChannelMask() const override { return SteeringChannel; }
    void Update(Entity& owner, float dt) override;
    void WriteJson(Json& j) const override;
    void ReadJson(const Json& j) override;
};

// {"min", "max"}.
void to_json(Json& j, const RoamingShipAI::TargetChange& change);
void from_json(const Json& j, RoamingShipAI::TargetChange& change);
