#pragma once

#include "engine/Vec2.h"
#include "game/ships/ai/BaseShipAI.h"

#include <vector>

// Flocks with the other swarming ships around a point that orbits the player, always
// facing the player. It writes the velocity itself; drag still applies.
class SwarmingShipAI : public ShipAIBase<SwarmingShipAI, ShipAIType::Swarming>
{
public:
    struct Neighbour
    {
        Vec2f position;
        Vec2f velocity;
        float boundingRadius = 0.0f;
    };

    static constexpr float NeighbourReach = 3000.0f;
    static constexpr float BehindCosine = -0.6f;   // flockmates further behind than this are not seen
    static constexpr float PersonalSpace = 200.0f; // beyond a flockmate's bounding radius
    static constexpr float PlayerSpace = 700.0f;   // beyond the player's bounding radius: also the orbit
    static constexpr float SeparationWeight = 0.1f;
    static constexpr float AlignmentWeight = 0.05f;
    static constexpr float CohesionWeight = 0.0005f;
    static constexpr float OrbitPull = 10.0f;
    static constexpr float SpeedLimit = 3000.0f;

    float phase = 0.0f;                // radians, where on its orbit the ship aims
    std::vector<Neighbour> neighbours; // scratch of the current step, kept to reuse its storage

    SwarmingShipAI() = default;
    // A copy is not in the swarm until it is activated itself.
    SwarmingShipAI(const SwarmingShipAI& other);
    SwarmingShipAI& operator=(const SwarmingShipAI&) = delete;
    // Leaves the swarm, so the swarm never holds a ship that is gone.
    ~SwarmingShipAI() override;

    std::int32_t ChannelMask() const override { return SteeringChannel; }
    // Joins the swarm at a random point of the orbit.
    void OnActivate(Entity& owner) override;
    void Update(Entity& owner, float dt) override;

    // Every ship in the swarm, in order of joining.
    static const std::vector<Entity*>& Swarm();
    // Empties the swarm (a flight has ended); the behaviours stay, unregistered.
    static void ClearSwarm();

private:
    Entity* joined = nullptr; // the ship this behaviour put in the swarm
};
