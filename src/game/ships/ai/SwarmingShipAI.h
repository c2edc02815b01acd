#pragma once

#include "engine/Vec2.h"
#include "game/ships/ai/BaseShipAI.h"

#include <vector>

// Flocks with the other swarming ships around a point that orbits the player.
class SwarmingShipAI : public ShipAIBase<SwarmingShipAI, ShipAIType::Swarming>
{
public:
    struct Neighbour
    {
        Vec2f position;
        Vec2f velocity;
        float boundingRadius = 0.0f;
    };

    float phase = 0.0f;                // radians, where on its orbit the ship aims
    std::vector<Neighbour> neighbours; // scratch of the current step, kept to reuse its storage

    std::int32_t ChannelMask() const override { return SteeringChannel; }
};
