/*
 * Steers a ship toward a stored world point, and reads and writes that point and its tuning as
 * JSON. Each field table drives both directions, so a setting added to a table is saved and loaded
 * alike. A step measures the way to the point, may move the point for later steps, then thrusts
 * and turns along the way it measured first.
 */
#include "game/ships/ai/RoamingShipAI.h"

#include "engine/JsonFields.h"
#include "engine/Random.h"
#include "game/ships/ai/ShipAISteering.h"
#include "physics/Transform.h"

constexpr auto TargetChangeFields =
    std::tuple{Field("min", &RoamingShipAI::TargetChange::min), Field("max", &RoamingShipAI::TargetChange::max)};

void to_json(Json& j, const RoamingShipAI::TargetChange& change)
{
    WriteFields(j, change, TargetChangeFields);
}

void from_json(const Json& j, RoamingShipAI::TargetChange& change)
{
    ReadFields(j, change, TargetChangeFields);
}

constexpr auto RoamingShipAIFields =
    std::tuple_cat(BaseShipAIFields, std::tuple{Field("targetPos", &RoamingShipAI::targetPos),
                                                Field("offsetTargetChange", &RoamingShipAI::offsetTargetChange),
                                                Field("accelerationFactor", &RoamingShipAI::accelerationFactor),
                                                Field("rotationFactor", &RoamingShipAI::rotationFactor)});

void RoamingShipAI::WriteJson(Json& j) const
{
    WriteFields(j, *this, RoamingShipAIFields);
}

void RoamingShipAI::ReadJson(const Json& j)
{
    ReadFields(j, *this, RoamingShipAIFields);
}

void RoamingShipAI::Update(Entity& owner, float dt)
{
    const ShipAIView view = ViewOf(owner);
    if (!view.CanSteer())
        return;
    const Vec2f d = targetPos - view.transform->position;
    // high does two jobs: it is the upper end of the step and the distance that triggers a hop.
    // With 100 and 500, a ship 400 away hops the target, and a draw of 0.5 moves that axis by 100
    // + 400 × 0.5 = 300.
    const auto& [low, high] = offsetTargetChange;
    // The target hops on once the ship is close; this frame still steers to the old one.
    if ((low != 0.0f || high != 0.0f) && d.Length() < high)
    {
        targetPos.x += low + (high - low) * RandomFloat(0.0f, 1.0f);
        targetPos.y += low + (high - low) * RandomFloat(0.0f, 1.0f);
    }
    ThrustAndTurn(owner, view, d, accelerationFactor, d, rotationFactor, dt);
}
